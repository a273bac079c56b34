/*
 * Checks the structural markers: item labels, link types, section ends and page clears. A link
 * type line only prepares state, filling the link buffer and resetting the font, and writes
 * nothing itself; a section end later writes that buffer out. The tests therefore look at the
 * fixture's state after ..LinkType and at the written lines after the other markers. The expected
 * strings are spelled out here again, so a change to the tags in the translators has to be
 * repeated in this file.
 */
#include "translate/link_blocks.h"

#include <gtest/gtest.h>

#include "testsupport/test_support.h"
#include "translate/translator_test_fixture.h"

namespace talvera {
namespace {

using testing::Sj;

const std::string kLabelLine = ";" + std::string(78, '*');
const std::string kMenuHeader = "[cm2][select][eval exp=\"tf.select_idx = 0\"]";

// The time goes into both fades, but the rule only into charclr; the background always fades with
// BLEND1.
std::string Ending(const std::string& rule, const std::string& time) {
    return "[cm2][stopbgm][stopse][charclr rule=\"" + rule + "\" time=" + time +
           " vague=30][graphload filename=\"BLEND1\" rule=\"BLEND1\" time=" + time +
           Sj(" vague=100][jump target=\"*TalveraＳＴＡＲＴ\"]");
}

TEST(ItemLabel, UsesTheCaptionOfTheInventory) {
    struct Case {
        std::string line;
        std::string labelLine;
    };
    const Case cases[] = {
        {Sj("..Item 序章"), Sj("*序章|プロローグ")},
        {"..Item \"start\"", Sj("*start|始まり")},  // the last labelled entry wins
        {"..Item unlabelled", "*unlabelled|unlabelled"},
        {"..Item stranger", "*stranger|stranger"},
        {"..Item", "*|"},
    };
    for (const Case& c : cases) {
        testing::TranslatorFixture fixture;
        // "start" takes entries 0, 2 and 3 and "unlabelled" entry 1, so the item added next is
        // entry 4. Entry 3 gets no label, which shows that a later unlabelled entry does not hide
        // the caption of entry 2.
        for (const char* name : {"start", "unlabelled", "start", "start"})
            fixture.inventory.AddItem(name);
        fixture.inventory.AddItem(Sj("序章"));
        fixture.inventory.SetItemLabel(0, "first");
        fixture.inventory.SetItemLabel(2, Sj("始まり"));
        fixture.inventory.SetItemLabel(4, Sj("プロローグ"));
        testing::TranslateLine(fixture, c.line);
        EXPECT_EQ(fixture.sink.lines,
                  (std::vector<std::string>{kLabelLine, c.labelLine, kLabelLine}))
            << testing::U(c.line);
    }
}

struct LinkTypeCase {
    std::string line;
    // Set before the line runs, to show whether an unknown type such as "menu" leaves the kind
    // alone.
    int previousKind;
    int kind;
    std::vector<std::string> buffer;
    bool clearsCharacters;
};

TEST(LinkType, StartsTheBlockOfItsType) {
    const LinkTypeCase cases[] = {
        {"..LinkType Auto", kMenuLinks, kAutoLinks, {}, false},
        {"..LinkType \"Menu\"", kAutoLinks, kMenuLinks, {kMenuHeader}, false},
        {"..LinkType Ending", kNoLinkBlock, kEndingLinks, {Ending("BLEND1", "500")}, true},
        // Another type keeps the kind of the block before, with an empty buffer.
        {"..LinkType menu", kMenuLinks, kMenuLinks, {}, false},
        {"..LinkType", kAutoLinks, kAutoLinks, {}, false},
    };
    for (const LinkTypeCase& c : cases) {
        testing::TranslatorFixture fixture;
        fixture.state.linkBlockKind = c.previousKind;
        // A leftover link that must be gone for every type, known or not.
        fixture.state.linkBuffer = {"old link"};
        fixture.state.characterSlots[3] = "misaki";
        // Starts out active with a face tag, so that the reset can be seen.
        fixture.state.fontState = {true, "[font face=\"x\"]", "", "", ""};
        testing::TranslateLine(fixture, c.line);
        EXPECT_EQ(fixture.state.linkBlockKind, c.kind) << c.line;
        EXPECT_EQ(fixture.state.linkBuffer, c.buffer) << c.line;
        EXPECT_FALSE(fixture.state.fontState.active) << c.line;
        EXPECT_TRUE(fixture.state.fontState.faceTag.empty()) << c.line;
        // Slot 3 held a name before the line, so it is empty afterwards only if the block cleared
        // the characters, which Ending alone does.
        EXPECT_EQ(fixture.state.characterSlots[3].empty(), c.clearsCharacters) << c.line;
        EXPECT_TRUE(fixture.sink.lines.empty()) << c.line;
    }
}

// The fade is read from the settings when the ..LinkType line is translated, so they are set
// first.
TEST(LinkType, EndingUsesTheCharacterFade) {
    struct Case {
        std::optional<int> effect;
        // A missing option counts as no transition even with an effect chosen: effect 3 without
        // one gives BLEND1 with time 0, and the typed 700 is dropped.
        std::optional<int> option;
        std::string time;
        std::string expected;
    };
    const Case cases[] = {
        {2, 1, "800", Ending("SHUTTER2", "800")},
        // The time is a number for the engine: nothing typed is no time at all.
        {5, 0, "", Ending("R-SUTTER1", "0")},
        {5, 0, "0800", Ending("R-SUTTER1", "800")},
        // No visible transition is not a form of the character clear: a cut instead.
        {0, 0, "700", Ending("BLEND1", "0")},
        {std::nullopt, std::nullopt, "700", Ending("BLEND1", "0")},
        {3, std::nullopt, "700", Ending("BLEND1", "0")},
    };
    for (const Case& c : cases) {
        testing::TranslatorFixture fixture;
        fixture.settings.charFadeEffect = c.effect;
        fixture.settings.charFadeOption = c.option;
        fixture.settings.charFadeTime = c.time;
        testing::TranslateLine(fixture, "..LinkType Ending");
        EXPECT_EQ(fixture.state.linkBuffer, std::vector<std::string>{c.expected}) << c.time;
    }
}

TEST(SectionMarkers, WriteTheBufferAndClearPages) {
    struct Case {
        std::vector<std::string> buffer;
        std::vector<std::string> lines;
        std::vector<std::string> written;
    };
    std::vector<std::string> many;
    // 45 links, l0 to l44, show that a long buffer is written whole.
    for (int i = 0; i < 45; ++i)
        many.push_back("[jump target= *l" + std::to_string(i) + "]");
    std::vector<std::string> manyWritten = many;
    // EndSection closes with an empty line, also when the buffer is empty.
    manyWritten.push_back("");
    // Two section ends in a row write the same buffer twice, because writing does not empty it. No
    // row has text on screen, so no [psave] comes first.
    const Case cases[] = {
        {{}, {"..============="}, {""}},
        {{kMenuHeader, "[endselect][s]"},
         {"..=================", "..============="},
         {kMenuHeader, "[endselect][s]", "", kMenuHeader, "[endselect][s]", ""}},
        {many, {"..============="}, manyWritten},
        {{}, {"..-------------"}, {"[cm2]"}},
        {{"kept"}, {"..Position 10 20"}, {}},
    };
    for (const Case& c : cases) {
        testing::TranslatorFixture fixture;
        fixture.state.linkBuffer = c.buffer;
        fixture.state.linkBlockKind = kMenuLinks;
        EXPECT_EQ(testing::Translate(fixture, c.lines), c.written);
        // None of these markers may change the buffer or the kind; only a link type line starts a
        // new block.
        EXPECT_EQ(fixture.state.linkBuffer, c.buffer);
        EXPECT_EQ(fixture.state.linkBlockKind, kMenuLinks);
    }
}

}  // namespace
}  // namespace talvera
