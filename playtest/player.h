// Plays a converted game as a player does, and knows where it stands: after every click it
// reads the state dump until the game waits where the test expects it. Places are lines of
// the project's scenario/first.ks, found by a text they hold, so a test names the page
// ("【東01】") instead of counting clicks.
//
// Every method that takes the game somewhere throws PlayError when the game does not get
// there, with where it stands instead and the console's errors.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "convert/file_system.h"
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
    // Clicks (into the text, or at the given point) until the goal is reached: after each
    // click it waits until the goal is reached or the game stands still on one line, which
    // means that it waits for another click (a second click wait on a line, a transition
    // or text still running when the click came).
    GameState ClickUntil(const Goal& goal, int x = kTextX, int y = kTextY);
    // ClickUntil(AtText(text)).
    GameState ReachText(std::string_view text);
    // Clicks the choice with the index (0 = the first shown) of the menu on the screen and
    // goes on to the line holding the text.
    GameState Choose(int index, std::string_view text);
    // The state dump now; throws when none comes.
    GameState Now();

    // Presses a key and waits until the game waits at the goal again.
    GameState PressUntil(const std::string& key, const Goal& goal);

  private:
    static constexpr int kTextX = 320;  // inside the message area, away from the choices
    static constexpr int kTextY = 420;

    [[noreturn]] void Fail(const std::string& what, const std::optional<GameState>& last) const;

    GameSession& session_;
    std::vector<std::string> scenarioLines_;  // first.ks, code page 932
};

}  // namespace talvera::playtest
