#include "base/cp932.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "testsupport/test_support.h"

namespace talvera {
namespace {

using testing::Sj;

// "ソ" is 0x83 0x5C: its trail byte is a backslash. "ポ" is 0x83 0x7C: its trail byte is "|".
// "表" is 0x95 0x5C. "ー" 0x81 0x5B has the trail byte "[". "＠" 0x81 0x97.

TEST(Cp932, FindNeverStartsOnATrailByte) {
    const std::string text = Sj("ソ\\");
    EXPECT_EQ(cp932::Find(text, "\\"), 2u);
    EXPECT_EQ(cp932::Find(Sj("ポイント"), "|"), std::string::npos);
    EXPECT_EQ(cp932::Find(Sj("ー["), "["), 2u);
    EXPECT_FALSE(cp932::Contains(Sj("表"), "\\"));
    EXPECT_TRUE(cp932::Contains(Sj("表\\"), "\\"));
    EXPECT_EQ(cp932::Find("abc", ""), std::string::npos);
}

// The search walks character by character in the plainest way; Find must agree with it on
// every text, however its trail bytes and needles overlap.
std::size_t FindByWalking(std::string_view text, std::string_view needle, std::size_t from) {
    std::size_t pos = 0;
    while (pos < from && pos < text.size())
        pos += cp932::CharLength(text, pos);
    for (; pos + needle.size() <= text.size(); pos += cp932::CharLength(text, pos)) {
        if (text.substr(pos, needle.size()) == needle)
            return pos;
    }
    return std::string::npos;
}

// Every text of up to five bytes drawn from lead bytes, bytes that are trail bytes of some
// characters, and plain ASCII.
std::vector<std::string> EveryMixedText() {
    const std::string alphabet = "\x83\x5c\x81\x5b\\[a";
    std::vector<std::string> texts = {""};
    for (std::size_t begin = 0, length = 1; length <= 5; ++length) {
        const std::size_t end = texts.size();
        for (std::size_t i = begin; i < end; ++i) {
            for (const char c : alphabet)
                texts.push_back(texts[i] + c);
        }
        begin = end;
    }
    return texts;
}

TEST(Cp932, FindAgreesWithACharacterWalkOnMixedBytes) {
    const std::vector<std::string> needles = {"\\", "[", "\x5c\x83", "\x83\x5c", "a\\", "[a"};
    for (const std::string& text : EveryMixedText()) {
        for (const std::string& needle : needles) {
            for (std::size_t from = 0; from <= 3; ++from) {
                ASSERT_EQ(cp932::Find(text, needle, from), FindByWalking(text, needle, from))
                    << "text " << ::testing::PrintToString(text) << ", needle " << needle
                    << ", from " << from;
            }
        }
    }
}

// From every character boundary, the search without a walk to it finds what the walk finds.
TEST(Cp932, FindFromACharacterAgreesWithACharacterWalkOnMixedBytes) {
    const std::vector<std::string> needles = {"\\", "[", "\x5c\x83", "\x83\x5c", "a\\", "[a"};
    for (const std::string& text : EveryMixedText()) {
        for (const std::string& needle : needles) {
            for (std::size_t boundary = 0; boundary <= text.size();
                 boundary += boundary < text.size() ? cp932::CharLength(text, boundary) : 1) {
                ASSERT_EQ(cp932::FindFromCharacter(text, needle, boundary),
                          FindByWalking(text, needle, boundary))
                    << "text " << ::testing::PrintToString(text) << ", needle " << needle
                    << ", from " << boundary;
            }
        }
    }
}

// Replacement the plainest way: at every character, either the text to replace or the
// character itself.
std::string ReplaceByWalking(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    for (std::size_t pos = 0; pos < text.size();) {
        if (text.substr(pos, from.size()) == from) {
            result += to;
            pos += from.size();
        } else {
            const std::size_t length = cp932::CharLength(text, pos);
            result += text.substr(pos, length);
            pos += length;
        }
    }
    return result;
}

TEST(Cp932, ReplaceAllAgreesWithACharacterWalkOnMixedBytes) {
    const std::vector<std::string> needles = {"\\", "[", "\x5c\x83", "\x83", "aa", "[a"};
    for (const std::string& text : EveryMixedText()) {
        for (const std::string& needle : needles) {
            ASSERT_EQ(cp932::ReplaceAll(text, needle, "<>"), ReplaceByWalking(text, needle, "<>"))
                << "text " << ::testing::PrintToString(text) << ", needle " << needle;
        }
    }
}

// A long text goes through a table of every character, filled from the converter; it must
// give what the converter gives for each piece on its own: every byte alone, every lead byte
// with every byte after it, a lead byte at the very end.
TEST(Cp932, ALongTextBecomesUtf8AsEachPieceWould) {
    std::string text;
    std::string expected;
    const auto add = [&](std::string piece) {
        text += piece;
        expected += cp932::ToUtf8Lossy(piece);
    };
    for (int first = 0; first < 256; ++first) {
        add({static_cast<char>(first), ' '});
        if (cp932::IsLeadByte(static_cast<unsigned char>(first))) {
            for (int second = 0; second < 256; ++second)
                add({static_cast<char>(first), static_cast<char>(second), ' '});
        }
    }
    add("\x81");
    ASSERT_GT(text.size(), 16u * 1024);  // long enough for the table
    EXPECT_EQ(cp932::ToUtf8Lossy(text), expected);
    EXPECT_EQ(cp932::ToUtf8Lossy(std::string(20000, 'a') + Sj("日本語")),
              std::string(20000, 'a') + "日本語");
    // Storage given again holds each new text, long or short, in the view given back.
    std::string storage = "left over";
    EXPECT_EQ(cp932::ToUtf8Lossy(text, storage), expected);
    EXPECT_EQ(cp932::ToUtf8Lossy(std::string(20000, 'b'), storage), std::string(20000, 'b'));
    EXPECT_EQ(cp932::ToUtf8Lossy(Sj("短い"), storage), "短い");
    EXPECT_EQ(cp932::ToUtf8Lossy(std::string(30000, 'c') + Sj("長い"), storage),
              std::string(30000, 'c') + "長い");
}

TEST(Cp932, FindFromAPosition) {
    EXPECT_EQ(cp932::Find("a.b.c", ".", 2), 3u);
    EXPECT_EQ(cp932::Find("a.b.c", ".", 4), std::string::npos);
}

TEST(Cp932, ReplaceAllIsCharacterAwareAndNotOverlapping) {
    EXPECT_EQ(cp932::ReplaceAll(Sj("ソa\\b\\"), "\\", "_"), Sj("ソa_b_"));
    EXPECT_EQ(cp932::ReplaceAll("aaaa", "aa", "b"), "bb");
    EXPECT_EQ(cp932::ReplaceAll("x.png y.png", ".png", ".bmp"), "x.bmp y.bmp");
    EXPECT_EQ(cp932::ReplaceAll("abc", "", "x"), "abc");
    EXPECT_EQ(cp932::RemoveAll("a;b;c;", ";"), "abc");
    std::string appended = "keep:";
    cp932::AppendReplacingAll(appended, Sj("ソa\\b"), "\\", "_");
    EXPECT_EQ(appended, "keep:" + Sj("ソa_b"));
    cp932::AppendReplacingAll(appended, "z", "", "x");
    EXPECT_EQ(appended, "keep:" + Sj("ソa_b") + "z");
}

TEST(Cp932, FirstAndLastChar) {
    struct Case {
        std::string text;
        std::string first;
        std::string last;
    };
    const Case cases[] = {
        {"", "", ""},
        {"a", "a", "a"},
        {Sj("あいう"), Sj("あ"), Sj("う")},
        {Sj("abcソ"), "a", Sj("ソ")},
        {Sj("ソabc@"), Sj("ソ"), "@"},
        {std::string("\x81"), "\x81", "\x81"},
        {std::string("a\x81"), "a", "\x81"},  // a lead byte at the very end stands alone
        // Bytes that may lead pair up from the start, whatever the pairs mean.
        {std::string("\x81@"), "\x81@", "\x81@"},
        {std::string("\x81\x81@"), "\x81\x81", "@"},
        {std::string("\x81\x81\x81"), "\x81\x81", "\x81"},
        {std::string("\x81\x81\x81\x81"), "\x81\x81", "\x81\x81"},
        {std::string("a\x82\xa0\x81\x40"), "a", "\x81\x40"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(cp932::FirstChar(c.text), c.first) << testing::U(c.text);
        EXPECT_EQ(cp932::LastChar(c.text), c.last) << testing::U(c.text);
        EXPECT_EQ(cp932::LastCharStart(c.text), c.text.size() - c.last.size())
            << testing::U(c.text);
    }
}

TEST(Cp932, DecimalValueReadsLikeTheCLibrary) {
    struct Case {
        const char* text;
        int value;
    };
    const Case cases[] = {{"", 0},
                          {"abc", 0},
                          {"42", 42},
                          {"0500", 500},
                          {"  -3x", -3},
                          {"+7", 7},
                          {"\t12", 12},
                          {"12abc34", 12},
                          {"- 3", 0},
                          {"99999999999", 2147483647},
                          {"-99999999999", -2147483647 - 1}};
    for (const Case& c : cases)
        EXPECT_EQ(cp932::DecimalValue(c.text), c.value) << c.text;
}

TEST(Cp932, ConvertsBetweenUtf8AndCp932) {
    EXPECT_EQ(cp932::FromUtf8("ソ"), std::string("\x83\x5C"));
    EXPECT_EQ(cp932::FromUtf8("ﾚﾃﾞｨ"), std::string("\xDA\xC3\xDE\xA8"));
    EXPECT_EQ(cp932::ToUtf8(std::string("\x93\xFA\x96\x7B")), "日本");
    EXPECT_THROW(cp932::FromUtf8("\xF0\x9F\x98\x80"), cp932::ConversionError);  // an emoji
    EXPECT_THROW(cp932::ToUtf8(std::string("\x81")), cp932::ConversionError);
    EXPECT_EQ(cp932::ToUtf8Lossy(std::string("a\x81")), "a\xEF\xBF\xBD");
}

// Text written on other systems holds the JIS forms of a few characters; they become the
// code page 932 characters they look like, on every platform.
TEST(Cp932, TheJisFormsOfTheWaveDashAndItsKinBecomeTheirCodePage932LookAlikes) {
    const std::pair<const char*, const char*> cases[] = {
        {"〜", "\x81\x60"}, {"‖", "\x81\x61"}, {"−", "\x81\x7C"}, {"—", "\x81\x5C"},
        {"¢", "\x81\x91"},  {"£", "\x81\x92"}, {"¬", "\x81\xCA"},
    };
    for (const auto& [utf8, cp932] : cases)
        EXPECT_EQ(cp932::FromUtf8(utf8), cp932) << utf8;
}

TEST(Cp932, LiteralsConvertOnce) {
    const std::string& first = SJIS("処理開始");
    const std::string& second = SJIS("処理開始");
    EXPECT_EQ(first, Sj("処理開始"));
    EXPECT_NE(&first, &second);  // two call sites, two conversions, same bytes
    EXPECT_EQ(first, second);
}

}  // namespace
}  // namespace talvera
