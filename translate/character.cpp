// Characters on their layers: shown at one of nine screen positions, removed one by one or
// all at once, always with the character fade of the form.
#include <string>

#include "translate/character_image.h"
#include "translate/character_layer.h"
#include "translate/conventions.h"
#include "translate/translators.h"

namespace talvera {
namespace {

constexpr std::int64_t kScreenWidth = 640;
constexpr std::int64_t kScreenHeight = 480;

// The character fade as these commands write it: no transition is a cross-fade of no time.
const FadeSetting& CharacterTransition(TranslationContext& context) {
    static const FadeSetting kNoTransition{"BLEND1", "0"};
    const FadeSetting& fade = CharacterFade(context);
    return fade.ruleName == "NONE1" ? kNoTransition : fade;
}

// The offset that puts an extent at the start, the middle or the end of the screen.
std::int64_t Offset(std::string_view position, std::string_view middle, std::string_view end,
                    std::int64_t screen, std::int64_t extent) {
    if (position == middle)
        return (screen - extent) / 2;
    if (position == end)
        return screen - extent;
    return 0;
}

const CharacterImage& KnownCharacterImage(std::string_view file, TranslationContext& context) {
    auto& known = context.state.characterImages;
    auto found = known.find(file);
    if (found == known.end()) {
        found =
            known.emplace(std::string(file), ProbeCharacterImage(context.inputFolder, file)).first;
    }
    return found->second;
}

}  // namespace

void TranslateCharSet(std::string_view line, TranslationContext& context) {
    const LineArguments arguments(line);
    const std::string_view file = arguments.Text(2);
    const std::string layer = LayerForShowing(arguments.Text(1), context);
    const CharacterImage& image = KnownCharacterImage(file, context);
    const FadeSetting& fade = CharacterTransition(context);
    const std::string_view tag = fade.ruleName == "BLEND1" ? "[ch_crossfade" : "[charset";
    const std::int64_t dy =
        Offset(arguments.Text(3), "MIDDLE", "BOTTOM", kScreenHeight, image.height);
    const std::int64_t dx = Offset(arguments.Text(4), "CENTER", "RIGHT", kScreenWidth, image.width);
    context.output.WriteJoined({tag, " layer=", layer, " filename=\"", StorageName(file),
                                "\" rule=\"", fade.ruleName, "\" time=", fade.time,
                                " vague=30 dx = ", std::to_string(dx), " dy = ", std::to_string(dy),
                                " ", image.key, "]"});
    ReemitFontState(context);
}

void TranslateCharDelete(std::string_view line, TranslationContext& context) {
    const std::string layer = LayerForRemoving(LineArguments(line).Text(1), context);
    const FadeSetting& fade = CharacterTransition(context);
    context.output.WriteJoined({"[chardel layer=", layer, " rule=\"", fade.ruleName,
                                "\" time=", fade.time, " vague=30 ]"});
    ReemitFontState(context);
}

void TranslateCharClear(std::string_view, TranslationContext& context) {
    context.state.characterSlots.Clear();
    const FadeSetting& fade = CharacterTransition(context);
    context.output.WriteJoined(
        {"[charclr rule=\"", fade.ruleName, "\" time=", fade.time, " vague=30 ]"});
    ReemitFontState(context);
}

}  // namespace talvera
