#include "engine/save_data_id.h"

#include <gtest/gtest.h>

#include <regex>
#include <set>

#include "testsupport/test_support.h"

namespace talvera {
namespace {

using testing::Sj;

TEST(SaveDataId, IsAUuidOfItsOwnForEachGame) {
    const std::string id = SaveDataId(Sj("春風デモ"), "story");
    EXPECT_TRUE(
        std::regex_match(id, std::regex("[0-9a-f]{8}-[0-9a-f]{4}-8[0-9a-f]{3}-[89ab][0-9a-f]{3}-"
                                        "[0-9a-f]{12}")))
        << id;
    // The same game converted again keeps its ID, and with it the player's bookmarks.
    EXPECT_EQ(SaveDataId(Sj("春風デモ"), "story"), id);

    const std::set<std::string> ids = {
        id,
        SaveDataId(Sj("春風デモ"), "story2"),
        SaveDataId(Sj("春風デモ2"), "story"),
        SaveDataId("", "story"),
        SaveDataId("", ""),
        SaveDataId("ab", "c"),
        SaveDataId("a", "bc"),
    };
    EXPECT_EQ(ids.size(), 7u);
}

// The ID is part of what players keep: it must not change between versions or platforms.
// The value was worked out apart from this code (FNV-1a over the bytes, by hand in Python).
TEST(SaveDataId, StaysTheSameAcrossVersions) {
    EXPECT_EQ(SaveDataId(Sj("春風デモ"), "story"), "8886a96c-15e1-887b-818f-9e50d5fc5115");
}

}  // namespace
}  // namespace talvera
