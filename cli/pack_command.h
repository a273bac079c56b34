// talvera-cli pack: a converted project as a game for players (data.xp3, the engine, a
// README), and --list to see what an archive holds.
#pragma once

#include "cli/command.h"

namespace talvera::cli {

Runner DefinePack(CLI::App& app);

}  // namespace talvera::cli
