// Where a script lies and the project it becomes: its folder, the project's name and folder.
#pragma once

#include <string>
#include <string_view>

namespace talvera {

// The input file name up to its first "." (the whole name when it has none).
std::string ProjectName(std::string_view inputFileName);

// Output folder + separator + project name + "_kr".
std::string ProjectFolderPath(std::string_view outputFolder, std::string_view inputFileName);

// The folder of the input script: the input path cut before the input file name that ends
// it (before its first occurrence when it does not end the path); the whole path when the
// name does not occur in it.
std::string InputFolderOf(std::string_view inputPath, std::string_view inputFileName);

}  // namespace talvera
