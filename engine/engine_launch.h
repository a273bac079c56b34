// Playing a converted project in the user's Kirikiri engine: which engine, and what it is
// told.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/file_system.h"

namespace talvera {

// The program names of Kirikiri engines that are looked for on the PATH, in this order:
// Kirikiri Z (64 and 32 bits), Kirikiri 2, Kirikiri SDL2 (Linux and other systems).
std::span<const std::string_view> EngineProgramNames();

// A list of folders as the system holds it (the PATH): UTF-16 on Windows, so that folders
// with Japanese names are found whatever the ANSI code page; bytes elsewhere.
using FolderList = fs::path::string_type;

// Where the engine comes from: the path the user gave, else environmentEngine (the
// environment's TALVERA_ENGINE; empty when unset), else the first Kirikiri program in
// searchPath (the PATH's folders, separated as the system separates them). Nothing when none
// is found; a given path or TALVERA_ENGINE that names no file is not replaced by a search.
std::optional<fs::path> FindEngine(const std::optional<fs::path>& given,
                                   const fs::path& environmentEngine, const FolderList& searchPath);

// FindEngine with this process's TALVERA_ENGINE and PATH.
std::optional<fs::path> FindEngineFromEnvironment(const std::optional<fs::path>& given);

enum class ProjectState {
    Playable,
    NotAProject,       // no folder with a startup.tjs
    WithoutKagSystem,  // the engine's KAG3 system scripts were never imported
};
ProjectState CheckProject(const fs::path& project);

// What the engine is given: the project folder (the engine reads its scripts in Shift_JIS
// with -readencoding, which Kirikiri Z and SDL2 need and Kirikiri 2 ignores), and where the
// engine has no system fonts a font file for the player's text (-talvera_font, which the
// project's startup.tjs takes up).
std::vector<std::string> EngineArguments(const fs::path& project,
                                         const std::optional<fs::path>& fontFile);

// A font file with Japanese characters from the system's font configuration, for engines
// that find no fonts of their own (Kirikiri SDL2 on Linux). Nothing on Windows, where the
// engine has the system's fonts, and when no such font is installed.
std::optional<fs::path> JapaneseFontFile();

// Where to get an engine, for the message when none is found.
std::string_view EngineDownloadAdvice();

}  // namespace talvera
