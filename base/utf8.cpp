/*
 * Reads UTF-8 one character at a time and builds a forgiving conversion to code page 932 on that.
 * CharacterLength decides what is valid, StepLength turns its refusal into a step of one byte so
 * that a walk always advances, and ToCp932Lossy walks that way only when converting the whole text
 * has thrown.
 */
#include "base/utf8.h"

#include "base/cp932.h"

namespace talvera::utf8 {

std::size_t CharacterLength(std::string_view text, std::size_t pos, char32_t* codePoint) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[pos + i]); };
    if (pos >= text.size())
        return 0;
    const unsigned char first = byte(0);
    std::size_t length = 0;
    char32_t value = 0;
    if (first < 0x80) {
        length = 1;
        value = first;
    } else if (first >= 0xC2 && first <= 0xDF) {
        length = 2;
        value = first & 0x1F;
    } else if (first >= 0xE0 && first <= 0xEF) {
        length = 3;
        value = first & 0x0F;
    } else if (first >= 0xF0 && first <= 0xF4) {
        length = 4;
        value = first & 0x07;
    } else {
        return 0;
    }
    if (pos + length > text.size())
        return 0;
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(i) & 0xC0) != 0x80)
            return 0;
        // Each continuation byte adds six bits: E3 81 82 goes 0x3, 0xC1, 0x3042 (あ).
        value = (value << 6) | (byte(i) & 0x3F);
    }
    // Two-byte forms need no test here, since the lead bytes C0 and C1, which could only be
    // overlong, were refused above.
    const bool overlong = (length == 3 && value < 0x800) || (length == 4 && value < 0x10000);
    const bool surrogate = value >= 0xD800 && value <= 0xDFFF;
    if (overlong || surrogate || value > 0x10FFFF)
        return 0;
    if (codePoint != nullptr)
        *codePoint = value;
    return length;
}

std::size_t StepLength(std::string_view text, std::size_t pos, char32_t* codePoint) {
    const std::size_t length = CharacterLength(text, pos, codePoint);
    if (length != 0)
        return length;
    // Reads the byte at pos, so pos must lie inside the text, although CharacterLength accepts the
    // end.
    if (codePoint != nullptr)
        *codePoint = static_cast<unsigned char>(text[pos]);
    return 1;
}

std::string ToCp932Lossy(std::string_view text) {
    try {
        return cp932::FromUtf8(text);
    } catch (const cp932::ConversionError&) {
    }
    std::string converted;
    for (std::size_t pos = 0; pos < text.size();) {
        const std::size_t length = StepLength(text, pos);
        try {
            converted += cp932::FromUtf8(text.substr(pos, length));
        } catch (const cp932::ConversionError&) {
            converted += '?';
        }
        pos += length;
    }
    return converted;
}

}  // namespace talvera::utf8
