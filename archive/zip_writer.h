// Writes a folder into a zip file for players to unpack: names in UTF-8 with the zip's UTF-8
// flag, so that Japanese names survive on every system.
#pragma once

#include <string>

#include "base/file_system.h"

namespace talvera {

// Writes every file of the folder (and its empty folders) into a new zip file, under the
// folder's own name ("Game/data.xp3"), in name order, keeping each file's run bit. False
// (and no zip left behind) with the reason in *error (code page 932).
bool WriteZipOfFolder(const fs::path& folder, const fs::path& zip, std::string* error);

}  // namespace talvera
