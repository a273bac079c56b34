// One game running in the real engine, through the engine's driver (bin/krkr: a private X
// display, clicks and keys, the state dump, the console's errors).
//
// Every session takes an X display of its own, picked free at start, so that test runs on
// the same machine never share one; the game and its display stop with the object.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/file_system.h"
#include "playtest/engine_location.h"
#include "playtest/game_state.h"
#include "testsupport/process.h"

namespace talvera::playtest {

class GameSession {
  public:
    // workFolder: a folder of the test's own; the run's copy of the game, its console and
    // its save data go below it.
    GameSession(const EngineLocation& engine, const fs::path& workFolder);
    ~GameSession();
    GameSession(const GameSession&) = delete;
    GameSession& operator=(const GameSession&) = delete;

    // Starts the project (a copy of it, made by the driver) and returns once its window is
    // up. keepSaves: start with the save data (bookmarks, system variables) of the previous
    // start instead of a clean slate. Throws PlayError when the engine does not start.
    void Start(const fs::path& project, bool keepSaves = false);
    // Ends the game and its display; the run folder stays until the work folder goes.
    void Stop();
    // From the next start on, the driver starts this program in place of the engine, with
    // the engine's arguments (-readencoding=... and the run's copy of the game, last).
    void StartInPlaceOfTheEngine(const fs::path& program) { engineProgram_ = program; }

    // A left click at a point of the 640 x 480 game screen.
    void Click(int x, int y);
    // Presses a key (an xdotool key name: "Return", "F5" ...).
    void Key(const std::string& name);
    // The state dump; empty when none comes (a message box stops the game, or it is gone).
    std::optional<GameState> State();
    // What the driver said when the last state dump did not come; empty after one that came.
    const std::string& StateProblem() const { return stateProblem_; }
    // Saves the game window as a PNG file.
    void Shot(const fs::path& file);

    // The console's errors and warnings, one a line, except those that match one of the
    // regular expressions (extended, as grep -E reads them).
    std::vector<std::string> Errors(const std::vector<std::string>& allowed) const;
    // The scenario lines that KAG traced in the console as it ran them, in order (of every
    // scenario file: "first.ks : 「text」[l][r]").
    std::vector<std::string> Trace() const;
    // The whole console of the last start, as the engine wrote it (UTF-8).
    std::string Console() const;
    // The console's last lines, for failure messages.
    std::string ConsoleTail(std::size_t lines = 15) const;

  private:
    testing::ProcessResult Drive(const std::vector<std::string>& arguments,
                                 bool keepSaves = false) const;

    fs::path driver_;
    fs::path workFolder_;
    fs::path runFolder_;
    std::optional<fs::path> engineProgram_;
    std::string stateProblem_;  // the driver's own engine when empty
    int display_ = 0;
    bool running_ = false;
};

}  // namespace talvera::playtest
