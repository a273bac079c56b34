// The check's rules on characters and their layers.
#pragma once

#include "check/check_context.h"

namespace talvera {

// Characters removed while not on screen, more of them than layers, layers bound to 0.
void CheckCharacters(const CheckContext& context);

}  // namespace talvera
