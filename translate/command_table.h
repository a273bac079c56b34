// The commands of the script, one row each: the keyword, its translator, and what the passes
// before the translation need to know of its lines. Nothing else knows command words.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "translate/asset_kinds.h"
#include "translate/translation_context.h"

namespace talvera {

// What a command's lines mean to the passes that follow the script before the translation.
enum class CommandRole : std::uint8_t {
    None,
    LinkBlockStart,    // starts a block of links; an "Ending" block also empties the stage
    LinkLine,          // one link of the block
    ShowsCharacter,    // argument 1 takes a character layer
    RemovesCharacter,  // argument 1 leaves its layer
    ClearsCharacters,  // every character leaves the stage
};

struct CommandRow {
    std::string_view keyword;
    Translator handler;
    bool announcesItem;  // the status line shows the line before the handler runs
    bool endsPage;       // a new page starts before the line
    CommandRole role;
    ScriptAsset asset;  // the kind of file its argument names, ScriptAsset::None for none
    int fileArgument;   // where that file name stands
};

// How many rows the command table has.
inline constexpr std::size_t kCommandTableSize = 40;

// The rows, first match wins.
std::span<const CommandRow> CommandTable();

// The row whose keyword equals the command word, or nullptr.
const CommandRow* FindCommandRow(std::string_view commandWord);

// The row whose file argument is of the kind (every kind but None has one).
const CommandRow& FileCommandOf(ScriptAsset asset);

// Whether the row's line takes every character off the stage: a clear, or the start of an
// ending block.
bool EmptiesStage(const CommandRow& row, std::string_view line);

// Translates a line that a command row takes, through that row's translator; false (and
// nothing written) for a line that no row takes.
bool TranslateCommand(std::string_view line, TranslationContext& context);

}  // namespace talvera
