#include "playtest/game_session.h"

#include <unistd.h>

#include <sstream>

#include "playtest/play_error.h"
#include "testsupport/test_support.h"

namespace talvera::playtest {

namespace {

// X displays from here on are left to the tests; the first one tried depends on the process
// so that runs started at the same moment seldom try the same one.
constexpr int kFirstDisplay = 150;
constexpr int kDisplayRange = 400;
constexpr int kStartAttempts = 4;

bool DisplayInUse(int number) {
    const std::string n = std::to_string(number);
    return fs::exists("/tmp/.X" + n + "-lock") || fs::exists("/tmp/.X11-unix/X" + n);
}

int FreeDisplayAfter(int previous) {
    int number =
        previous == 0 ? kFirstDisplay + static_cast<int>(getpid()) % kDisplayRange : previous + 1;
    while (DisplayInUse(number))
        ++number;
    return number;
}

// The driver's start fails this way when another X server took the display first.
bool LostTheDisplay(const testing::ProcessResult& result) {
    const std::string output = result.out + result.err;
    return output.find("served by another X server") != std::string::npos ||
           output.find("did not come up") != std::string::npos;
}

// The driver's start found no window of the game: the engine could not reach the X server
// (seen now and then right after the display came up). SDL then runs the game without a
// window, where it takes no input and gives no state dump.
bool StartedWithoutAWindow(const testing::ProcessResult& result) {
    return result.out.find(" window none ") != std::string::npos;
}

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (!line.empty())
            lines.push_back(line);
    }
    return lines;
}

}  // namespace

GameSession::GameSession(const EngineLocation& engine, const fs::path& workFolder)
    : driver_(engine.Driver()), workFolder_(workFolder), runFolder_(workFolder / "run") {
    fs::create_directories(workFolder_);
}

GameSession::~GameSession() {
    Stop();
}

void GameSession::Start(const fs::path& project, bool keepSaves) {
    Stop();
    std::string lastAttempt;
    for (int attempt = 0; attempt < kStartAttempts; ++attempt) {
        display_ = FreeDisplayAfter(display_);
        const testing::ProcessResult started =
            Drive({"start", project.string(), runFolder_.string()}, keepSaves);
        if (started.exitStatus == 0 && !StartedWithoutAWindow(started)) {
            running_ = true;
            return;
        }
        if (started.exitStatus != 0 && !LostTheDisplay(started)) {
            std::string errors;
            for (const std::string& error : Errors({}))
                errors += "\n  " + error;
            Stop();
            throw PlayError("the engine did not start " + project.string() + " (driver status " +
                            std::to_string(started.exitStatus) + "):\n" + started.out +
                            started.err + "errors:" + errors);
        }
        lastAttempt = started.out + started.err + ConsoleTail();
        Stop();  // and another display
    }
    throw PlayError("no X display on which the engine made its window after " +
                    std::to_string(kStartAttempts) + " attempts; the last:\n" + lastAttempt);
}

void GameSession::Stop() {
    if (display_ != 0)
        Drive({"stop"});
    running_ = false;
}

void GameSession::Click(int x, int y) {
    Drive({"click", std::to_string(x), std::to_string(y)});
}

void GameSession::Key(const std::string& name) {
    Drive({"key", name});
}

std::optional<GameState> GameSession::State() {
    const testing::ProcessResult dumped = Drive({"state"});
    stateProblem_ = dumped.exitStatus == 0 ? std::string() : dumped.err;
    if (dumped.exitStatus != 0)
        return std::nullopt;
    return GameState::Parse(dumped.out);
}

void GameSession::Shot(const fs::path& file) {
    fs::create_directories(file.parent_path());
    const testing::ProcessResult shot = Drive({"shot", file.string(), "window"});
    if (shot.exitStatus != 0)
        throw PlayError("no screenshot " + file.string() + ": " + shot.err);
}

std::vector<std::string> GameSession::Errors(const std::vector<std::string>& allowed) const {
    std::vector<std::string> arguments = {"errors"};
    for (const std::string& pattern : allowed) {
        arguments.push_back("--ignore");
        arguments.push_back(pattern);
    }
    arguments.push_back(runFolder_.string());
    const testing::ProcessResult listed = Drive(arguments);
    if (listed.exitStatus == 2)
        return {"no console log in " + runFolder_.string()};
    return Lines(listed.out);
}

std::vector<std::string> GameSession::Trace() const {
    std::vector<std::string> traced;
    for (const std::string& line : Lines(Console())) {
        const std::size_t marker = line.find(".ks : ");
        if (marker != std::string::npos && line.find(' ') > marker)
            traced.push_back(line);
    }
    return traced;
}

std::string GameSession::Console() const {
    return testing::ReadFile(runFolder_ / "console.log");
}

std::string GameSession::ConsoleTail(std::size_t count) const {
    std::vector<std::string> lines;
    for (const std::string& line : Lines(Console())) {
        if (line.rfind("krkr-harness: ", 0) != 0)
            lines.push_back(line);
    }
    std::string tail;
    for (std::size_t i = lines.size() > count ? lines.size() - count : 0; i < lines.size(); ++i)
        tail += "  " + lines[i] + "\n";
    return tail;
}

// The driver keeps the state of its display (process ids, the run folder) in a folder of
// this session; clicks and keys wait only briefly, since the tests poll the state dump.
testing::ProcessResult GameSession::Drive(const std::vector<std::string>& arguments,
                                          bool keepSaves) const {
    std::vector<std::string> command = {"KRKR_DISPLAY=:" + std::to_string(display_),
                                        "KRKR_STATE=" + (workFolder_ / "driver").string(),
                                        "KRKR_SETTLE=0.3", "KRKR_WAIT=0.1",
                                        std::string("KRKR_KEEP_SAVES=") + (keepSaves ? "1" : "0")};
    if (engineProgram_)
        command.push_back("KRKR_ENGINE=" + engineProgram_->string());
    command.push_back(driver_.string());
    command.insert(command.end(), arguments.begin(), arguments.end());
    return testing::RunProcess("/usr/bin/env", command, workFolder_);
}

}  // namespace talvera::playtest
