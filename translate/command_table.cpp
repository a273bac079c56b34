#include "translate/command_table.h"

#include <algorithm>
#include <array>
#include <bitset>
#include <vector>

#include "base/script_line.h"
#include "translate/conventions.h"
#include "translate/link_blocks.h"
#include "translate/translators.h"

namespace talvera {

namespace {

// The script's header line "MORVA!NOVEL_SCR" leaves nothing in the scenario.
void IgnoreHeader(std::string_view, TranslationContext&) {}

using R = CommandRole;
using A = ScriptAsset;

// keyword, translator, announces the item, ends a page, role, file kind, file argument
constexpr std::array<CommandRow, kCommandTableSize> kRows = {{
    {"..=============", EndSection, false, true, R::None, A::None, 0},
    {"..-------------", ClearPage, false, false, R::None, A::None, 0},
    {"..Item", WriteItemLabel, true, false, R::None, A::None, 0},
    {"..Position", IgnorePosition, false, false, R::None, A::None, 0},
    {"..LinkType", StartLinkBlock, false, false, R::LinkBlockStart, A::None, 0},
    {"..Link", TranslateLink, false, false, R::LinkLine, A::None, 0},
    {".NextPage", TranslateNextPage, false, true, R::None, A::None, 0},
    {".Wait", TranslateWait, false, false, R::None, A::None, 0},
    {".GraphLoad", TranslateGraphLoad, false, true, R::None, A::Backgrounds, 1},
    {".GraphFill", TranslateGraphFill, false, true, R::None, A::None, 0},
    {".CharSet", TranslateCharSet, false, true, R::ShowsCharacter, A::CharacterImages, 2},
    {".CharDelete", TranslateCharDelete, false, true, R::RemovesCharacter, A::None, 0},
    {".CharClear", TranslateCharClear, false, true, R::ClearsCharacters, A::None, 0},
    {".SoundPlay", TranslateSound, false, false, R::None, A::SoundEffects, 1},
    {".SoundStop", TranslateSound, false, false, R::None, A::None, 0},
    {".MidiPlay", TranslateSound, false, false, R::None, A::MidiMusic, 1},
    {".MidiStop", TranslateSound, false, false, R::None, A::None, 0},
    {".MidiFadeout", TranslateSound, false, false, R::None, A::None, 0},
    {".CDPlay", TranslateSound, false, false, R::None, A::None, 0},
    {".CDStop", TranslateSound, false, false, R::None, A::None, 0},
    {".BGMPlay", TranslateSound, false, false, R::None, A::BackgroundMusic, 1},
    {".BGMStop", TranslateSound, false, false, R::None, A::None, 0},
    {".BGMFadeout", TranslateSound, false, false, R::None, A::None, 0},
    {".CounterSet", TranslateCounterSet, false, false, R::None, A::None, 0},
    {".CounterPlus", TranslateCounterPlus, false, false, R::None, A::None, 0},
    {".CounterRndSet", TranslateCounterRndSet, false, false, R::None, A::None, 0},
    {".CounterRndPlus", TranslateCounterRndPlus, false, false, R::None, A::None, 0},
    {".FontType", TranslateFontType, false, false, R::None, A::None, 0},
    {".FontSize", TranslateFontSize, false, false, R::None, A::None, 0},
    {".FontColor", TranslateFontColor, false, false, R::None, A::None, 0},
    {".FontDefault", TranslateFontDefault, false, false, R::None, A::None, 0},
    {"..talvera_font", TranslateDefaultFont, false, false, R::None, A::None, 0},
    {"..talvera_logo", TranslateLogoScreen, false, false, R::None, A::None, 0},
    {"..talvera_title", TranslateTitleScreen, false, false, R::None, A::None, 0},
    {"..talvera_ini_a", TranslateGameVariableInit, false, false, R::None, A::None, 0},
    {"..talvera_ini_b", TranslateSystemVariableInit, false, false, R::None, A::None, 0},
    {"..talvera_siori", TranslateSavePoint, false, false, R::None, A::None, 0},
    {"..talvera_lay1", TranslateBackLayers, false, false, R::None, A::None, 0},
    {"..talvera_lay2", TranslateForeLayers, false, false, R::None, A::None, 0},
    {"MORVA!NOVEL_SCR", IgnoreHeader, false, false, R::None, A::None, 0},
}};

}  // namespace

std::span<const CommandRow> CommandTable() {
    return kRows;
}

static_assert(std::ranges::all_of(kRows,
                                  [](const CommandRow& row) {
                                      return !row.keyword.empty() &&
                                             row.keyword.size() <= kCommandWordLength;
                                  }),
              "a keyword is never empty (its first byte is looked at) and never longer than a "
              "command word (it would never be found)");

// The rows by the length of their keyword, in table order: a line's first word is compared
// only with the keywords of its length that begin with its first byte, and the first word of
// story text, which begins with no keyword's first byte, with none.
class RowsByLength {
  public:
    RowsByLength() {
        for (const CommandRow& row : kRows) {
            rows_[row.keyword.size()].push_back(&row);
            firstBytes_.set(static_cast<unsigned char>(row.keyword.front()));
        }
    }

    const CommandRow* Find(std::string_view commandWord) const {
        if (commandWord.empty() || commandWord.size() >= rows_.size() ||
            !firstBytes_.test(static_cast<unsigned char>(commandWord.front()))) {
            return nullptr;
        }
        for (const CommandRow* row : rows_[commandWord.size()]) {
            if (row->keyword.front() == commandWord.front() && row->keyword == commandWord)
                return row;
        }
        return nullptr;
    }

  private:
    std::array<std::vector<const CommandRow*>, kCommandWordLength + 1> rows_;
    std::bitset<256> firstBytes_;
};

const CommandRow* FindCommandRow(std::string_view commandWord) {
    static const RowsByLength rows;
    return rows.Find(commandWord);
}

const CommandRow& FileCommandOf(ScriptAsset asset) {
    const auto row = std::find_if(kRows.begin(), kRows.end(), [&](const CommandRow& candidate) {
        return candidate.asset == asset;
    });
    return *row;
}

bool EmptiesStage(const CommandRow& row, std::string_view line) {
    return row.role == CommandRole::ClearsCharacters ||
           (row.role == CommandRole::LinkBlockStart && Argument(line, 1) == "Ending");
}

bool TranslateCommand(std::string_view line, TranslationContext& context) {
    const CommandRow* row = FindCommandRow(CommandWord(line));
    if (row == nullptr)
        return false;
    row->handler(line, context);
    return true;
}

}  // namespace talvera
