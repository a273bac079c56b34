// The images and sounds that script lines name: which lines count, where the name stands,
// which other extensions are tried and where the files go in the project.
#pragma once

#include <string_view>

namespace talvera {

// Which files of the same stem are looked for before the name as written.
enum class ExtensionTrial { Images, Sounds, None };

enum class ScriptAsset { Backgrounds, CharacterImages, BackgroundMusic, MidiMusic, SoundEffects };

struct AssetKind {
    ScriptAsset asset;
    std::string_view containment;  // a line counts when it contains this text anywhere
    int argumentIndex;             // where the file name stands in the line
    ExtensionTrial trial;
    std::string_view folder;   // destination folder inside the project
    const char* statusPrefix;  // UTF-8; the destination name and ")" follow
    bool rewritesLine;         // the line is changed to the file that was found
    bool reportsSize;          // sizes other than the engine's screen are reported
};

const AssetKind& AssetKindOf(ScriptAsset asset);

}  // namespace talvera
