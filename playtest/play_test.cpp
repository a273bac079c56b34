/*
 * Gives the play tests their shared steps: convert a scenario, start it in the engine, drive it,
 * and check the console or the restored state. SetUp makes the converter for the test's KAG
 * system, a Convert method yields a project folder, and Start runs that folder in the one session
 * of the test and makes a new player for it. The bookmark steps need that player, and the console
 * checks need a session. A replacement for the engine must be set before the Start that is to use
 * it.
 */
#include "playtest/play_test.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <iostream>
#include <thread>

#include "playtest/engine_location.h"
#include "playtest/fixture_input.h"
#include "playtest/play_error.h"

namespace talvera::playtest {

void PlayTest::SetUp() {
    // GTEST_SKIP returns from SetUp, so program_ stays null; GoogleTest then leaves out the test's
    // body, which would use it.
    if (!TheEngine().Usable())
        GTEST_SKIP();  // play_main.cpp has said why
    program_ = std::make_unique<GameProgram>(temp_.Path() / "program",
                                             TheEngine().KagSystem(GetParam().folder));
}

fs::path PlayTest::ConvertDemo() {
    // Relative names from the repository's root, as a user types them there; the settings
    // name the screens' files relative to their own folder.
    return program_->Convert("examples/demo/story.txt", fs::path("examples/demo/settings.txt"),
                             fs::path(TALVERA_SOURCE_DIR), temp_.Path() / "output");
}

fs::path PlayTest::ConvertFixture(const std::string& name, const std::string& settings) {
    const fs::path input = temp_.Path() / "input" / name;
    CopyFixture(testing::TestDataFolder() / "engine" / name, input);
    return program_->Convert(input / "story.txt", input / settings, input,
                             temp_.Path() / "output" / name);
}

GameSession& PlayTest::Session() {
    // Made on demand, so that a test can replace the engine before its first Start. Later calls
    // return the same session, which keeps that replacement for the next Start.
    if (!session_)
        session_ = std::make_unique<GameSession>(TheEngine(), temp_.Path() / "engine");
    return *session_;
}

Player& PlayTest::Start(const fs::path& project, bool keepSaves) {
    Session().Start(project, keepSaves);
    // A second Start destroys the previous player, so a reference returned by an earlier call must
    // not be used after it.
    player_ = std::make_unique<Player>(*session_, project);
    return *player_;
}

void PlayTest::PlayPackedGames() {
    const fs::path engine = TheEngine().folder / "bin" / "krkrsdl2";
    const fs::path script = temp_.Path() / "pack-and-start";
    const std::string packed = ShellWord((temp_.Path() / "packed").string());
    // The script needs bash for its array slices: for "-a -b GAME", the last argument GAME is
    // packed and "-a -b" goes on to the packed program. The output folder is emptied first, so
    // each start packs afresh. With exec the game takes over the script's process, the one that
    // was started in place of the engine.
    testing::WriteFile(script,
                       "#!/bin/bash\n"
                       "# Started as ENGINE -readencoding=... GAME: GAME is the last argument.\n"
                       "game=${@: -1}\n"
                       "rm -rf " +
                           packed + " && mkdir -p " + packed + " || exit 1\n" +
                           ShellWord(program_->Cli().string()) + " pack \"$game\" --output " +
                           packed + " --name game --engine " + ShellWord(engine.string()) +
                           " || exit 1\n" + "exec " + packed + "/game/game \"${@:1:$#-1}\" " +
                           packed + "/game/data.xp3\n");
    fs::permissions(script, fs::perms::owner_all);
    Session().StartInPlaceOfTheEngine(script);
}

const std::vector<std::string>& DemoWarningsAllowed() {
    static const std::vector<std::string> allowed = {kNoMidiWarning};
    return allowed;
}

void PlayTest::ExpectNoErrorsBut(const std::vector<std::string>& allowed) const {
    ASSERT_TRUE(session_) << "no game was started";
    const std::vector<std::string> unexpected = session_->Errors(allowed);
    std::string listed;
    for (const std::string& error : unexpected)
        listed += "\n  " + error;
    EXPECT_TRUE(unexpected.empty())
        << "console errors and warnings that the fixture does not expect:" << listed;
    // The allowed ones go into the test's output, so that a run shows what is still allowed.
    for (const std::string& error : session_->Errors({})) {
        // What is in the full list but not among the unexpected was matched by a pattern: with
        // three errors and one unexpected, two are printed here.
        if (std::find(unexpected.begin(), unexpected.end(), error) == unexpected.end())
            std::cout << "allowed: " << error << "\n";
    }
}

void PlayTest::ExpectRan(const std::vector<std::string_view>& texts) const {
    ASSERT_TRUE(session_) << "no game was started";
    const auto holdsAll = [&texts](const std::string& line) {
        for (std::string_view text : texts) {
            if (line.find(text) == std::string::npos)
                return false;
        }
        return true;
    };
    std::string listed;
    for (const std::string& line : session_->Trace()) {
        // rfind from position 0 tests for a prefix. One line must hold all the texts, in any
        // order; texts spread over several lines do not count.
        if (line.rfind("first.ks : ", 0) == 0 && holdsAll(line))
            return;
    }
    for (std::string_view text : texts)
        listed += " \"" + std::string(text) + "\"";
    ADD_FAILURE() << "the engine ran no line of first.ks holding" << listed;
}

void PlayTest::SaveBookmark() {
    session_->Key("F5");
    player_->WaitFor(
        {"bookmark 0 saved", [](const GameState& state) { return state.HasBookmark(0); }});
}

void PlayTest::ExpectBookmarkRestores(const GameState& saved) {
    const std::vector<std::string> expected = saved.RestoredFacts();
    // The goal looks at the line alone, so the game must have left the saved line before this
    // call, or the goal is met before the bookmark is loaded.
    GameState loaded =
        player_->PressUntil("F9", player_->AtLine(saved.Line(), "the bookmarked page"));
    // The page's transitions may still be running when the game stands on its line.
    for (int poll = 0; poll < 10 && loaded.RestoredFacts() != expected; ++poll) {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        loaded = player_->Now();
    }
    // Compared even when the polls ran out, so that a lasting difference is reported with both
    // lists.
    EXPECT_EQ(loaded.RestoredFacts(), expected);
}

void PlayTest::KeepScreenshot(const std::string& name) {
    // Returning before the pause keeps runs without screenshots from waiting.
    if (ScreenshotFolder().empty())
        return;
    // The game stands on the page's line as soon as it starts to write it: let the text
    // and any transition finish first.
    std::this_thread::sleep_for(std::chrono::milliseconds(1500));
    session_->Shot(ScreenshotFolder() / name);
}

fs::path PlayTest::ScreenshotFolder() {
    const char* folder = std::getenv("TALVERA_PLAY_SCREENSHOTS");
    return folder == nullptr ? fs::path() : fs::path(folder);
}

LayerFacts LayerOf(const GameState& state, const std::string& name) {
    const std::optional<LayerFacts> layer = state.Layer(name);
    if (!layer)
        throw PlayError("the state dump has no layer " + name + ":\n" + state.Text());
    return *layer;
}

std::string ShellWord(const std::string& text) {
    std::string word = "'";
    // A quote cannot be escaped inside single quotes, so each one closes the word, adds \' and
    // opens it again: it's becomes 'it'\''s'.
    for (char c : text)
        word += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return word + "'";
}

std::string KagSystemName(const ::testing::TestParamInfo<KagSystem>& info) {
    return info.param.name;
}

}  // namespace talvera::playtest
