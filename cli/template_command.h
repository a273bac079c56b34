// talvera-cli template import-kag: the engine's KAG3 system scripts into the template.
#pragma once

#include "cli/command.h"

namespace talvera::cli {

Runner DefineTemplate(CLI::App& app);

}  // namespace talvera::cli
