// Output of the command line: code-page-932 texts shown as UTF-8.
#pragma once

#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>

namespace talvera::cli {

// Writes a code-page-932 text as UTF-8 followed by a line end; CR LF inside becomes LF.
void PrintLine(std::FILE* stream, std::string_view cp932Text);

// Writes a UTF-8 text of the program's own (a diagnostic in the user's language, through
// Tr) after the program's name, followed by a line end.
void PrintNote(std::FILE* stream, std::string_view utf8Text);

// Writes bytes as they are (a settings file sent to standard output).
void WriteBytes(std::FILE* stream, std::string_view bytes);

// An argument as code page 932. Arguments that must be code page 932 were checked when the
// command line was parsed (InCodePage932); anything else has "?" for what it cannot hold.
std::string FromArgument(std::string_view utf8);

// Columns that a UTF-8 text takes on a terminal. Everything from U+1100 on counts as two
// columns (kana, kanji, full-width forms, emoji), half-width katakana as one; so a text is
// never wider than counted, even where a terminal shows ambiguous characters wide.
std::size_t DisplayWidth(std::string_view utf8);

// The longest start of a UTF-8 text that takes at most the columns, cut between characters.
std::string_view CutToWidth(std::string_view utf8, std::size_t columns);

bool StandardInputIsTerminal();
bool StandardErrorIsTerminal();

// Columns of the terminal behind standard error; 80 when it cannot be told.
int TerminalColumns();

}  // namespace talvera::cli
