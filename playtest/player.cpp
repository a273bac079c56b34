#include "playtest/player.h"

#include <chrono>
#include <sstream>
#include <thread>

#include "convert/cp932.h"
#include "playtest/play_error.h"
#include "testsupport/test_support.h"

namespace talvera::playtest {

namespace {

using Clock = std::chrono::steady_clock;

// Waiting without input (the start, a loaded bookmark) ends after this.
constexpr auto kWaitLimit = std::chrono::seconds(30);
// After a click the game has this long to reach the goal or to stand still.
constexpr auto kClickLimit = std::chrono::seconds(15);
// The same place in this many dumps in a row: the game waits for the next click.
constexpr int kStillDumps = 3;
// Clicks tried for one goal; a goal is the next place where the game waits, so a few
// clicks (text and transitions cut short, a second wait on a line) always reach it.
constexpr int kClickLimitPerGoal = 6;

// Choices are links on the message layer, one a line from its top left corner, in the
// default font (24 points, line spacing 11).
constexpr int kChoiceX = 60;
constexpr int kFirstChoiceY = 36;
constexpr int kChoicePitch = 35;

bool SamePlace(const GameState& a, const GameState& b) {
    return a.Storage() == b.Storage() && a.Line() == b.Line() && a.Label() == b.Label();
}

}  // namespace

Player::Player(GameSession& session, const fs::path& project) : session_(session) {
    const std::string scenario =
        cp932::ToUtf8Lossy(testing::ReadFile(project / "scenario" / "first.ks"));
    std::istringstream in(scenario);
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        scenarioLines_.push_back(line);
    }
    if (scenarioLines_.empty())
        throw PlayError("no scenario/first.ks in " + project.string());
}

int Player::LineOf(std::string_view text) const {
    int found = 0;
    for (std::size_t i = 0; i < scenarioLines_.size(); ++i) {
        if (scenarioLines_[i].find(text) == std::string::npos)
            continue;
        if (found != 0)
            throw PlayError("more than one line of first.ks holds \"" + std::string(text) + "\"");
        found = static_cast<int>(i) + 1;
    }
    if (found == 0)
        throw PlayError("no line of first.ks holds \"" + std::string(text) + "\"");
    return found;
}

int Player::LineAfter(std::string_view anchor, std::string_view text) const {
    for (std::size_t i = static_cast<std::size_t>(LineOf(anchor)) - 1; i < scenarioLines_.size();
         ++i) {
        if (scenarioLines_[i].find(text) != std::string::npos)
            return static_cast<int>(i) + 1;
    }
    throw PlayError("no line of first.ks after \"" + std::string(anchor) + "\" holds \"" +
                    std::string(text) + "\"");
}

Goal Player::AtLine(int line, const std::string& description) const {
    return {description + " (first.ks line " + std::to_string(line) + ")",
            [line](const GameState& state) {
                return state.Storage() == "first.ks" && state.Line() == line;
            }};
}

Goal Player::AtText(std::string_view text) const {
    return AtLine(LineOf(text), "the line holding \"" + std::string(text) + "\"");
}

Goal Player::AtTitle() const {
    // The title screen is the one click wait of the header that is not a page of the story.
    const int line = LineAfter("*TalveraＳＴＡＲＴ|", "[waitclick]");
    return {"the title screen (first.ks line " + std::to_string(line) + ")",
            [line](const GameState& state) {
                return state.Storage() == "first.ks" && state.Line() == line &&
                       state.Label() == "*TalveraＳＴＡＲＴ";
            }};
}

GameState Player::WaitFor(const Goal& goal) {
    std::optional<GameState> last;
    const auto end = Clock::now() + kWaitLimit;
    while (Clock::now() < end) {
        last = session_.State();
        if (last && goal.reached(*last))
            return *last;
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
    }
    Fail("waited in vain for " + goal.description, last);
}

GameState Player::ClickUntil(const Goal& goal, int x, int y) {
    std::optional<GameState> last;
    for (int click = 0; click < kClickLimitPerGoal; ++click) {
        session_.Click(x, y);
        int still = 0;
        const auto end = Clock::now() + kClickLimit;
        while (Clock::now() < end && still < kStillDumps) {
            std::optional<GameState> now = session_.State();
            if (!now)
                Fail("the game gave no state dump on the way to " + goal.description, last);
            if (goal.reached(*now))
                return *now;
            still = last && SamePlace(*last, *now) ? still + 1 : 1;
            last = now;
        }
    }
    Fail(std::to_string(kClickLimitPerGoal) + " clicks did not reach " + goal.description, last);
}

GameState Player::ReachText(std::string_view text) {
    return ClickUntil(AtText(text));
}

GameState Player::Choose(int index, std::string_view text) {
    return ClickUntil(AtText(text), kChoiceX, kFirstChoiceY + index * kChoicePitch);
}

GameState Player::Now() {
    std::optional<GameState> now = session_.State();
    if (!now)
        Fail("the game gave no state dump", std::nullopt);
    return *now;
}

GameState Player::PressUntil(const std::string& key, const Goal& goal) {
    session_.Key(key);
    return WaitFor(goal);
}

void Player::Fail(const std::string& what, const std::optional<GameState>& last) const {
    std::string message = what + "\nthe game stands at " +
                          (last ? last->Where() : std::string("an unknown place")) + "\nerrors:";
    for (const std::string& error : session_.Errors({}))
        message += "\n  " + error;
    message += "\nconsole:\n" + session_.ConsoleTail();
    throw PlayError(message);
}

}  // namespace talvera::playtest
