/*
 * Keeps the selections in ConversionSettings consistent with the lists they index. The standard
 * fade and the character fade share two helpers, which turn an index outside its list into no
 * selection. An effect has to be selected before its option, because selecting an effect sets the
 * option back to 0. The rule names are then derived from the stored pair.
 */
#include "settings/conversion_settings.h"

#include <algorithm>

#include "base/cp932.h"
#include "settings/fade_effects.h"

namespace talvera {

namespace {

void SelectEffect(std::optional<int>& effect, std::optional<int>& option, int index) {
    if (index >= 0 && index < static_cast<int>(FadeEffects().size())) {
        effect = index;
        // Index 0 is set unchecked, which relies on every effect in the table having at least one
        // option.
        option = 0;
    } else {
        effect.reset();
        option.reset();
    }
}

void SelectOption(const std::optional<int>& effect, std::optional<int>& option, int index) {
    // Judged against the effect selected now; without an effect, any option is cleared.
    if (IsValidFadeSelection(effect, index)) {
        option = index;
    } else {
        option.reset();
    }
}

}  // namespace

ConversionSettings::ConversionSettings() : fontFace(DefaultFontFace()) {}

std::string ConversionSettings::DefaultFontFace() {
    return SJIS("ＭＳ Ｐゴシック");
}

void ConversionSettings::SetFontFaceList(std::vector<std::string> faces) {
    // Sorting has to come first, since std::unique removes only neighbouring duplicates.
    std::sort(faces.begin(), faces.end());
    faces.erase(std::unique(faces.begin(), faces.end()), faces.end());
    fontFaceList = std::move(faces);
    if (fontFaceList.empty()) {
        fontFace.reset();
    } else {
        // The earlier selection is not kept, even when the new list holds it.
        fontFace = fontFaceList.front();
    }
}

void ConversionSettings::SelectFontFace(const std::string& face) {
    if (fontFaceList.empty() ||
        std::find(fontFaceList.begin(), fontFaceList.end(), face) != fontFaceList.end()) {
        fontFace = face;
    } else {
        fontFace.reset();
    }
}

std::string ConversionSettings::EffectiveFontFace() const {
    return fontFace ? *fontFace : DefaultFontFace();
}

void ConversionSettings::SelectDefaultFadeEffect(int effect) {
    SelectEffect(defaultFadeEffect, defaultFadeOption, effect);
}

void ConversionSettings::SelectDefaultFadeOption(int option) {
    SelectOption(defaultFadeEffect, defaultFadeOption, option);
}

void ConversionSettings::SelectCharFadeEffect(int effect) {
    SelectEffect(charFadeEffect, charFadeOption, effect);
}

void ConversionSettings::SelectCharFadeOption(int option) {
    SelectOption(charFadeEffect, charFadeOption, option);
}

std::optional<std::string> DefaultFadeRuleName(const ConversionSettings& settings) {
    return RuleNameOfSelection(settings.defaultFadeEffect, settings.defaultFadeOption);
}

std::optional<std::string> CharFadeRuleName(const ConversionSettings& settings) {
    return RuleNameOfSelection(settings.charFadeEffect, settings.charFadeOption);
}

}  // namespace talvera
