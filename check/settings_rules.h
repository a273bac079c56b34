// The check's rules on the lines of a settings file.
#pragma once

#include "check/check_context.h"

namespace talvera {

// The lines of the settings file: unknown keys, values that are no numbers or out of range,
// entries that the script does not have.
void CheckSettingsFile(const CheckContext& context, const SettingsFile& file);

}  // namespace talvera
