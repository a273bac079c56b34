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

}  // namespace talvera
