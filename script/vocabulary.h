// The commands of the script, one row each: the keyword, what its lines mean to the passes
// that read the script, and the shape of each argument, the file it names among them. Nothing
// else knows command words: the scan, the pre-passes, the asset stages, the translators
// (attached to the rows by their id in translate/), the check and the story map ask this
// table.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace talvera {

// One per row, in the order of the rows.
enum class CommandId : std::uint8_t {
    SectionEnd,
    ClearPage,
    Item,
    Position,
    LinkType,
    Link,
    NextPage,
    Wait,
    GraphLoad,
    GraphFill,
    CharSet,
    CharDelete,
    CharClear,
    SoundPlay,
    SoundStop,
    MidiPlay,
    MidiStop,
    MidiFadeout,
    CdPlay,
    CdStop,
    BgmPlay,
    BgmStop,
    BgmFadeout,
    CounterSet,
    CounterPlus,
    CounterRndSet,
    CounterRndPlus,
    FontType,
    FontSize,
    FontColor,
    FontDefault,
    DefaultFontMarker,
    LogoMarker,
    TitleMarker,
    GameVariablesMarker,
    SystemVariablesMarker,
    SavePointMarker,
    BackLayersMarker,
    ForeLayersMarker,
    Header,
};

// How many rows the command table has.
inline constexpr std::size_t kCommandTableSize = static_cast<std::size_t>(CommandId::Header) + 1;

// The kinds of file that script lines name.
enum class ScriptAsset : std::uint8_t {
    Backgrounds,
    CharacterImages,
    BackgroundMusic,
    MidiMusic,
    SoundEffects,
    None,  // a command whose arguments name no file of the script
};

// What a command's lines mean to the passes that follow the script.
enum class CommandRole : std::uint8_t {
    None,
    ItemStart,         // starts an item: its name is argument 1
    SectionEnd,        // ends the section of an item; its link block is written here
    LinkBlockStart,    // starts a block of links; an "Ending" block also empties the stage
    LinkLine,          // one link of the block
    ShowsCharacter,    // argument 1 takes a character layer
    RemovesCharacter,  // argument 1 leaves its layer
    ClearsCharacters,  // every character leaves the stage
};

// What an argument holds, as the translator reads it.
enum class ArgumentShape : std::uint8_t {
    Text,              // anything, also nothing
    Needed,            // anything but nothing
    File,              // the name of a file of the slot's asset kind
    Counter,           // the name of a counter, never nothing
    ConditionCounter,  // the counter a link's condition tests, or nothing
    Time,              // milliseconds
    OptionalTime,      // milliseconds, or nothing for the default
    FadeOutTime,       // milliseconds; nothing takes the standard fade time, seldom meant
    Integer,           // a whole number, with its sign
    Colour,            // 0 to 255
    Percent,           // 0 to 100
    FontSize,          // 8 to 100, the range of the form
    Effect,            // a transition effect, read with the variant that follows it
    Variant,
    Vertical,    // TOP, MIDDLE, BOTTOM or nothing
    Horizontal,  // LEFT, CENTER, RIGHT or nothing
    Face,        // a font face or GOTHIC / MINCHO
};

struct ArgumentSlot {
    ArgumentShape shape;
    const char* name;                       // UTF-8, as the check names the argument
    ScriptAsset asset = ScriptAsset::None;  // for a File slot
};

struct CommandRow {
    CommandId id;
    std::string_view keyword;
    bool announcesItem;  // the status line shows the line before the translator runs
    bool endsPage;       // a new page starts before the line
    CommandRole role;
    bool argumentsChecked;  // the check holds its arguments to the slots (markers: no)
    // Arguments 1, 2, ... (not "slots": Qt defines that word as a macro).
    std::vector<ArgumentSlot> arguments;
    // Taken from the slots when the table is made: 0 where the row has none.
    // The kind of file its File slot names. One row alone names each kind (FileCommandOf
    // gives it): a line whose row has a kind names a file of that kind.
    ScriptAsset asset = ScriptAsset::None;
    int fileArgument = 0;     // where that file name stands
    int counterArgument = 0;  // where a counter's name stands
    int timeArgument = 0;     // where its first time stands
};

// The rows, in the order of CommandId.
std::span<const CommandRow> CommandTable();

// The row of an id.
const CommandRow& RowOf(CommandId id);

// The row whose keyword equals the command word, or nullptr.
const CommandRow* FindCommandRow(std::string_view commandWord);

// The row of the line's command word, or nullptr for story text and pass-through lines.
const CommandRow* RowOfLine(std::string_view line);

// The row whose file argument is of the kind (every kind but None has one).
const CommandRow& FileCommandOf(ScriptAsset asset);

// The keyword of an id, for the messages that name a command.
std::string KeywordOf(CommandId id);

// The first row of the role.
const CommandRow& FirstRowOf(CommandRole role);

}  // namespace talvera
