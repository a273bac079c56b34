#include "translate/command_table.h"

#include <algorithm>
#include <array>

#include "base/script_line.h"
#include "translate/link_blocks.h"
#include "translate/translators.h"

namespace talvera {

namespace {

// The script's header line "MORVA!NOVEL_SCR" leaves nothing in the scenario.
void IgnoreHeader(std::string_view, TranslationContext&) {}

constexpr std::array<CommandRow, 40> kRows = {{
    {"..=============", EndSection, false},
    {"..-------------", ClearPage, false},
    {"..Item", WriteItemLabel, true},
    {"..Position", IgnorePosition, false},
    {"..LinkType", StartLinkBlock, false},
    {"..Link", TranslateLink, false},
    {".NextPage", TranslateNextPage, false},
    {".Wait", TranslateWait, false},
    {".GraphLoad", TranslateGraphLoad, false},
    {".GraphFill", TranslateGraphFill, false},
    {".CharSet", TranslateCharSet, false},
    {".CharDelete", TranslateCharDelete, false},
    {".CharClear", TranslateCharClear, false},
    {".SoundPlay", TranslateSoundPlay, false},
    {".SoundStop", TranslateSoundStop, false},
    {".MidiPlay", TranslateMidiPlay, false},
    {".MidiStop", TranslateMidiStop, false},
    {".MidiFadeout", TranslateMidiFadeout, false},
    {".CDPlay", TranslateCdPlay, false},
    {".CDStop", TranslateCdStop, false},
    {".BGMPlay", TranslateBgmPlay, false},
    {".BGMStop", TranslateBgmStop, false},
    {".BGMFadeout", TranslateBgmFadeout, false},
    {".CounterSet", TranslateCounterSet, false},
    {".CounterPlus", TranslateCounterPlus, false},
    {".CounterRndSet", TranslateCounterRndSet, false},
    {".CounterRndPlus", TranslateCounterRndPlus, false},
    {".FontType", TranslateFontType, false},
    {".FontSize", TranslateFontSize, false},
    {".FontColor", TranslateFontColor, false},
    {".FontDefault", TranslateFontDefault, false},
    {"..talvera_font", TranslateDefaultFont, false},
    {"..talvera_logo", TranslateLogoScreen, false},
    {"..talvera_title", TranslateTitleScreen, false},
    {"..talvera_ini_a", TranslateGameVariableInit, false},
    {"..talvera_ini_b", TranslateSystemVariableInit, false},
    {"..talvera_siori", TranslateSavePoint, false},
    {"..talvera_lay1", TranslateBackLayers, false},
    {"..talvera_lay2", TranslateForeLayers, false},
    {"MORVA!NOVEL_SCR", IgnoreHeader, false},
}};

}  // namespace

std::span<const CommandRow> CommandTable() {
    return kRows;
}

const CommandRow* FindCommandRow(std::string_view commandWord) {
    const auto row = std::find_if(kRows.begin(), kRows.end(), [&](const CommandRow& candidate) {
        return candidate.keyword == commandWord;
    });
    return row == kRows.end() ? nullptr : &*row;
}

bool TranslateCommand(std::string_view line, TranslationContext& context) {
    const CommandRow* row = FindCommandRow(CommandWord(line));
    if (row == nullptr)
        return false;
    row->handler(line, context);
    return true;
}

}  // namespace talvera
