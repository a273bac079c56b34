#include "cli/terminal.h"

#include "convert/cp932.h"

#ifdef _WIN32
#include <io.h>
#else
#include <unistd.h>
#endif

namespace talvera::cli {

void PrintLine(std::FILE* stream, std::string_view cp932Text) {
    std::string text = cp932::ToUtf8Lossy(cp932Text);
    std::string unified;
    unified.reserve(text.size() + 1);
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
            continue;
        unified += text[i];
    }
    unified += '\n';
    std::fwrite(unified.data(), 1, unified.size(), stream);
    std::fflush(stream);
}

void PrintNote(std::FILE* stream, std::string_view utf8Text) {
    std::fprintf(stream, "talvera-cli: %.*s\n", static_cast<int>(utf8Text.size()), utf8Text.data());
    std::fflush(stream);
}

std::string FromArgument(std::string_view utf8, std::string_view what) {
    try {
        return cp932::FromUtf8(utf8);
    } catch (const cp932::ConversionError&) {
        throw cp932::ConversionError(std::string(what) + " \"" + std::string(utf8) +
                                     "\" holds characters that Shift_JIS (code page 932) "
                                     "cannot hold; rename it or choose another");
    }
}

bool StandardInputIsTerminal() {
#ifdef _WIN32
    return _isatty(_fileno(stdin)) != 0;
#else
    return isatty(STDIN_FILENO) != 0;
#endif
}

}  // namespace talvera::cli
