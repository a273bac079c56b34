// The check's rules on the files that the script and the settings name.
#pragma once

#include "check/check_context.h"

namespace talvera {

// Pictures and sounds that the script and the settings name.
void CheckFiles(const CheckContext& context);

}  // namespace talvera
