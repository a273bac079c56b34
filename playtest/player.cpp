#include "playtest/player.h"

#include <array>
#include <chrono>
#include <sstream>
#include <thread>

#include "base/cp932.h"
#include "playtest/play_error.h"
#include "testsupport/test_support.h"

namespace talvera::playtest {

namespace {

using Clock = std::chrono::steady_clock;

// Waiting without input (the start, a loaded bookmark) ends after this.
constexpr auto kWaitLimit = std::chrono::seconds(30);
// After a click the game has this long to reach the goal or to stop for another click.
constexpr auto kClickLimit = std::chrono::seconds(15);
// A line that waits for a click, seen in two dumps in a row (a dump takes about a second):
// the game waits there, since nothing but a click takes it on from such a line. Clicking
// any sooner could land after the game went on to the goal, and pass it.
constexpr int kDumpsAtAWait = 2;
// Anywhere else the game goes on by itself (a transition, a timed wait, a subroutine); if
// it stands still this long anyway, it has stopped on an error, or a click is tried.
constexpr int kDumpsElsewhere = 5;

// The tags after which the game waits for a click: click waits, the page end of the
// converted scenario, the title's wait and the stop after a menu.
constexpr std::array<std::string_view, 5> kClickWaits = {"[l]", "[p]", "[psave]", "[waitclick]",
                                                         "[s]"};
// Clicks go into the text area, below any choices.
constexpr int kTextX = 320;
constexpr int kTextY = 420;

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
    int still = 0;
    const auto end = Clock::now() + kWaitLimit;
    while (Clock::now() < end) {
        std::optional<GameState> now = Dump();
        if (now && goal.reached(*now))
            return *now;
        still = now && last && SamePlace(*last, *now) ? still + 1 : 1;
        last = now;
        if ((!now || still >= kDumpsElsewhere) && StoppedOnAnError())
            Fail("the game stopped on an error while waiting for " + goal.description, last);
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
    }
    Fail("waited in vain for " + goal.description, last);
}

GameState Player::ClickUntil(const Goal& goal, int clicks) {
    return ClickAtUntil(kTextX, kTextY, goal, clicks);
}

bool Player::WaitsForAClick(const GameState& state) const {
    if (state.Storage() != "first.ks" || state.Line() < 1 ||
        state.Line() > static_cast<int>(scenarioLines_.size()))
        return false;
    const std::string& line = scenarioLines_[static_cast<std::size_t>(state.Line()) - 1];
    for (std::string_view wait : kClickWaits) {
        if (line.find(wait) != std::string::npos)
            return true;
    }
    return false;
}

GameState Player::ClickAtUntil(int x, int y, const Goal& goal, int clicks) {
    std::optional<GameState> last;
    for (int click = 0; click < clicks; ++click) {
        session_.Click(x, y);
        // Only dumps after this click count: the first one may catch the game just leaving
        // the line where the click found it.
        std::optional<GameState> previous;
        int still = 0;
        const auto end = Clock::now() + kClickLimit;
        for (;;) {
            last = Dump();
            if (!last)
                Fail("the game gave no state dump on the way to " + goal.description, previous);
            if (goal.reached(*last))
                return *last;
            still = previous && SamePlace(*previous, *last) ? still + 1 : 1;
            previous = last;
            const bool waits = WaitsForAClick(*last);
            if (!waits && still >= kDumpsElsewhere && StoppedOnAnError())
                Fail("the game stopped on an error on the way to " + goal.description, last);
            if (still >= (waits ? kDumpsAtAWait : kDumpsElsewhere) || Clock::now() > end)
                break;
        }
    }
    Fail(std::to_string(clicks) + " clicks did not reach " + goal.description, last);
}

GameState Player::ReachText(std::string_view text, int clicks) {
    return ClickUntil(AtText(text), clicks);
}

GameState Player::Choose(int index, std::string_view text) {
    return ClickAtUntil(kChoiceX, kFirstChoiceY + index * kChoicePitch, AtText(text),
                        kClicksToTheNextWait);
}

GameState Player::Now() {
    std::optional<GameState> now = Dump();
    if (!now)
        Fail("the game gave no state dump", std::nullopt);
    return *now;
}

GameState Player::PressUntil(const std::string& key, const Goal& goal) {
    session_.Key(key);
    return WaitFor(goal);
}

std::optional<GameState> Player::Dump() {
    std::optional<GameState> state = session_.State();
    // A dump can come late on a busy machine; an error is why it never comes.
    if (!state && !StoppedOnAnError())
        state = session_.State();
    return state;
}

bool Player::StoppedOnAnError() const {
    for (const std::string& line : session_.Errors({})) {
        // "console.log:37: error: ...": the level follows the place (a warning's message may
        // hold "error:" itself).
        const std::size_t place = line.find(": ");
        if (place != std::string::npos && line.compare(place + 2, 7, "error: ") == 0)
            return true;
    }
    return false;
}

void Player::Fail(const std::string& what, const std::optional<GameState>& last) const {
    std::string message = what + "\nthe game stands at " +
                          (last ? last->Where() : std::string("an unknown place")) + "\n";
    if (!session_.StateProblem().empty())
        message += "the last state dump did not come: " + session_.StateProblem();
    message += "errors:";
    for (const std::string& error : session_.Errors({}))
        message += "\n  " + error;
    message += "\nconsole:\n" + session_.ConsoleTail();
    throw PlayError(message);
}

}  // namespace talvera::playtest
