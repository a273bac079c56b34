// talvera-cli settings: a settings file with the defaults and a script's inventory.
#pragma once

#include "cli/command.h"

namespace talvera::cli {

Runner DefineSettings(CLI::App& app);

}  // namespace talvera::cli
