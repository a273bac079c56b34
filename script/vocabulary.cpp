#include "script/vocabulary.h"

#include <algorithm>
#include <array>
#include <bitset>

#include "base/script_line.h"

namespace talvera {

namespace {

using C = CommandId;
using R = CommandRole;
using S = ArgumentShape;
using A = ScriptAsset;

constexpr bool kChecked = true;
constexpr bool kMarker = false;  // a marker of the header and footer files, or a line ignored

// id, keyword, announces the item, ends a page, role, arguments checked, slots
std::vector<CommandRow> MakeRows() {
    // The rows must stand in the order of CommandId, because RowOf uses the id as an index: a row
    // out of place would give its neighbours' ids the wrong commands. The four fields after the
    // slots are left at their defaults here and filled by SettleArguments.
    return {
        {C::SectionEnd, "..=============", false, true, R::SectionEnd, kChecked, {}},
        {C::ClearPage, "..-------------", false, false, R::None, kChecked, {}},
        {C::Item, "..Item", true, false, R::ItemStart, kChecked, {{S::Text, "アイテム名"}}},
        {C::Position, "..Position", false, false, R::None, kMarker, {}},
        {C::LinkType,
         "..LinkType",
         false,
         false,
         R::LinkBlockStart,
         kChecked,
         {{S::Text, "リンクの種類"}}},
        {C::Link,
         "..Link",
         false,
         false,
         R::LinkLine,
         kChecked,
         {{S::Text, "選択肢"},
          {S::Text, "リンク先"},
          {S::ConditionCounter, "カウンター名"},
          {S::Text, "比較"},
          {S::Text, "比較する値"}}},
        {C::NextPage, ".NextPage", false, true, R::None, kChecked, {}},
        {C::Wait, ".Wait", false, false, R::None, kChecked, {{S::Time, "待ち時間"}}},
        {C::GraphLoad,
         ".GraphLoad",
         false,
         true,
         R::None,
         kChecked,
         {{S::File, "画像ファイル", A::Backgrounds},
          {S::Effect, "効果"},
          {S::Variant, "効果の番号"},
          {S::OptionalTime, "時間"}}},
        {C::GraphFill,
         ".GraphFill",
         false,
         true,
         R::None,
         kChecked,
         {{S::Colour, "赤"},
          {S::Colour, "緑"},
          {S::Colour, "青"},
          {S::Percent, "不透明度"},
          {S::Effect, "効果"},
          {S::Variant, "効果の番号"},
          {S::OptionalTime, "時間"}}},
        {C::CharSet,
         ".CharSet",
         false,
         true,
         R::ShowsCharacter,
         kChecked,
         {{S::Needed, "キャラクター名"},
          {S::File, "画像ファイル", A::CharacterImages},
          {S::Vertical, "縦位置"},
          {S::Horizontal, "横位置"}}},
        {C::CharDelete,
         ".CharDelete",
         false,
         true,
         R::RemovesCharacter,
         kChecked,
         {{S::Needed, "キャラクター名"}}},
        {C::CharClear, ".CharClear", false, true, R::ClearsCharacters, kChecked, {}},
        {C::SoundPlay,
         ".SoundPlay",
         false,
         false,
         R::None,
         kChecked,
         {{S::File, "音声ファイル", A::SoundEffects}}},
        {C::SoundStop, ".SoundStop", false, false, R::None, kChecked, {}},
        {C::MidiPlay,
         ".MidiPlay",
         false,
         false,
         R::None,
         kChecked,
         {{S::File, "MIDI ファイル", A::MidiMusic}, {S::OptionalTime, "フェードイン時間"}}},
        {C::MidiStop, ".MidiStop", false, false, R::None, kChecked, {}},
        {C::MidiFadeout,
         ".MidiFadeout",
         false,
         false,
         R::None,
         kChecked,
         {{S::FadeOutTime, "フェードアウト時間"}}},
        {C::CdPlay, ".CDPlay", false, false, R::None, kChecked, {{S::Needed, "曲"}}},
        {C::CdStop, ".CDStop", false, false, R::None, kChecked, {}},
        {C::BgmPlay,
         ".BGMPlay",
         false,
         false,
         R::None,
         kChecked,
         {{S::File, "音楽ファイル", A::BackgroundMusic}, {S::OptionalTime, "フェードイン時間"}}},
        {C::BgmStop, ".BGMStop", false, false, R::None, kChecked, {}},
        {C::BgmFadeout,
         ".BGMFadeout",
         false,
         false,
         R::None,
         kChecked,
         {{S::FadeOutTime, "フェードアウト時間"}}},
        {C::CounterSet,
         ".CounterSet",
         false,
         false,
         R::None,
         kChecked,
         {{S::Counter, "カウンター名"}, {S::Integer, "値"}}},
        {C::CounterPlus,
         ".CounterPlus",
         false,
         false,
         R::None,
         kChecked,
         {{S::Counter, "カウンター名"}, {S::Integer, "増やす値"}}},
        {C::CounterRndSet,
         ".CounterRndSet",
         false,
         false,
         R::None,
         kChecked,
         {{S::Counter, "カウンター名"}, {S::Integer, "最小値"}, {S::Integer, "最大値"}}},
        {C::CounterRndPlus,
         ".CounterRndPlus",
         false,
         false,
         R::None,
         kChecked,
         {{S::Counter, "カウンター名"}, {S::Integer, "最小値"}, {S::Integer, "最大値"}}},
        {C::FontType, ".FontType", false, false, R::None, kChecked, {{S::Face, "書体"}}},
        {C::FontSize, ".FontSize", false, false, R::None, kChecked, {{S::FontSize, "大きさ"}}},
        {C::FontColor,
         ".FontColor",
         false,
         false,
         R::None,
         kChecked,
         {{S::Colour, "赤"}, {S::Colour, "緑"}, {S::Colour, "青"}}},
        {C::FontDefault, ".FontDefault", false, false, R::None, kChecked, {}},
        {C::DefaultFontMarker, "..talvera_font", false, false, R::None, kMarker, {}},
        {C::LogoMarker, "..talvera_logo", false, false, R::None, kMarker, {}},
        {C::TitleMarker, "..talvera_title", false, false, R::None, kMarker, {}},
        {C::GameVariablesMarker, "..talvera_ini_a", false, false, R::None, kMarker, {}},
        {C::SystemVariablesMarker, "..talvera_ini_b", false, false, R::None, kMarker, {}},
        {C::SavePointMarker, "..talvera_siori", false, false, R::None, kMarker, {}},
        {C::BackLayersMarker, "..talvera_lay1", false, false, R::None, kMarker, {}},
        {C::ForeLayersMarker, "..talvera_lay2", false, false, R::None, kMarker, {}},
        {C::Header, "MORVA!NOVEL_SCR", false, false, R::None, kMarker, {}},
    };
}

bool IsTime(ArgumentShape shape) {
    return shape == S::Time || shape == S::OptionalTime || shape == S::FadeOutTime;
}

// The argument numbers that the slots give, written into the row once.
void SettleArguments(CommandRow& row) {
    // The first slot of each sort wins, since a number is written only while it is still 0.
    // GraphLoad gets file argument 1 with asset Backgrounds and time argument 4; Link gets counter
    // argument 3; a row without slots keeps 0 everywhere.
    for (std::size_t k = 0; k < row.arguments.size(); ++k) {
        const ArgumentSlot& slot = row.arguments[k];
        // Arguments count from 1, which leaves 0 free to mean that the row has none.
        const int argument = static_cast<int>(k + 1);
        if (slot.shape == S::File && row.fileArgument == 0) {
            row.asset = slot.asset;
            row.fileArgument = argument;
        } else if ((slot.shape == S::Counter || slot.shape == S::ConditionCounter) &&
                   row.counterArgument == 0) {
            row.counterArgument = argument;
        } else if (IsTime(slot.shape) && row.timeArgument == 0) {
            row.timeArgument = argument;
        }
    }
}

const std::vector<CommandRow>& Rows() {
    // Made on the first call, so code that runs during static initialization in another source
    // file can use it too. The vector is const and never grows, so pointers to its rows stay
    // valid; HeldLines stores one and computes row numbers from the distance to it.
    static const std::vector<CommandRow> rows = [] {
        std::vector<CommandRow> made = MakeRows();
        for (CommandRow& row : made)
            SettleArguments(row);
        return made;
    }();
    return rows;
}

// The rows by the length of their keyword, in table order: a line's first word is compared
// only with the keywords of its length that begin with its first byte, and the first word of
// story text, which begins with no keyword's first byte, with none.
class RowsByLength {
  public:
    RowsByLength() {
        for (const CommandRow& row : Rows()) {
            if (row.keyword.empty() || row.keyword.size() >= rows_.size())
                continue;  // never found; the table's test says so
            // The keyword's length is the index itself: "..Item" and "..Link" share entry 6.
            rows_[row.keyword.size()].push_back(&row);
            // The cast matters where char is signed: a byte of 0x80 or more would turn negative
            // and then into a huge bit number, for which bitset throws. Find casts in the same
            // way, as story text may begin with such a byte.
            firstBytes_.set(static_cast<unsigned char>(row.keyword.front()));
        }
    }

    // Whether a line that starts with this byte can start with a keyword: one of a
    // keyword, or a space before the line's first word.
    bool MayStartALine(unsigned char byte) const { return byte == ' ' || firstBytes_.test(byte); }

    const CommandRow* Find(std::string_view commandWord) const {
        // The order of the tests counts: front() needs a word that is not empty, and the length
        // must be within rows_ before it serves as an index below.
        if (commandWord.empty() || commandWord.size() >= rows_.size() ||
            !firstBytes_.test(static_cast<unsigned char>(commandWord.front()))) {
            return nullptr;
        }
        for (const CommandRow* row : rows_[commandWord.size()]) {
            // The match is exact, upper and lower case included: ".wait" does not find .Wait.
            // Comparing the first byte again spares a full comparison with keywords that only
            // share the length.
            if (row->keyword.front() == commandWord.front() && row->keyword == commandWord)
                return row;
        }
        return nullptr;
    }

  private:
    // One entry more than the longest length, so that a word of kCommandWordLength bytes still has
    // its own. Entry 0 stays empty.
    std::array<std::vector<const CommandRow*>, kCommandWordLength + 1> rows_;
    std::bitset<256> firstBytes_;
};

}  // namespace

std::span<const CommandRow> CommandTable() {
    // The span looks into the static vector, so a caller may keep it or its data().
    return Rows();
}

const CommandRow& RowOf(CommandId id) {
    // No range check: the id must be one of the enumerators, of which Header, the last, is also
    // the last row.
    return Rows()[static_cast<std::size_t>(id)];
}

namespace {

const RowsByLength& TheRowsByLength() {
    static const RowsByLength rows;
    return rows;
}

}  // namespace

const CommandRow* FindCommandRow(std::string_view commandWord) {
    return TheRowsByLength().Find(commandWord);
}

const CommandRow* RowOfLine(std::string_view line) {
    // Story text, most of a script, is told by its first byte.
    const RowsByLength& rows = TheRowsByLength();
    if (line.empty() || !rows.MayStartALine(static_cast<unsigned char>(line.front())))
        return nullptr;
    return rows.Find(CommandWord(line));
}

const CommandRow& FileCommandOf(ScriptAsset asset) {
    const std::vector<CommandRow>& rows = Rows();
    // Compares the asset that SettleArguments took from the File slot: MidiMusic gives .MidiPlay.
    // The result is dereferenced without a test for end(), so a new ScriptAsset needs a row that
    // names it. None would match the first row, SectionEnd, which has no file.
    return *std::find_if(rows.begin(), rows.end(),
                         [&](const CommandRow& row) { return row.asset == asset; });
}

std::string KeywordOf(CommandId id) {
    return std::string(RowOf(id).keyword);
}

const CommandRow& FirstRowOf(CommandRole role) {
    const std::vector<CommandRow>& rows = Rows();
    // Also dereferenced untested, so a new role needs a row. Where several rows share a role,
    // table order decides: None gives ClearPage, the first row without one.
    return *std::find_if(rows.begin(), rows.end(),
                         [&](const CommandRow& row) { return row.role == role; });
}

}  // namespace talvera
