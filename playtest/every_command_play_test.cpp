// A script that uses every command and marker (testdata/engine/every_command), played in
// the engine through every branch of its menu: every transition rule and the colour fills
// (east), the characters at all nine positions with their layers (west), every sound
// command and a story that runs out into the footer (south). Endings and the footer go
// back to the title; the carried-over counter keeps its value through all of it and into
// the next start of the game.
#include <array>

#include "playtest/play_test.h"

namespace talvera::playtest {
namespace {

// What the console may report while the fixture plays, and why.
const std::vector<std::string> kEveryCommandWarningsAllowed = {
    // .MidiPlay (with and without a fade) plays town.mid.
    kNoMidiWarning,
    // .CDPlay names a CD track, which is no file: the BGM player cannot find it (and this
    // engine has no CD audio either).
    R"(warning: BGM track02 が見つかりません)",
};

// The layers the characters of the west get: by the order in which they come (the first
// free layer), or bound to their names by the settings.
struct CastLayers {
    int alice;
    int bob;
    int carol;
    int dave;
};
constexpr CastLayers kLayersInOrder{1, 2, 3, 1};  // Dave takes the layer Alice left
constexpr CastLayers kBoundLayers{3, 1, 2, 4};    // settings_bound.txt

// Alice (160 x 240) at the nine positions of .CharSet on a 640 x 480 screen.
struct Placement {
    const char* page;
    int left;
    int top;
};
constexpr std::array<Placement, 9> kNinePositions = {{
    {"【西01】", 0, 0},      // TOP LEFT
    {"【西02】", 240, 0},    // TOP CENTER
    {"【西03】", 480, 0},    // TOP RIGHT
    {"【西04】", 0, 120},    // MIDDLE LEFT
    {"【西05】", 240, 120},  // MIDDLE CENTER
    {"【西06】", 480, 120},  // MIDDLE RIGHT
    {"【西07】", 0, 240},    // BOTTOM LEFT
    {"【西08】", 240, 240},  // BOTTOM CENTER
    {"【西09】", 480, 240},  // BOTTOM RIGHT
}};

// The east's pages: one background change each, every accepted rule name once (the
// script's "SHUTTER 0" is SHUTTER1), then the default effect on a picture from a subfolder.
constexpr std::array<const char*, 15> kTransitionPages = {
    "【東01】", "【東02】", "【東03】", "【東04】", "【東05】", "【東06】", "【東07】", "【東08】",
    "【東09】", "【東10】", "【東11】", "【東12】", "【東13】", "【東14】", "【東15】"};

// The colour fills on layer 0: page, picture, opacity.
struct Fill {
    const char* page;
    const char* storage;
    int opacity;
};
constexpr std::array<Fill, 3> kFills = {{
    {"【東16】", "Talvera0xff0000.png", 127},  // red at 50 %, default effect
    {"【東17】", "Talvera0x0000ff.png", 255},  // blue by PUZZLE1
    {"【東18】", "Talvera0x000000.png", 255},  // black without an effect
}};

std::string CharacterLayer(int layer) {
    return "fore.layers[" + std::to_string(layer) + "]";
}

class EveryCommandPlay : public PlayTest {
  protected:
    void ExpectShows(const GameState& state, int layer, const std::string& storage, int left,
                     int top) {
        const LayerFacts facts = LayerOf(state, CharacterLayer(layer));
        EXPECT_TRUE(facts.visible) << CharacterLayer(layer) << " at " << state.Where();
        EXPECT_EQ(facts.storage, storage) << state.Where();
        EXPECT_EQ(facts.left, left) << state.Where();
        EXPECT_EQ(facts.top, top) << state.Where();
    }

    void ExpectEmpty(const GameState& state, int layer) {
        EXPECT_FALSE(LayerOf(state, CharacterLayer(layer)).visible)
            << CharacterLayer(layer) << " at " << state.Where();
    }

    // From the title through the first section (pages, a page clear, counters, fonts) to
    // the menu. Returns the state on the first page.
    GameState PlayToTheMenu() {
        const GameState first = player_->ReachText("【始まり1】");
        EXPECT_EQ(first.Label(), "*始まり");
        EXPECT_EQ(LayerOf(first, "fore.base").storage, "room.png");
        EXPECT_EQ(first.Number("f.点数"), 1);
        const long dice = first.Number("f.サイコロ").value_or(0);
        EXPECT_TRUE(dice >= 1 && dice <= 6) << "f.サイコロ=" << dice;
        player_->ReachText("【始まり2】");
        player_->ReachText("【始まり3】");
        player_->ClickUntil(player_->AtLine(player_->LineAfter("東へ行く", "[endselect][s]"),
                                            "the menu of three shown choices"));
        return first;
    }

    // The west: Alice at the nine positions, then Bob, Carol and Dave, one leaving and all.
    void PlayTheWest(const CastLayers& cast) {
        GameState state = player_->Choose(1, kNinePositions[0].page);
        EXPECT_EQ(state.Label(), "*西の道");
        for (std::size_t i = 0; i < kNinePositions.size(); ++i) {
            const Placement& placement = kNinePositions[i];
            if (i > 0)
                state = player_->ReachText(placement.page);
            ExpectShows(state, cast.alice, "alice.png", placement.left, placement.top);
        }
        state = player_->ReachText("【西10】");
        ExpectShows(state, cast.bob, "bob.bmp", 0, 140);  // 120 x 200, MIDDLE LEFT
        state = player_->ReachText("【西11】");
        ExpectShows(state, cast.carol, "carol.png", 270, 180);  // 100 x 300, BOTTOM CENTER
        ExpectShows(state, cast.alice, "alice.png", 480, 240);
        state = player_->ReachText("【西12】");
        ExpectEmpty(state, cast.alice);
        ExpectShows(state, cast.bob, "bob.bmp", 0, 140);
        state = player_->ReachText("【西13】");
        ExpectShows(state, cast.dave, "alice.png", 0, 0);
        state = player_->ReachText("【西14】");
        for (int layer : {cast.alice, cast.bob, cast.carol, cast.dave})
            ExpectEmpty(state, layer);
        state = player_->ReachText("【普通の終わり】");
        EXPECT_EQ(state.Label(), "*普通の終わり");
        const long points = state.Number("f.点数").value_or(0);
        EXPECT_TRUE(points >= 1 && points <= 3) << "f.点数=" << points;
    }

    // Back at the title after an ending or the footer: the game's counters are fresh, the
    // carried-over one keeps its value.
    void ExpectTitle(long carried) {
        const GameState title = player_->ClickUntil(player_->AtTitle());
        EXPECT_EQ(LayerOf(title, "fore.base").storage, "title.png");
        EXPECT_EQ(title.Number("f.点数"), 0);
        EXPECT_EQ(title.Number("sf.持ち越し"), carried);
    }

    // Every branch of the menu from the title, each back to the title: the carried-over
    // counter goes from 5 to 11.
    void PlayEveryBranch() {
        GameState state = player_->WaitFor(player_->AtTitle());
        ExpectRan({"[gl_crossfade filename=\"logo.png\""});
        EXPECT_EQ(state.Number("sf.持ち越し"), 5);  // its first value, given once

        // East: every transition rule, then the colour fills, to the good ending.
        EXPECT_EQ(PlayToTheMenu().Number("sf.持ち越し"), 6);
        state = player_->Choose(0, kTransitionPages[0]);
        EXPECT_EQ(state.Label(), "*東の道");
        for (std::size_t page = 0; page < kTransitionPages.size(); ++page) {
            if (page > 0)
                state = player_->ReachText(kTransitionPages[page]);
            const char* background = page == 14 ? "sub_room3.png"
                                     : page % 2 ? "room.png"
                                                : "room2.png";
            EXPECT_EQ(LayerOf(state, "fore.base").storage, background) << kTransitionPages[page];
        }
        for (const Fill& fill : kFills) {
            state = player_->ReachText(fill.page);
            const LayerFacts layer = LayerOf(state, "fore.layers[0]");
            EXPECT_EQ(layer.storage, fill.storage) << fill.page;
            EXPECT_EQ(layer.opacity, fill.opacity) << fill.page;
        }
        state = player_->ReachText("【良い終わり】");
        EXPECT_EQ(state.Label(), "*良い終わり");
        EXPECT_EQ(state.Number("f.点数"), 11);
        EXPECT_EQ(LayerOf(state, "fore.layers[0]").storage, "Talvera透明");  // the fill went
        ExpectShows(state, 1, "alice.png", 240, 240);
        ExpectTitle(7);

        // West: the characters, to the other ending.
        PlayToTheMenu();
        PlayTheWest(kLayersInOrder);
        ExpectTitle(9);

        // South: every sound command, and a story that runs out into the footer.
        PlayToTheMenu();
        EXPECT_EQ(player_->Choose(2, "【南1】").Label(), "*南の道");
        EXPECT_EQ(player_->ReachText("【南2】").Number("sf.持ち越し"), 11);
        ExpectTitle(11);
        ExpectNoErrorsBut(kEveryCommandWarningsAllowed);
    }
};

TEST_P(EveryCommandPlay, PlaysEveryBranchAndCarriesTheCounterIntoTheNextStart) {
    const fs::path project = ConvertFixture("every_command");
    Start(project);
    PlayEveryBranch();

    // A bookmark saves the system variables; the next start of the game finds the carried
    // counter where the last one left it.
    SaveBookmark();
    Start(project, /*keepSaves=*/true);
    const GameState state = player_->WaitFor(player_->AtTitle());
    EXPECT_EQ(state.Number("sf.持ち越し"), 11);
    EXPECT_EQ(state.Number("f.点数"), 0);
    ExpectNoErrorsBut(kEveryCommandWarningsAllowed);
}

// The game packed for players plays every branch alike from its data.xp3.
TEST_P(EveryCommandPlay, PlaysEveryBranchFromItsPackedArchive) {
    PlayPackedGames();
    Start(ConvertFixture("every_command"));
    EXPECT_NE(session_->Console().find("data.xp3"), std::string::npos) << session_->ConsoleTail();
    PlayEveryBranch();
}

TEST_P(EveryCommandPlay, BoundLayersPutEachCharacterOnTheLayerOfItsName) {
    Start(ConvertFixture("every_command", "settings_bound.txt"));
    const GameState title = player_->WaitFor(player_->AtTitle());
    EXPECT_EQ(title.Number("numCharacterLayers"), 5);  // layer 0 for fills, 1 to 4 bound
    PlayToTheMenu();
    PlayTheWest(kBoundLayers);
    ExpectTitle(7);
    ExpectNoErrorsBut(kEveryCommandWarningsAllowed);
}

TEST_P(EveryCommandPlay, BookmarkRestoresTheBackgroundAndCountersOfItsPage) {
    Start(ConvertFixture("every_command"));
    player_->WaitFor(player_->AtTitle());
    PlayToTheMenu();
    const GameState saved = player_->Choose(0, "【東01】");
    SaveBookmark();

    // A page on, the background and a counter have changed.
    const GameState later = player_->ReachText("【東02】");
    ASSERT_NE(LayerOf(later, "fore.base").storage, LayerOf(saved, "fore.base").storage);
    ASSERT_NE(later.Number("f.点数"), saved.Number("f.点数"));
    ExpectBookmarkRestores(saved);

    EXPECT_EQ(LayerOf(player_->ReachText("【東02】"), "fore.base").storage, "room.png");
    ExpectNoErrorsBut(kEveryCommandWarningsAllowed);
}

INSTANTIATE_TEST_SUITE_P(Kag, EveryCommandPlay, ::testing::ValuesIn(kKagSystems), KagSystemName);

}  // namespace
}  // namespace talvera::playtest
