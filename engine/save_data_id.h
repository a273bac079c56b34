// The saveDataID of a game: the engine writes it into every bookmark and refuses bookmarks
// with another one, so each game has its own, and a new conversion of the same game keeps
// the same one and with it the player's saved games.
#pragma once

#include <string>
#include <string_view>

namespace talvera {

// A UUID (version 8, name-based) derived from the game's title and its project name, both
// code page 932: the same texts give the same ID on every platform and in every version.
std::string SaveDataId(std::string_view title, std::string_view projectName);

}  // namespace talvera
