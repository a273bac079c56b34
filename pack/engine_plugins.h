// The engine's plug-ins a game needs beside the engine program: those its scripts link.
#pragma once

#include <string>
#include <vector>

#include "base/file_system.h"

namespace talvera {

// The plug-in file names ("menu.dll") that Plugins.link("...") names in the scripts (*.tjs
// and *.ks) of the game files, each once, in order of name. Only plain file names: a name
// with a folder in it is no plug-in of the engine's own folder, and is left out.
std::vector<std::string> LinkedPlugins(const std::vector<fs::path>& scripts);

// The plug-ins in the scripts' text (code page 932), for LinkedPlugins and its tests.
void AddLinkedPlugins(std::string_view text, std::vector<std::string>& plugins);

}  // namespace talvera
