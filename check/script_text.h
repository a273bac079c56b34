// The script as the check reads it: its lines in code page 932 and the command row that each
// line goes to in the translation.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/file_system.h"
#include "base/text_encoding.h"
#include "check/findings.h"
#include "translate/command_table.h"

namespace talvera {

struct ScriptText {
    // The whole text, which the lines are views of: one block rather than a string for each
    // line keeps the check of a large script inside the memory its conversion takes.
    std::shared_ptr<const std::string> text;
    std::vector<std::string_view> lines;  // code page 932, without line ends
    // Each line's row in the command table, counted from 1; 0 for story text and
    // pass-through lines. A byte a line rather than a pointer keeps a large script small.
    std::vector<std::uint8_t> rowNumbers;

    std::size_t Size() const { return lines.size(); }
    // The row of the line's command word; nullptr for story text and pass-through lines.
    const CommandRow* Row(std::size_t index) const {
        const std::uint8_t number = rowNumbers[index];
        return number != 0 ? &CommandTable()[number - 1] : nullptr;
    }
    // The keyword of the line's row, empty for a line that no row takes.
    std::string_view Keyword(std::size_t index) const {
        const CommandRow* row = Row(index);
        return row != nullptr ? row->keyword : std::string_view();
    }
};

// A script that was read and decoded already, as a conversion read it: its text in code
// page 932 and how the file stored it.
struct DecodedScript {
    std::shared_ptr<const std::string> text;
    TextKind kind = TextKind::Cp932;
};

// The script's lines, with the findings on how the file stored it: UTF-8 or UTF-16 rather
// than Shift_JIS, a first line that is not the header, lines of a Shift_JIS script written in
// UTF-8.
ScriptText ScriptTextOf(DecodedScript script, Findings& findings);

// Reads the script as the conversion reads it with the same encoding (--encoding), and
// reports what is wrong with the file itself: it cannot be read, it is binary, it is UTF-8
// rather than Shift_JIS, its first line is not the header. A UTF-8 script is checked as the
// Shift_JIS text it stands for. Nothing when there are no lines to check (the file cannot be
// read, is binary, or holds a character that Shift_JIS lacks).
std::optional<ScriptText> ReadScriptText(const fs::path& path, TextEncoding encoding,
                                         Findings& findings);

}  // namespace talvera
