#include "base/script_line.h"

#include <gtest/gtest.h>

#include "testsupport/test_support.h"

namespace talvera {
namespace {

using testing::Sj;

struct TokenCase {
    std::string line;
    int index;
    std::string expected;
};

TEST(GetToken, SplitsArgumentsAsTheScriptMeansThem) {
    const TokenCase cases[] = {
        {".GraphLoad room.png", 0, ".GraphLoad"},
        {".GraphLoad room.png", 1, "room.png"},
        {"  .GraphLoad  room.png", 0, ".GraphLoad"},  // leading spaces and runs of spaces
        {"  .GraphLoad  room.png", 1, "room.png"},
        {".GraphLoad \"my bg.png\" BLEND", 1, "\"my bg.png\""},  // quotes stay, spaces inside
        {".GraphLoad \"my bg.png\" BLEND", 2, "BLEND"},
        {"..Link \"open quote to the end", 1, "\"open quote to the end"},
        {"a b c d e f g h i j k l", 9, "j"},  // the tenth word
        {"a b c d e f g h i j k l", 10, ""},  // the eleventh cannot be reached
        {".Wait", 1, ""},
        {"", 0, ""},
        {"   ", 0, ""},
        {"\"a\"b c", 0, "\"a\""},  // after a closing quote the next byte starts a new argument
        {"\"a\"b c", 1, "b"},
        {"\"a\"b c", 2, "c"},
        {"x\"y z", 0, "x\"y"},  // a quote inside a plain argument is just a byte
        {"a\tb c", 0, "a\tb"},  // a tab is no separator
        {Sj("ソ　テスト 表"), 0, Sj("ソ　テスト")},  // nor is a full-width space
        {Sj("ソ　テスト 表"), 1, Sj("表")},
        {"\"\" \"\"", 1, "\"\""},
        {"a b", -1, ""},
    };
    for (const TokenCase& c : cases) {
        EXPECT_EQ(GetToken(c.line, c.index), c.expected)
            << testing::U(c.line) << " [" << c.index << "]";
        // The arguments found in one walk are the same, and so are their texts.
        const LineArguments arguments(c.line);
        EXPECT_EQ(arguments.View(c.index), c.expected)
            << testing::U(c.line) << " [" << c.index << "]";
        EXPECT_EQ(arguments.Text(c.index), StripQuotes(c.expected))
            << testing::U(c.line) << " [" << c.index << "]";
    }
}

TEST(StripQuotes, RemovesEveryDoubleQuote) {
    EXPECT_EQ(StripQuotes("\"my bg.png\""), "my bg.png");
    EXPECT_EQ(StripQuotes("a\"b\"\"c"), "abc");
    EXPECT_EQ(StripQuotes(""), "");
}

TEST(Argument, IsTheTokenWithoutItsQuotes) {
    struct Case {
        std::string line;
        int index;
        std::string expected;
    };
    const Case cases[] = {
        {".CharSet \"Mi ki\" \"a b.png\" TOP", 1, "Mi ki"},
        {".CharSet \"Mi ki\" \"a b.png\" TOP", 2, "a b.png"},
        {".CharSet \"Mi ki\" \"a b.png\" TOP", 3, "TOP"},
        {".GraphLoad bg.png", 2, ""},
        {".Wait \"\"", 1, ""},
        {Sj("..Item \"表\""), 1, Sj("表")},
        {"..Link \"a b\" x\"y \"\" \"c\"d\" e", 1, "a b"},  // several held quotes
        {"..Link \"a b\" x\"y \"\" \"c\"d\" e", 2, "xy"},
        {"..Link \"a b\" x\"y \"\" \"c\"d\" e", 3, ""},
        {"..Link \"a b\" x\"y \"\" \"c\"d\" e", 4, "c"},
        {"..Link \"a b\" x\"y \"\" \"c\"d\" e", 5, "d"},
        {"..Link \"a b\" x\"y \"\" \"c\"d\" e", 6, "e"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Argument(c.line, c.index), c.expected) << testing::U(c.line) << " " << c.index;
        EXPECT_EQ(LineArguments(c.line).Argument(c.index), c.expected)
            << testing::U(c.line) << " " << c.index;
    }
}

// Each argument's text is Argument() of the line, quoted or not; a plain argument is read
// where the line holds it.
TEST(LineArguments, GiveEachArgumentWithoutItsQuotes) {
    const std::string line = ".CharSet \"a b\" x\"y\"z plain \"\" \"open";
    const LineArguments arguments(line);
    for (int k = 0; k < LineArguments::kMaxArguments; ++k)
        EXPECT_EQ(arguments.Text(k), Argument(line, k)) << k;
    EXPECT_EQ(arguments.Text(1), "a b");
    EXPECT_EQ(arguments.Text(5), "open");
    const std::string plainLine = "plain \"quoted text that is long\"";
    const LineArguments plain(plainLine);
    EXPECT_EQ(plain.Text(0), "plain");
    EXPECT_EQ(plain.Text(1), "quoted text that is long");
    const std::string words = "only plain words";
    EXPECT_EQ(LineArguments(words).Text(1).data(), words.data() + 5);  // no copy of its own
}

TEST(CommandWord, IsArgumentZeroCutToFifteenBytes) {
    const std::pair<std::string, std::string> cases[] = {
        {"  .GraphLoad a.png", ".GraphLoad"},
        {"..=============", "..============="},
        {"..==================== x", "..============="},  // more "=" still ends a section
        {".graphload a.png", ".graphload"},               // case is kept: no match later
        {Sj("あいうえおかきくけこ"), Sj("あいうえおかき") + std::string(1, Sj("く")[0])},
        {"", ""},
        {"    ", ""},
        {"\"a b\" c", "\"a b\""},                         // a quoted word keeps its spaces
        {"\"abcdefghijklmnopq\" x", "\"abcdefghijklmn"},  // and is cut as any other
        {"\"ab", "\"ab"},                                 // a quote left open runs to the end
        {"abcdefghijklmno p", "abcdefghijklmno"},         // fifteen bytes, then the space
        {"abcdefghijklmnop q", "abcdefghijklmno"},
    };
    for (const auto& [line, word] : cases) {
        EXPECT_EQ(CommandWord(line), word) << testing::U(line);
    }
}

}  // namespace
}  // namespace talvera
