// The message font: face, size and colour commands remember the tags they write so that
// backgrounds, characters and page ends can write them again; the default font comes from
// the form's font page.
#include <cstdint>

#include <fmt/format.h>

#include "base/cp932.h"
#include "engine/engine_values.h"
#include "translate/conventions.h"
#include "translate/translators.h"

namespace talvera {
namespace {

// The face tag for a face keyword, or for the face that the script names (a line of its own
// would be shown to the player as story text); nothing for no argument.
std::string FaceTag(const std::string& face) {
    if (face == "GOTHIC")
        return SJIS("[font face = \"ＭＳ Ｐゴシック\" bold=false]");
    if (face == "MINCHO")
        return SJIS("[font face = \"ＭＳ Ｐ明朝\" bold=true]");
    if (face.empty())
        return {};
    return "[font face = \"" + face + "\"]";
}

// Two lower-case hexadecimal digits at least; a negative value as its 32-bit two's
// complement.
std::string HexByte(std::string_view decimalText) {
    return fmt::format("{:02x}", static_cast<std::uint32_t>(cp932::DecimalValue(decimalText)));
}

// The tag is written and becomes the remembered one of its kind.
void WriteRemembered(std::string tag, std::string FontState::*field, TranslationContext& context) {
    context.output.WriteLine(tag);
    FontState& font = context.state.fontState;
    font.*field = std::move(tag);
    font.active = true;
}

std::string_view TrueOrFalse(bool value) {
    return value ? "true" : "false";
}

}  // namespace

void TranslateFontType(std::string_view line, TranslationContext& context) {
    WriteRemembered(FaceTag(Argument(line, 1)), &FontState::faceTag, context);
}

void TranslateFontSize(std::string_view line, TranslationContext& context) {
    const std::string size = NumberArgument(line, 1);
    const int spacing = LineSpacingForFontSize(cp932::DecimalValue(size));
    WriteRemembered("[font size=" + size + " ]", &FontState::sizeTag, context);
    WriteRemembered(fmt::format("[style linespacing={} ]", spacing), &FontState::lineSpacingTag,
                    context);
}

void TranslateFontColor(std::string_view line, TranslationContext& context) {
    WriteRemembered("[font color=0x" + HexByte(Argument(line, 1)) + HexByte(Argument(line, 2)) +
                        HexByte(Argument(line, 3)) + "]",
                    &FontState::colourTag, context);
}

void TranslateFontDefault(std::string_view, TranslationContext& context) {
    context.output.WriteLine("[resetfont]");
    context.output.WriteLine("[resetstyle]");
    context.state.fontState.Reset();
}

void TranslateDefaultFont(std::string_view, TranslationContext& context) {
    const ConversionSettings& settings = context.settings;
    const std::string shadowEdge = ColorRefToTjs(settings.shadowEdgeColor);
    std::string line = "[deffont ";
    line += "size = " + DecimalText(settings.fontSize) + " ";
    line += "face = \"" + settings.EffectiveFontFace() + "\" ";
    line += "color = " + ColorRefToTjs(settings.textColor) + " ";
    line += "shadowcolor = " + shadowEdge + " ";
    line += "edgecolor = " + shadowEdge + " ";
    line += "shadow = " + std::string(TrueOrFalse(settings.fontStyle == 1)) + " ";
    line += "edge = " + std::string(TrueOrFalse(settings.fontStyle == 0)) + " ";
    line += "]";
    context.output.WriteLine(line);
}

}  // namespace talvera
