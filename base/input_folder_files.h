// Which names of the input folder exist, remembered for one asset stage: the same few hundred
// names come back on thousands of script lines, and the files do not change while a stage
// runs.
#pragma once

#include <string>
#include <string_view>

#include "base/script_file_lookup.h"
#include "base/string_hash.h"

namespace talvera {

class InputFolderFiles {
  public:
    explicit InputFolderFiles(std::string_view inputFolder) : inputFolder_(inputFolder) {}

    // True when a file or folder exists at the input folder + name ("\" in the name is a
    // subfolder). An empty name is no file, although the input folder itself exists.
    bool Holds(std::string_view name);
    // The name looked up as written, then ignoring the case of ASCII letters. Valid while the
    // object lives.
    const ScriptFileMatch& Find(std::string_view name);

  private:
    std::string inputFolder_;
    StringMap<bool> known_;
    StringMap<ScriptFileMatch> found_;
};

}  // namespace talvera
