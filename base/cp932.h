// Text in code page 932 (Shift_JIS as Windows writes it).
//
// The core keeps every text as the bytes of code page 932 in a std::string. A lead byte
// (0x81-0x9F, 0xE0-0xFC) and the byte after it form one character; every search and
// replacement here walks the text character by character so that a match never starts on
// a trail byte. UTF-8 is only for the edges (terminal, form, file-system paths on Linux).
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

namespace talvera::cp932 {

constexpr bool IsLeadByte(unsigned char c) {
    return (c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC);
}

// Length in bytes of the character that starts at pos: 2 for a lead byte followed by
// another byte, otherwise 1. A lead byte at the very end of the text counts as one byte.
// Inline: every character-aware walk over a line calls it once a character.
inline std::size_t CharLength(std::string_view text, std::size_t pos) {
    return pos + 1 < text.size() && IsLeadByte(static_cast<unsigned char>(text[pos])) ? 2 : 1;
}

// Position of the first match of needle at or after from that starts on a character
// boundary, or npos. An empty needle never matches.
std::size_t Find(std::string_view text, std::string_view needle, std::size_t from = 0);
// The same, from a position that is known to be a character boundary (the start of the text,
// or the end of a character found before): no walk from the start of the text to it.
std::size_t FindFromCharacter(std::string_view text, std::string_view needle, std::size_t boundary);
bool Contains(std::string_view text, std::string_view needle);

// Every match replaced, left to right, not overlapping, character-aware.
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);
// The same, appended to a text.
void AppendReplacingAll(std::string& result, std::string_view text, std::string_view from,
                        std::string_view to);

// Every match removed (ReplaceAll with an empty replacement).
std::string RemoveAll(std::string_view text, std::string_view what);

// The first character of the text (two bytes when it starts with a lead byte); a text of at
// most one byte comes back unchanged.
std::string FirstChar(std::string_view text);

// The last character, as a walk from the start would find it; a text of at most one byte
// comes back unchanged.
std::string LastChar(std::string_view text);
// Where that last character starts (0 for a text of at most one byte).
std::size_t LastCharStart(std::string_view text);

// Decimal value of a text the way the C library reads an int: optional leading white
// space, an optional sign, then the leading digits; no digits gives 0. Values beyond the
// 32-bit range saturate instead of overflowing.
std::int32_t DecimalValue(std::string_view text);

// Raised when a text cannot be converted between UTF-8 and code page 932.
class ConversionError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// UTF-8 to code page 932. Throws ConversionError naming the first character that code page
// 932 cannot hold (or invalid UTF-8).
std::string FromUtf8(std::string_view utf8);

// Code page 932 to UTF-8. Throws ConversionError on bytes that are not valid code page 932.
std::string ToUtf8(std::string_view text);

// Code page 932 to UTF-8 for display: bytes that are not valid code page 932 become U+FFFD.
std::string ToUtf8Lossy(std::string_view text);
// The same in the given storage, which a caller converting a long text a block at a time
// gives again for every block: the view of it that holds the text. The storage only grows.
std::string_view ToUtf8Lossy(std::string_view text, std::string& storage);

// Converts a UTF-8 literal of the source code; a literal that code page 932 cannot hold is a
// programming error and ends the program with a message naming it.
std::string Literal(const char* utf8);

}  // namespace talvera::cp932

// A Japanese literal written as UTF-8 in the source, converted to code page 932 once, at its
// first use.
#define SJIS(utf8_literal)                                                            \
    ([]() -> const std::string& {                                                     \
        static const std::string converted = ::talvera::cp932::Literal(utf8_literal); \
        return converted;                                                             \
    }())
