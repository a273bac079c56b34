#include "base/lines_holding.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/text_file.h"
#include "testsupport/test_support.h"

namespace talvera {
namespace {

std::vector<std::string> LinesHolding(std::string_view text,
                                      std::initializer_list<std::string_view> needles) {
    std::vector<std::string> lines;
    ForEachLineHolding(text, std::vector<std::string_view>(needles),
                       [&](std::string_view line) { lines.emplace_back(line); });
    return lines;
}

TEST(LinesHolding, AreTheLinesThatHoldANeedleInTheirOrder) {
    struct Case {
        std::string text;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {"a\n.CharSet x\nb\n..Link a b c\n", {".CharSet x", "..Link a b c"}},
        {".CharSet x .CharSet y\r\n..Link\r\n", {".CharSet x .CharSet y", "..Link"}},  // once
        {"..Link .CharSet\n", {"..Link .CharSet"}},  // both needles, one line, once
        {".CharSet x\r", {".CharSet x"}},            // the last line without LF loses its CR
        {"no\nmatch\n", {}},
        {"", {}},
        {"\n\n.CharSet\n\n", {".CharSet"}},
        {".CharSe\nt .CharSet", {"t .CharSet"}},  // a match never runs over a line end
    };
    for (const Case& c : cases) {
        EXPECT_EQ(LinesHolding(c.text, {".CharSet", "..Link"}), c.expected) << testing::U(c.text);
    }
}

TEST(LinesHolding, AgreeWithALookAtEveryLine) {
    // Needles that overlap, repeat and stand at both ends of lines, in every order.
    std::string text;
    const char* pieces[] = {"ab", "abc", "\n", "\r\n", "ba", "c", "\n\n", "cab", "aab"};
    unsigned seed = 7;
    for (int i = 0; i < 4000; ++i) {
        seed = seed * 1103515245u + 12345u;
        text += pieces[(seed >> 16) % std::size(pieces)];
    }
    for (const auto& needles : std::vector<std::vector<std::string_view>>{
             {"ab"}, {"abc", "ba"}, {"c", "cab"}, {"aab", "b"}}) {
        std::vector<std::string> found;
        ForEachLineHolding(text, needles, [&](std::string_view line) { found.emplace_back(line); });
        std::vector<std::string> expected;
        for (const std::string_view line : LineViews(text)) {
            if (std::any_of(needles.begin(), needles.end(), [&](std::string_view needle) {
                    return line.find(needle) != std::string_view::npos;
                }))
                expected.emplace_back(line);
        }
        EXPECT_EQ(found, expected);
    }
}

}  // namespace
}  // namespace talvera
