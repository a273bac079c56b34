/*
 * Runs the three pre-passes on small scripts held in memory and compares the lines, status
 * messages and layer maximum they leave behind. A fresh run is built for each case, given its
 * lines, passed to one stage and then read back, so no case sees the events or lines of another.
 * The choice stage also reads two system files, which have to be written into the run's temporary
 * program folder before the call.
 */
#include "convert/pre_passes.h"

#include <gtest/gtest.h>

#include "base/text_file.h"
#include "testsupport/test_support.h"

namespace talvera {
namespace {

using testing::CrLfLines;
using testing::LinesOf;
using testing::Sj;
using testing::WriteFile;
using Lines = std::vector<std::string>;

// A run with its own program folder.
struct PrePassRun {
    // The run is declared last because members are initialised in declaration order and its
    // initializer takes the three above it.
    testing::RecordingHost host;
    testing::RecordingClock clock;
    testing::TempFolder program;
    ConversionRun run{host, clock, program.Text()};

    // The stage stops if either file cannot be read, so a test that expects it to continue writes
    // both first. The names must match those the stage asks SystemFile for.
    void WriteSystemFiles(const Lines& header, const Lines& footer) {
        WriteFile(run.SystemFile("hed0.sys"), CrLfLines(header));
        WriteFile(run.SystemFile("hed1.sys"), CrLfLines(footer));
    }
};

struct TaggingCase {
    Lines script;
    Lines tagged;
};

// The stage walks from the last line to the first. With "一@  " followed by "二@", it meets "二@"
// first, tags it and clears its page flag, so "一@  " stays as it is, trailing spaces included: a
// line that is not tagged is not trimmed either.
TEST(PageBreakTagging, TagsTheLastClickWaitOfEveryPage) {
    // The raw bytes check that characters are told apart, not bytes. In "x\x81@" the last two
    // bytes form one full-width space, so trimming leaves "x" and no click wait. In "\x88\x81@"
    // the 0x81 already belongs to the pair before it, so the "@" stands alone and is replaced.
    const TaggingCase cases[] = {
        {{Sj("最後の行@")}, {Sj("最後の行[psave][hr]")}},
        {{Sj("行@"), "; comment", ".NextPage"}, {Sj("行[psave][hr]"), "; comment", ".NextPage"}},
        {{Sj("閉じる@  "), ".NextPage", Sj("次@　 ")},
         {Sj("閉じる[psave][hr]"), ".NextPage", Sj("次[psave][hr]")}},
        {{Sj("一@  "), Sj("二@")}, {Sj("一@  "), Sj("二[psave][hr]")}},
        {{Sj("一@"), Sj("二")}, {Sj("一@"), Sj("二")}},
        {{"a@", "..=================", "b@", ".GraphLoad bg.png", "c@", ".GraphFill x", "d@",
          "  .CharSet a b", "e@", ".CharDelete a", "f@", ".CharClear", "g"},
         {"a[psave][hr]", "..=================", "b[psave][hr]", ".GraphLoad bg.png",
          "c[psave][hr]", ".GraphFill x", "d[psave][hr]", "  .CharSet a b", "e[psave][hr]",
          ".CharDelete a", "f[psave][hr]", ".CharClear", "g"}},
        // Lines the player never sees stand between a page's last line and its end.
        {{"a@", "", " ", Sj("　"), "*label", "[r]", ".Unknown", ".Wait 100", "..Item x"},
         {"a[psave][hr]", "", " ", Sj("　"), "*label", "[r]", ".Unknown", ".Wait 100", "..Item x"}},
        // Two spaces are story text that closes the page without a click wait.
        {{"a@", "  "}, {"a@", "  "}},
        // Trail bytes are no click waits and no spaces: "ァ" is 0x83 0x40, "　" is 0x81 0x40.
        {{Sj("ァ")}, {Sj("ァ")}},
        {{"x\x81@"}, {"x\x81@"}},
        // A pair whose trail byte may lead ("\x88\x81"), then a click wait and a space.
        {{"\x88\x81@"}, {"\x88\x81[psave][hr]"}},
        {{"\x88\x81@\x81\x40 "}, {"\x88\x81[psave][hr]"}},
        {{Sj("表@　")}, {Sj("表[psave][hr]")}},
        {{"@"}, {"[psave][hr]"}},
        {{"abc\x81"}, {"abc\x81"}},
        {{}, {}},
    };
    for (const TaggingCase& c : cases) {
        PrePassRun r;
        r.run.scriptLines = c.script;
        EXPECT_EQ(TagPageBreaks(r.run), StageOutcome::Continue);
        EXPECT_EQ(LinesOf(r.run.scriptLines), c.tagged);
        // The status is set before the lines are walked, so the empty script reports it once as
        // well.
        EXPECT_EQ(r.host.Statuses(), Lines{Sj("改ページタグの設定中です…。")});
    }
}

struct ChoiceCase {
    Lines tagged;
    Lines body;
};

// The link keyword with five empty quoted arguments, written out here so that the text the stage
// builds from the command table is compared with a fixed one.
const std::string kClosingLink = "..Link \"\" \"\" \"\" \"\" \"\"";

TEST(ChoiceWaits, ReordersLinkBlocksBetweenHeaderAndFooter) {
    // The numbered targets make a lost, repeated or moved link visible in a long block.
    Lines manyLinks;
    for (int i = 0; i < 45; ++i)
        manyLinks.push_back("..Link \"c\" l" + std::to_string(i));
    Lines menuOfMany = {"..LinkType Menu"};
    menuOfMany.insert(menuOfMany.end(), manyLinks.begin(), manyLinks.end());
    Lines menuOfManyOut = menuOfMany;
    menuOfManyOut.push_back(kClosingLink);

    // A block ends at the first line that is not a link, and it is finished before that line can
    // change the mode. With "..LinkType Menu", "..Link a", "..LinkType Auto", the block ends at
    // index 2 while the menu mode still holds, so the closing line goes before index 2. The mode
    // is compared by case: "menu" is no "Menu", and its links are reversed.
    const ChoiceCase cases[] = {
        {{"..LinkType Menu", "..Link a", "..Link b", "..Link c", "..============="},
         {"..LinkType Menu", "..Link a", "..Link b", "..Link c", kClosingLink, "..============="}},
        {{"..LinkType Auto", "..Link a", "..Link b", "..Link c", "..============="},
         {"..LinkType Auto", "..Link c", "..Link b", "..Link a", "..============="}},
        // Links at the very end are flushed before the footer.
        {{"..LinkType \"Menu\"", "..Link a", "..Link b"},
         {"..LinkType \"Menu\"", "..Link a", "..Link b", kClosingLink}},
        {{"..LinkType menu", "..Link a", "..Link b"}, {"..LinkType menu", "..Link b", "..Link a"}},
        {{"..Link a", "..Link b", "text"}, {"..Link b", "..Link a", "text"}},
        {{"..LinkType Menu", "..Link a", "..LinkType Auto", "..Link b", "..Link c"},
         {"..LinkType Menu", "..Link a", kClosingLink, "..LinkType Auto", "..Link c", "..Link b"}},
        {{"..LinkType Menu", "text"}, {"..LinkType Menu", "text"}},
        {menuOfMany, menuOfManyOut},
        {{}, {}},
    };
    for (const ChoiceCase& c : cases) {
        PrePassRun r;
        r.WriteSystemFiles({"; header", "..talvera_logo"}, {"; footer"});
        r.run.scriptLines = c.tagged;
        EXPECT_EQ(PlaceChoiceWaits(r.run), StageOutcome::Continue);
        // For the empty script the body is empty too, so just the header and footer lines remain.
        Lines expected = {"; header", "..talvera_logo"};
        expected.insert(expected.end(), c.body.begin(), c.body.end());
        expected.push_back("; footer");
        EXPECT_EQ(LinesOf(r.run.scriptLines), expected);
        EXPECT_EQ(r.host.Statuses(), Lines{Sj("選択肢での待ちの設定中です…。")});
    }
}

// The header is read before the status is set and the footer after it. A missing header therefore
// leaves no status of this stage, while a missing footer leaves one.
TEST(ChoiceWaits, StopsQuietlyAtTheFirstFileThatCannotBeOpened) {
    struct Case {
        bool header;
        bool footer;
        std::string missing;
        Lines statuses;
    };
    const std::string status = Sj("選択肢での待ちの設定中です…。");
    const Case cases[] = {
        {false, true, "hed0.sys", {}},
        {true, false, "hed1.sys", {status}},
    };
    for (const Case& c : cases) {
        PrePassRun r;
        if (c.header)
            WriteFile(r.run.SystemFile("hed0.sys"), "head\r\n");
        if (c.footer)
            WriteFile(r.run.SystemFile("hed1.sys"), "foot\r\n");
        r.run.scriptLines = {"body"};
        EXPECT_EQ(PlaceChoiceWaits(r.run), StageOutcome::Stopped) << c.missing;
        const Lines unopened = r.host.EventsOf("unopened:");
        // An assertion, not an expectation, because the next line reads the first element.
        ASSERT_EQ(unopened.size(), 1u) << c.missing;
        EXPECT_TRUE(unopened[0].ends_with(c.missing)) << unopened[0];
        Lines statuses = c.statuses;
        statuses.push_back({});  // the quiet stop clears the status line
        EXPECT_EQ(r.host.Statuses(), statuses) << c.missing;
    }
}

struct LayerCase {
    Lines prepared;
    int maximum;
};

// A removed character frees its place: a, b, then a deleted and c shown still needs 2 layers. An
// "Ending" link type empties the stage and a "Menu" one does not, which gives 1 and 2 for
// otherwise equal scripts.
TEST(LayerMaximum, CountsTheLayersTheCharactersNeed) {
    // One character more than there are places. The one left over gets no slot and so cannot raise
    // the maximum above 32.
    Lines crowd;
    for (int i = 0; i < 33; ++i)
        crowd.push_back(".CharSet c" + std::to_string(i) + " c.png");
    const LayerCase cases[] = {
        {{".CharSet a a.png", ".CharSet b b.png"}, 2},
        {{".CharSet a a.png", ".CharSet b b.png", ".CharDelete a", ".CharSet c c.png"}, 2},
        {{".CharSet a a.png", ".CharSet \"a\" a2.png"}, 1},
        {{".CharSet a", ".CharClear", ".CharSet b"}, 1},
        {{".CharSet a", "..LinkType Ending", ".CharSet b"}, 1},
        {{".CharSet a", "..LinkType Menu", ".CharSet b"}, 2},
        {{".CharSet a", ".CharDelete b", ".CharSet b", ".CharSet c"}, 3},
        {crowd, 32},
        {{"text", ".GraphLoad a.png"}, 0},
    };
    for (const LayerCase& c : cases) {
        PrePassRun r;
        // A leftover value that no case expects, so the script without characters shows that the
        // stage resets the count to 0.
        r.run.maximumLayerCount = 9;
        r.run.scriptLines = c.prepared;
        EXPECT_EQ(FindLayerMaximum(r.run), StageOutcome::Continue);
        EXPECT_EQ(r.run.maximumLayerCount, c.maximum);
        EXPECT_EQ(r.host.Statuses(), Lines{Sj("レイヤーの最大値を取得中です…。")});
    }
}

TEST(LayerMaximum, TakesTheLargestLayerOfTheInventoryWhenLayersAreBound) {
    PrePassRun r;
    r.host.settings.bindLayers = true;
    for (const char* name : {"a", "b", "c"})
        r.host.inventory.AddCharacter(name);
    // The largest of these layers is 5, while the script below shows seven characters and would
    // count to 7, so the result tells which source was used.
    r.host.inventory.SetCharacterLayer(0, 3);
    r.host.inventory.SetCharacterLayer(1, 5);
    // The script's lines are not walked.
    r.run.scriptLines = {".CharSet a", ".CharSet b", ".CharSet c", ".CharSet d",
                         ".CharSet e", ".CharSet f", ".CharSet g"};
    EXPECT_EQ(FindLayerMaximum(r.run), StageOutcome::Continue);
    EXPECT_EQ(r.run.maximumLayerCount, 5);
}

}  // namespace
}  // namespace talvera
