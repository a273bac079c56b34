/*
 * Converts names between UTF-8 and UTF-16 and derives the UTF-16 name of a relative path.
 * Utf8ToUtf16 is strict and gives up at the first bad sequence, which ArchiveNameOf relies on to
 * tell UTF-8 names from CP932 ones. Utf16ToUtf8 gives up on nothing and replaces what it cannot
 * encode. Between the two forms, characters travel as char32_t code points.
 */
#include "archive/archive_name.h"

#include <cstdint>

#include "base/cp932.h"

namespace talvera {

namespace {

constexpr char32_t kReplacement = 0xFFFD;

bool IsContinuation(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}

// The character that starts at pos and how many bytes it takes; nothing when the bytes there
// are no UTF-8 character.
std::optional<std::pair<char32_t, std::size_t>> DecodeUtf8(std::string_view text, std::size_t pos) {
    const auto lead = static_cast<unsigned char>(text[pos]);
    std::size_t length = 0;
    char32_t value = 0;
    // The smallest value that needs this many bytes; anything below it is an overlong form, such
    // as C0 80 for zero.
    char32_t minimum = 0;
    if (lead < 0x80)
        return std::pair<char32_t, std::size_t>{lead, 1};
    if ((lead & 0xE0) == 0xC0) {
        length = 2, value = lead & 0x1F, minimum = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3, value = lead & 0x0F, minimum = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4, value = lead & 0x07, minimum = 0x10000;
    } else {
        // A continuation byte or F8 and above cannot start a character.
        return std::nullopt;
    }
    // A character cut off by the end of the text; checked before the loop reads its bytes.
    if (pos + length > text.size())
        return std::nullopt;
    for (std::size_t i = 1; i < length; ++i) {
        const auto byte = static_cast<unsigned char>(text[pos + i]);
        if (!IsContinuation(byte))
            return std::nullopt;
        // Each byte adds six bits: E3 81 82 goes from 3 to 0xC1 to 0x3042.
        value = (value << 6) | (byte & 0x3F);
    }
    // Surrogates are halves of UTF-16 pairs and are not valid in UTF-8.
    if (value < minimum || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF))
        return std::nullopt;
    return std::pair<char32_t, std::size_t>{value, length};
}

void AppendUtf16(std::u16string& out, char32_t value) {
    if (value < 0x10000) {
        out.push_back(static_cast<char16_t>(value));
        return;
    }
    // Leaves 20 bits, ten for each half: 0x1F600 becomes 0xF600, then D83D and DE00.
    value -= 0x10000;
    out.push_back(static_cast<char16_t>(0xD800 + (value >> 10)));
    out.push_back(static_cast<char16_t>(0xDC00 + (value & 0x3FF)));
}

void AppendUtf8(std::string& out, char32_t value) {
    if (value < 0x80) {
        out.push_back(static_cast<char>(value));
    } else if (value < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (value >> 6)));
        out.push_back(static_cast<char>(0x80 | (value & 0x3F)));
    } else if (value < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (value >> 12)));
        out.push_back(static_cast<char>(0x80 | ((value >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (value & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (value >> 18)));
        out.push_back(static_cast<char>(0x80 | ((value >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((value >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (value & 0x3F)));
    }
}

}  // namespace

std::optional<std::u16string> Utf8ToUtf16(std::string_view utf8) {
    std::u16string out;
    // Enough for any input, since one to three bytes make one unit and four bytes make two.
    out.reserve(utf8.size());
    for (std::size_t pos = 0; pos < utf8.size();) {
        const auto character = DecodeUtf8(utf8, pos);
        if (!character)
            return std::nullopt;
        AppendUtf16(out, character->first);
        pos += character->second;
    }
    return out;
}

std::string Utf16ToUtf8(std::u16string_view utf16) {
    std::string out;
    out.reserve(utf16.size());
    for (std::size_t i = 0; i < utf16.size(); ++i) {
        char32_t value = utf16[i];
        // The bound is tested before the next unit is read, so a high surrogate at the end falls
        // through to the replacement.
        if (value >= 0xD800 && value <= 0xDBFF && i + 1 < utf16.size() && utf16[i + 1] >= 0xDC00 &&
            utf16[i + 1] <= 0xDFFF) {
            // D83D DE00 gives 0x10000 + 0xF400 + 0x200 = 0x1F600.
            value = 0x10000 + ((value - 0xD800) << 10) + (utf16[i + 1] - 0xDC00);
            ++i;
        } else if (value >= 0xD800 && value <= 0xDFFF) {
            // Encoding a lone surrogate as it stands would give bytes that DecodeUtf8 refuses.
            value = kReplacement;
        }
        AppendUtf8(out, value);
    }
    return out;
}

std::optional<std::u16string> ArchiveNameOf(const fs::path& relative) {
#ifdef _WIN32
    // wchar_t holds UTF-16 units on Windows, so they are copied one by one.
    const std::wstring wide = relative.generic_wstring();
    return std::u16string(wide.begin(), wide.end());
#else
    // Here a path is plain bytes that do not tell their encoding, so UTF-8 is tried first.
    const std::string bytes = relative.generic_string();
    if (std::optional<std::u16string> name = Utf8ToUtf16(bytes))
        return name;
    // Reached when the bytes are not UTF-8. Bytes that CP932 cannot convert either give no name
    // instead of an exception.
    try {
        return Utf8ToUtf16(cp932::ToUtf8(bytes));
    } catch (const cp932::ConversionError&) {
        return std::nullopt;
    }
#endif
}

}  // namespace talvera
