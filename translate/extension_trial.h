// Settling which file a script line means: a script written for one engine names ".png" or
// ".mp3" files where the input folder may hold ".bmp", ".wav" or ".ogg" files of the same
// stem, so the other extensions are tried in a fixed order before the name as written.
#pragma once

#include <string>
#include <string_view>

#include "base/input_folder_files.h"
#include "translate/asset_kinds.h"

namespace talvera {

struct SettledLine {
    std::string line;  // the line with the extensions of the file found (else unchanged)
    std::string name;  // the file name taken from that line, without quotes
};

// Tries the extensions on the whole line (case-sensitive, character by character) and takes
// the name at argumentIndex; a name counts as found when the input folder holds a file or
// folder of that name.
SettledLine SettleFileName(std::string_view line, int argumentIndex, ExtensionTrial trial,
                           InputFolderFiles& inputFolder);

}  // namespace talvera
