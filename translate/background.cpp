// Full-screen pictures: an image file, or a solid colour that is written as an image after
// the translation.
#include <cstdint>

#include <fmt/format.h>

#include "base/cp932.h"
#include "translate/conventions.h"
#include "translate/translators.h"

namespace talvera {
namespace {

// The time a command names, or the standard fade's time when it names none.
std::string TimeOrDefault(std::string time, const FadeSetting& fade) {
    return time.empty() ? fade.time : time;
}

void WriteGraphLoad(std::string_view file, std::string_view rule, std::string_view time,
                    LineSink& output) {
    if (rule == "NONE1")
        return output.WriteJoined({"[gl_crossfade filename=\"", file, "\" time=0]"});
    if (rule == "BLEND1")
        return output.WriteJoined({"[gl_crossfade filename=\"", file, "\" time=", time, "]"});
    output.WriteJoined(
        {"[graphload filename=\"", file, "\" rule=\"", rule, "\" time=", time, " vague=30]"});
}

// The fill image of a colour: two lower-case hexadecimal digits at least per component,
// a negative component as its 32-bit two's complement.
std::string FillImageName(std::int32_t red, std::int32_t green, std::int32_t blue) {
    return fmt::format("Talvera0x{:02x}{:02x}{:02x}.png", static_cast<std::uint32_t>(red),
                       static_cast<std::uint32_t>(green), static_cast<std::uint32_t>(blue));
}

// Percent to 0..255, truncated; the product is taken in unsigned 32-bit arithmetic.
std::uint32_t OpacityFromPercent(std::int32_t percent) {
    return static_cast<std::uint32_t>(percent) * 255u / 100u;
}

std::string GraphFillLine(const std::string& image, std::uint32_t opacity, std::string rule,
                          std::string time) {
    if (rule == "NONE1") {
        rule = "BLEND1";
        time = "0";
    }
    const std::string head = "filename=\"" + image + "\" opacity=" + std::to_string(opacity);
    if (rule == "BLEND1")
        return "[gf_crossfade " + head + " time=" + time + "]";
    return "[graphfill " + head + " rule=\"" + rule + "\" time=" + time + " vague=30]";
}

}  // namespace

void TranslateGraphLoad(std::string_view line, TranslationContext& context) {
    const LineArguments arguments(line);
    const FadeSetting& fade = StandardFade(context);
    const std::string rule = ResolveRule(arguments.Text(2), arguments.Text(3), fade);
    WriteGraphLoad(StorageName(arguments.Text(1)), rule,
                   TimeOrDefault(WithoutLeadingZeros(arguments.Text(4)), fade), context.output);
    ReemitFontState(context);
}

void TranslateGraphFill(std::string_view line, TranslationContext& context) {
    const LineArguments arguments(line);
    const std::int32_t red = cp932::DecimalValue(arguments.Text(1));
    const std::int32_t green = cp932::DecimalValue(arguments.Text(2));
    const std::int32_t blue = cp932::DecimalValue(arguments.Text(3));
    const std::string image = FillImageName(red, green, blue);
    context.state.fillColours.Record(image, red, green, blue);

    const FadeSetting& fade = StandardFade(context);
    const std::string rule = ResolveRule(arguments.Text(5), arguments.Text(6), fade);
    context.output.WriteLine(
        GraphFillLine(image, OpacityFromPercent(cp932::DecimalValue(arguments.Text(4))), rule,
                      TimeOrDefault(WithoutLeadingZeros(arguments.Text(7)), fade)));
    ReemitFontState(context);
}

}  // namespace talvera
