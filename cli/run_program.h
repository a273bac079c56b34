// Starting another program (the game engine) and waiting for its end.
#pragma once

#include <string>
#include <vector>

#include "base/file_system.h"

namespace talvera::cli {

// Runs the program with the arguments (UTF-8) and waits for it; its exit status, or -1 when
// it could not be started. Standard input, output and error are the terminal's.
int RunProgram(const fs::path& program, const std::vector<std::string>& arguments);

}  // namespace talvera::cli
