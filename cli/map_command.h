// talvera-cli map: the story of a script drawn by Graphviz into an SVG, PNG, PDF or DOT file;
// a build without Graphviz says that it has no map. Defined by DefineMap (cli/command.h).
#pragma once

#include "cli/command.h"
