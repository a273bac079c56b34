// Which handler each command word goes to, and what kind of line a line is.
#pragma once

#include <span>
#include <string_view>

#include "translate/translation_context.h"

namespace talvera {

struct CommandRow {
    std::string_view keyword;
    Translator handler;
    bool announcesItem;  // the status line shows the line before the handler runs
};

// The 40 rows, first match wins.
std::span<const CommandRow> CommandTable();

// The row whose keyword equals the command word, or nullptr.
const CommandRow* FindCommandRow(std::string_view commandWord);

// Translates a line that a command row takes, through that row's translator; false (and
// nothing written) for a line that no row takes.
bool TranslateCommand(std::string_view line, TranslationContext& context);

}  // namespace talvera
