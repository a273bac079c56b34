// The images and sounds that script lines name: which other extensions are tried and where
// the files go in the project. Which command names each kind, and at which argument, is the
// vocabulary's (FileCommandOf).
#pragma once

#include <string_view>

#include "script/vocabulary.h"

namespace talvera {

// Which files of the same stem are looked for before the name as written.
enum class ExtensionTrial { Images, Sounds, None };

struct AssetKind {
    ScriptAsset asset;
    ExtensionTrial trial;
    std::string_view folder;   // destination folder inside the project
    const char* statusPrefix;  // UTF-8; the destination name and ")" follow
    bool rewritesLine;         // the line is changed to the file that was found
    bool reportsSize;          // sizes other than the engine's screen are reported
};

// The kind of every ScriptAsset but None.
const AssetKind& AssetKindOf(ScriptAsset asset);

}  // namespace talvera
