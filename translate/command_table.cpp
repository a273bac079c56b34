#include "translate/command_table.h"

#include <array>

#include "base/script_line.h"
#include "translate/link_blocks.h"
#include "translate/translators.h"

namespace talvera {

namespace {

// The script's header line "MORVA!NOVEL_SCR" leaves nothing in the scenario.
void IgnoreHeader(std::string_view, TranslationContext&) {}

// The sound commands share one translator, told which row it writes.
template <CommandId id>
void TranslateSoundRow(std::string_view line, TranslationContext& context) {
    TranslateSound(id, line, context);
}

using C = CommandId;

struct TranslatorRow {
    CommandId id;
    Translator translator;
};

// One row for each row of the vocabulary, in its order.
constexpr std::array<TranslatorRow, kCommandTableSize> kTranslators = {{
    {C::SectionEnd, EndSection},
    {C::ClearPage, ClearPage},
    {C::Item, WriteItemLabel},
    {C::Position, IgnorePosition},
    {C::LinkType, StartLinkBlock},
    {C::Link, TranslateLink},
    {C::NextPage, TranslateNextPage},
    {C::Wait, TranslateWait},
    {C::GraphLoad, TranslateGraphLoad},
    {C::GraphFill, TranslateGraphFill},
    {C::CharSet, TranslateCharSet},
    {C::CharDelete, TranslateCharDelete},
    {C::CharClear, TranslateCharClear},
    {C::SoundPlay, TranslateSoundRow<C::SoundPlay>},
    {C::SoundStop, TranslateSoundRow<C::SoundStop>},
    {C::MidiPlay, TranslateSoundRow<C::MidiPlay>},
    {C::MidiStop, TranslateSoundRow<C::MidiStop>},
    {C::MidiFadeout, TranslateSoundRow<C::MidiFadeout>},
    {C::CdPlay, TranslateSoundRow<C::CdPlay>},
    {C::CdStop, TranslateSoundRow<C::CdStop>},
    {C::BgmPlay, TranslateSoundRow<C::BgmPlay>},
    {C::BgmStop, TranslateSoundRow<C::BgmStop>},
    {C::BgmFadeout, TranslateSoundRow<C::BgmFadeout>},
    {C::CounterSet, TranslateCounterSet},
    {C::CounterPlus, TranslateCounterPlus},
    {C::CounterRndSet, TranslateCounterRndSet},
    {C::CounterRndPlus, TranslateCounterRndPlus},
    {C::FontType, TranslateFontType},
    {C::FontSize, TranslateFontSize},
    {C::FontColor, TranslateFontColor},
    {C::FontDefault, TranslateFontDefault},
    {C::DefaultFontMarker, TranslateDefaultFont},
    {C::LogoMarker, TranslateLogoScreen},
    {C::TitleMarker, TranslateTitleScreen},
    {C::GameVariablesMarker, TranslateGameVariableInit},
    {C::SystemVariablesMarker, TranslateSystemVariableInit},
    {C::SavePointMarker, TranslateSavePoint},
    {C::BackLayersMarker, TranslateBackLayers},
    {C::ForeLayersMarker, TranslateForeLayers},
    {C::Header, IgnoreHeader},
}};

constexpr bool EveryRowHasItsTranslator() {
    for (std::size_t i = 0; i < kTranslators.size(); ++i) {
        // A row left out shows as an id out of place (the rows missing at the end are {0,
        // nullptr}). The translator itself is not compared with nullptr: GCC cannot do that
        // in a constant expression in the build with UndefinedBehaviorSanitizer.
        if (static_cast<std::size_t>(kTranslators[i].id) != i)
            return false;
    }
    return true;
}
static_assert(EveryRowHasItsTranslator(),
              "every row of the vocabulary has its translator, in the order of CommandId");

}  // namespace

Translator TranslatorOf(CommandId id) {
    return kTranslators[static_cast<std::size_t>(id)].translator;
}

bool EmptiesStage(const CommandRow& row, std::string_view line) {
    return row.role == CommandRole::ClearsCharacters ||
           (row.role == CommandRole::LinkBlockStart && LineArguments(line).Text(1) == "Ending");
}

bool TranslateCommand(std::string_view line, TranslationContext& context) {
    const CommandRow* row = RowOfLine(line);
    if (row == nullptr)
        return false;
    TranslatorOf(row->id)(line, context);
    return true;
}

}  // namespace talvera
