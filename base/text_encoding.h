// What the bytes of a script or a settings file are, and UTF-8 turned into code page 932.
//
// Scripts and settings files are Shift_JIS (code page 932), but most editors save UTF-8 today,
// often with a byte-order mark. Everything after reading works on code page 932, so a UTF-8
// file is converted once, as a whole, before anything else looks at it; a character that code
// page 932 cannot hold is named by its line and column instead of becoming garbage.
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace talvera {

// How the bytes of a file are to be taken: looked at (Auto), or as the user says.
enum class TextEncoding { Auto, Cp932, Utf8 };

// The names a user gives: "auto", "cp932", "utf-8".
std::span<const std::string_view> TextEncodingNames();
std::optional<TextEncoding> TextEncodingNamed(std::string_view name);

enum class TextKind {
    Cp932,        // Shift_JIS as code page 932 (plain ASCII counts here too)
    Utf8,         // UTF-8 without a byte-order mark
    Utf8WithBom,  // UTF-8 that starts with the byte-order mark EF BB BF
    Utf16,        // UTF-16 with its byte-order mark (FF FE or FE FF), as Windows Notepad saves
                  // "Unicode"; taken as such only when the encoding is looked at (Auto)
    Binary,       // NUL bytes or control bytes that no text holds: not a text at all
};

// Whether the text is valid UTF-8 from its first byte to its last.
bool IsValidUtf8(std::string_view text);
// Whether every byte of the text is ASCII.
bool IsAscii(std::string_view text);

// What the bytes are. Binary content is binary whatever the choice. Auto takes a byte-order
// mark, or text that is valid UTF-8 and not plausible Shift_JIS, as UTF-8, and everything
// else as code page 932; Cp932 and Utf8 take the bytes as told.
TextKind ClassifyText(std::string_view bytes, TextEncoding encoding = TextEncoding::Auto);

// A place in a text: line (lines end at LF) and column in characters, both from 1.
struct TextPosition {
    std::size_t line = 1;
    std::size_t column = 1;
    friend bool operator==(const TextPosition&, const TextPosition&) = default;
};

// The first character of a UTF-8 text that code page 932 cannot hold, or the first bytes
// that are not UTF-8 at all (then without a code point).
struct Utf8Problem {
    TextPosition position;
    std::optional<char32_t> codePoint;
};

struct Utf8Conversion {
    std::string text;  // code page 932; empty when there is a problem
    std::optional<Utf8Problem> problem;
};

// UTF-8 to code page 932; a leading byte-order mark is dropped and is no column of line 1.
Utf8Conversion ConvertUtf8ToCp932(std::string_view utf8);

// The bytes as code-page-932 text by their kind: UTF-8 and UTF-16 converted, anything else
// unchanged (binary content too: whether to refuse it is the reader's decision). Lines
// ended by CR alone get LF line ends.
struct DecodedText {
    TextKind kind = TextKind::Cp932;
    std::string text;
    std::optional<Utf8Problem> problem;  // UTF-8 that cannot be converted; text is empty
};
DecodedText DecodeText(std::string bytes, TextEncoding encoding = TextEncoding::Auto);

bool IsUtf8Kind(TextKind kind);

// True when the first line of a code-page-932 text is "MORVA!NOVEL_SCR", the first line of
// every script (a CR before its LF does not count).
bool StartsWithScriptHeader(std::string_view text);

}  // namespace talvera
