#include "storymap/story_graph.h"

#include <gtest/gtest.h>

#include "testsupport/test_support.h"

namespace talvera {
namespace {

using testing::Sj;
using testing::U;

// Builds with an inventory that stays empty and, unless told otherwise, with the first entry of
// the item list as the start. The converted lines die with the constructor; the graph can outlive
// them because it holds its names and texts as strings of its own.
struct Story {
    ScriptInventory inventory;
    StoryGraph graph;

    explicit Story(const std::vector<std::string>& utf8Lines, std::optional<int> startItem = 0) {
        std::vector<std::string> lines;
        for (const std::string& line : utf8Lines)
            lines.push_back(Sj(line));
        graph = BuildStoryGraph(lines, startItem, inventory);
    }

    // The checked access throws on a missing item, so a graph with too few items fails the test
    // instead of reading past the end.
    const StoryItem& Item(std::size_t index) const { return graph.items.at(index); }
    // The targets of an item's exits in the order the game tests them, dead ones marked "!".
    std::vector<std::string> Exits(std::size_t index) const {
        std::vector<std::string> exits;
        for (const StoryExit& exit : Item(index).exits) {
            // An exit carries just an index into the graph's links, so the target is looked up
            // there and turned back into UTF-8 to match the literals.
            exits.push_back((exit.dead ? "!" : "") + U(graph.links[exit.link].target));
        }
        return exits;
    }
    // Keeps the order in which the problems were reported, which the comparisons rely on; lines
    // and details are checked separately.
    std::vector<StoryProblemKind> Problems() const {
        std::vector<StoryProblemKind> kinds;
        for (const StoryProblem& problem : graph.problems)
            kinds.push_back(problem.kind);
        return kinds;
    }
};

// Appended to a section, it makes play return to the title, so the item after it is reached by a
// jump or not at all.
const std::vector<std::string> kEnding = {"..LinkType Ending", "..============="};

// Takes the lines by value and extends that copy, so shared lists such as kEnding stay unchanged
// and calls can be nested.
std::vector<std::string> With(std::vector<std::string> lines,
                              const std::vector<std::string>& more) {
    lines.insert(lines.end(), more.begin(), more.end());
    return lines;
}

TEST(StoryGraph, AutomaticLinksAreTestedLastLineFirst) {
    // The line for x is links[0] and the one for y links[1]; the section end reverses them. The
    // conditional y is tested first and x catches the rest, so both targets can be reached.
    const Story story(With({"..Item a", ".CounterSet n 1", "..LinkType Auto", "..Link \"\" x",
                            "..Link \"\" y n >= 1", "..============="},
                           With(With({"..Item x"}, kEnding), With({"..Item y"}, kEnding))));
    EXPECT_EQ(story.Exits(0), (std::vector<std::string>{"y", "x"}));
    EXPECT_EQ(story.Item(0).next, kNoItem);  // the unconditional jump always leaves
    EXPECT_TRUE(story.Item(1).reachable);
    EXPECT_TRUE(story.Item(2).reachable);
    EXPECT_TRUE(story.graph.problems.empty());
}

TEST(StoryGraph, LinksAfterAnUnconditionalJumpAreDeadAndTheirTargetsUnreached) {
    // The same two links the other way round: x is now the last line, is tested first and always
    // jumps. The test for y never comes up, and since x ends at the title, nothing else leads to
    // item y.
    const Story story(With({"..Item a", ".CounterSet n 1", "..LinkType Auto",
                            "..Link \"\" y n >= 1", "..Link \"\" x", "..============="},
                           With(With({"..Item x"}, kEnding), With({"..Item y"}, kEnding))));
    EXPECT_EQ(story.Exits(0), (std::vector<std::string>{"x", "!y"}));
    EXPECT_TRUE(story.Item(1).reachable);
    EXPECT_FALSE(story.Item(2).reachable);
}

TEST(StoryGraph, AMenuKeepsItsOrderAndWaitsForAChoice) {
    // Unlike an automatic block, a menu is not reversed, and neither choice is dead although both
    // links lack a condition. Play waits for the choice, so there is no next item.
    const Story story(
        With({"..Item a", "..LinkType Menu", "..Link \"1\" x", "..Link \"2\" y", "..============="},
             With(With({"..Item x"}, kEnding), With({"..Item y"}, kEnding))));
    EXPECT_EQ(story.Exits(0), (std::vector<std::string>{"x", "y"}));
    EXPECT_EQ(story.graph.links[0].type, LinkBlockType::Menu);
    EXPECT_EQ(U(story.graph.links[0].text), "1");
    EXPECT_EQ(story.Item(0).next, kNoItem);
}

TEST(StoryGraph, PlayRunsOnWhereNothingSendsItElsewhere) {
    const Story story({"..Item a", ".CounterSet n 1", "..LinkType Auto", "..Link \"\" c n == 5",
                       "..=============", "..Item b", "本文@", "..Item c", "..LinkType Ending",
                       "..=============", "..Item d", "..LinkType Auto", "..============="});
    // When n is not 5 the one link does not jump, and play passes the section end into item b.
    EXPECT_EQ(story.Item(0).next, 1);  // all its links are conditional
    EXPECT_EQ(story.Item(1).next, 2);  // no link block at all
    EXPECT_TRUE(story.Item(2).ending);
    EXPECT_EQ(story.Item(2).next, kNoItem);
    // An automatic block without links never jumps, and no item follows d, so the title is next.
    // That is worked out even though d itself is unreached: c before it ends at the title and no
    // link names d.
    EXPECT_EQ(story.Item(3).next, kTitleItem);  // the footer returns to the title
    EXPECT_FALSE(story.Item(3).reachable);
    EXPECT_EQ(story.Problems(), std::vector<StoryProblemKind>{StoryProblemKind::OpenSection});
    EXPECT_EQ(story.graph.problems[0].line, 6u);
    // The detail is the index of the item that play runs into, here c, and not a line number.
    EXPECT_EQ(story.graph.problems[0].detail, 2);
}

TEST(StoryGraph, ASectionEndWithoutItsOwnLinkTypeWritesTheLastBlockAgain) {
    const Story story(With({"..Item a", "..LinkType Auto", "..Link \"\" b",
                            "..=============", "..Item b", "..=============", "..Item c"},
                           kEnding));
    EXPECT_EQ(story.Exits(1), std::vector<std::string>{"b"});
    ASSERT_EQ(story.Problems(),
              std::vector<StoryProblemKind>{StoryProblemKind::SectionWithoutLinks});
    EXPECT_EQ(story.graph.problems[0].line, 6u);
    // For this kind of problem the detail is a line: the link-type line whose links were repeated.
    EXPECT_EQ(story.graph.problems[0].detail, 2);
    EXPECT_FALSE(story.Item(2).reachable);
}

TEST(StoryGraph, OtherLinesBetweenMenuLinksCloseTheMenuEarly) {
    const Story story(
        {"..Item a", "..LinkType Menu", "..Link \"1\" a", "", "..Link \"2\" a", "..============="});
    ASSERT_EQ(story.Problems(), std::vector<StoryProblemKind>{StoryProblemKind::SplitMenu});
    EXPECT_EQ(story.graph.problems[0].line, 5u);
}

TEST(StoryGraph, LinkBlocksThatNoSectionEndWritesOrThatStandOutsideASection) {
    const Story story(With({"..LinkType Auto", "..Link \"\" a", "..Item a", "..LinkType Menu",
                            "..Link \"1\" a", "..LinkType Bogus", "..Item b"},
                           kEnding));
    EXPECT_EQ(story.Problems(),
              (std::vector<StoryProblemKind>{
                  StoryProblemKind::LinkOutsideSection, StoryProblemKind::UnwrittenLinks,
                  StoryProblemKind::UnwrittenLinks, StoryProblemKind::UnknownLinkType}));
    EXPECT_EQ(story.graph.problems[1].line, 1u);
    EXPECT_EQ(story.graph.problems[2].line, 4u);
}

TEST(StoryGraph, TargetsAreItemsLabelLinesOrTheTitle) {
    const Story story(With({"..Item a", "..LinkType Menu", "..Link \"1\" b", "..Link \"2\" extra",
                            "..Link \"3\" TalveraＳＴＡＲＴ", "..Link \"4\" nowhere",
                            "..=============", "..Item b", "*extra|おまけ"},
                           kEnding));
    const auto& links = story.graph.links;
    ASSERT_EQ(links.size(), 4u);
    EXPECT_EQ(links[0].to, 1);
    EXPECT_EQ(links[1].to, 1);  // the item that holds the label line
    // Checked apart from the item index, because a label before the first item would be resolved
    // and still have no item to lead to.
    EXPECT_TRUE(links[1].resolved);
    EXPECT_EQ(links[2].to, kTitleItem);
    EXPECT_FALSE(links[3].resolved);
}

TEST(StoryGraph, TheStartIsTheSelectedEntryOfTheScannedItemList) {
    const std::vector<std::string> lines =
        With(With({"..Item a"}, kEnding), With({"..Item b"}, kEnding));
    EXPECT_EQ(Story(lines, 1).graph.start, 1);
    EXPECT_FALSE(Story(lines, 1).graph.startFellBack);
    // Play starts at b and nothing leads back to a, so standing earlier in the script does not
    // make an item reachable.
    EXPECT_FALSE(Story(lines, 1).Item(0).reachable);

    const Story outOfRange(lines, 7);
    EXPECT_EQ(outOfRange.graph.start, 0);
    EXPECT_TRUE(outOfRange.graph.startFellBack);
    EXPECT_TRUE(outOfRange.graph.titleJumps);

    // A comment that holds "..Item " is an entry of the list, but no label.
    const Story comment(With({"; ..Item ghost"}, lines), 0);
    EXPECT_EQ(comment.graph.start, kNoItem);
    // The name expected is the second word of the line, which here is "..Item" and not "ghost". No
    // label has that name, so the title's jump finds no start item although a and b exist.
    EXPECT_EQ(U(comment.graph.missingStart), "..Item");
    EXPECT_EQ(comment.graph.startLine, 1u);

    // No line holds "..Item ", so the title has nothing to jump to and runs on into the text.
    const Story noItems({"本文@"});
    EXPECT_FALSE(noItems.graph.titleJumps);
    EXPECT_EQ(noItems.graph.start, kNoItem);
}

// The start item for each selection, with the line that put it into the list: the selected
// entry when the list has it, else the first one.
TEST(StoryGraph, TheStartForEverySelection) {
    const std::vector<std::string> lines =
        With(With({"本文@", "..Item a", "..Item b"}, kEnding), {"; ..Item c (a comment)"});
    struct Case {
        std::optional<int> selected;
        int start;
        bool fellBack;
        std::size_t startLine;
        const char* missing;
    };
    const Case cases[] = {
        {std::nullopt, 0, true, 2, ""},
        {-1, 0, true, 2, ""},
        {0, 0, false, 2, ""},
        {1, 1, false, 3, ""},
        {2, kNoItem, false, 6, "..Item"},
        {3, 0, true, 2, ""},
        {100, 0, true, 2, ""},
    };
    for (const Case& c : cases) {
        const Story story(lines, c.selected);
        const std::string label = c.selected ? std::to_string(*c.selected) : "none";
        EXPECT_TRUE(story.graph.titleJumps) << label;
        EXPECT_EQ(story.graph.start, c.start) << label;
        EXPECT_EQ(story.graph.startFellBack, c.fellBack) << label;
        EXPECT_EQ(story.graph.startLine, c.startLine) << label;
        EXPECT_EQ(U(story.graph.missingStart), c.missing) << label;
    }
}

TEST(StoryGraph, ItemsOfTheSameNameAndCaptionsFromTheInventory) {
    // Calls BuildStoryGraph directly, because the fixture would pass an empty inventory and the
    // captions would have no label to come from.
    ScriptInventory inventory;
    inventory.AddItem(Sj("a"));
    inventory.AddItem(Sj("a"));
    inventory.SetItemLabel(1, Sj("はじまり"));
    const std::vector<std::string> lines = {Sj("..Item a"), Sj("..Item a")};
    const StoryGraph graph = BuildStoryGraph(lines, 0, inventory);
    ASSERT_EQ(graph.items.size(), 2u);
    EXPECT_EQ(graph.items[0].sameNameAs, kNoItem);
    // The second item points back to the first, since a jump to the shared name finds the earlier
    // label.
    EXPECT_EQ(graph.items[1].sameNameAs, 0);
    EXPECT_EQ(U(graph.items[0].caption), "はじまり");
}

TEST(StoryGraph, LinksOutsideAnAutomaticOrMenuBlockAreNotTranslated) {
    // The first link precedes any link-type line and the second stands in an ending block. Neither
    // enters the list of links, but both are reported.
    const Story story(
        {"..Item a", "..Link \"\" a", "..LinkType Ending", "..Link \"\" a", "..============="});
    EXPECT_TRUE(story.graph.links.empty());
    EXPECT_EQ(story.Problems(),
              (std::vector<StoryProblemKind>{StoryProblemKind::LinkBeforeAnyLinkType,
                                             StoryProblemKind::LinkInEnding}));
}

}  // namespace
}  // namespace talvera
