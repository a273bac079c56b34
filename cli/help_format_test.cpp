#include "cli/help_format.h"

#include <gtest/gtest.h>

#include "cli/terminal.h"

namespace talvera::cli {
namespace {

TEST(WrapText, BreaksBetweenWordsAndKeepsAParagraphsIndent) {
    EXPECT_EQ(WrapText("one two three", 9), "one two\nthree\n");
    EXPECT_EQ(WrapText("  one two three", 9), "  one two\n  three\n");
    EXPECT_EQ(WrapText("first\n\nsecond", 80), "first\n\nsecond\n");
    EXPECT_EQ(WrapText("averyveryverylongword x", 8), "averyveryverylongword\nx\n");
    EXPECT_EQ(WrapText("日本語 日本語", 10), "日本語\n日本語\n");
}

TEST(WrapText, NoLineIsWiderThanAsked) {
    const std::string text =
        "Convert SCRIPT into a project folder inside FOLDER, named after the script up to its "
        "first dot and ending in _kr. 春の朝、桜が咲いた。 The script is scanned first.";
    for (std::size_t columns : {20u, 40u, 80u}) {
        const std::string wrapped = WrapText(text, columns);
        std::size_t start = 0;
        for (std::size_t end; (end = wrapped.find('\n', start)) != std::string::npos;
             start = end + 1) {
            EXPECT_LE(DisplayWidth(wrapped.substr(start, end - start)), columns);
        }
    }
}

}  // namespace
}  // namespace talvera::cli
