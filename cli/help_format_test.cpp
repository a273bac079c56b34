/*
 * Pins down where WrapText breaks a line by comparing its whole output, newlines included, for
 * short English and Japanese texts. Widths are terminal columns, of which a Japanese character
 * takes two. One sweep over several widths checks the limit itself, measuring the lines with
 * DisplayWidth.
 */
#include "cli/help_format.h"

#include <gtest/gtest.h>

#include "cli/terminal.h"

namespace talvera::cli {
namespace {

// The indented case fills its 9 columns exactly, so a line as wide as the limit is allowed. The
// 21-letter word exceeds its limit of 8 because it is kept whole.
TEST(WrapText, BreaksBetweenWordsAndKeepsAParagraphsIndent) {
    EXPECT_EQ(WrapText("one two three", 9), "one two\nthree\n");
    EXPECT_EQ(WrapText("  one two three", 9), "  one two\n  three\n");
    EXPECT_EQ(WrapText("first\n\nsecond", 80), "first\n\nsecond\n");
    EXPECT_EQ(WrapText("averyveryverylongword x", 8), "averyveryverylongword\nx\n");
    EXPECT_EQ(WrapText("日本語 日本語", 10), "日本語\n日本語\n");
}

// Japanese text has no spaces: a long run of it breaks between characters, never before a
// closing punctuation mark or a small kana, and a short word still moves whole.
TEST(WrapText, BreaksJapaneseBetweenCharactersButNotBeforePunctuation) {
    struct Case {
        const char* text;
        std::size_t columns;
        const char* wrapped;
    };
    // In the last row one more character would fit on the first line (6 + 1 + 2 = 9 of 10
    // columns), yet the short word moves down whole.
    const Case cases[] = {
        {"春の朝、桜が咲いた。夏の夜、星が見えた。", 16,
         "春の朝、桜が咲い\nた。夏の夜、星が\n見えた。\n"},
        {"SCRIPT を FOLDER の中のプロジェクトフォルダに変換します。", 20,
         "SCRIPT を FOLDER の\n中のプロジェクトフォ\nルダに変換します。\n"},
        {"  台本（.txt、Shift_JIS または UTF-8）を読みます", 20,
         "  台本（.txt、\n  Shift_JIS または\n  UTF-8）を読みます\n"},
        {"日本語 日本語", 10, "日本語\n日本語\n"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(WrapText(c.text, c.columns), c.wrapped) << c.text;
}

TEST(WrapText, NoLineIsWiderThanAsked) {
    const std::string text =
        "Convert SCRIPT into a project folder inside FOLDER, named after the script up to its "
        "first dot and ending in _kr. 春の朝、桜が咲いた。 The script is scanned first.";
    for (std::size_t columns : {20u, 40u, 80u}) {
        const std::string wrapped = WrapText(text, columns);
        std::size_t start = 0;
        // Lines are measured without their newline, and the walk relies on the last line having
        // one.
        for (std::size_t end; (end = wrapped.find('\n', start)) != std::string::npos;
             start = end + 1) {
            EXPECT_LE(DisplayWidth(wrapped.substr(start, end - start)), columns);
        }
    }
}

}  // namespace
}  // namespace talvera::cli
