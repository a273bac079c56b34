// Output of the command line: code-page-932 texts shown as UTF-8.
#pragma once

#include <cstdio>
#include <string>
#include <string_view>

namespace talvera::cli {

// Writes a code-page-932 text as UTF-8 followed by a line end; CR LF inside becomes LF.
void PrintLine(std::FILE* stream, std::string_view cp932Text);

// Writes a UTF-8 text of the program's own (English diagnostics) followed by a line end.
void PrintNote(std::FILE* stream, std::string_view utf8Text);

// The UTF-8 text as code page 932; throws cp932::ConversionError naming what it is.
std::string FromArgument(std::string_view utf8, std::string_view what);

bool StandardInputIsTerminal();

}  // namespace talvera::cli
