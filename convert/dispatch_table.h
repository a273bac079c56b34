// Which handler each command word goes to, and what kind of line a line is.
#pragma once

#include <span>
#include <string_view>

#include "translate/translation_context.h"

namespace talvera {

struct DispatchRow {
    std::string_view keyword;
    Translator handler;
    bool announcesItem;  // the status line shows the line before the handler runs
};

// The 40 rows, first match wins.
std::span<const DispatchRow> DispatchTable();

// The row whose keyword equals the command word, or nullptr.
const DispatchRow* FindDispatchRow(std::string_view commandWord);

enum class LineKind { Marker, Command, Header, PassThrough, StoryText };

LineKind ClassifyLine(std::string_view line);

// True for a line that goes through without story-text tags: an empty line, or one that
// starts with ".", "[", ";" or "*" (an unknown dot-command, a KAG tag, comment or label).
bool StartsPassThrough(std::string_view line);

}  // namespace talvera
