/*
 * Holds the table of fade effects and answers questions about it by index. The labels are kept in
 * UTF-8 and converted to code page 932 when asked for. An index outside the table gives an empty
 * result, never an access past the end.
 */
#include "settings/fade_effects.h"

#include "base/cp932.h"

namespace talvera {

// The table is built on the first call and lives until the program ends, so the returned span
// stays valid. A row's position is its index: moving rows would change what the default of 3 in
// ConversionSettings selects.
std::span<const FadeEffect> FadeEffects() {
    static const std::vector<FadeEffect> effects = {
        {"効果なし(1)", "NONE", {"1.なし"}},
        {"ブラインド(2)", "BLIND", {"1.よこ", "2.たて"}},
        {"シャッター(4)",
         "SHUTTER",
         {"1.左から右(→)", "2.右から左(←)", "3.上から下(↓)", "4.下から上(↑)"}},
        {"ブレンド(1)", "BLEND", {"1.ふつう"}},
        {"パズル(1)", "PUZZLE", {"1.ふつう"}},
        {"回転シャッター(2)", "R-SUTTER", {"1.時計回り", "2.反時計回り"}},
        {"カメラ(1)", "CAMERA", {"1.ふつう"}},
        {"風(1)", "WIND", {"1.ふつう"}},
        {"クロスライン(1)", "CROSSLINE", {"1.ふつう"}},
    };
    return effects;
}

std::string FadeEffectLabel(int effect) {
    const auto effects = FadeEffects();
    if (effect < 0 || effect >= static_cast<int>(effects.size()))
        return {};
    return cp932::FromUtf8(effects[static_cast<std::size_t>(effect)].labelUtf8);
}

std::vector<std::string> FadeOptionLabels(int effect) {
    const auto effects = FadeEffects();
    std::vector<std::string> labels;
    if (effect < 0 || effect >= static_cast<int>(effects.size()))
        return labels;
    for (const char* label : effects[static_cast<std::size_t>(effect)].optionsUtf8) {
        labels.push_back(cp932::FromUtf8(label));
    }
    return labels;
}

bool IsValidFadeSelection(std::optional<int> effect, std::optional<int> option) {
    const auto effects = FadeEffects();
    // Both values are tested for presence before either is dereferenced.
    if (!effect || !option || *effect < 0 || *effect >= static_cast<int>(effects.size())) {
        return false;
    }
    const auto& options = effects[static_cast<std::size_t>(*effect)].optionsUtf8;
    return *option >= 0 && *option < static_cast<int>(options.size());
}

std::optional<std::string> RuleNameOfSelection(std::optional<int> effect,
                                               std::optional<int> option) {
    if (!IsValidFadeSelection(effect, option))
        return std::nullopt;
    // Effect 5 with option 1 gives "R-SUTTER" and 2, that is "R-SUTTER2".
    return std::string(FadeEffects()[static_cast<std::size_t>(*effect)].ruleName) +
           std::to_string(*option + 1);
}

}  // namespace talvera
