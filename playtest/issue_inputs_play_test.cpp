// Ordinary inputs that authors give, each in a fixture of its own (testdata/engine/NAME),
// played in the engine to the end and back to the title without an error: pictures in
// forms the engine handles differently from the converter, settings from another machine,
// numbers and names typed in other ways, and brackets of Japanese text in the story.
#include <algorithm>
#include <array>

#include "playtest/play_test.h"

namespace talvera::playtest {
namespace {

// None of these fixtures plays music, so the console has nothing to allow.
const std::vector<std::string> kNothingAllowed;

class IssueInputPlay : public PlayTest {
  protected:
    // Starts the fixture and waits for its title screen.
    void StartAtTitle(const std::string& fixture) {
        Start(ConvertFixture(fixture));
        player_->WaitFor(player_->AtTitle());
    }

    // The last click ends the story; the game is back at the title, without an error.
    void ExpectBackAtTitleWithoutErrors() {
        player_->ClickUntil(player_->AtTitle());
        ExpectNoErrorsBut(kNothingAllowed);
    }

    void ExpectCharacter(const GameState& state, const std::string& storage, int left, int top) {
        const LayerFacts character = LayerOf(state, "fore.layers[1]");
        EXPECT_TRUE(character.visible) << state.Where();
        EXPECT_EQ(character.storage, storage) << state.Where();
        EXPECT_EQ(character.left, left) << state.Where();
        EXPECT_EQ(character.top, top) << state.Where();
    }
};

// BMP files compressed with RLE: the engine refuses them, so the project needs them in a
// form it reads, under the same names.
TEST_P(IssueInputPlay, RleCompressedBmpBackgroundAndCharacterShow) {
    StartAtTitle("rle_bmp");
    player_->ReachText("【RLE1】");
    EXPECT_EQ(LayerOf(player_->ReachText("【RLE2】"), "fore.base").storage, "rle_room.bmp");
    ExpectCharacter(player_->ReachText("【RLE3】"), "rle_chara.bmp", 260, 280);  // 120 x 200
    ExpectBackAtTitleWithoutErrors();
}

// A background of 800 x 600 on a 640 x 480 screen: cross-fades and rule transitions onto it
// and away from it, and a colour fill over it, go on without stopping the game; the
// background layer keeps the screen's size, with the picture fitted into it.
TEST_P(IssueInputPlay, WideBackgroundDoesNotStopTheTransitions) {
    StartAtTitle("wide_background");
    constexpr std::array<std::pair<const char*, const char*>, 5> kPages = {{
        {"【広1】", "room.png"},
        {"【広2】", "wide.png"},  // cross-fade
        {"【広3】", "room.png"},  // SHUTTER1, away from it
        {"【広4】", "wide.png"},  // WIND1, onto it
        {"【広5】", "wide.png"},  // a colour fill over it
    }};
    for (const auto& [page, background] : kPages) {
        const LayerFacts base = LayerOf(player_->ReachText(page), "fore.base");
        EXPECT_EQ(base.storage, background) << page;
        EXPECT_EQ(base.width, 640) << page;
        EXPECT_EQ(base.height, 480) << page;
    }
    ExpectBackAtTitleWithoutErrors();
}

// Settings from another machine name a logo and a title screen whose files do not exist:
// the game starts without those screens, at the first page, and an ending comes back to
// it the same way.
TEST_P(IssueInputPlay, MissingLogoAndTitleFilesAreLeftOut) {
    Start(ConvertFixture("missing_screens"));
    const GameState first = player_->WaitFor(player_->AtText("【欠1】"));
    EXPECT_EQ(first.Label(), "*始まり");
    EXPECT_EQ(LayerOf(first, "fore.base").storage, "room.png");
    player_->ReachText("【欠2】");
    player_->ReachText("【欠1】");  // the ending jumps to the title, which goes straight on
    ExpectNoErrorsBut(kNothingAllowed);
}

// A bookmark count typed as "024": the game has 24 bookmarks, and the story that runs out
// into the footer comes back to the title by loading the title's snapshot, which clears
// the character the story showed.
TEST_P(IssueInputPlay, BookmarkCountWithALeadingZeroKeepsTheTitleSnapshot) {
    StartAtTitle("bookmark_count");
    const GameState first = player_->ReachText("【栞1】");
    EXPECT_EQ(first.Number("numBookMarks"), 24);
    ExpectCharacter(first, "alice.png", 240, 240);
    player_->ReachText("【栞2】");
    const GameState title = player_->ClickUntil(player_->AtTitle());
    EXPECT_TRUE(title.HasBookmark(25)) << title.Fact("bookmarks");
    EXPECT_FALSE(LayerOf(title, "fore.layers[1]").storage == "alice.png" &&
                 LayerOf(title, "fore.layers[1]").visible)
        << "the title came back without its snapshot:\n"
        << title.Text();
    ExpectNoErrorsBut(kNothingAllowed);
}

// .FontType with a face name: the engine sets that face (the state dump has no fonts, so
// the console's trace shows what ran), and the name is no line of text for the player.
TEST_P(IssueInputPlay, FontFaceNameSetsTheFace) {
    StartAtTitle("font_face");
    player_->ReachText("【字1】");
    player_->ReachText("【字2】");
    ExpectRan({"[font ", "face", "\"ＭＳ ゴシック\""});
    for (const std::string& line : session_->Trace())
        EXPECT_NE(line.rfind("first.ks : ＭＳ ゴシック", 0), 0u) << "shown as text: " << line;
    ExpectBackAtTitleWithoutErrors();
}

// A JPEG character (200 x 300) is placed by its size, like PNG and BMP ones.
TEST_P(IssueInputPlay, JpegCharacterStandsAtItsPositions) {
    StartAtTitle("jpeg_characters");
    struct Placement {
        const char* page;
        int left;
        int top;
    };
    constexpr std::array<Placement, 5> kPlacements = {{
        {"【J1】", 220, 0},    // TOP CENTER
        {"【J2】", 220, 90},   // MIDDLE CENTER
        {"【J3】", 220, 180},  // BOTTOM CENTER
        {"【J4】", 440, 90},   // MIDDLE RIGHT
        {"【J5】", 0, 180},    // BOTTOM LEFT
    }};
    for (const Placement& placement : kPlacements)
        ExpectCharacter(player_->ReachText(placement.page), "chara.jpg", placement.left,
                        placement.top);
    ExpectBackAtTitleWithoutErrors();
}

// Brackets of Japanese text after a real tag on the same line are shown as text, not run
// as tags that do not exist.
TEST_P(IssueInputPlay, JapaneseBracketsAfterATagAreShownAsText) {
    StartAtTitle("bracket_line");
    player_->ReachText("この行の");
    player_->ReachText("この行も");
    player_->ReachText("本文の");
    player_->ReachText("【括弧】");
    ExpectBackAtTitleWithoutErrors();
}

// .BGMFadeout without a time fades over the standard fade time of the settings (300 ms):
// an empty time would make the engine refuse the tag, and the music would never fade.
TEST_P(IssueInputPlay, AFadeOutWithoutATimeTakesTheStandardFadeTime) {
    StartAtTitle("fade_without_time");
    player_->ReachText("【音1】");
    player_->ReachText("【音2】");
    ExpectRan({"[fadeoutse", "buf=0", "time=300"});
    ExpectBackAtTitleWithoutErrors();
}

// A text line that starts with a bracket the conversion escapes ends its line like any
// text; an item whose last line has no "@" waits for a click and clears the message layer
// before its automatic link, so that the next item begins on an empty page.
TEST_P(IssueInputPlay, TextLinesEndTheirLinesAndItemsBeginOnAnEmptyPage) {
    StartAtTitle("item_end_text");
    player_->ReachText("修行の日々");
    ExpectRan({"[[ 修行の日々 ][l][r]"});
    // 【端1】 has no click wait of its own: the game waits at the clear after it.
    const GameState next = player_->ReachText("【端2】");
    EXPECT_EQ(next.Label(), "*次");
    const std::vector<std::string>& trace = session_->Trace();
    EXPECT_NE(std::find(trace.begin(), trace.end(), "first.ks : [psave]"), trace.end())
        << "no click wait and clear ran before the automatic link";
    ExpectBackAtTitleWithoutErrors();
}

INSTANTIATE_TEST_SUITE_P(Kag, IssueInputPlay, ::testing::ValuesIn(kKagSystems), KagSystemName);

}  // namespace
}  // namespace talvera::playtest
