// talvera-cli scan: the inventory of a script, as the form's lists show it.
#pragma once

#include "cli/command.h"

namespace talvera::cli {

Runner DefineScan(CLI::App& app);

}  // namespace talvera::cli
