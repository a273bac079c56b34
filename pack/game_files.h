// Which files of a project folder belong to the game a player gets: all of them but what the
// engine, an editor or the system leaves there.
#pragma once

#include <string>
#include <vector>

#include "archive/xp3_writer.h"
#include "base/file_system.h"

namespace talvera {

// False for what is not the game's: the engine's save data folder, the console log of
// talvera-cli play, editor backups ("x~", "x.bak"), "Thumbs.db", "desktop.ini" and every
// dot file or folder. relative is a path inside the project.
bool IsGameFile(const fs::path& relative);

// The project's game files as archive sources, sorted by name so that the archive's bytes
// never depend on the order in which the system lists a folder. False with the reason (code
// page 932) when the folder cannot be read or a name cannot be stored.
bool ListGameFiles(const fs::path& project, std::vector<Xp3Source>& files, std::string* error);

}  // namespace talvera
