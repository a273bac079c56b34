/*
 * Checks the UTF-8 reader on single characters, on a walk over broken text and on the lossy
 * conversion. Input is mostly spelled as byte escapes, so that the exact bytes, valid or not, are
 * visible.
 */
#include "base/utf8.h"

#include <gtest/gtest.h>

#include <string>

namespace talvera {
namespace {

struct Utf8Case {
    std::string bytes;
    std::size_t length;  // 0: no valid character
    char32_t codePoint;
};

TEST(Utf8, ReadsOneCharacterOrRefusesBrokenBytes) {
    const Utf8Case cases[] = {
        {"A", 1, U'A'},
        {"\xC3\xA9", 2, U'é'},
        {"\xE3\x81\x82", 3, U'あ'},
        {"\xEF\xBD\xB1", 3, U'ｱ'},
        {"\xF0\x9F\x98\x80", 4, U'\U0001F600'},
        {"\x80", 0, 0},              // a continuation byte alone
        {"\xC0\xAF", 0, 0},          // overlong "/"
        {"\xE0\x80\xAF", 0, 0},      // overlong in three bytes
        {"\xED\xA0\x80", 0, 0},      // a surrogate
        {"\xF4\x90\x80\x80", 0, 0},  // beyond U+10FFFF
        {"\xE3\x81", 0, 0},          // cut off by the end
        {"\xE3\x41\x82", 0, 0},      // a continuation byte missing
        {"\x82\xA0", 0, 0},          // Shift_JIS "あ"
    };
    for (const Utf8Case& c : cases) {
        // Starts at a value that no row expects, so a code point that was never stored shows up as
        // a mismatch.
        char32_t codePoint = 0xFFFF;
        EXPECT_EQ(utf8::CharacterLength(c.bytes, 0, &codePoint), c.length) << c.bytes;
        if (c.length != 0) {
            EXPECT_EQ(codePoint, c.codePoint) << c.bytes;
        }
    }
    // A position at the end is allowed and gives 0, not a read past the text.
    EXPECT_EQ(utf8::CharacterLength("ab", 2), 0u);
}

TEST(Utf8, StepsOverABrokenByteAsOneCharacter) {
    const std::string text = "a\x82\xA0\xE3\x81\x82";
    std::size_t pos = 0;
    std::u32string read;
    while (pos < text.size()) {
        char32_t c = 0;
        // Moves pos through 0, 1, 2, 3 and 6: the two broken bytes take one step each, and あ takes
        // three.
        pos += utf8::StepLength(text, pos, &c);
        read += c;
    }
    EXPECT_EQ(read, std::u32string({U'a', 0x82, 0xA0, U'あ'}));
}

TEST(Utf8, ToCodePage932MarksWhatItCannotHold) {
    EXPECT_EQ(utf8::ToCp932Lossy("a\xE3\x81\x82"), "a\x82\xA0");             // あ
    EXPECT_EQ(utf8::ToCp932Lossy("\xED\x95\x9C\xE3\x81\x82"), "?\x82\xA0");  // 한あ
    EXPECT_EQ(utf8::ToCp932Lossy("x\xFFy"), "x?y");
}

}  // namespace
}  // namespace talvera
