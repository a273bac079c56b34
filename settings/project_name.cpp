/*
 * Works out a project's name and folder, and the folder of its script, from the strings alone
 * without looking at the disk. Searches go through cp932::Find so that a match begins on a whole
 * character.
 */
#include "settings/project_name.h"

#include "base/cp932.h"
#include "base/file_system.h"

namespace talvera {

std::string ProjectName(std::string_view inputFileName) {
    // Without a dot Find gives npos, and substr then takes the whole name; ".hidden" gives an
    // empty one.
    return std::string(inputFileName.substr(0, cp932::Find(inputFileName, ".")));
}

std::string ProjectFolderPath(std::string_view outputFolder, std::string_view inputFileName) {
    return std::string(outputFolder) + Separator() + ProjectName(inputFileName) + "_kr";
}

std::string InputFolderOf(std::string_view inputPath, std::string_view inputFileName) {
    if (inputFileName.empty())
        return std::string(inputPath);
    // The size test comes first because the subtraction is unsigned and would wrap for a name
    // longer than the path.
    if (inputPath.size() >= inputFileName.size() &&
        inputPath.substr(inputPath.size() - inputFileName.size()) == inputFileName) {
        const std::size_t cut = inputPath.size() - inputFileName.size();
        // The name must start on a character boundary of the path.
        if (cp932::Find(inputPath, inputFileName, cut) == cut) {
            return std::string(inputPath.substr(0, cut));
        }
    }
    const std::size_t first = cp932::Find(inputPath, inputFileName);
    if (first == std::string_view::npos)
        return std::string(inputPath);
    return std::string(inputPath.substr(0, first));
}

}  // namespace talvera
