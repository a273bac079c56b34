// README.txt for the players of a packed game: how to start it, in code page 932 with CR LF,
// as Notepad on a Japanese Windows shows it.
#pragma once

#include <optional>
#include <string>

#include "base/file_system.h"

namespace talvera {

// The game's title as Config.tjs sets it (System.title), code page 932; nothing when the
// project has none.
std::optional<std::string> GameTitle(const fs::path& project);

// The version text of the game's about.ks (the line after its title), code page 932;
// nothing when the project has none.
std::optional<std::string> GameVersionText(const fs::path& project);

struct ReadmeFacts {
    std::string title;                       // code page 932
    std::optional<std::string> versionText;  // code page 932
    std::string program;                     // the engine program's file name, code page 932
    bool windowsProgram = true;              // NAME.exe rather than NAME
    bool engineIncluded = true;
};

// The text of README.txt, lines ended by CR LF.
std::string PlayerReadme(const ReadmeFacts& facts);

}  // namespace talvera
