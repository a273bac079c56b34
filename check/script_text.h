// The script as the check reads it: its lines in code page 932 and the command row that each
// line goes to in the translation.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "base/file_system.h"
#include "base/text_encoding.h"
#include "check/findings.h"
#include "script/held_lines.h"
#include "translate/command_table.h"

namespace talvera {

struct ScriptText {
    // Code page 932, without line ends, each with its row: views of one block of text rather
    // than a string for each line keep the check of a large script inside the memory its
    // conversion takes.
    HeldLines lines;

    std::size_t Size() const { return lines.size(); }
    // The row of the line's command word; nullptr for story text and pass-through lines.
    const CommandRow* Row(std::size_t index) const { return lines.Row(index); }
    // The keyword of the line's row, empty for a line that no row takes.
    std::string_view Keyword(std::size_t index) const {
        const CommandRow* row = Row(index);
        return row != nullptr ? row->keyword : std::string_view();
    }
};

// A script that was read and decoded already, as a conversion holds it: its lines in code
// page 932, with their rows, and how the file stored it.
struct HeldScript {
    HeldLines lines;
    TextKind kind = TextKind::Cp932;
};

// The script's lines, with the findings on how the file stored it: UTF-8 or UTF-16 rather
// than Shift_JIS, a first line that is not the header, lines of a Shift_JIS script written in
// UTF-8.
ScriptText ScriptTextOf(HeldScript script, Findings& findings);

// Reads the script as the conversion reads it with the same encoding (--encoding), and
// reports what is wrong with the file itself: it cannot be read, it is binary, it is UTF-8
// rather than Shift_JIS, its first line is not the header. A UTF-8 script is checked as the
// Shift_JIS text it stands for. Nothing when there are no lines to check (the file cannot be
// read, is binary, or holds a character that Shift_JIS lacks).
std::optional<ScriptText> ReadScriptText(const fs::path& path, TextEncoding encoding,
                                         Findings& findings);

}  // namespace talvera
