#include "base/line_ends.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace talvera {
namespace {

std::vector<std::string> LinesOf(std::string_view text) {
    std::vector<std::string> lines;
    ForEachLine(text, [&](std::size_t start, std::size_t size) {
        lines.emplace_back(text.substr(start, size));
    });
    return lines;
}

// The plainest split: line by line, a CR before the LF dropped.
std::vector<std::string> LinesOneByOne(std::string_view text) {
    std::vector<std::string> lines;
    for (std::size_t start = 0; start < text.size();) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos)
            end = text.size();
        std::string_view line = text.substr(start, end - start);
        if (line.ends_with('\r'))
            line.remove_suffix(1);
        lines.emplace_back(line);
        start = end + 1;
    }
    return lines;
}

TEST(ForEachLine, EndsALineAtLfAndDropsOneCrBeforeIt) {
    EXPECT_EQ(LinesOf(""), std::vector<std::string>{});
    EXPECT_EQ(LinesOf("a\r\nb"), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(LinesOf("a\rb\r\r\nc\r"), (std::vector<std::string>{"a\rb\r", "c"}));
    EXPECT_EQ(LinesOf("\n\r\n\n"), (std::vector<std::string>{"", "", ""}));
    EXPECT_EQ(LinesOf("a\n\r"), (std::vector<std::string>{"a", ""}));
}

// Line ends at every place of the sixteen-byte blocks the search takes, and after them.
TEST(ForEachLine, AgreesWithALineByLineSplitWhereverTheLineEndsStand) {
    const char pieces[] = {'a', '\n', '\r', '\x82', '\n', 'b', 'c', '\r', '\n', 'd', 'e', 'f'};
    unsigned seed = 11;
    for (int round = 0; round < 300; ++round) {
        std::string text;
        const int length = round % 70;
        for (int i = 0; i < length; ++i) {
            seed = seed * 1103515245u + 12345u;
            text += pieces[(seed >> 16) % sizeof pieces];
        }
        ASSERT_EQ(LinesOf(text), LinesOneByOne(text)) << ::testing::PrintToString(text);
    }
}

}  // namespace
}  // namespace talvera
