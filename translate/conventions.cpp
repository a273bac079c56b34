#include "translate/conventions.h"

#include <algorithm>
#include <array>

#include "base/cp932.h"
#include "base/script_line.h"
#include "engine/engine_values.h"

namespace talvera {

std::string WithoutLeadingZeros(std::string_view number) {
    const bool signed_ = !number.empty() && (number.front() == '+' || number.front() == '-');
    const std::string_view sign = number.substr(0, signed_ ? 1 : 0);
    std::string_view magnitude = number.substr(sign.size());
    // A sign alone leaves no magnitude, and the second sign of "--05" is not a digit, so both come
    // back unchanged.
    const bool plainNumber =
        !magnitude.empty() && magnitude.find_first_not_of("0123456789") == std::string_view::npos;
    if (!plainNumber)
        return std::string(number);
    // Stops at one digit, so "000" gives "0" and not an empty text.
    while (magnitude.size() > 1 && magnitude.front() == '0')
        magnitude.remove_prefix(1);
    return std::string(sign) + std::string(magnitude);
}

std::string NumberArgument(std::string_view line, int k) {
    return WithoutLeadingZeros(Argument(line, k));
}

std::string StorageName(std::string_view name) {
    // Each of the three is one byte and becomes one byte, so one walk over the characters
    // replaces them all; only "\\" can also be the trail byte of a character, which stays.
    std::string flat(name);
    if (flat.find_first_of("\\/:") == std::string::npos)
        return flat;
    for (std::size_t pos = 0; pos < flat.size(); pos += cp932::CharLength(flat, pos)) {
        if (flat[pos] == '\\' || flat[pos] == '/' || flat[pos] == ':')
            flat[pos] = '_';
    }
    return flat;
}

std::span<const std::string_view> AcceptedRuleNames() {
    static constexpr std::array<std::string_view, 14> kNames = {
        "BLEND1",    "BLIND1",   "BLIND2",   "CAMERA1",  "CROSSLINE1", "PUZZLE1", "R-SUTTER1",
        "R-SUTTER2", "SHUTTER1", "SHUTTER2", "SHUTTER3", "SHUTTER4",   "WIND1",   "NONE1"};
    return kNames;
}

bool IsAcceptedRuleName(std::string_view rule) {
    const auto names = AcceptedRuleNames();
    return std::find(names.begin(), names.end(), rule) != names.end();
}

FadeSetting StandardFade(const ConversionSettings& settings) {
    return {DefaultFadeRuleName(settings).value_or("NONE1"), DecimalText(settings.defaultFadeTime)};
}

FadeSetting CharacterFade(const ConversionSettings& settings) {
    return {CharFadeRuleName(settings).value_or("NONE1"), DecimalText(settings.charFadeTime)};
}

namespace {

const FadeSetting& Known(KnownFade& known, const std::optional<int>& effect,
                         const std::optional<int>& option, const std::string& time,
                         FadeSetting (*workOut)(const ConversionSettings&),
                         const ConversionSettings& settings) {
    if (!known.fade || known.effect != effect || known.option != option || known.time != time)
        known = {effect, option, time, workOut(settings)};
    return *known.fade;
}

}  // namespace

const FadeSetting& StandardFade(TranslationContext& context) {
    const ConversionSettings& settings = context.settings;
    return Known(context.state.standardFade, settings.defaultFadeEffect, settings.defaultFadeOption,
                 settings.defaultFadeTime, StandardFade, settings);
}

const FadeSetting& CharacterFade(TranslationContext& context) {
    const ConversionSettings& settings = context.settings;
    return Known(context.state.characterFade, settings.charFadeEffect, settings.charFadeOption,
                 settings.charFadeTime, CharacterFade, settings);
}

std::string ResolveRule(std::string_view effect, std::string_view variant,
                        const FadeSetting& fallback) {
    std::string rule(effect);
    // "BLIND" with "0" gives "BLIND1". A variant without an effect, such as "2", is not empty, so
    // it ends as "NONE1" and not as the fallback.
    rule += variant == "0" ? std::string_view("1") : variant;
    if (rule.empty())
        rule = fallback.ruleName;
    // The fallback's rule passes this check too.
    return IsAcceptedRuleName(rule) ? rule : std::string("NONE1");
}

void ReemitFontState(TranslationContext& context) {
    const FontState& font = context.state.fontState;
    if (!font.active)
        return;
    for (const std::string* tag :
         {&font.faceTag, &font.sizeTag, &font.lineSpacingTag, &font.colourTag}) {
        if (!tag->empty())
            context.output.WriteLine(*tag);
    }
}

}  // namespace talvera
