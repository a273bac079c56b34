#include "cli/terminal.h"

#include "base/cp932.h"
#include "base/utf8.h"

#include <cstdlib>
#include <utility>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#include <windows.h>
#else
#include <sys/ioctl.h>
#include <unistd.h>
#endif

namespace talvera::cli {

namespace {

// A long text (the error log of a large script) is turned into UTF-8 a block of whole lines at
// a time, so that printing it never holds it twice over, and written a block at a time, which
// a file takes in much less time than the same bytes in small pieces. A block ends after an
// LF, which is never part of a code-page-932 character.
constexpr std::size_t kPrintBlockBytes = 1024 * 1024;

std::size_t BlockEnd(std::string_view text, std::size_t start) {
    if (text.size() - start <= kPrintBlockBytes)
        return text.size();
    const std::size_t lineEnd = text.find('\n', start + kPrintBlockBytes);
    return lineEnd == std::string_view::npos ? text.size() : lineEnd + 1;
}

// Strings that every block of a long text is made in again, so that each block costs no
// memory of its own.
struct BlockBuffers {
    std::string converted;  // room for the block in UTF-8
    std::string unified;    // with CR LF made LF
};

// Writes the UTF-8 form of a block, with CR LF made LF.
void WriteBlock(std::FILE* stream, std::string_view cp932Block, BlockBuffers& buffers) {
    const std::string_view text = cp932::ToUtf8Lossy(cp932Block, buffers.converted);
    std::string& unified = buffers.unified;
    unified.clear();
    std::size_t start = 0;
    for (std::size_t cr = text.find("\r\n"); cr != std::string_view::npos;
         cr = text.find("\r\n", start)) {
        unified.append(text.substr(start, cr - start));
        start = cr + 1;  // the LF starts the next piece
    }
    unified.append(text.substr(start));
    std::fwrite(unified.data(), 1, unified.size(), stream);
}

}  // namespace

void PrintLine(std::FILE* stream, std::string_view cp932Text) {
    BlockBuffers buffers;
    for (std::size_t start = 0; start < cp932Text.size();) {
        const std::size_t end = BlockEnd(cp932Text, start);
        WriteBlock(stream, cp932Text.substr(start, end - start), buffers);
        start = end;
    }
    std::fputc('\n', stream);
    std::fflush(stream);
}

void PrintNote(std::FILE* stream, std::string_view utf8Text) {
    std::fprintf(stream, "talvera-cli: %.*s\n", static_cast<int>(utf8Text.size()), utf8Text.data());
    std::fflush(stream);
}

void WriteBytes(std::FILE* stream, std::string_view bytes) {
#ifdef _WIN32
    // Line ends must stay CR LF, not become CR CR LF.
    _setmode(_fileno(stream), _O_BINARY);
#endif
    std::fwrite(bytes.data(), 1, bytes.size(), stream);
    std::fflush(stream);
}

std::string FromArgument(std::string_view utf8) {
    return utf8::ToCp932Lossy(utf8);
}

namespace {

// The code point of the UTF-8 character at pos and its length; a broken byte counts as a
// character of one byte.
std::pair<char32_t, std::size_t> CharacterAt(std::string_view utf8, std::size_t pos) {
    char32_t c = 0;
    const std::size_t length = utf8::StepLength(utf8, pos, &c);
    return {c, length};
}

std::size_t ColumnsOf(char32_t c) {
    const bool halfWidthKatakana = c >= 0xFF61 && c <= 0xFF9F;
    return c >= 0x1100 && !halfWidthKatakana ? 2 : 1;
}

}  // namespace

std::size_t DisplayWidth(std::string_view utf8) {
    std::size_t width = 0;
    for (std::size_t pos = 0; pos < utf8.size();) {
        const auto [c, length] = CharacterAt(utf8, pos);
        width += ColumnsOf(c);
        pos += length;
    }
    return width;
}

std::string_view CutToWidth(std::string_view utf8, std::size_t columns) {
    std::size_t width = 0;
    for (std::size_t pos = 0; pos < utf8.size();) {
        const auto [c, length] = CharacterAt(utf8, pos);
        if (width + ColumnsOf(c) > columns)
            return utf8.substr(0, pos);
        width += ColumnsOf(c);
        pos += length;
    }
    return utf8;
}

bool StandardInputIsTerminal() {
#ifdef _WIN32
    return _isatty(_fileno(stdin)) != 0;
#else
    return isatty(STDIN_FILENO) != 0;
#endif
}

bool StandardErrorIsTerminal() {
#ifdef _WIN32
    return _isatty(_fileno(stderr)) != 0;
#else
    return isatty(STDERR_FILENO) != 0;
#endif
}

int TerminalColumns() {
    constexpr int kDefaultColumns = 80;
#ifdef _WIN32
    CONSOLE_SCREEN_BUFFER_INFO info;
    if (GetConsoleScreenBufferInfo(GetStdHandle(STD_ERROR_HANDLE), &info))
        return info.srWindow.Right - info.srWindow.Left + 1;
#else
    winsize size{};
    if (ioctl(STDERR_FILENO, TIOCGWINSZ, &size) == 0 && size.ws_col > 0)
        return size.ws_col;
#endif
    if (const char* columns = std::getenv("COLUMNS")) {
        const int value = std::atoi(columns);
        if (value > 0)
            return value;
    }
    return kDefaultColumns;
}

}  // namespace talvera::cli
