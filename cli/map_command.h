// talvera-cli map: the story of a script drawn by Graphviz into an SVG, PNG, PDF or DOT file;
// a build without Graphviz says that it has no map.
#pragma once

#include "cli/command.h"

namespace talvera::cli {

Runner DefineMap(CLI::App& app);

}  // namespace talvera::cli
