#include "translate/screen_file_name.h"

#include <algorithm>
#include <vector>

#include "base/cp932.h"
#include "base/file_system.h"
#include "translate/conventions.h"

namespace talvera {

namespace {

// The folder parts of a path and its file name, split at "/" and "\\" (a trail byte that
// happens to be "\\" splits nothing).
std::vector<std::string_view> PathParts(std::string_view path) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    for (std::size_t pos = 0; pos < path.size(); pos += cp932::CharLength(path, pos)) {
        if (path[pos] == '/' || path[pos] == '\\') {
            parts.push_back(path.substr(start, pos - start));
            start = pos + 1;
        }
    }
    parts.push_back(path.substr(start));
    return parts;
}

// The path with the platform's separators: on Windows "/" and "\\" both separate folders, and
// a path joined from a typed folder and a settings file's relative path may hold both.
std::string WithPlatformSeparators(std::string_view path) {
    std::string result(path);
#ifdef _WIN32
    std::replace(result.begin(), result.end(), '/', '\\');  // "/" is never a trail byte
#endif
    return result;
}

// Whether the path names a file in the input folder or below it: it starts with the folder
// (or, when the script lies in the working folder, is relative) and never climbs out.
bool IsInInputFolder(std::string_view path, std::string_view inputFolder) {
    if (!path.starts_with(inputFolder))
        return false;
    const std::string_view below = path.substr(inputFolder.size());
    if (inputFolder.empty() && ToFsPath(below).has_root_path())
        return false;
    const std::vector<std::string_view> parts = PathParts(below);
    return std::find(parts.begin(), parts.end(), "..") == parts.end();
}

}  // namespace

// A file in the input folder lies in the project under its path below that folder,
// flattened, like the files that the script names; a file elsewhere keeps its own name, so
// that the author's folder names do not go into the game.
std::string ScreenFileName(std::string_view chosenPath, std::string_view chosenInputFolder) {
    const std::string path = WithPlatformSeparators(chosenPath);
    const std::string inputFolder = WithPlatformSeparators(chosenInputFolder);
    if (!IsInInputFolder(path, inputFolder))
        return StorageName(PathParts(path).back());
    return StorageName(cp932::RemoveAll(path, inputFolder));
}

}  // namespace talvera
