// Talvera as a user has it after importing a KAG system: a copy of the built program folder
// (talvera-cli beside its "template" and "system" folders) in a folder of the test's own,
// completed with `talvera-cli template import-kag`. Each KAG system goes into its own copy,
// so the build tree, the other system's games and the user's own template never meet.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/file_system.h"
#include "testsupport/process.h"

namespace talvera::playtest {

class GameProgram {
  public:
    // Copies the program folder of the build into the folder and imports the KAG system
    // (the template folder of a KAG3 distribution). Throws PlayError when either fails.
    GameProgram(const fs::path& folder, const fs::path& kagSystem);

    // Converts the script into a project in the output folder, with the settings file when
    // one is given, run from the working folder (where relative names in the settings are
    // found). Returns the project folder; throws PlayError when the conversion stops.
    fs::path Convert(const fs::path& script, const std::optional<fs::path>& settings,
                     const fs::path& workingFolder, const fs::path& outputFolder) const;

    // This copy's talvera-cli.
    fs::path Cli() const { return folder_ / "talvera-cli"; }

  private:
    testing::ProcessResult Run(const std::vector<std::string>& arguments,
                               const fs::path& workingFolder) const;

    fs::path folder_;
};

}  // namespace talvera::playtest
