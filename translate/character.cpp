// Characters on their layers: shown at one of nine screen positions, removed one by one or
// all at once, always with the character fade of the form.
#include <fmt/format.h>

#include "translate/character_image.h"
#include "translate/character_layer.h"
#include "translate/conventions.h"
#include "translate/translators.h"

namespace talvera {
namespace {

constexpr std::int64_t kScreenWidth = 640;
constexpr std::int64_t kScreenHeight = 480;

// The character fade as these commands write it: no transition is a cross-fade of no time.
FadeSetting CharacterTransition(const ConversionSettings& settings) {
    FadeSetting fade = CharacterFade(settings);
    if (fade.ruleName == "NONE1")
        fade = {"BLEND1", "0"};
    return fade;
}

std::string RuleAttributes(const FadeSetting& fade) {
    return "rule=\"" + fade.ruleName + "\" time=" + fade.time + " vague=30";
}

// The offset that puts an extent at the start, the middle or the end of the screen.
std::int64_t Offset(const std::string& position, std::string_view middle, std::string_view end,
                    std::int64_t screen, std::int64_t extent) {
    if (position == middle)
        return (screen - extent) / 2;
    if (position == end)
        return screen - extent;
    return 0;
}

std::string Placement(std::string_view line, const CharacterImage& image) {
    const std::int64_t dy =
        Offset(Argument(line, 3), "MIDDLE", "BOTTOM", kScreenHeight, image.height);
    const std::int64_t dx = Offset(Argument(line, 4), "CENTER", "RIGHT", kScreenWidth, image.width);
    return fmt::format(" dx = {} dy = {} ", dx, dy);
}

const CharacterImage& KnownCharacterImage(const std::string& file, TranslationContext& context) {
    auto& known = context.state.characterImages;
    auto found = known.find(file);
    if (found == known.end()) {
        found = known.emplace(file, ProbeCharacterImage(context.inputFolder, file)).first;
    }
    return found->second;
}

}  // namespace

void TranslateCharSet(std::string_view line, TranslationContext& context) {
    const std::string file = Argument(line, 2);
    const std::string layer = LayerForShowing(Argument(line, 1), context);
    const CharacterImage& image = KnownCharacterImage(file, context);
    const FadeSetting fade = CharacterTransition(context.settings);
    const char* tag = fade.ruleName == "BLEND1" ? "[ch_crossfade" : "[charset";
    context.output.WriteLine(std::string(tag) + " layer=" + layer + " filename=\"" +
                             StorageName(file) + "\" " + RuleAttributes(fade) +
                             Placement(line, image) + image.key + "]");
    ReemitFontState(context);
}

void TranslateCharDelete(std::string_view line, TranslationContext& context) {
    const std::string layer = LayerForRemoving(Argument(line, 1), context);
    context.output.WriteLine("[chardel layer=" + layer + " " +
                             RuleAttributes(CharacterTransition(context.settings)) + " ]");
    ReemitFontState(context);
}

void TranslateCharClear(std::string_view, TranslationContext& context) {
    context.state.characterSlots.Clear();
    context.output.WriteLine("[charclr " + RuleAttributes(CharacterTransition(context.settings)) +
                             " ]");
    ReemitFontState(context);
}

}  // namespace talvera
