/*
 * Keeps a constant table with one row per kind of script asset and looks rows up by using the enum
 * value as the index.
 */
#include "translate/asset_kinds.h"

#include <array>

namespace talvera {

namespace {

constexpr std::array<AssetKind, 5> kAssetKinds = {{
    {ScriptAsset::Backgrounds, ExtensionTrial::Images, "bgimage", "背景データのコピー中です…。(",
     true, true},
    {ScriptAsset::CharacterImages, ExtensionTrial::Images, "fgimage",
     "キャラクタデータのコピー中です…。(", true, false},
    {ScriptAsset::BackgroundMusic, ExtensionTrial::Sounds, "bgm", "BGMデータのコピー中です…。(",
     true, false},
    {ScriptAsset::MidiMusic, ExtensionTrial::None, "bgm", "BGMデータのコピー中です…。(", false,
     false},
    {ScriptAsset::SoundEffects, ExtensionTrial::Sounds, "sound", "効果音データのコピー中です…。(",
     true, false},
}};

// Compares each row's asset with its position, so swapping the first two rows, for example, stops
// the build.
constexpr bool RowsFollowTheEnum() {
    for (std::size_t i = 0; i < kAssetKinds.size(); ++i) {
        if (static_cast<std::size_t>(kAssetKinds[i].asset) != i)
            return false;
    }
    return true;
}
static_assert(RowsFollowTheEnum(), "asset kind rows must stand in the order of ScriptAsset");

}  // namespace

const AssetKind& AssetKindOf(ScriptAsset asset) {
    // No range check here; the returned reference points into the static table and stays valid
    // throughout the program.
    return kAssetKinds[static_cast<std::size_t>(asset)];
}

}  // namespace talvera
