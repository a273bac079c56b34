#include "translate/link_blocks.h"

#include <string>

#include "base/cp932.h"
#include "translate/conventions.h"

namespace talvera {

namespace {

// The KAG comment line of 79 bytes that frames every item label.
const std::string& ItemLabelLine() {
    static const std::string line = ";" + std::string(78, '*');
    return line;
}

// The "Ending" block clears the characters with the character fade, fades to the blank
// background and returns to the start label of the header and footer files.
std::string EndingSequence(const ConversionSettings& settings) {
    FadeSetting fade = CharacterFade(settings);
    if (fade.ruleName == "NONE1") {
        // The character-clear macro has no form without a transition.
        fade = {"BLEND1", "0"};
    }
    return "[cm2][stopbgm][stopse][charclr rule=\"" + fade.ruleName + "\" time=" + fade.time +
           " vague=30][graphload filename=\"BLEND1\" rule=\"BLEND1\" time=" + fade.time +
           SJIS(" vague=100][jump target=\"*TalveraＳＴＡＲＴ\"]");
}

}  // namespace

void EndSection(std::string_view, TranslationContext& context) {
    // Every item begins with empty message layers, as a bookmark restores it. A last line
    // without "@" before jumps that clear nothing would run on into the next item's text:
    // it gets the click wait and clear of a page end instead.
    TranslationState& state = context.state;
    const bool linksClear =
        !state.linkBuffer.empty() && state.linkBuffer.front().starts_with("[cm2]");
    if (state.textOnScreen && !linksClear)
        context.output.WriteLine("[psave]");
    state.textOnScreen = false;
    for (const std::string& link : context.state.linkBuffer) {
        if (link.empty())
            break;
        context.output.WriteLine(link);
    }
    context.output.WriteLine({});
}

void ClearPage(std::string_view, TranslationContext& context) {
    context.output.WriteLine("[cm2]");
    context.state.textOnScreen = false;
}

void WriteItemLabel(std::string_view line, TranslationContext& context) {
    const LineArguments arguments(line);
    const std::string_view name = arguments.Text(1);
    context.output.WriteLine(ItemLabelLine());
    context.output.WriteJoined({"*", name, "|", context.inventory.ItemCaption(name)});
    context.output.WriteLine(ItemLabelLine());
}

void IgnorePosition(std::string_view, TranslationContext&) {}

void StartLinkBlock(std::string_view line, TranslationContext& context) {
    TranslationState& state = context.state;
    const LineArguments arguments(line);
    const std::string_view type = arguments.Text(1);
    state.linkBuffer.clear();
    if (type == "Auto") {
        state.linkBlockKind = kAutoLinks;
    } else if (type == "Ending") {
        state.linkBlockKind = kEndingLinks;
        state.linkBuffer.push_back(EndingSequence(context.settings));
        state.characterSlots.Clear();
    } else if (type == "Menu") {
        state.linkBlockKind = kMenuLinks;
        state.linkBuffer.push_back("[cm2][select][eval exp=\"tf.select_idx = 0\"]");
    }
    state.fontState.Reset();
}

}  // namespace talvera
