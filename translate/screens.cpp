// The logo screen and the title screen configured on the form. Their files lie in the
// project under the names the asset collection gave them when it copied them.
#include "base/cp932.h"
#include "engine/engine_values.h"
#include "translate/conventions.h"
#include "translate/screen_file_name.h"
#include "translate/translators.h"

namespace talvera {
namespace {

// One screen's picture and sound under their names in the project.
struct Screen {
    std::string image;
    std::string sound;
    bool soundIsMidi = false;
    bool Empty() const { return image.empty() && sound.empty(); }
};

Screen NamesOf(const std::string& image, const std::string& sound,
               const TranslationContext& context) {
    Screen files{ScreenFileName(image, context.inputFolder),
                 ScreenFileName(sound, context.inputFolder)};
    files.soundIsMidi =
        cp932::Contains(files.sound, ".mid") || cp932::Contains(files.sound, ".MID");
    return files;
}

// The jump after the title screen: the selected start item, or the first item when the
// selection is not valid; with no items at all there is no label to jump to.
std::string StartItemJump(const TranslationContext& context) {
    const auto& items = context.inventory.Items();
    if (items.empty())
        return {};
    const std::optional<int> selected = context.settings.startItem;
    const bool valid =
        selected && *selected >= 0 && static_cast<std::size_t>(*selected) < items.size();
    return "[jump target=*" + items[valid ? static_cast<std::size_t>(*selected) : 0].name + "]";
}

std::string TitleImageLine(const std::string& image, const TranslationContext& context) {
    std::string rule = CharacterFade(context.settings).ruleName;
    const std::string time = DecimalText(context.settings.defaultFadeTime);
    if (rule == "NONE1")
        rule = "BLEND1";
    if (rule == "BLEND1")
        return "[gl_crossfade filename=\"" + image + "\" time=" + time + "]";
    return "[graphload filename=\"" + image + "\" rule=\"" + rule + "\" time=" + time +
           " vague=30]";
}

}  // namespace

// The logo always cross-fades, whatever the fade settings say.
void TranslateLogoScreen(std::string_view, TranslationContext& context) {
    const ConversionSettings& settings = context.settings;
    const Screen logo = NamesOf(context.screens.logoImage, context.screens.logoSound, context);
    LineSink& out = context.output;
    if (!logo.sound.empty()) {
        out.WriteLine(logo.soundIsMidi
                          ? "[stopbgm][wb][playbgm storage=\"" + logo.sound + "\"]"
                          : "[stopse buf=1][playse buf=1 storage=\"" + logo.sound + "\"]");
    }
    if (!logo.image.empty()) {
        out.WriteLine("[gl_crossfade filename=\"" + logo.image +
                      "\" time=" + DecimalText(settings.defaultFadeTime) + "]");
    }
    if (!logo.Empty())
        out.WriteLine("[wait time=" + DecimalText(settings.logoTime) + "]");
    if (!logo.sound.empty())
        out.WriteLine(logo.soundIsMidi ? "[stopbgm]" : "[stopse buf=1]");
}

// The title takes its transition from the character fade and its time from the standard
// fade, then waits for a click and starts the game.
void TranslateTitleScreen(std::string_view, TranslationContext& context) {
    const Screen title = NamesOf(context.screens.titleImage, context.screens.titleSound, context);
    LineSink& out = context.output;
    if (!title.image.empty())
        out.WriteLine(TitleImageLine(title.image, context));
    if (!title.sound.empty()) {
        out.WriteLine(title.soundIsMidi
                          ? "[stopbgm][wb][playbgm storage=\"" + title.sound + "\" loop=true]"
                          : "[stopse][playse buf=0 storage=\"" + title.sound + "\" loop=true]");
    }
    if (!title.Empty())
        out.WriteLine("[waitclick]");
    if (!title.sound.empty())
        out.WriteLine(title.soundIsMidi ? "[stopbgm]" : "[stopse buf=0]");
    const std::string jump = StartItemJump(context);
    if (!jump.empty())
        out.WriteLine(jump);
}

}  // namespace talvera
