// The command line that starts a program on Windows, where a program receives one string and
// its C runtime splits it into arguments again.
#pragma once

#ifdef _WIN32
#include <string>
#include <vector>

#include "base/file_system.h"

namespace talvera {

// The program and its UTF-8 arguments, each quoted so that the started program's C runtime
// splits the line back into the same arguments: the backslashes before a quote (and before
// the closing quote) doubled and the quote escaped.
std::wstring WindowsCommandLine(const fs::path& program, const std::vector<std::string>& arguments);

}  // namespace talvera
#endif
