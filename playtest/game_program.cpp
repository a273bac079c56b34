/*
 * Builds a private copy of the program folder and runs talvera-cli from it. The constructor must
 * finish the copy before it can import the KAG system, because the import already runs the copied
 * program. Both it and Convert go through Run, and a non-zero exit status becomes a PlayError that
 * carries the program's output.
 */
#include "playtest/game_program.h"

#include "playtest/play_error.h"
#include "testsupport/test_support.h"

namespace talvera::playtest {

namespace {

// The project folder that a conversion of the script makes: its name up to the first dot.
fs::path ProjectFolder(const fs::path& script, const fs::path& outputFolder) {
    const std::string name = script.filename().string();
    // "story.v2.txt" gives "story_kr"; for a name without a dot, find returns npos and substr
    // keeps it whole.
    return outputFolder / (name.substr(0, name.find('.')) + "_kr");
}

std::string Report(const std::string& what, const testing::ProcessResult& result) {
    return what + " ended with status " + std::to_string(result.exitStatus) + ":\n" + result.out +
           result.err;
}

}  // namespace

GameProgram::GameProgram(const fs::path& folder, const fs::path& kagSystem) : folder_(folder) {
    const fs::path build = testing::ProgramFolderOfBuild();
    fs::create_directories(folder_);
    for (const char* item : {"talvera-cli", "template", "system"}) {
        if (!CopyIntoFolder(build / item, folder_))
            throw PlayError("cannot copy " + (build / item).string() + " into " + folder_.string());
    }
    const testing::ProcessResult imported =
        Run({"template", "import-kag", kagSystem.string()}, folder_);
    if (imported.exitStatus != 0)
        throw PlayError(Report("talvera-cli template import-kag " + kagSystem.string(), imported));
}

fs::path GameProgram::Convert(const fs::path& script, const std::optional<fs::path>& settings,
                              const fs::path& workingFolder, const fs::path& outputFolder) const {
    fs::create_directories(outputFolder);
    std::vector<std::string> arguments = {"convert", script.string(), "--output",
                                          outputFolder.string(), "--yes"};
    // Without a settings file the option is left out altogether, not passed with an empty value.
    if (settings) {
        arguments.push_back("--settings");
        arguments.push_back(settings->string());
    }
    const testing::ProcessResult result = Run(arguments, workingFolder);
    if (result.exitStatus != 0)
        throw PlayError(Report("talvera-cli convert " + script.string(), result));
    // The path is worked out from the script's name, not read from the program's output, so it has
    // to follow the converter's naming.
    return ProjectFolder(script, outputFolder);
}

// talvera-cli prefers the user's own template folder when there is one; pointing the data
// folder into this copy keeps a user's template out of the test.
testing::ProcessResult GameProgram::Run(const std::vector<std::string>& arguments,
                                        const fs::path& workingFolder) const {
    // env takes the leading NAME=value words as variables for the child and the first other word
    // as the program, so the assignment must stay in front.
    std::vector<std::string> command = {"XDG_DATA_HOME=" + (folder_ / "data").string(),
                                        Cli().string()};
    command.insert(command.end(), arguments.begin(), arguments.end());
    return testing::RunProcess("/usr/bin/env", command, workingFolder);
}

}  // namespace talvera::playtest
