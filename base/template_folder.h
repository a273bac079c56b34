// Where the project template lies: the user's own template folder when it holds one (made
// by importing the engine's system scripts into a read-only installation), else the folder
// "template" beside the program.
#pragma once

#include <string>
#include <string_view>

#include "base/file_system.h"

namespace talvera {

// The user's own template folder: $TALVERA_USER_TEMPLATE when set, else
// $XDG_DATA_HOME/talvera/template (~/.local/share/talvera/template) on Linux and
// %APPDATA%\Talvera\template on Windows.
fs::path UserTemplateFolder();

// The template folder a conversion copies from, ending with the separator.
std::string TemplateFolderFor(std::string_view programFolder);

}  // namespace talvera
