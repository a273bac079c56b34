#include "storymap/graphviz/story_map.h"

#include <graphviz/cgraph.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "image/png.h"
#include "testsupport/test_support.h"

namespace talvera {
namespace {

using testing::Sj;
using testing::TempFolder;

StoryGraph GraphOf(const std::vector<std::string>& utf8Lines, const ScriptInventory& inventory) {
    std::vector<std::string> lines;
    for (const std::string& line : utf8Lines)
        lines.push_back(Sj(line));
    return BuildStoryGraph(lines, 0, inventory);
}

// A start, a menu, a link that is never taken, a missing target, an item that play never
// reaches, and an ending.
StoryGraph SmallStory() {
    static const ScriptInventory inventory = [] {
        ScriptInventory captions;
        captions.AddItem(Sj("プロローグ"));
        captions.SetItemLabel(0, Sj("はじまり"));
        return captions;
    }();
    return GraphOf({"..Item プロローグ", ".CounterSet 好感度 1", "..LinkType Menu",
                    "..Link \"屋上へ行く\" 屋上", "..Link \"帰る\" どこか", "..=============",
                    "..Item 屋上", "..LinkType Auto", "..Link \"\" 終わり 好感度 >= 2",
                    "..Link \"\" 終わり", "..=============", "..Item 終わり", "..LinkType Ending",
                    "..=============", "..Item 離れ小島", "..LinkType Ending", "..============="},
                   inventory);
}

std::string Render(const StoryGraph& story, MapFormat format) {
    std::string bytes;
    EXPECT_TRUE(RenderStoryMap(story, Sj("story.txt"), format, bytes));
    return bytes;
}

TEST(StoryMap, DrawsEveryItemWithItsCaptionAndLabelAndEveryLinkWithItsText) {
    const std::string svg = Render(SmallStory(), MapFormat::Svg);
    ASSERT_EQ(svg.rfind("<?xml", 0), 0u) << svg.substr(0, 80);
    for (const char* text : {"はじまり", "*プロローグ", "*屋上", "*終わり", "*離れ小島", "タイトル",
                             "屋上へ行く", "[好感度 &gt;= 2]", "（エンディング）", "story.txt"}) {
        EXPECT_NE(svg.find(text), std::string::npos) << text;
    }
}

TEST(StoryMap, MarksWhatTheCheckWarnsAboutInAWarningColour) {
    const std::string svg = Render(SmallStory(), MapFormat::Svg);
    // The missing target has a box of its own, the unreached item says so, the dead link too.
    EXPECT_NE(svg.find("？*どこか"), std::string::npos);
    EXPECT_NE(svg.find("（たどり着けません）"), std::string::npos);
    EXPECT_NE(svg.find("（選ばれません）"), std::string::npos);
    EXPECT_NE(svg.find("#ffe0b2"), std::string::npos);  // the unreached item's fill
    EXPECT_NE(svg.find("#c62828"), std::string::npos);  // dead link and missing target
    EXPECT_NE(svg.find("#2e7d32"), std::string::npos);  // the start
}

TEST(StoryMap, WritesPngAndPdf) {
    TempFolder folder;
    const fs::path png = folder.Path() / "map.png";
    ASSERT_TRUE(DrawStoryMap(SmallStory(), Sj("story.txt"), MapFormat::Png, png));
    CPng picture;
    ASSERT_TRUE(picture.Load(png, nullptr));
    EXPECT_GT(picture.GetWidth(), 100);
    EXPECT_GT(picture.GetHeight(), 100);
    EXPECT_EQ(Render(SmallStory(), MapFormat::Pdf).rfind("%PDF", 0), 0u);
}

TEST(StoryMap, DotIsTheGraphItselfForOtherTools) {
    const std::string dot = Render(SmallStory(), MapFormat::Dot);
    Agraph_t* graph = agmemread(dot.c_str());
    ASSERT_NE(graph, nullptr) << dot;
    // Four items, the title and the missing target.
    EXPECT_EQ(agnnodes(graph), 6);
    // Start, menu (2), automatic (2), and the missing target's link counted once.
    EXPECT_EQ(agnedges(graph), 5);
    agclose(graph);
    EXPECT_EQ(dot.find("pos="), std::string::npos);  // no layout
}

// Items s0 ... s(count - 1), each leading on to the next one, the last one back to the first.
StoryGraph Chain(int count) {
    std::vector<std::string> lines;
    for (int i = 0; i < count; ++i) {
        lines.push_back("..Item s" + std::to_string(i));
        lines.push_back("..LinkType Auto");
        lines.push_back("..Link \"\" s" + std::to_string(i + 1 < count ? i + 1 : 0));
        lines.push_back("..=============");
    }
    return GraphOf(lines, ScriptInventory());
}

TEST(StoryMap, GroupsTheItemsOfALargeStoryInTheOrderOfTheScript) {
    const std::string dot = Render(Chain(60), MapFormat::Dot);
    EXPECT_NE(dot.find("cluster_0"), std::string::npos);
    EXPECT_NE(dot.find("cluster_2"), std::string::npos);
    EXPECT_EQ(dot.find("cluster_3"), std::string::npos);
    EXPECT_NE(dot.find("nslimit=2"), std::string::npos);  // placement passes bounded
    EXPECT_EQ(Render(Chain(10), MapFormat::Dot).find("nslimit"), std::string::npos);
}

// The groups follow the script however the memory of the process lies: the names of the
// groups are copied into small blocks, and blocks freed just before come back last freed
// first, at falling addresses.
TEST(StoryMap, TheGroupsStandInTheOrderOfTheScriptWhateverTheMemory) {
    const StoryGraph story = Chain(300);
    std::vector<std::unique_ptr<char[]>> blocks;
    for (std::size_t size = 8; size <= 96; size += 8) {
        for (int i = 0; i < 16; ++i)
            blocks.push_back(std::make_unique<char[]>(size));
    }
    blocks.clear();
    const std::string dot = Render(story, MapFormat::Dot);
    EXPECT_EQ(dot.rfind("digraph story {", 0), 0u);
    std::size_t previous = 0;
    for (int group = 0; group < 12; ++group) {
        const std::size_t at = dot.find("subgraph cluster_" + std::to_string(group) + " ");
        ASSERT_NE(at, std::string::npos) << group;
        EXPECT_GT(at, previous) << "cluster_" << group;
        previous = at;
    }
    EXPECT_TRUE(Render(Chain(300), MapFormat::Dot) == dot) << "a second drawing differs";
}

TEST(StoryMap, ALongStoryAsPngIsShrunkToABitmapThatFitsInMemory) {
    TempFolder folder;
    const fs::path png = folder.Path() / "map.png";
    // Drawn at full size, 300 boxes one below the other are far taller than 6144 pixels.
    ASSERT_TRUE(DrawStoryMap(Chain(300), Sj("story.txt"), MapFormat::Png, png));
    CPng picture;
    ASSERT_TRUE(picture.Load(png, nullptr));
    EXPECT_LE(picture.GetHeight(), 6144);
    EXPECT_GT(picture.GetHeight(), 6000);
}

TEST(StoryMap, AFileThatCannotBeWrittenFails) {
    TempFolder folder;
    EXPECT_FALSE(
        DrawStoryMap(SmallStory(), "story", MapFormat::Svg, folder.Path() / "none" / "map.svg"));
}

}  // namespace
}  // namespace talvera
