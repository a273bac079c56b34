// Runs a program of the build and collects what it printed.
#pragma once

#include <string>
#include <vector>

#include "convert/file_system.h"

namespace talvera::testing {

struct ProcessResult {
    int exitStatus = -1;
    std::string out;
    std::string err;
};

// Runs the program with the arguments in the working folder, with standard input read from
// the given text (not a terminal).
ProcessResult RunProcess(const fs::path& program, const std::vector<std::string>& arguments,
                         const fs::path& workingFolder, const std::string& input = {});

// The built talvera-cli.
fs::path TalveraCli();

}  // namespace talvera::testing
