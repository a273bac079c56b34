// Starting another program (the game engine) and waiting for its end.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "base/file_system.h"

namespace talvera::cli {

// Runs the program with the arguments (UTF-8) and waits for it; its exit status, or -1 when
// it could not be started. Standard input is the terminal's; standard output and error are
// the terminal's too, or both go into the console file when one is given (an open file).
int RunProgram(const fs::path& program, const std::vector<std::string>& arguments,
               std::FILE* console = nullptr);

}  // namespace talvera::cli
