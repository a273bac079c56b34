// The script as the check reads it: its lines in code page 932 and the dispatch row that each
// line goes to in the translation.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "check/findings.h"
#include "convert/dispatch_table.h"
#include "convert/file_system.h"

namespace talvera {

struct ScriptText {
    std::vector<std::string> lines;  // code page 932, without line ends
    // The row of each line's command word; nullptr for story text and pass-through lines.
    std::vector<const DispatchRow*> rows;

    std::size_t Size() const { return lines.size(); }
    // The keyword of the line's row, empty for a line that no row takes.
    std::string_view Keyword(std::size_t index) const {
        return rows[index] != nullptr ? rows[index]->keyword : std::string_view();
    }
};

// The lines of code-page-932 text, each with its row.
ScriptText MakeScriptText(std::string_view text);

// Reads the script and reports what is wrong with the file itself: it cannot be read, it is
// binary, it is UTF-8 rather than Shift_JIS, its first line is not "MORVA!NOVEL_SCR". A UTF-8
// script is checked as the Shift_JIS text it stands for. Nothing when there are no lines to
// check (the file cannot be read, is binary, or holds a character that Shift_JIS lacks).
std::optional<ScriptText> ReadScriptText(const fs::path& path, Findings& findings);

}  // namespace talvera
