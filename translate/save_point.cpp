// Page ends, waits, the save point behind the bookmarks and the character layers that the
// header and footer prepare, each filled with the template's transparent image.
#include <cstdint>

#include <fmt/format.h>

#include "base/cp932.h"
#include "translate/conventions.h"
#include "translate/translators.h"

namespace talvera {
namespace {

// The image of the template that fills a layer without showing anything.
const std::string& TransparentImage() {
    return SJIS("Talvera透明");
}

}  // namespace

void TranslateNextPage(std::string_view, TranslationContext& context) {
    context.output.WriteLine("[cmsave]");
    context.state.textOnScreen = false;
    ReemitFontState(context);
}

void TranslateWait(std::string_view line, TranslationContext& context) {
    context.output.WriteJoined(
        {"[wait time=", WithoutLeadingZeros(LineArguments(line).Text(1)), "]"});
}

// The place after the last bookmark. Counted in 64 bits: the largest count the settings
// can hold must not wrap round to a negative place.
void TranslateSavePoint(std::string_view, TranslationContext& context) {
    const std::int64_t place =
        std::int64_t{cp932::DecimalValue(context.settings.bookmarkCount)} + 1;
    context.output.WriteLine(fmt::format("[save place={}]", place));
}

void TranslateBackLayers(std::string_view, TranslationContext& context) {
    for (int layer = 1; layer <= context.maximumLayerCount; ++layer) {
        context.output.WriteLine("[cm][image storage=\"" + TransparentImage() +
                                 "\" page=back layer=" + std::to_string(layer) + " visible=true]");
    }
}

void TranslateForeLayers(std::string_view, TranslationContext& context) {
    context.output.WriteLine(fmt::format("[laycount layers={}]", context.maximumLayerCount + 1));
    context.output.WriteLine("[position frame=\"\" opacity=0]");
    for (int layer = 0; layer <= context.maximumLayerCount; ++layer) {
        context.output.WriteLine("[image layer=" + std::to_string(layer) + " page=fore storage=\"" +
                                 TransparentImage() + "\" visible=true]");
    }
}

}  // namespace talvera
