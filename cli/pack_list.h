// talvera-cli pack --list: the files of an XP3 archive with their sizes.
#pragma once

#include <string>

namespace talvera::cli {

// Prints one line per file (its size, right-aligned, and its name) on stdout and the count
// on stderr. Returns the exit status: 1 with the reason when the file is no readable
// archive.
int ListArchive(const std::string& utf8Archive);

}  // namespace talvera::cli
