/*
 * Checks the GameState accessors against one shared dump, parsed afresh in each test. The dump
 * mixes the line forms the parser tells apart and includes awkward cases: a file name with a
 * space, an empty storage, a quoted string and bookmark slots whose digits overlap.
 */
#include "playtest/game_state.h"

#include <gtest/gtest.h>

namespace talvera::playtest {
namespace {

// A dump as `krkr state` prints it, shortened.
constexpr std::string_view kDump =
    "storage=first.ks\n"
    "line=75\n"
    "label=*屋上\n"
    "page=屋上\n"
    "numBookMarks=25\n"
    "layer fore.base: vis=1 pos=0,0 size=640x480 img=640x480 opa=255 type=1 storage=sunset.png\n"
    "layer fore.layers[1]: vis=1 pos=440,40 size=200x400 img=200x400 opa=255 type=2 "
    "storage=my chara.png\n"
    "layer fore.messages[0]: vis=1 pos=16,16 size=608x448 img=608x448 opa=255 type=12 storage=\n"
    "f.好感度=2\n"
    "f.name=\"ミサキ\"\n"
    "sf.trail_first_屋上=1\n"
    "tf.select_idx=1\n"
    "bookmarks=0:Y 1:- 2:- 25:- 26:Y\n";

TEST(GameState, ReadsFactsAndNumbers) {
    const GameState state = GameState::Parse(kDump);
    EXPECT_EQ(state.Storage(), "first.ks");
    EXPECT_EQ(state.Line(), 75);
    EXPECT_EQ(state.Label(), "*屋上");
    EXPECT_EQ(state.Number("f.好感度"), 2);
    EXPECT_EQ(state.Fact("f.name"), "\"ミサキ\"");
    // The quotes belong to the value, so it is text and not a number.
    EXPECT_EQ(state.Number("f.name"), std::nullopt);
    EXPECT_EQ(state.Fact("f.missing"), "");
    EXPECT_EQ(state.Where(), "first.ks line 75 (label *屋上)");
}

TEST(GameState, ReadsLayers) {
    const GameState state = GameState::Parse(kDump);
    const auto character = state.Layer("fore.layers[1]");
    ASSERT_TRUE(character);
    EXPECT_TRUE(character->visible);
    EXPECT_EQ(character->left, 440);
    EXPECT_EQ(character->top, 40);
    EXPECT_EQ(character->width, 200);
    EXPECT_EQ(character->height, 400);
    EXPECT_EQ(character->opacity, 255);
    // The space in the name checks that storage runs to the end of the line instead of stopping at
    // the next space.
    EXPECT_EQ(character->storage, "my chara.png");
    EXPECT_EQ(state.Layer("fore.messages[0]")->storage, "");
    // A layer the dump does not list gives no value, unlike the message layer above, which exists
    // with an empty storage.
    EXPECT_FALSE(state.Layer("fore.layers[2]"));
}

TEST(GameState, ReadsBookmarkSlots) {
    const GameState state = GameState::Parse(kDump);
    EXPECT_TRUE(state.HasBookmark(0));
    EXPECT_FALSE(state.HasBookmark(1));
    EXPECT_FALSE(state.HasBookmark(2));
    EXPECT_TRUE(state.HasBookmark(26));
    // Slot 6 is not in the dump, but "26:Y" contains "6:Y"; a plain substring search would wrongly
    // find it.
    EXPECT_FALSE(state.HasBookmark(6));
}

TEST(GameState, RestoredFactsAreThePlaceTheLayersAndTheGameVariables) {
    // The order matters in this comparison: the four place facts come first, then layers and
    // variables in the byte order of their map keys. That puts "f.name" before "f.好感度", the
    // reverse of the dump. The sf., tf., numBookMarks and bookmarks lines must not appear.
    const std::vector<std::string> expected = {
        "storage=first.ks",
        "line=75",
        "label=*屋上",
        "page=屋上",
        "layer fore.base: vis=1 pos=0,0 size=640x480 img=640x480 opa=255 type=1 storage=sunset.png",
        "layer fore.layers[1]: vis=1 pos=440,40 size=200x400 img=200x400 opa=255 type=2 "
        "storage=my chara.png",
        "layer fore.messages[0]: vis=1 pos=16,16 size=608x448 img=608x448 opa=255 type=12 storage=",
        "f.name=\"ミサキ\"",
        "f.好感度=2"};
    EXPECT_EQ(GameState::Parse(kDump).RestoredFacts(), expected);
}

}  // namespace
}  // namespace talvera::playtest
