#include "base/input_folder_files.h"

#include "base/file_system.h"

namespace talvera {

bool InputFolderFiles::Holds(std::string_view name) {
    if (name.empty())
        return false;
    const auto known = known_.find(name);
    if (known != known_.end())
        return known->second;
    const bool exists = PathExists(ScriptFilePath(inputFolder_, name));
    known_.emplace(std::string(name), exists);
    return exists;
}

}  // namespace talvera
