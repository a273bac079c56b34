/*
 * Checks the two ways ClosestName finds a suggestion, the slip and the unique beginning, and the
 * words that get none.
 */
#include "cli/suggestion.h"

#include <gtest/gtest.h>

namespace talvera::cli {
namespace {

TEST(ClosestName, SuggestsWhatWasMeant) {
    const std::string_view names[] = {"convert", "scan", "settings", "template"};
    EXPECT_EQ(ClosestName("conver", names), "convert");
    // Here and in "sacn" two neighbouring letters are swapped; "conver" and "setting" lack their
    // last letter.
    EXPECT_EQ(ClosestName("convret", names), "convert");
    EXPECT_EQ(ClosestName("sacn", names), "scan");
    EXPECT_EQ(ClosestName("setting", names), "settings");
    EXPECT_EQ(ClosestName("temp", names), "template");  // the start of one name
    EXPECT_EQ(ClosestName("s", names), std::nullopt);   // the start of two
    EXPECT_EQ(ClosestName("frobnicate", names), std::nullopt);
    EXPECT_EQ(ClosestName("", names), std::nullopt);
}

TEST(ClosestName, SuggestsTheOptionMeant) {
    const std::string_view options[] = {"--output", "--yes", "--no", "--verbose", "--help"};
    EXPECT_EQ(ClosestName("--yse", options), "--yes");
    // The dashes are compared like other characters: "-output" lacks one, and "-x" begins no
    // option, since these all start with two.
    EXPECT_EQ(ClosestName("-output", options), "--output");
    EXPECT_EQ(ClosestName("--verb", options), "--verbose");  // the start of one option
    EXPECT_EQ(ClosestName("-x", options), std::nullopt);
    EXPECT_EQ(ClosestName("--bogus", options), std::nullopt);
}

}  // namespace
}  // namespace talvera::cli
