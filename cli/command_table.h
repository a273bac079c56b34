// The subcommands of talvera-cli. Commands() is the one list of them: the top-level help,
// the dispatch and the "did you mean" suggestions all read it, so a new command is one
// file with its Define function and one row there.
#pragma once

#include <span>

#include "cli/command.h"

namespace talvera::cli {

std::span<const Command> Commands();

}  // namespace talvera::cli
