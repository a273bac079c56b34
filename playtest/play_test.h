// What every play test shares: a temporary folder, Talvera with the test's KAG system
// imported, the fixtures converted with it, and the game in the engine.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "playtest/game_program.h"
#include "playtest/game_session.h"
#include "playtest/kag_system.h"
#include "playtest/player.h"
#include "testsupport/test_support.h"

namespace talvera::playtest {

class PlayTest : public ::testing::TestWithParam<KagSystem> {
  protected:
    void SetUp() override;

    // Converts the bundled example from the repository's root, with its settings file.
    fs::path ConvertDemo();
    // Converts testdata/engine/NAME/story.txt with the settings file of that folder.
    fs::path ConvertFixture(const std::string& name, const std::string& settings = "settings.txt");

    // The test's game session, made at the first call.
    GameSession& Session();
    // Starts the project in the engine; the player plays it.
    Player& Start(const fs::path& project, bool keepSaves = false);

    // From the next Start on, the game is packed with "talvera-cli pack" and started as a
    // player starts it: the packed folder's engine program on its data.xp3. The driver still
    // runs the game (its display, clicks and the state dump): it starts a small script in
    // place of the engine, which packs the run's copy of the game (with the driver's shim in
    // it, so that the state dump works from inside the archive).
    void PlayPackedGames();

    // Fails the test with every console error or warning that no pattern allows.
    void ExpectNoErrorsBut(const std::vector<std::string>& allowed) const;

    // Expects that the engine ran a line of first.ks holding every one of the texts (UTF-8),
    // as the console's trace of the scenario shows: for what the state dump cannot show,
    // such as a screen that was shown for a moment or the font of the text.
    void ExpectRan(const std::vector<std::string_view>& texts) const;

    // Saves bookmark slot 0 (F5), as the menu's "store" item does.
    void SaveBookmark();
    // Loads bookmark slot 0 (F9) and expects the game back on the page where `saved` was
    // taken, as it stood then: place, layers and game variables. A bookmark keeps the game
    // as it passed the last label, so `saved` is the state on the first page after one.
    void ExpectBookmarkRestores(const GameState& saved);

    // Saves the game window as NAME in the screenshot folder, when one is asked for.
    void KeepScreenshot(const std::string& name);

    // The folder named by TALVERA_PLAY_SCREENSHOTS, where a test that shows a key screen
    // saves it; empty when the variable is unset.
    static fs::path ScreenshotFolder();

    testing::TempFolder temp_;
    std::unique_ptr<GameProgram> program_;
    std::unique_ptr<GameSession> session_;
    std::unique_ptr<Player> player_;
};

// The example and the every-command fixture play town.mid: this engine has no MIDI, so the
// BGM player reports a wave it cannot play (the game goes on without music).
inline constexpr const char* kNoMidiWarning = R"(warning: BGM town\.mid を再生できません)";

// What the console may report while the bundled example plays: the rooftop's town.mid.
const std::vector<std::string>& DemoWarningsAllowed();

// The layer of the dump; throws PlayError, with the dump, when it has none of that name.
LayerFacts LayerOf(const GameState& state, const std::string& name);

// A text as one word of a POSIX shell.
std::string ShellWord(const std::string& text);

// Names the parameterized tests after the KAG system ("classic", "z").
std::string KagSystemName(const ::testing::TestParamInfo<KagSystem>& info);

}  // namespace talvera::playtest
