#include "script/held_lines.h"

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
// the shared text stays the view it was, no copy, and every line keeps its row.
TEST(HeldLines, LinesCanBeReorderedAndKeptLinesPlacedAmongThem) {
    const auto text = std::make_shared<const std::string>("a\n.Wait 1\nc\nd");
    HeldLines lines = HeldLines::OfShared(text);
    lines.ReverseLines(1, 4);
    EXPECT_EQ(LinesOf(lines), (std::vector<std::string>{"a", "d", "c", ".Wait 1"}));
    EXPECT_EQ(lines.Row(3), &RowOf(CommandId::Wait));
    const std::string_view head = lines.Keep("..Item head");
    EXPECT_EQ(lines.size(), 4u);
    HeldLines::Order order;
    order.AddKept(head);
    order.AddLines(lines, 3, 4);
    order.AddLines(lines, 0, 1);
    lines.Reorder(std::move(order));
    EXPECT_EQ(LinesOf(lines), (std::vector<std::string>{"..Item head", ".Wait 1", "a"}));
    EXPECT_EQ(lines[1].data(), text->data() + 2);
    EXPECT_EQ(lines.Row(0), &RowOf(CommandId::Item));
    EXPECT_EQ(lines.Row(1), &RowOf(CommandId::Wait));
    EXPECT_EQ(lines.Row(2), nullptr);
}

// Each line's row is that of its command word, also after the line is replaced or added.
TEST(HeldLines, EveryLineKnowsItsRow) {
    HeldLines lines = HeldLines::OfText(".GraphLoad a.png\n;.GraphLoad b.png\nstory @\n..Item x");
    EXPECT_EQ(lines.Row(0), &RowOf(CommandId::GraphLoad));
    EXPECT_EQ(lines.Row(1), nullptr);  // a comment names no command
    EXPECT_EQ(lines.Row(2), nullptr);
    EXPECT_EQ(lines.Row(3), &RowOf(CommandId::Item));
    lines.Replace(2, ".NextPage");
    lines.Replace(0, "story");
    lines.Append(".CharSet a b.png");
    EXPECT_EQ(lines.Row(0), nullptr);
    EXPECT_EQ(lines.Row(2), &RowOf(CommandId::NextPage));
    EXPECT_EQ(lines.Row(4), &RowOf(CommandId::CharSet));
    lines.ReverseLines(0, 5);
    EXPECT_EQ(lines.Row(0), &RowOf(CommandId::CharSet));
    EXPECT_EQ(lines.Row(1), &RowOf(CommandId::Item));
    const HeldLines given = {".Wait 5", "text"};
    EXPECT_EQ(given.Row(0), &RowOf(CommandId::Wait));
    EXPECT_EQ(given.Row(1), nullptr);
}

// A copy keeps the lines as they stood: views of the shared text stay views of it, a line of
// its own is copied, and what happens to the lines afterwards leaves the copy as it is.
TEST(HeldLines, ACopyKeepsTheLinesAsTheyStood) {
    const auto text = std::make_shared<const std::string>(".Wait 1\nstory\n..Item a");
    HeldLines lines = HeldLines::OfShared(text);
    lines.Replace(1, ".NextPage");
    const HeldLines copy = lines.Copy();
    lines.Replace(0, "changed");
    lines.Replace(1, "changed too");
    lines.ReverseLines(0, 3);
    EXPECT_EQ(LinesOf(copy), (std::vector<std::string>{".Wait 1", ".NextPage", "..Item a"}));
    EXPECT_EQ(copy[0].data(), text->data());
    EXPECT_EQ(copy.Row(0), &RowOf(CommandId::Wait));
    EXPECT_EQ(copy.Row(1), &RowOf(CommandId::NextPage));
    EXPECT_EQ(copy.Row(2), &RowOf(CommandId::Item));
    const HeldLines givenCopy = HeldLines{"a", ".Wait 2"}.Copy();
    EXPECT_EQ(LinesOf(givenCopy), (std::vector<std::string>{"a", ".Wait 2"}));
    EXPECT_EQ(givenCopy.Row(1), &RowOf(CommandId::Wait));
}

// A line is held in eight bytes, its size in 24 bits of them: a longer line is held as a line
// of its own, and the lines around it stay views of the text.
TEST(HeldLines, ALineOfSixteenMegabytesIsHeldWhole) {
    constexpr std::size_t kLargestHeldSize = (std::size_t{1} << 24) - 2;
    for (const std::size_t size : {kLargestHeldSize, kLargestHeldSize + 1, kLargestHeldSize + 2}) {
        const std::string longLine = ".Wait " + std::string(size - 6, '1');
        const auto text = std::make_shared<const std::string>("a\n" + longLine + "\r\nb");
        const HeldLines lines = HeldLines::OfShared(text);
        ASSERT_EQ(lines.size(), 3u) << size;
        EXPECT_EQ(lines[0], "a");
        EXPECT_EQ(lines[1].size(), size);
        EXPECT_EQ(lines[1], longLine);
        EXPECT_EQ(lines[2], "b");
        EXPECT_EQ(lines[2].data(), text->data() + text->size() - 1);
        EXPECT_EQ(lines.Row(1), &RowOf(CommandId::Wait));
        EXPECT_EQ(LinesOf(lines.Copy()), LinesOf(lines));
    }
}

}  // namespace
}  // namespace talvera
