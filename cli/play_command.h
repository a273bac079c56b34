// talvera-cli play: a converted project started in the user's Kirikiri engine.
#pragma once

#include "cli/command.h"

namespace talvera::cli {

Runner DefinePlay(CLI::App& app);

}  // namespace talvera::cli
