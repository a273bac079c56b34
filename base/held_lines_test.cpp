#include "base/held_lines.h"

#include <gtest/gtest.h>

#include <memory>
#include <utility>

#include "testsupport/test_support.h"

namespace talvera {
namespace {

using testing::LinesOf;

TEST(HeldLines, OfTextEndsALineAtLfAndDropsOneCrBeforeIt) {
    const struct {
        const char* name;
        std::string text;
        std::vector<std::string> lines;
    } cases[] = {
        {"nothing", "", {}},
        {"LF", "a\nb\n", {"a", "b"}},
        {"CR LF", "a\r\nb\r\n", {"a", "b"}},
        {"no line end after the last line", "a\r\nb", {"a", "b"}},
        {"empty lines", "\n\r\n\n", {"", "", ""}},
        {"a CR on its own is kept", "a\rb\r\r\nc\r", {"a\rb\r", "c"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(LinesOf(HeldLines::OfText(c.text)), c.lines) << c.name;
}

TEST(HeldLines, ALineReplacedOrAddedLeavesTheOthersAsTheyAre) {
    HeldLines lines = HeldLines::OfText("one\ntwo\nthree");
    lines.Replace(1, "TWO");
    lines.Append("four");
    lines.Replace(3, "FOUR");
    EXPECT_EQ(LinesOf(lines), (std::vector<std::string>{"one", "TWO", "three", "FOUR"}));
}

TEST(HeldLines, LinesStayReadableWhenTheyAreMoved) {
    // Short texts live inside a string object, which a move would copy: the lines must not
    // point into the object they were moved out of.
    HeldLines fromText = HeldLines::OfText("ab\ncd");
    HeldLines fromList = {"x", "y"};
    fromList.Replace(0, "z");
    HeldLines moved = std::move(fromText);
    HeldLines assigned;
    assigned = std::move(fromList);
    EXPECT_EQ(LinesOf(moved), (std::vector<std::string>{"ab", "cd"}));
    EXPECT_EQ(LinesOf(assigned), (std::vector<std::string>{"z", "y"}));
}

// The lines placed anew: some reversed where they stand, kept lines among them; a line of
// the shared text stays the view it was, no copy.
TEST(HeldLines, LinesCanBeReorderedAndKeptLinesPlacedAmongThem) {
    const auto text = std::make_shared<const std::string>("a\nb\nc\nd");
    HeldLines lines = HeldLines::OfShared(text);
    lines.ReverseLines(1, 4);
    EXPECT_EQ(LinesOf(lines), (std::vector<std::string>{"a", "d", "c", "b"}));
    const std::string_view head = lines.Keep("head");
    EXPECT_EQ(lines.size(), 4u);
    lines.Reorder({head, lines[3], lines[0]});
    EXPECT_EQ(LinesOf(lines), (std::vector<std::string>{"head", "b", "a"}));
    EXPECT_EQ(lines[1].data(), text->data() + 2);
}

}  // namespace
}  // namespace talvera
