// Packing a converted project into a game for players: FOLDER/NAME holds data.xp3 (every
// file of the game), the engine program named after the game with the plug-ins the game
// links, and README.txt; with zip, FOLDER/NAME.zip holds that folder.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/file_system.h"

namespace talvera {

// What the packing needs of its front end (talvera-cli, the form).
class PackHost {
  public:
    virtual ~PackHost() = default;
    // The status of the moment (code page 932) and how far the whole run is, 0 to 100.
    virtual void ShowProgress(const std::string& status, int percent) = 0;
    // Yes or No; true for Yes.
    virtual bool AskYesNo(const std::string& question) = 0;
};

struct PackRequest {
    fs::path project;
    fs::path outputFolder;
    std::optional<fs::path> engine;  // the engine program, when one was found
    fs::path name;                   // empty: the project folder's name without "_kr"
    bool zip = false;
    bool store = false;    // never compress
    unsigned threads = 0;  // 0: every core
};

enum class PackOutcome {
    Packed,
    Refused,   // nothing was written: the message says why
    Declined,  // the old game folder stays, as the answer asked
    Failed,    // writing failed part way: the message says what
};

struct PackReport {
    PackOutcome outcome = PackOutcome::Refused;
    std::string message;  // code page 932, lines separated by "\n"
    fs::path gameFolder;  // FOLDER/NAME
    bool engineIncluded = false;
    std::vector<std::string> plugins;  // copied beside the engine
};

// The folder name for the game: NAME, else the project's name without "_kr".
fs::path GameNameFor(const fs::path& project, const fs::path& name);

// The engine program's name in the game folder: NAME.exe for a Windows engine (or on
// Windows), else NAME.
fs::path GameProgramName(const fs::path& gameName, const std::optional<fs::path>& engine);

PackReport PackGame(const PackRequest& request, PackHost& host);

// The file name of the archive in the game folder.
inline constexpr const char* kGameArchiveName = "data.xp3";

}  // namespace talvera
