// The bundled example (examples/demo), converted as the README does it and played in the
// engine from the logo through both choices to both endings and back to the title.
#include "playtest/play_test.h"

namespace talvera::playtest {
namespace {

class DemoPlay : public PlayTest {
  protected:
    // From the title screen through the prologue and the morning to the choice menu.
    void PlayToTheMenu() {
        GameState state = player_->ReachText("春の風が");
        EXPECT_EQ(state.Label(), "*プロローグ");
        EXPECT_EQ(LayerOf(state, "fore.base").storage, "classroom.png");

        state = player_->ReachText("「おはよう！");
        ExpectMisaki(state, 220, 80);  // bottom centre
        KeepScreenshot("engine-character.png");

        state = player_->ReachText("ミサキが小さく手を振っている");
        EXPECT_EQ(state.Label(), "*朝の教室");
        EXPECT_EQ(state.Number("f.好感度"), 0);
        const long rounds = state.Number("f.回数").value_or(0);
        EXPECT_TRUE(rounds >= 1 && rounds <= 3) << "f.回数=" << rounds;

        player_->ReachText("「ねえ、放課後は");
        player_->ReachText("ここで[[ヒント]をひとつ");  // the bracket the converter escaped
        player_->ClickUntil(
            player_->AtLine(player_->LineAfter("屋上へ行く", "[endselect][s]"), "the choice menu"));
        KeepScreenshot("engine-choice.png");
    }

    void ExpectMisaki(const GameState& state, int left, int top) {
        const LayerFacts misaki = LayerOf(state, "fore.layers[1]");
        EXPECT_TRUE(misaki.visible);
        EXPECT_EQ(misaki.storage, "misaki.png");
        EXPECT_EQ(misaki.left, left);
        EXPECT_EQ(misaki.top, top);
    }

    void ExpectNoMisaki(const GameState& state) {
        EXPECT_FALSE(LayerOf(state, "fore.layers[1]").visible) << state.Text();
    }

    // Back at the title, as fresh as at the start.
    void ExpectTitle(const GameState& state) {
        EXPECT_EQ(LayerOf(state, "fore.base").storage, "title.png");
        EXPECT_EQ(state.Number("f.好感度"), 0);
        EXPECT_EQ(state.Number("f.回数"), 0);
    }
};

TEST_P(DemoPlay, BothChoicesLeadToTheirEndingsAndBackToTheTitle) {
    Start(ConvertDemo());
    ExpectTitle(player_->WaitFor(player_->AtTitle()));
    ExpectRan({"[gl_crossfade filename=\"logo.png\""});
    KeepScreenshot("engine-title.png");

    // The rooftop: the friendlier way home.
    PlayToTheMenu();
    GameState state = player_->Choose(0, "夕焼けが街を赤く染めている");
    EXPECT_EQ(state.Label(), "*屋上");
    ExpectNoMisaki(state);
    EXPECT_EQ(LayerOf(state, "fore.layers[0]").storage, "Talvera0xffc896.png");  // the fill
    state = player_->ReachText("「ここ、わたしのお気に入り");
    EXPECT_EQ(LayerOf(state, "fore.base").storage, "sunset.png");
    ExpectMisaki(state, 440, 40);  // middle right
    state = player_->ReachText("「また明日ね」");
    EXPECT_EQ(state.Label(), "*放課後");
    ExpectMisaki(state, 0, 80);  // bottom left
    const long liking = state.Number("f.好感度").value_or(0);
    EXPECT_TRUE(liking >= 3 && liking <= 4) << "f.好感度=" << liking;
    state = player_->ReachText("ふたりで並んで歩く帰り道");
    EXPECT_EQ(state.Label(), "*ふたりの帰り道");
    KeepScreenshot("engine-ending.png");
    ExpectTitle(player_->ClickUntil(player_->AtTitle()));

    // The library: the lonely way home.
    PlayToTheMenu();
    state = player_->Choose(1, "静かな図書室で");
    EXPECT_EQ(state.Label(), "*図書室");
    ExpectNoMisaki(state);
    state = player_->ReachText("「また明日ね」");
    EXPECT_EQ(state.Number("f.好感度"), -1);
    state = player_->ReachText("ひとりで歩く帰り道");
    EXPECT_EQ(state.Label(), "*ふつうの帰り道");
    ExpectNoMisaki(state);
    ExpectTitle(player_->ClickUntil(player_->AtTitle()));

    ExpectNoErrorsBut(DemoWarningsAllowed());
}

TEST_P(DemoPlay, BookmarkOnTheRooftopRestoresIt) {
    Start(ConvertDemo());
    player_->WaitFor(player_->AtTitle());
    PlayToTheMenu();
    const GameState saved = player_->Choose(0, "夕焼けが街を赤く染めている");
    SaveBookmark();

    const GameState later = player_->ReachText("「また明日ね」");
    ASSERT_NE(later.Number("f.好感度"), saved.Number("f.好感度"));
    ExpectBookmarkRestores(saved);

    // The story goes on from the restored page as it did the first time.
    EXPECT_EQ(player_->ReachText("「ここ、わたしのお気に入り").Label(), "*屋上");
    ExpectNoErrorsBut(DemoWarningsAllowed());
}

INSTANTIATE_TEST_SUITE_P(Kag, DemoPlay, ::testing::ValuesIn(kKagSystems), KagSystemName);

}  // namespace
}  // namespace talvera::playtest
