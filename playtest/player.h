// Plays a converted game as a player does, and knows where it stands: after every click it
// reads the state dump until the game waits where the test expects it. Places are lines of
// the project's scenario/first.ks, found by a text they hold, so a test names the page
// ("【東01】") instead of counting clicks.
//
// Every method that takes the game somewhere throws PlayError when the game does not get
// there, with where it stands instead and the console's errors.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/file_system.h"
#include "playtest/game_session.h"
#include "playtest/game_state.h"

namespace talvera::playtest {

// Where the test wants the game, as a test on the state dump.
struct Goal {
    std::string description;
    std::function<bool(const GameState&)> reached;
};

class Player {
  public:
    // project: the converted project that the session plays (its scenario/first.ks).
    Player(GameSession& session, const fs::path& project);

    // The 1-based number of the one line of first.ks that holds the text (UTF-8). Throws
    // PlayError when no line or more than one holds it.
    int LineOf(std::string_view text) const;
    // The first line at or after the line holding the anchor text that holds the text.
    int LineAfter(std::string_view anchor, std::string_view text) const;

    // A goal: the game stands on the line of first.ks (where it waits for a click).
    Goal AtLine(int line, const std::string& description) const;
    // A goal: the game stands on the line holding the text.
    Goal AtText(std::string_view text) const;
    // A goal: the title screen waits for its click.
    Goal AtTitle() const;

    // Waits, without input, until the goal is reached.
    GameState WaitFor(const Goal& goal);
    // Clicks into the text until the goal is reached: after each click it waits until the
    // goal is reached or the game stands still on a line that waits for a click (a page
    // before the goal, a second click wait on a line, or text that was still running when
    // the click came). A click takes the game at most to its next click wait, and the next
    // click comes only when the game waits, so the goal is never passed; `clicks` limits the
    // clicks, for goals that lie several pages on.
    GameState ClickUntil(const Goal& goal, int clicks = kClicksToTheNextWait);
    // ClickUntil(AtText(text), clicks).
    GameState ReachText(std::string_view text, int clicks = kClicksToTheNextWait);
    // Clicks the choice with the index (0 = the first shown) of the menu on the screen and
    // goes on to the line holding the text.
    GameState Choose(int index, std::string_view text);
    // The state dump now; throws when none comes.
    GameState Now();

    // Presses a key and waits until the game waits at the goal again.
    GameState PressUntil(const std::string& key, const Goal& goal);

    // Enough clicks for the next click wait: text and a transition cut short, a second
    // wait on the line.
    static constexpr int kClicksToTheNextWait = 6;

  private:
    GameState ClickAtUntil(int x, int y, const Goal& goal, int clicks);
    // True when the game stands on a line of first.ks after which it waits for a click.
    bool WaitsForAClick(const GameState& state) const;
    // The state dump, asked for a second time when the first does not come and the console
    // reports no error.
    std::optional<GameState> Dump();
    // True when the console reports an error (a script or scenario error stops the game
    // with a message box; warnings do not).
    bool StoppedOnAnError() const;

    [[noreturn]] void Fail(const std::string& what, const std::optional<GameState>& last) const;

    GameSession& session_;
    std::vector<std::string> scenarioLines_;  // first.ks in UTF-8
};

}  // namespace talvera::playtest
