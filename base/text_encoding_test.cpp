#include "base/text_encoding.h"

#include <gtest/gtest.h>

#include "base/text_file.h"
#include "testsupport/test_support.h"

namespace talvera {
namespace {

using testing::Sj;
using testing::U;

// Kept apart from the texts it precedes: inside one literal the escape \xBF would take in hex
// digits that follow, so "\xBFab" would not be BF, a, b.
const std::string kBom = "\xEF\xBB\xBF";

// A text of size bytes of which count, evenly spread, are stray control bytes.
std::string SpreadStrays(std::size_t size, std::size_t count) {
    std::string text(size, 'a');
    for (std::size_t i = 0; i < count; ++i)
        text[i * (size / count)] = '\x02';
    return text;
}

TEST(ClassifyText, TellsTheKindOfTheBytes) {
    struct Case {
        const char* name;
        std::string bytes;
        TextEncoding encoding;
        TextKind kind;
    };
    const std::string sjisStory = Sj("MORVA!NOVEL_SCR\r\nこんにちは、世界。@\r\n");
    const std::string utf8Story = "MORVA!NOVEL_SCR\r\nこんにちは、世界。@\r\n";
    const Case cases[] = {
        {"empty", "", TextEncoding::Auto, TextKind::Cp932},
        {"plain ASCII", "MORVA!NOVEL_SCR\r\n.GraphLoad a.png\r\n", TextEncoding::Auto,
         TextKind::Cp932},
        {"Shift_JIS", sjisStory, TextEncoding::Auto, TextKind::Cp932},
        {"Shift_JIS with half-width katakana", Sj("ｶﾀｶﾅ ﾃｽﾄ\r\n"), TextEncoding::Auto,
         TextKind::Cp932},
        {"UTF-8", utf8Story, TextEncoding::Auto, TextKind::Utf8},
        {"UTF-8 with a byte-order mark", kBom + utf8Story, TextEncoding::Auto,
         TextKind::Utf8WithBom},
        {"a byte-order mark before ASCII", kBom + "MORVA!NOVEL_SCR\r\n", TextEncoding::Auto,
         TextKind::Utf8WithBom},
        {"UTF-8 Latin letters", "caf\xC3\xA9\n", TextEncoding::Auto, TextKind::Utf8},
        {"short UTF-8 that is also valid Shift_JIS", "\xE3\x81\x81\xE3\x81\x81", TextEncoding::Auto,
         TextKind::Utf8},
        // D7 A9 is Hebrew in UTF-8 but half-width katakana in Shift_JIS.
        {"valid as both, written only as Shift_JIS", "\xD7\xA9\r\n", TextEncoding::Auto,
         TextKind::Cp932},
        {"invalid UTF-8 with a byte-order mark is still UTF-8", kBom + Sj("あ"), TextEncoding::Auto,
         TextKind::Utf8WithBom},
        {"told code page 932", utf8Story, TextEncoding::Cp932, TextKind::Cp932},
        {"told UTF-8", sjisStory, TextEncoding::Utf8, TextKind::Utf8},
        {"told UTF-8, with a byte-order mark", kBom + "x", TextEncoding::Utf8,
         TextKind::Utf8WithBom},
        {"a NUL byte", std::string("MORVA!NOVEL_SCR\r\n\0x", 19), TextEncoding::Auto,
         TextKind::Binary},
        {"a NUL byte when told", std::string("ab\0", 3), TextEncoding::Cp932, TextKind::Binary},
        // UTF-16 with its byte-order mark, as Notepad saves "Unicode"; told to be something
        // else, or cut in the middle of a character, it is no text.
        {"UTF-16", std::string("\xFF\xFEM\0O\0", 6), TextEncoding::Auto, TextKind::Utf16},
        {"UTF-16 big-endian", std::string("\xFE\xFF\0M\0O", 6), TextEncoding::Auto,
         TextKind::Utf16},
        {"UTF-16 told to be code page 932", std::string("\xFF\xFEM\0O\0", 6), TextEncoding::Cp932,
         TextKind::Binary},
        {"UTF-16 cut short", std::string("\xFF\xFEM\0O", 5), TextEncoding::Auto, TextKind::Binary},
        {"UTF-16 with a lone surrogate", std::string("\xFF\xFE\x00\xD8M\0", 6), TextEncoding::Auto,
         TextKind::Binary},
        {"many control bytes", std::string(40, 'a') + "\x01\x02\x03\x04\x05", TextEncoding::Auto,
         TextKind::Binary},
        {"one stray control byte in a longer text", std::string(100, 'a') + "\x01",
         TextEncoding::Auto, TextKind::Cp932},
        {"tabs, form feeds, escape and an end-of-file mark", "a\tb\fc\x1b[0m\r\n\x1a",
         TextEncoding::Auto, TextKind::Cp932},
        // The count runs over blocks: a long run of control bytes, and one in 32 spread over
        // many blocks, are counted whole.
        {"nothing but control bytes, longer than a block", std::string(600, '\x01'),
         TextEncoding::Auto, TextKind::Binary},
        {"one control byte in 32, spread", SpreadStrays(992, 31), TextEncoding::Auto,
         TextKind::Cp932},
        {"more than one in 32, spread", SpreadStrays(992, 32), TextEncoding::Auto,
         TextKind::Binary},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ClassifyText(c.bytes, c.encoding), c.kind) << c.name;
}

TEST(ClassifyText, APngIsBinary) {
    const std::string png =
        testing::ReadFile(testing::TestDataFolder() / "assets" / "screen_640x480.png");
    // Empty bytes are classed as Cp932, as the first row above shows, so missing test data is told
    // apart here from a wrong guess.
    ASSERT_FALSE(png.empty());
    // NUL bytes come early in a PNG: its 8-byte signature is followed by the header chunk's
    // length, 00 00 00 0D.
    EXPECT_EQ(ClassifyText(png), TextKind::Binary);
}

TEST(ConvertUtf8ToCp932, ConvertsAndDropsTheByteOrderMark) {
    const Utf8Conversion plain = ConvertUtf8ToCp932("MORVA!NOVEL_SCR\r\n今日は〜晴れ。\r\n");
    ASSERT_FALSE(plain.problem);
    EXPECT_EQ(plain.text, Sj("MORVA!NOVEL_SCR\r\n今日は〜晴れ。\r\n"));

    const Utf8Conversion marked = ConvertUtf8ToCp932(kBom + "本文@");
    ASSERT_FALSE(marked.problem);
    EXPECT_EQ(U(marked.text), "本文@");
    EXPECT_EQ(ConvertUtf8ToCp932(kBom).text, "");
}

TEST(ConvertUtf8ToCp932, NamesTheFirstCharacterThatCannotBeHeld) {
    struct Case {
        const char* name;
        std::string utf8;
        TextPosition position;
        std::optional<char32_t> codePoint;
    };
    const Case cases[] = {
        {"first character", "😀", {1, 1}, U'😀'},
        {"after kanji on a later line", "一行目\r\n二行目の😀と🍣\r\n", {2, 5}, U'😀'},
        {"the byte-order mark is no column", kBom + "ab\xC3\xA9", {1, 3}, U'é'},
        {"last line without a line end", "a\nb\nc한", {3, 2}, U'한'},
        {"bytes that are not UTF-8", "ok\nあ\xE3\x81", {2, 2}, std::nullopt},
        {"a lone continuation byte", "x\x80y", {1, 2}, std::nullopt},
        {"an overlong form", "\xC0\xAF", {1, 1}, std::nullopt},
        {"a surrogate", "ab\xED\xA0\x80", {1, 3}, std::nullopt},
    };
    for (const Case& c : cases) {
        const Utf8Conversion result = ConvertUtf8ToCp932(c.utf8);
        // This has to be an ASSERT, because the lines below dereference the optional, which must
        // not be empty then.
        ASSERT_TRUE(result.problem) << c.name;
        EXPECT_EQ(result.text, "") << c.name;
        EXPECT_EQ(result.problem->position, c.position)
            << c.name << ": " << result.problem->position.line << ":"
            << result.problem->position.column;
        EXPECT_EQ(result.problem->codePoint, c.codePoint) << c.name;
    }
}

// A problem at the end of a large text is found without converting character by character.
TEST(ConvertUtf8ToCp932, FindsAProblemAtTheEndOfALargeText) {
    std::string text;
    for (int i = 0; i < 50000; ++i)
        text += "これは" + std::to_string(i) + "行目です。\n";
    text += "最後に🎉";
    const Utf8Conversion result = ConvertUtf8ToCp932(text);
    ASSERT_TRUE(result.problem);
    EXPECT_EQ(result.problem->position, (TextPosition{50001, 4}));
}

TEST(DecodeText, ConvertsUtf8AndKeepsEverythingElse) {
    const DecodedText utf8 = DecodeText(kBom + "あ\r\n");
    EXPECT_EQ(utf8.kind, TextKind::Utf8WithBom);
    EXPECT_EQ(utf8.text, Sj("あ\r\n"));
    EXPECT_FALSE(utf8.problem);

    const DecodedText sjis = DecodeText(Sj("あ\r\n"));
    EXPECT_EQ(sjis.kind, TextKind::Cp932);
    EXPECT_EQ(sjis.text, Sj("あ\r\n"));

    const std::string binary("a\0b", 3);
    EXPECT_EQ(DecodeText(binary).kind, TextKind::Binary);
    EXPECT_EQ(DecodeText(binary).text, binary);

    // The kind still says what the bytes were when they cannot be converted; only the problem
    // tells this empty text from that of an empty file.
    const DecodedText unholdable = DecodeText("x😀");
    EXPECT_EQ(unholdable.kind, TextKind::Utf8);
    EXPECT_EQ(unholdable.text, "");
    ASSERT_TRUE(unholdable.problem);
    EXPECT_EQ(unholdable.problem->position, (TextPosition{1, 2}));
}

// A conversion holds its script as the lines of the decoded text: a UTF-8 script's lines are
// those of its code-page-932 form.
TEST(DecodeText, GivesTheLinesAConversionHolds) {
    // The views point into decoded, which dies with this call, so the lines are copied into
    // strings before they are returned. The check is an EXPECT because an ASSERT returns without a
    // value, which does not compile in a function that returns one.
    const auto linesOf = [](std::string bytes, TextEncoding encoding) {
        DecodedText decoded = DecodeText(std::move(bytes), encoding);
        EXPECT_FALSE(decoded.problem);
        const std::vector<std::string_view> lines = LineViews(decoded.text);
        return std::vector<std::string>(lines.begin(), lines.end());
    };
    EXPECT_EQ(linesOf(kBom + "MORVA!NOVEL_SCR\r\n本文@\r\n〜終〜", TextEncoding::Auto),
              (std::vector<std::string>{"MORVA!NOVEL_SCR", Sj("本文@"), Sj("〜終〜")}));

    // A line keeps a carriage return that was not the one before its line feed.
    EXPECT_EQ(linesOf("\xE6\x9C\xAC\r\r\n\r\na\rb\r", TextEncoding::Utf8),
              (std::vector<std::string>{Sj("本") + "\r", "", "a\rb"}));

    const std::string sjis = "MORVA!NOVEL_SCR\r\n" + Sj("本文@");
    EXPECT_EQ(linesOf(sjis, TextEncoding::Auto),
              (std::vector<std::string>{"MORVA!NOVEL_SCR", Sj("本文@")}));
    // Empty text has no lines at all, not one empty line: the loop in LineViews never runs.
    EXPECT_TRUE(linesOf("", TextEncoding::Utf8).empty());
}

TEST(TextEncodingNamed, KnowsTheThreeNames) {
    EXPECT_EQ(TextEncodingNamed("auto"), TextEncoding::Auto);
    EXPECT_EQ(TextEncodingNamed("cp932"), TextEncoding::Cp932);
    EXPECT_EQ(TextEncodingNamed("utf-8"), TextEncoding::Utf8);
    EXPECT_EQ(TextEncodingNamed("UTF-8"), std::nullopt);
    EXPECT_EQ(TextEncodingNamed("latin1"), std::nullopt);
    EXPECT_EQ(TextEncodingNames().size(), 3u);
}

TEST(StartsWithScriptHeader, LooksAtTheFirstLineOnly) {
    EXPECT_TRUE(StartsWithScriptHeader("MORVA!NOVEL_SCR"));
    EXPECT_TRUE(StartsWithScriptHeader("MORVA!NOVEL_SCR\r\nstory"));
    EXPECT_TRUE(StartsWithScriptHeader("MORVA!NOVEL_SCR\n"));
    EXPECT_FALSE(StartsWithScriptHeader(""));
    EXPECT_FALSE(StartsWithScriptHeader("\r\nMORVA!NOVEL_SCR"));
    EXPECT_FALSE(StartsWithScriptHeader(" MORVA!NOVEL_SCR"));
    // The whole line has to match; beginning with the header is not enough.
    EXPECT_FALSE(StartsWithScriptHeader("MORVA!NOVEL_SCR2\r\n"));
    // The check expects decoded text: a byte-order mark still in front makes the first line a
    // different one, so decoding has to come first.
    EXPECT_FALSE(StartsWithScriptHeader(kBom + "MORVA!NOVEL_SCR"));
}

TEST(IsValidUtf8, HoldsForValidUtf8FromTheFirstByteToTheLast) {
    EXPECT_TRUE(IsValidUtf8(""));
    EXPECT_TRUE(IsValidUtf8("plain ASCII"));
    EXPECT_TRUE(IsValidUtf8("\xE3\x81\x82 \xF0\x9F\x98\x80"));  // あ and an emoji
    EXPECT_FALSE(IsValidUtf8(Sj("あ")));                        // Shift_JIS
    EXPECT_FALSE(IsValidUtf8("ok \xE3\x81"));                   // cut at the end
    EXPECT_FALSE(IsValidUtf8("\xC0\x80"));                      // an overlong NUL
    // Long runs of ASCII, tested eight bytes at a time, with the byte that ends them at
    // every place of a word.
    for (std::size_t at = 0; at < 24; ++at) {
        std::string text(23, 'a');
        EXPECT_TRUE(IsValidUtf8(text)) << at;
        EXPECT_TRUE(IsAscii(text)) << at;
        text.insert(at, "\xE3\x81\x82");
        EXPECT_TRUE(IsValidUtf8(text)) << at;
        EXPECT_FALSE(IsAscii(text)) << at;
        text.erase(at + 1, 1);
        EXPECT_FALSE(IsValidUtf8(text)) << at;
        EXPECT_TRUE(IsAscii(text.substr(0, at))) << at;
    }
}

}  // namespace
}  // namespace talvera
