/*
 * Checks the slot table directly, without translating lines, by following the indices that Show
 * and Remove return.
 */
#include "translate/character_slots.h"

#include <gtest/gtest.h>

#include <string>

namespace talvera {
namespace {

TEST(CharacterSlots, ShowTakesTheFirstFreeSlotOrTheOneHoldingTheName) {
    CharacterSlots slots;
    EXPECT_EQ(slots.Show("a"), 0u);
    EXPECT_EQ(slots.Show("b"), 1u);
    EXPECT_EQ(slots.Show("a"), 0u);  // already on stage
    EXPECT_EQ(slots.Remove("a"), 0u);
    // A character shown again after a lower slot was freed moves down into it.
    EXPECT_EQ(slots.Show("b"), 0u);
    // Show writes just the slot it finds, so b now stands in slots 0 and 1.
    EXPECT_EQ(slots[1], "b");
}

TEST(CharacterSlots, RemoveFreesTheFirstSlotHoldingTheNameAndPassesFreeSlotsOver) {
    CharacterSlots slots;
    // All 32 slots hold empty strings here, yet none may match the empty name.
    EXPECT_EQ(slots.Remove(""), std::nullopt);
    EXPECT_EQ(slots.Remove("a"), std::nullopt);
    slots.Show("a");
    slots.Show("b");
    EXPECT_EQ(slots.Remove("b"), 1u);
    EXPECT_EQ(slots.Remove("b"), std::nullopt);
    slots.Clear();
    EXPECT_EQ(slots.Remove("a"), std::nullopt);
}

TEST(CharacterSlots, AThirtyThirdCharacterFindsNoSlot) {
    CharacterSlots slots;
    for (std::size_t i = 0; i < kCharacterSlotCount; ++i)
        EXPECT_EQ(slots.Show("c" + std::to_string(i)), i);
    EXPECT_EQ(slots.Show("late"), std::nullopt);
    // A full table still finds a name it holds, here in the last slot.
    EXPECT_EQ(slots.Show("c31"), 31u);
}

}  // namespace
}  // namespace talvera
