/*
 * Drives the inventory directly, without a scan, through the same Add, Set and Clear calls that
 * the scan and the editors use. Most tests start from SampleInventory, whose repeated and empty
 * names make the tables differ in size from the number of Add calls. Indices in the tests
 * therefore refer to the entries that remain, not to the order of the calls.
 */
#include "settings/script_inventory.h"

#include <gtest/gtest.h>

#include "testsupport/test_support.h"

namespace talvera {
namespace {

using testing::Sj;

// Of the calls below, two characters, two counters and three items remain: repeats and empty names
// are dropped for the first two tables but kept for items. So "Taro" is character 1, 好感度 is
// counter 1, and the items named "start" are 0 and 2.
ScriptInventory SampleInventory() {
    ScriptInventory inventory;
    inventory.AddCharacter(Sj("花子"));
    inventory.AddCharacter("Taro");
    inventory.AddCharacter(Sj("花子"));
    inventory.AddCharacter("");
    inventory.AddCounter("HP+MP");
    inventory.AddCounter("HP+MP");
    inventory.AddCounter("");
    inventory.AddCounter(Sj("好感度"));
    inventory.AddItem("start");
    inventory.AddItem("");
    inventory.AddItem("start");
    return inventory;
}

TEST(ScriptInventory, AddKeepsFirstAppearanceAndUniqueNames) {
    const ScriptInventory inventory = SampleInventory();
    // The size is asserted before the entries are read, as an index beyond the vector would be
    // undefined behaviour.
    ASSERT_EQ(inventory.Characters().size(), 2u);
    EXPECT_EQ(inventory.Characters()[0].name, Sj("花子"));
    EXPECT_EQ(inventory.Characters()[0].layer, 1);
    EXPECT_EQ(inventory.Characters()[1].name, "Taro");

    ASSERT_EQ(inventory.Counters().size(), 2u);
    EXPECT_EQ(inventory.Counters()[0].name, "HP+MP");
    // The variable name is made when the counter is added: the "+" turns into "_inc_", while 好感度
    // further down stays as it is.
    EXPECT_EQ(inventory.Counters()[0].variableName, "HP_inc_MP");
    EXPECT_EQ(inventory.Counters()[0].initialValue, 0);
    EXPECT_FALSE(inventory.Counters()[0].carryOver);
    EXPECT_EQ(inventory.Counters()[1].variableName, Sj("好感度"));

    ASSERT_EQ(inventory.Items().size(), 3u);
    EXPECT_EQ(inventory.Items()[1].name, "");
    EXPECT_EQ(inventory.Items()[2].label, "");
}

TEST(ScriptInventory, EditsChangeOnlyTheEntryAndIgnoreIndicesBeyondTheTable) {
    ScriptInventory inventory = SampleInventory();
    inventory.SetCharacterLayer(1, 7);
    // Index 2 is the first one past the two characters, the tightest case of the bounds check;
    // item index 3 below is the same for the three items.
    inventory.SetCharacterLayer(2, 9);
    inventory.SetCounterValues(0, 40, true);
    inventory.SetCounterValues(5, 1, true);
    inventory.SetItemLabel(2, "Chapter");
    inventory.SetItemLabel(3, "lost");

    EXPECT_EQ(inventory.Characters()[0].layer, 1);
    EXPECT_EQ(inventory.Characters()[1].layer, 7);
    EXPECT_EQ(inventory.Counters()[0].initialValue, 40);
    EXPECT_TRUE(inventory.Counters()[0].carryOver);
    // Editing the values must leave the variable name alone, since it is settled when the counter
    // is added.
    EXPECT_EQ(inventory.Counters()[0].variableName, "HP_inc_MP");
    EXPECT_EQ(inventory.Counters()[1].initialValue, 0);
    EXPECT_EQ(inventory.Items()[0].label, "");
    // Items 0 and 2 share the name "start", so this shows that a label goes to an index and not to
    // a name.
    EXPECT_EQ(inventory.Items()[2].label, "Chapter");
    EXPECT_EQ(inventory.Items().size(), 3u);
}

TEST(ScriptInventory, LookupsByName) {
    ScriptInventory inventory = SampleInventory();
    inventory.SetCharacterLayer(1, 3);
    inventory.SetCounterValues(1, 12, true);

    EXPECT_EQ(inventory.FindCharacter("Taro").layer, 3);
    EXPECT_EQ(inventory.FindCounter(Sj("好感度")).initialValue, 12);
    EXPECT_EQ(inventory.CharactersNamed("Taro"), std::vector<std::size_t>{1});
    EXPECT_EQ(inventory.CountersNamed("HP+MP"), std::vector<std::size_t>{0});
    // Indices come in ascending order, which ItemCaption relies on when it looks for the last
    // label.
    EXPECT_EQ(inventory.ItemsNamed("start"), (std::vector<std::size_t>{0, 2}));
    // The empty text is an ordinary name for items and finds entry 1, whereas no character or
    // counter can have it.
    EXPECT_EQ(inventory.ItemsNamed(""), std::vector<std::size_t>{1});
    EXPECT_TRUE(inventory.CharactersNamed("taro").empty());  // case-sensitive

    // A name the tables do not hold reads as an unused entry.
    for (const char* missing : {"Jiro", "", "Taro "}) {
        const CharacterEntry& character = inventory.FindCharacter(missing);
        EXPECT_EQ(character.name, "");
        EXPECT_EQ(character.layer, 1);
        const CounterEntry& counter = inventory.FindCounter(missing);
        EXPECT_EQ(counter.name, "");
        EXPECT_EQ(counter.variableName, "");
        EXPECT_EQ(counter.initialValue, 0);
        EXPECT_FALSE(counter.carryOver);
    }
}

// Entries 0, 2 and 3 are all named "a". Labels are added step by step, so each expectation shows
// which of the three entries decides at that moment.
TEST(ScriptInventory, ItemCaptionIsTheLastLabelGivenElseTheName) {
    ScriptInventory inventory;
    for (const char* name : {"a", "b", "a", "a"})
        inventory.AddItem(name);
    EXPECT_EQ(inventory.ItemCaption("a"), "a");
    inventory.SetItemLabel(0, "first");
    EXPECT_EQ(inventory.ItemCaption("a"), "first");
    inventory.SetItemLabel(2, "third");
    EXPECT_EQ(inventory.ItemCaption("a"), "third");  // the empty label of entry 3 is passed over
    EXPECT_EQ(inventory.ItemCaption("b"), "b");
    // A name that no item has is its own caption, so a caller gets a text to show even then.
    EXPECT_EQ(inventory.ItemCaption("none"), "none");
}

TEST(ScriptInventory, LargestLayer) {
    ScriptInventory inventory;
    EXPECT_EQ(inventory.LargestLayer(), 0);
    inventory.AddCharacter("a");
    inventory.AddCharacter("b");
    // New characters start on layer 1, so adding them is enough to raise the result from 0.
    EXPECT_EQ(inventory.LargestLayer(), 1);
    inventory.SetCharacterLayer(1, 16);
    EXPECT_EQ(inventory.LargestLayer(), 16);
    // Layers are stored without a range check; with -3 and 0 no layer is above 0, and the result
    // falls back to 0.
    inventory.SetCharacterLayer(0, -3);
    inventory.SetCharacterLayer(1, 0);
    EXPECT_EQ(inventory.LargestLayer(), 0);
}

TEST(ScriptInventory, TablesGrowBeyondTheClassicCapacities) {
    ScriptInventory inventory;
    // A number in each name keeps the names unique, so that none of the 600 characters and
    // counters is dropped as a repeat.
    for (int i = 0; i < 600; ++i) {
        inventory.AddCharacter("c" + std::to_string(i));
        inventory.AddCounter("n" + std::to_string(i));
        inventory.AddItem("i" + std::to_string(i));
    }
    ASSERT_EQ(inventory.Characters().size(), 600u);
    ASSERT_EQ(inventory.Counters().size(), 600u);
    ASSERT_EQ(inventory.Items().size(), 600u);
    // Index 599 is the last entry; finding the new layer by name shows that index and name lookup
    // still agree after the growth.
    inventory.SetCharacterLayer(599, 5);
    EXPECT_EQ(inventory.FindCharacter("c599").layer, 5);
    EXPECT_EQ(inventory.FindCounter("n300").variableName, "n300");
    EXPECT_EQ(inventory.ItemsNamed("i511"), std::vector<std::size_t>{511});
    EXPECT_EQ(inventory.ItemsNamed("i512"), std::vector<std::size_t>{512});

    // Each table has its own clearing, because the scan rebuilds them one at a time.
    inventory.ClearCharacters();
    inventory.ClearCounters();
    inventory.ClearItems();
    EXPECT_TRUE(inventory.Characters().empty());
    EXPECT_TRUE(inventory.Counters().empty());
    EXPECT_TRUE(inventory.Items().empty());
}

}  // namespace
}  // namespace talvera
