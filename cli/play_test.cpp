// talvera-cli play as a user runs it, with a stand-in engine that writes down what it was
// given (the real engine plays the games in the engine tests).
#include <gtest/gtest.h>

#include "base/text_file.h"
#include "engine/kag_import.h"
#include "testsupport/process.h"
#include "testsupport/test_support.h"

namespace talvera {
namespace {

using testing::ReadFile;
using testing::RunProcess;
using testing::TalveraCli;
using testing::TempFolder;
using testing::WriteFile;

class PlayTest : public ::testing::Test {
  protected:
    TempFolder folder;
    fs::path project = folder.Path() / "story_kr";
    fs::path emptyPath = MadeFolder(folder.Path() / "bin");
    // No engine to be found but the one a test names.
    testing::ScopedEnvironment noEnginesOnPath{"PATH", emptyPath};
    testing::ScopedEnvironment noEngineVariable{"TALVERA_ENGINE", {}};

    static fs::path MadeFolder(const fs::path& folder) {
        fs::create_directories(folder);
        return folder;
    }

    void MakeProject(bool withKagSystem = true) {
        WriteFile(project / "startup.tjs", "// start\r\n");
        if (!withKagSystem)
            return;
        for (const std::string_view script : KagSystemScripts())
            WriteFile(project / "system" / script, "// system\r\n");
    }

    // An engine that writes its arguments, one a line, beside itself and ends with status.
    fs::path MakeEngine(const std::string& name, int status = 0) {
        const fs::path engine = folder.Path() / name;
        WriteFile(engine, "#!/bin/sh\nprintf '%s\\n' \"$@\" > \"$0.arguments\"\nexit " +
                              std::to_string(status) + "\n");
        fs::permissions(engine, fs::perms::owner_all);
        return engine;
    }

    testing::ProcessResult Play(std::vector<std::string> arguments) {
        arguments.insert(arguments.begin(), "play");
        return RunProcess(TalveraCli(), arguments, folder.Path());
    }
};

TEST_F(PlayTest, WithoutAnEngineSaysWhereToGetOne) {
    MakeProject();
    const auto result = Play({"story_kr"});
    EXPECT_EQ(result.exitStatus, 1);
    EXPECT_NE(result.err.find("no Kirikiri engine found"), std::string::npos) << result.err;
    EXPECT_NE(result.err.find("--engine"), std::string::npos) << result.err;
    EXPECT_NE(result.err.find("https://krkrz.github.io/"), std::string::npos) << result.err;
    EXPECT_NE(result.err.find("krkrsdl2"), std::string::npos) << result.err;

    const auto named = Play({"story_kr", "--engine", "nowhere/krkrz"});
    EXPECT_EQ(named.exitStatus, 1);
    EXPECT_NE(named.err.find("the engine nowhere/krkrz is no program"), std::string::npos)
        << named.err;
}

TEST_F(PlayTest, RefusesWhatIsNoPlayableProject) {
    const fs::path engine = MakeEngine("krkrz");
    const auto none = Play({"story_kr", "--engine", engine.string()});
    EXPECT_EQ(none.exitStatus, 1);
    EXPECT_NE(none.err.find("no game project"), std::string::npos) << none.err;

    MakeProject(false);
    const auto withoutSystem = Play({"story_kr", "--engine", engine.string()});
    EXPECT_EQ(withoutSystem.exitStatus, 1);
    EXPECT_NE(withoutSystem.err.find("template import-kag"), std::string::npos)
        << withoutSystem.err;
    EXPECT_FALSE(fs::exists(engine.string() + ".arguments"));
}

#ifndef _WIN32  // the stand-in engine is a shell script
TEST_F(PlayTest, StartsTheEngineOnTheProjectInShiftJis) {
    MakeProject();
    const fs::path engine = MakeEngine("my-engine");
    const auto result = Play({"story_kr", "--engine", engine.string()});
    EXPECT_EQ(result.exitStatus, 0) << result.err;
    const std::vector<std::string> arguments = SplitLines(ReadFile(engine.string() + ".arguments"));
    ASSERT_FALSE(arguments.empty());
    EXPECT_EQ(arguments.front(), "-readencoding=Shift_JIS");
    EXPECT_EQ(arguments.back(), fs::absolute(project).string());
    // On Linux the engine finds no fonts of its own: the system's Japanese font is given.
    for (std::size_t i = 1; i + 1 < arguments.size(); ++i)
        EXPECT_EQ(arguments[i].rfind("-talvera_font=file://./", 0), 0u) << arguments[i];
}

TEST_F(PlayTest, FindsTheEngineInTheEnvironmentAndOnThePath) {
    MakeProject();
    const fs::path onPath = emptyPath / "krkrsdl2";
    fs::rename(MakeEngine("krkrsdl2"), onPath);
    EXPECT_EQ(Play({"story_kr"}).exitStatus, 0);
    EXPECT_TRUE(fs::exists(onPath.string() + ".arguments"));

    const fs::path fromEnvironment = MakeEngine("chosen", 3);
    setenv("TALVERA_ENGINE", fromEnvironment.c_str(), 1);
    const auto result = Play({"story_kr"});
    EXPECT_EQ(result.exitStatus, 1);
    EXPECT_NE(result.err.find("the engine ended with status 3"), std::string::npos) << result.err;
    EXPECT_TRUE(fs::exists(fromEnvironment.string() + ".arguments"));
}
#endif

}  // namespace
}  // namespace talvera
