#include "cli/terminal.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "base/cp932.h"

namespace talvera::cli {
namespace {

TEST(DisplayWidth, CountsWideCharactersTwice) {
    EXPECT_EQ(DisplayWidth(""), 0u);
    EXPECT_EQ(DisplayWidth("abc"), 3u);
    EXPECT_EQ(DisplayWidth("日本語"), 6u);
    EXPECT_EQ(DisplayWidth("ｶﾀｶﾅ"), 4u);
    EXPECT_EQ(DisplayWidth("…。"), 4u);
    EXPECT_EQ(DisplayWidth("🌸x"), 3u);
    EXPECT_EQ(CutToWidth("日本語", 5), "日本");
    EXPECT_EQ(CutToWidth("a日本", 2), "a");
    EXPECT_EQ(CutToWidth("abc", 9), "abc");
}

std::string Printed(std::string_view cp932Text) {
    std::FILE* stream = std::tmpfile();
    PrintLine(stream, cp932Text);
    std::string printed(static_cast<std::size_t>(std::ftell(stream)), '\0');
    std::rewind(stream);
    printed.resize(std::fread(printed.data(), 1, printed.size(), stream));
    std::fclose(stream);
    return printed;
}

// An error log of a large script is printed a block of lines at a time: the result is the
// same as for a short one, line for line, across every block boundary.
TEST(PrintLine, WritesUtf8WithLineFeedsWhateverTheLength) {
    EXPECT_EQ(Printed(SJIS("行１") + "\r\n" + SJIS("行２")), "行１\n行２\n");
    EXPECT_EQ(Printed(""), "\n");
    // Only a CR right before an LF goes.
    EXPECT_EQ(Printed("a\rb\r\r\nc\r"), "a\rb\r\nc\r\n");
    std::string cp932Log;
    std::string expected;
    for (int line = 0; line < 100000; ++line) {
        const std::string number = std::to_string(line);
        cp932Log += number + SJIS("行目：ファイルが見つかりません") + "\r\n";
        expected += number + "行目：ファイルが見つかりません\n";
    }
    cp932Log += SJIS("最後");
    expected += "最後\n";
    ASSERT_GT(cp932Log.size(), 3u * 1024 * 1024);  // several blocks
    EXPECT_EQ(Printed(cp932Log), expected);
}

}  // namespace
}  // namespace talvera::cli
