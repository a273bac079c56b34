// The nine transition effects offered for the standard fade and the character fade.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace talvera {

struct FadeEffect {
    const char* labelUtf8;                 // display label, e.g. "ブレンド(1)"
    std::string_view ruleName;             // rule keyword, e.g. "BLEND"
    std::vector<const char*> optionsUtf8;  // sub-option labels, index 0 first
};

// The effects in list order (index 0 "効果なし(1)" .. 8 "クロスライン(1)").
std::span<const FadeEffect> FadeEffects();

// The display label and the sub-option labels in code page 932.
std::string FadeEffectLabel(int effect);
std::vector<std::string> FadeOptionLabels(int effect);

bool IsValidFadeSelection(std::optional<int> effect, std::optional<int> option);

// Rule name of a selection: the effect's rule keyword followed by option + 1 in decimal
// ("SHUTTER" with option 2 gives "SHUTTER3"); nothing when the selection is not valid.
std::optional<std::string> RuleNameOfSelection(std::optional<int> effect,
                                               std::optional<int> option);

}  // namespace talvera
