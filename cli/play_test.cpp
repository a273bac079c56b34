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
    // A display for the game's window, as on a desktop (the stand-in engine opens none);
    // tests without one say so.
    testing::ScopedEnvironment display{"DISPLAY", ":0"};
    testing::ScopedEnvironment noWayland{"WAYLAND_DISPLAY", {}};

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

    // An engine that writes its arguments, one a line, beside itself, runs the shell
    // commands of its console (what it prints) and ends with status.
    fs::path MakeEngine(const std::string& name, int status = 0, const std::string& console = {}) {
        const fs::path engine = folder.Path() / name;
        WriteFile(engine, "#!/bin/sh\nprintf '%s\\n' \"$@\" > \"$0.arguments\"\n" + console +
                              "exit " + std::to_string(status) + "\n");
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

// Without a display an engine fails or waits for one forever; play says so at once.
TEST_F(PlayTest, WithoutADisplaySaysSoAndStartsNoEngine) {
    MakeProject();
    const fs::path engine = MakeEngine("krkrsdl2");
    struct Case {
        const char* display;
        const char* wayland;
        bool plays;
    };
    for (const Case& c : {Case{"", "", false}, Case{":0", "", true}, Case{"", "wayland-0", true}}) {
        const testing::ScopedEnvironment display("DISPLAY", c.display);
        const testing::ScopedEnvironment wayland("WAYLAND_DISPLAY", c.wayland);
        fs::remove(engine.string() + ".arguments");
        const auto result = Play({"story_kr", "--engine", engine.string()});
        const std::string shown = std::string("DISPLAY=") + c.display +
                                  " WAYLAND_DISPLAY=" + c.wayland + "\n" + result.err;
        EXPECT_EQ(fs::exists(engine.string() + ".arguments"), c.plays) << shown;
        if (c.plays) {
            EXPECT_EQ(result.exitStatus, 0) << shown;
            continue;
        }
        EXPECT_EQ(result.exitStatus, 1) << shown;
        EXPECT_EQ(result.err,
                  "talvera-cli: no display for the game's window (neither DISPLAY nor "
                  "WAYLAND_DISPLAY is set): play it on a desktop\n")
            << shown;
    }
}

// What the engine prints: its log, KAG's trace of the scenario, and what went wrong.
constexpr const char* kEngineConsole =
    "echo '(info) Loading startup script : startup.tjs'\n"
    "echo 'first.ks : エラーの場面です[p]'\n"
    "echo 'Script exception raised' >&2\n"
    "echo 'script exception : 画像 gone.png が見つかりません' >&2\n"
    "echo 'trace : startup.tjs(2)[(top level script) global] <-- startup' >&2\n";

TEST_F(PlayTest, WritesTheEnginesConsoleIntoALogInTheProject) {
    MakeProject();
    const fs::path log = project / "talvera-play.log";
    const auto result =
        Play({"story_kr", "--engine", MakeEngine("krkrsdl2", 0, kEngineConsole).string()});
    EXPECT_EQ(result.exitStatus, 0) << result.err;
    EXPECT_EQ(result.out, "");
    EXPECT_NE(result.err.find("the engine's console goes to " +
                              (fs::path("story_kr") / "talvera-play.log").string()),
              std::string::npos)
        << result.err;
    EXPECT_EQ(result.err.find("first.ks"), std::string::npos) << result.err;
    EXPECT_EQ(result.err.find("Script exception"), std::string::npos) << result.err;
    const std::string console = ReadFile(log);
    for (const char* line : {"(info) Loading startup script", "first.ks : エラーの場面です[p]",
                             "Script exception raised", "trace : startup.tjs(2)"})
        EXPECT_NE(console.find(line), std::string::npos) << line << "\n" << console;

    // The next run starts a new log.
    EXPECT_EQ(Play({"story_kr", "--engine", MakeEngine("quiet").string()}).exitStatus, 0);
    EXPECT_EQ(ReadFile(log), "");
}

TEST_F(PlayTest, WhenTheEngineEndsWithAnErrorShowsTheErrorLinesOfItsConsole) {
    MakeProject();
    const auto result =
        Play({"story_kr", "--engine", MakeEngine("krkrsdl2", 1, kEngineConsole).string()});
    EXPECT_EQ(result.exitStatus, 1);
    const std::string log = (fs::path("story_kr") / "talvera-play.log").string();
    EXPECT_NE(result.err.find("talvera-cli: the engine ended with status 1\n"
                              "talvera-cli: the error lines of its console (" +
                              log +
                              "):\n"
                              "Script exception raised\n"
                              "script exception : 画像 gone.png が見つかりません\n"
                              "trace : startup.tjs(2)[(top level script) global] <-- startup\n"),
              std::string::npos)
        << result.err;
    EXPECT_EQ(result.err.find("(info)"), std::string::npos) << result.err;
    EXPECT_EQ(result.err.find("first.ks"), std::string::npos) << result.err;

    // An engine that says nothing of its error: the log is named.
    const auto silent = Play({"story_kr", "--engine", MakeEngine("silent", 2).string()});
    EXPECT_EQ(silent.exitStatus, 1);
    EXPECT_NE(silent.err.find("the engine ended with status 2\n"
                              "talvera-cli: its console is in " +
                              log + "\n"),
              std::string::npos)
        << silent.err;
}

TEST_F(PlayTest, VerboseLeavesTheEnginesConsoleOnTheTerminal) {
    MakeProject();
    const auto result = Play(
        {"story_kr", "--verbose", "--engine", MakeEngine("krkrsdl2", 1, kEngineConsole).string()});
    EXPECT_EQ(result.exitStatus, 1);
    EXPECT_NE(result.out.find("first.ks : エラーの場面です[p]"), std::string::npos) << result.out;
    EXPECT_NE(result.err.find("Script exception raised"), std::string::npos) << result.err;
    EXPECT_EQ(result.err.find("talvera-play.log"), std::string::npos) << result.err;
    EXPECT_FALSE(fs::exists(project / "talvera-play.log"));
}

// A project that cannot be written to (read from a disc, say) is still played; its console
// stays on the terminal.
TEST_F(PlayTest, WhenTheLogCannotBeWrittenTheConsoleStaysOnTheTerminal) {
    MakeProject();
    fs::create_directories(project / "talvera-play.log");  // a folder where the file goes
    const auto result =
        Play({"story_kr", "--engine", MakeEngine("krkrsdl2", 0, kEngineConsole).string()});
    EXPECT_EQ(result.exitStatus, 0) << result.err;
    EXPECT_NE(result.err.find("talvera-cli: cannot write " +
                              (fs::path("story_kr") / "talvera-play.log").string() +
                              ": the engine's console stays on the terminal\n"),
              std::string::npos)
        << result.err;
    EXPECT_NE(result.out.find("first.ks : エラーの場面です[p]"), std::string::npos) << result.out;
}
#endif

#ifdef _WIN32
// The stand-in engine of the Windows build (a small Windows program) under an engine's name.
fs::path CopyStandInEngine(const fs::path& folder, const std::string& name, int status = 0) {
    fs::create_directories(folder);
    const fs::path engine = folder / name;
    fs::copy_file(testing::ProgramFolderOfBuild() / "talvera_stand_in_engine.exe", engine);
    if (status != 0)
        WriteFile(engine.native() + L".status", std::to_string(status));
    return engine;
}

TEST_F(PlayTest, FindsKirikiriZOnWindowsAndStartsItOnTheProject) {
    MakeProject();
    struct Case {
        const char* name;  // the engine's program
        const char* how;   // --engine, TALVERA_ENGINE or PATH
        int status;        // the engine's exit status
        int exitStatus;    // play's
    };
    const Case cases[] = {
        {"krkrz.exe", "PATH", 0, 0},    {"krkrz64.exe", "PATH", 0, 0},
        {"krkr.exe", "PATH", 0, 0},     {"krkrz.exe", "TALVERA_ENGINE", 3, 1},
        {"mine.exe", "--engine", 0, 0},
    };
    int round = 0;
    for (const Case& c : cases) {
        // A folder with a Japanese name, as an engine's folder often is, where the path comes
        // as UTF-16 (--engine); the PATH and TALVERA_ENGINE are read in the ANSI code page.
        const bool given = std::string(c.how) == "--engine";
        const fs::path engineFolder = folder.Path() /
                                      (given ? fs::path(u8"吉里吉里") : fs::path("kirikiri")) /
                                      std::to_string(round++);
        const fs::path engine = CopyStandInEngine(engineFolder, c.name, c.status);
        const testing::ScopedEnvironment path(
            "PATH", std::string(c.how) == "PATH" ? engineFolder : emptyPath);
        const testing::ScopedEnvironment variable(
            "TALVERA_ENGINE", std::string(c.how) == "TALVERA_ENGINE" ? engine : fs::path());
        std::vector<std::string> arguments = {"story_kr"};
        if (given)
            arguments.insert(arguments.end(), {"--engine", FsPathToUtf8(engine)});
        const auto result = Play(arguments);
        const std::string shown = std::string(c.name) + " by " + c.how + "\n" + result.err;
        EXPECT_EQ(result.exitStatus, c.exitStatus) << shown;
        if (c.status != 0) {
            EXPECT_NE(result.err.find("the engine ended with status 3"), std::string::npos)
                << shown;
        }
        const fs::path recorded = engine.native() + L".arguments";
        ASSERT_TRUE(fs::exists(recorded)) << shown;
        // No font file on Windows, where the engine has the system's fonts.
        EXPECT_EQ(SplitLines(ReadFile(recorded)),
                  (std::vector<std::string>{"-readencoding=Shift_JIS",
                                            FsPathToUtf8(fs::absolute(project))}))
            << shown;
    }
}
#endif

}  // namespace
}  // namespace talvera
