// `talvera-cli play PROJECT --engine ENGINE` with the real engine (Kirikiri SDL2), as a user
// on Linux plays a converted game: the command must find the engine, give it what it needs
// to read a Shift_JIS project and a font for the text, and the project must start without
// the driver's startup shim (no menu class, no system fonts on this engine).
//
// The driver still runs the game (its display, clicks and the state dump): it starts a
// small script in place of the engine, which puts the project's own startup.tjs back in the
// run's copy, keeps only the shim's key hooks (for the state dump) and hands the copy to
// talvera-cli play. The driver reads the game's state from the engine's console, so the
// games played with it keep the console on the terminal (--verbose).
#include <chrono>
#include <thread>

#include "playtest/play_test.h"

namespace talvera::playtest {
namespace {

class PlayCommandPlay : public PlayTest {
  protected:
    // The script that the driver starts in place of the engine; options: of talvera-cli play.
    fs::path WritePlayScript(const fs::path& engine, const std::string& options) {
        const fs::path script = temp_.Path() / "play-with-talvera";
        testing::WriteFile(
            script,
            "#!/bin/sh\n"
            "# Started as ENGINE -readencoding=... GAME: GAME is the last argument.\n"
            "for game in \"$@\"; do :; done\n"
            "cd \"$game\" || exit 1\n"
            "# The project's own start, and the driver's key hooks once the game runs.\n"
            "mv krkr_startup_orig.tjs startup.tjs || exit 1\n"
            "printf '\\r\\nScripts.execStorage(\"krkr_hooks.tjs\");\\r\\n' >> startup.tjs\n"
            "exec " +
                ShellWord(program_->Cli().string()) + " play \"$game\" --engine " +
                ShellWord(engine.string()) + " " + options + "\n");
        fs::permissions(script, fs::perms::owner_all);
        return script;
    }
};

TEST_P(PlayCommandPlay, StartsTheGameInTheGivenEngineWithoutTheDriversShim) {
    const fs::path project = ConvertDemo();
    const fs::path engine = TheEngine().folder / "bin" / "krkrsdl2";
    Session().StartInPlaceOfTheEngine(WritePlayScript(engine, "--verbose"));
    Start(project);

    player_->WaitFor(player_->AtTitle());
    EXPECT_EQ(player_->ReachText("春の風が").Label(), "*プロローグ");
    // talvera-cli says what it plays with; the engine names the options it was given: the
    // project's code page, and a font file that the project's start adds (the engine's
    // install-deps installs a Japanese font, so the command finds one).
    const std::string console = session_->Console();
    for (const std::string& expected :
         {" with " + engine.string(), std::string("-readencoding=Shift_JIS"),
          std::string("-talvera_font=file://")})
        EXPECT_NE(console.find(expected), std::string::npos)
            << "no \"" << expected << "\" in the console:\n"
            << session_->ConsoleTail();
    EXPECT_EQ(console.find("could not be added"), std::string::npos) << session_->ConsoleTail();
    EXPECT_EQ(console.find("krkr-harness: shim start"), std::string::npos)
        << "the driver's shim ran, so the project's own start was not tried";
    ExpectNoErrorsBut(DemoWarningsAllowed());
}

// Without --verbose the engine's console goes into talvera-play.log in the project (here the
// driver's copy of it), which talvera-cli names; its own console keeps only talvera-cli's lines.
TEST_P(PlayCommandPlay, WritesTheEnginesConsoleIntoTheProjectsLog) {
    const fs::path project = ConvertDemo();
    const fs::path engine = TheEngine().folder / "bin" / "krkrsdl2";
    Session().StartInPlaceOfTheEngine(WritePlayScript(engine, ""));
    Start(project);

    const std::string console = session_->Console();
    const std::string named = "the engine's console goes to ";
    const std::size_t at = console.find(named);
    ASSERT_NE(at, std::string::npos) << session_->ConsoleTail();
    const std::size_t end = console.find('\n', at);
    const fs::path log = console.substr(at + named.size(), end - at - named.size());
    EXPECT_EQ(log.filename(), "talvera-play.log");
    EXPECT_EQ(console.find("(info) "), std::string::npos) << session_->ConsoleTail();

    // The engine writes as it plays: wait until its trace has reached the scenario.
    std::string written;
    for (int i = 0; i < 100 && written.find("first.ks : ") == std::string::npos; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        written = testing::ReadFile(log);
    }
    for (const std::string expected :
         {"(info) Selected project directory", "-readencoding=Shift_JIS -talvera_font=file://",
          "first.ks : "})
        EXPECT_NE(written.find(expected), std::string::npos)
            << "no \"" << expected << "\" in " << log << ":\n"
            << written;
}

INSTANTIATE_TEST_SUITE_P(Kag, PlayCommandPlay, ::testing::ValuesIn(kKagSystems), KagSystemName);

}  // namespace
}  // namespace talvera::playtest
