/*
 * Answers from two separate caches, so repeated questions about a name do not reach the disk
 * again.
 */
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
    // A miss is stored like a hit, so a file made later stays unseen by this object.
    known_.emplace(std::string(name), exists);
    return exists;
}

const ScriptFileMatch& InputFolderFiles::Find(std::string_view name) {
    if (const auto known = found_.find(name); known != found_.end())
        return known->second;
    return found_.emplace(std::string(name), LookUpScriptFile(inputFolder_, name)).first->second;
}

}  // namespace talvera
