// The files that the script's lines name, settled in one walk over the lines when they are
// loaded: the picture prefetch and the five asset stages take them from here, so that the
// lines of every kind are read once, not once for the prefetch and once for each stage.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "script/held_lines.h"
#include "script/vocabulary.h"

namespace talvera {

// A name of the script and the file on disk it stands for.
struct CollectedName {
    std::string name;
    std::string fileToRead;
    bool otherCase;  // the file's name differs from the name only in case
};

// What the lines of one kind settled to.
struct NamedFiles {
    // The distinct names, in the order of their first line; "bg\room.png" and "bg/room.png"
    // name one file.
    std::vector<CollectedName> names;
    // The lines that change to name the file found (for a kind that rewrites its lines): the
    // line's index and the line as settled.
    std::vector<std::pair<std::size_t, std::string>> rewrittenLines;
};

// One entry for each kind of file (ScriptAsset), in the order of the enum.
using NamedFilesByKind = std::array<NamedFiles, static_cast<std::size_t>(ScriptAsset::None)>;

// Settles the file of every line whose row names one (SettleFileName, for the kind of its
// row) against the input folder as it is now. A comment or story text that mentions a
// command names no file.
NamedFilesByKind CollectNamedFiles(const HeldLines& lines, std::string_view inputFolder);

}  // namespace talvera
