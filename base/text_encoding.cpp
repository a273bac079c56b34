#include "base/text_encoding.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <optional>

#include "base/ascii_run.h"
#include "base/cp932.h"
#include "base/utf8.h"

namespace talvera {

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view kScriptHeader = "MORVA!NOVEL_SCR";

struct EncodingName {
    std::string_view name;
    TextEncoding encoding;
};

constexpr std::array<EncodingName, 3> kEncodingNames = {{
    {"auto", TextEncoding::Auto},
    {"cp932", TextEncoding::Cp932},
    {"utf-8", TextEncoding::Utf8},
}};

// A text whose lines end with CR alone (as classic Mac OS saved them) with LF line ends
// instead; any other text unchanged.
std::string WithLineFeeds(std::string text) {
    if (text.find('\r') == std::string::npos || text.find('\n') != std::string::npos)
        return text;
    std::replace(text.begin(), text.end(), '\r', '\n');
    return text;
}

// True when the bytes start with a UTF-16 byte-order mark.
bool StartsWithUtf16Bom(std::string_view bytes) {
    return bytes.starts_with("\xFF\xFE") || bytes.starts_with("\xFE\xFF");
}

bool StartsWithBom(std::string_view bytes) {
    return bytes.starts_with(kByteOrderMark);
}

// Control bytes that a text never holds; tab, line ends, form feed, the old end-of-file
// mark (0x1A) and escape do occur in files that editors wrote.
// The ranges do not overlap, so the sum is 1 for such a byte and 0 for any other; a sum
// rather than "or" keeps the count free of branches.
unsigned IsStrayControl(unsigned char c) {
    const auto within = [c](unsigned char low, unsigned char count) {
        return static_cast<unsigned>(static_cast<unsigned char>(c - low) < count);
    };
    return within(0x01, 8) + within(0x0E, 12) + within(0x1C, 4) + within(0x7F, 1);
}

// NUL bytes (also every UTF-16 file), or more than one stray control byte in 32.
bool IsBinary(std::string_view bytes) {
    if (std::memchr(bytes.data(), 0, bytes.size()) != nullptr)
        return true;
    // A plain count, which the compiler turns into vector instructions: the whole script
    // passes through here on every read. It counts in blocks of bytes that a one-byte count
    // cannot overflow, so that the vectors add 16 or 32 bytes at a time rather than widen
    // every byte to a 64-bit count.
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
    constexpr std::size_t kBlock = 255;
    std::size_t strays = 0;
    for (std::size_t start = 0; start < bytes.size(); start += kBlock) {
        const std::size_t end = std::min(bytes.size(), start + kBlock);
        unsigned char blockStrays = 0;
        for (std::size_t i = start; i < end; ++i)
            blockStrays = static_cast<unsigned char>(blockStrays + IsStrayControl(data[i]));
        strays += blockStrays;
    }
    return strays * 32 > bytes.size();
}

// Offset of the first byte that is no valid UTF-8, or npos.
std::size_t FirstInvalidUtf8(std::string_view text) {
    for (std::size_t pos = 0; pos < text.size();) {
        if (static_cast<unsigned char>(text[pos]) < 0x80) {
            pos = AsciiRunEnd(text, pos);
            continue;
        }
        const std::size_t length = utf8::CharacterLength(text, pos);
        if (length == 0)
            return pos;
        pos += length;
    }
    return std::string_view::npos;
}

bool IsCp932Trail(unsigned char c) {
    return (c >= 0x40 && c <= 0x7E) || (c >= 0x80 && c <= 0xFC);
}

// Every character is one that code page 932 defines.
bool IsValidCp932(std::string_view bytes) {
    for (std::size_t pos = 0; pos < bytes.size(); ++pos) {
        const auto c = static_cast<unsigned char>(bytes[pos]);
        if (!cp932::IsLeadByte(c))
            continue;
        if (pos + 1 >= bytes.size() || !IsCp932Trail(static_cast<unsigned char>(bytes[pos + 1])))
            return false;
        ++pos;
    }
    try {
        cp932::ToUtf8(bytes);  // also refuses codes in the ranges that the code page leaves empty
        return true;
    } catch (const cp932::ConversionError&) {
        return false;
    }
}

// Characters that people write: Latin, Greek and Cyrillic letters, punctuation and symbols,
// kana, kanji, full-width forms, emoji.
bool IsWrittenCharacter(char32_t c) {
    constexpr std::array<std::pair<char32_t, char32_t>, 8> kRanges = {{
        {0x00A0, 0x024F},
        {0x0370, 0x04FF},
        {0x2000, 0x2BFF},
        {0x3000, 0x30FF},
        {0x3400, 0x9FFF},
        {0xF900, 0xFAFF},
        {0xFF00, 0xFFEF},
        {0x1F000, 0x1FAFF},
    }};
    return std::any_of(kRanges.begin(), kRanges.end(),
                       [c](const auto& range) { return c >= range.first && c <= range.second; });
}

// Valid UTF-8 whose characters are all ones that people write.
bool ReadsAsWrittenUtf8(std::string_view bytes) {
    for (std::size_t pos = 0; pos < bytes.size();) {
        char32_t c = 0;
        const std::size_t length = utf8::CharacterLength(bytes, pos, &c);
        if (c >= 0x80 && !IsWrittenCharacter(c))
            return false;
        pos += length;
    }
    return true;
}

// Bytes that are valid UTF-8 and valid Shift_JIS at once are rare beyond a few characters:
// Shift_JIS kana and kanji start with bytes that UTF-8 allows only inside a character. When
// it happens, the reading that gives characters people write wins, UTF-8 on a tie.
TextKind EncodingOf(std::string_view text, TextEncoding encoding, bool bom) {
    switch (encoding) {
        case TextEncoding::Cp932:
            return TextKind::Cp932;
        case TextEncoding::Utf8:
            return bom ? TextKind::Utf8WithBom : TextKind::Utf8;
        case TextEncoding::Auto:
            break;
    }
    if (bom)
        return TextKind::Utf8WithBom;
    if (IsAscii(text) || !IsValidUtf8(text))
        return TextKind::Cp932;
    const bool plausibleShiftJis = IsValidCp932(text) && !ReadsAsWrittenUtf8(text);
    return plausibleShiftJis ? TextKind::Cp932 : TextKind::Utf8;
}

TextPosition PositionOf(std::string_view text, std::size_t offset) {
    TextPosition position;
    std::size_t lineStart = 0;
    for (std::size_t pos = 0; pos < offset; ++pos) {
        if (text[pos] == '\n') {
            ++position.line;
            lineStart = pos + 1;
        }
    }
    for (std::size_t pos = lineStart; pos < offset;) {
        const std::size_t length = utf8::CharacterLength(text, pos);
        pos += length == 0 ? 1 : length;
        ++position.column;
    }
    return position;
}

bool Cp932CanHold(std::string_view utf8) {
    try {
        cp932::FromUtf8(utf8);
        return true;
    } catch (const cp932::ConversionError&) {
        return false;
    }
}

// Offset of the first character of valid UTF-8 that code page 932 cannot hold. The text is
// tried a line at a time, then the failing line a character at a time, so that a large file
// costs about two conversions, not one per character.
std::size_t FirstUnconvertible(std::string_view utf8) {
    for (std::size_t lineStart = 0; lineStart < utf8.size();) {
        std::size_t lineEnd = utf8.find('\n', lineStart);
        lineEnd = lineEnd == std::string_view::npos ? utf8.size() : lineEnd + 1;
        const std::string_view line = utf8.substr(lineStart, lineEnd - lineStart);
        if (!Cp932CanHold(line)) {
            for (std::size_t pos = 0; pos < line.size();) {
                const std::size_t length = utf8::CharacterLength(line, pos);
                if (!Cp932CanHold(line.substr(pos, length)))
                    return lineStart + pos;
                pos += length;
            }
        }
        lineStart = lineEnd;
    }
    return std::string_view::npos;
}

Utf8Problem ProblemAt(std::string_view utf8, std::size_t offset) {
    offset = std::min(offset, utf8.size());
    char32_t codePoint = 0;
    Utf8Problem problem{PositionOf(utf8, offset), std::nullopt};
    if (offset < utf8.size() && utf8::CharacterLength(utf8, offset, &codePoint) != 0)
        problem.codePoint = codePoint;
    return problem;
}

void AppendUtf8(std::string& text, char32_t c) {
    if (c < 0x80) {
        text += static_cast<char>(c);
    } else if (c < 0x800) {
        text += static_cast<char>(0xC0 | (c >> 6));
        text += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        text += static_cast<char>(0xE0 | (c >> 12));
        text += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        text += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        text += static_cast<char>(0xF0 | (c >> 18));
        text += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        text += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        text += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// UTF-16 after its byte-order mark, as UTF-8; nothing when it is no UTF-16 (an odd number
// of bytes, a surrogate without its pair).
std::optional<std::string> Utf16ToUtf8(std::string_view bytes) {
    const bool littleEndian = bytes.starts_with("\xFF\xFE");
    bytes.remove_prefix(2);
    if (bytes.size() % 2 != 0)
        return std::nullopt;
    const auto unitAt = [&](std::size_t i) -> char32_t {
        const auto low = static_cast<unsigned char>(bytes[i + (littleEndian ? 0 : 1)]);
        const auto high = static_cast<unsigned char>(bytes[i + (littleEndian ? 1 : 0)]);
        return static_cast<char32_t>(high << 8 | low);
    };
    std::string utf8;
    utf8.reserve(bytes.size() * 3 / 2);
    for (std::size_t i = 0; i < bytes.size(); i += 2) {
        char32_t c = unitAt(i);
        if (c >= 0xDC00 && c <= 0xDFFF)
            return std::nullopt;
        if (c >= 0xD800 && c <= 0xDBFF) {
            if (i + 2 >= bytes.size())
                return std::nullopt;
            const char32_t low = unitAt(i + 2);
            if (low < 0xDC00 || low > 0xDFFF)
                return std::nullopt;
            c = 0x10000 + ((c - 0xD800) << 10) + (low - 0xDC00);
            i += 2;
        }
        AppendUtf8(utf8, c);
    }
    return utf8;
}

}  // namespace

bool IsValidUtf8(std::string_view text) {
    return FirstInvalidUtf8(text) == std::string_view::npos;
}

bool IsAscii(std::string_view text) {
    return AsciiRunEnd(text, 0) == text.size();
}

std::span<const std::string_view> TextEncodingNames() {
    static constexpr auto kNames = [] {
        std::array<std::string_view, kEncodingNames.size()> names{};
        for (std::size_t i = 0; i < names.size(); ++i)
            names[i] = kEncodingNames[i].name;
        return names;
    }();
    return kNames;
}

std::optional<TextEncoding> TextEncodingNamed(std::string_view name) {
    for (const EncodingName& entry : kEncodingNames) {
        if (entry.name == name)
            return entry.encoding;
    }
    return std::nullopt;
}

TextKind ClassifyText(std::string_view bytes, TextEncoding encoding) {
    if (encoding == TextEncoding::Auto && StartsWithUtf16Bom(bytes))
        return Utf16ToUtf8(bytes) ? TextKind::Utf16 : TextKind::Binary;
    if (IsBinary(bytes))
        return TextKind::Binary;
    return EncodingOf(bytes, encoding, StartsWithBom(bytes));
}

Utf8Conversion ConvertUtf8ToCp932(std::string_view utf8) {
    if (StartsWithBom(utf8))
        utf8.remove_prefix(kByteOrderMark.size());
    if (const std::size_t invalid = FirstInvalidUtf8(utf8); invalid != std::string_view::npos)
        return {{}, ProblemAt(utf8, invalid)};
    try {
        return {cp932::FromUtf8(utf8), std::nullopt};
    } catch (const cp932::ConversionError&) {
        return {{}, ProblemAt(utf8, FirstUnconvertible(utf8))};
    }
}

DecodedText DecodeText(std::string bytes, TextEncoding encoding) {
    DecodedText decoded;
    decoded.kind = ClassifyText(bytes, encoding);
    if (decoded.kind == TextKind::Utf16)
        bytes = *Utf16ToUtf8(bytes);
    else if (!IsUtf8Kind(decoded.kind)) {
        decoded.text = WithLineFeeds(std::move(bytes));
        return decoded;
    }
    Utf8Conversion converted = ConvertUtf8ToCp932(bytes);
    decoded.text = WithLineFeeds(std::move(converted.text));
    decoded.problem = converted.problem;
    return decoded;
}

bool IsUtf8Kind(TextKind kind) {
    return kind == TextKind::Utf8 || kind == TextKind::Utf8WithBom;
}

bool StartsWithScriptHeader(std::string_view text) {
    std::string_view first = text.substr(0, text.find('\n'));
    if (first.ends_with('\r'))
        first.remove_suffix(1);
    return first == kScriptHeader;
}

}  // namespace talvera
