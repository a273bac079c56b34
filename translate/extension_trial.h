// Settling which file a script line means: a script written for one engine names ".png" or
// ".mp3" files where the input folder may hold ".bmp", ".wav" or ".ogg" files of the same
// stem, so the other extensions are tried in a fixed order before the name as written.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "base/input_folder_files.h"
#include "base/string_hash.h"
#include "translate/asset_kinds.h"

namespace talvera {

struct SettledLine {
    std::string line;  // the line with the extensions of the file found (else unchanged)
    std::string name;  // the file name taken from that line, without quotes
    // When no file has the name as written but one differs from it only in the case of ASCII
    // letters: that file's name (the platform's separators between folders), which the name
    // stands for.
    std::string diskName;
    // When several files differ from the name only in case: their names. None is taken.
    std::vector<std::string> caseTwins;

    // The name of the file to read: the one on disk.
    const std::string& FileToRead() const { return diskName.empty() ? name : diskName; }
};

// Tries the extensions on the whole line (case-sensitive, character by character) and takes
// the name at argumentIndex; a name counts as found when the input folder holds a file or
// folder of that name. When no attempt finds one, the attempts are made again ignoring the
// case of ASCII letters, as the Windows the scripts are written on does.
SettledLine SettleFileName(std::string_view line, int argumentIndex, ExtensionTrial trial,
                           InputFolderFiles& inputFolder);

// SettleFileName for the lines of one command in one walk over a script, remembering what
// each distinct line settled to: a script names the same few hundred files on thousands of
// lines, and the input folder does not change during a walk.
class FileNameSettler {
  public:
    FileNameSettler(std::string_view inputFolder, int argumentIndex, ExtensionTrial trial)
        : inputFolder_(inputFolder), argumentIndex_(argumentIndex), trial_(trial) {}

    // Valid until the next call.
    const SettledLine& Settle(std::string_view line);
    InputFolderFiles& InputFolder() { return inputFolder_; }

    // Lines (and arguments) remembered at most; a script whose file lines are all different
    // starts afresh each time so many are known, so that the memory stays small.
    static constexpr std::size_t kRemembered = 16384;

  private:
    const SettledLine& Remembered(StringMap<SettledLine>& known, std::string_view line,
                                  int argumentIndex);

    InputFolderFiles inputFolder_;
    int argumentIndex_;
    ExtensionTrial trial_;
    StringMap<SettledLine> settledLines_;      // whole lines, by line
    StringMap<SettledLine> settledArguments_;  // file arguments as lines of their own
    SettledLine settledLine_;                  // the last line settled from its argument
};

}  // namespace talvera
