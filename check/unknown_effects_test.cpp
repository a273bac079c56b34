#include "check/unknown_effects.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "testsupport/test_support.h"

namespace talvera {
namespace {

using testing::U;

TEST(UnknownEffects, TellsTheEffectAndNumberAsWrittenWithTheRuleLikelyMeant) {
    const std::vector<std::string> rules = {"BLEND1", "SHUTTER2", "NONE1"};
    const NameIndex index(rules);
    UnknownEffects effects(index);
    const struct {
        std::string_view effect;
        std::string_view variant;
        std::string_view message;
    } cases[] = {
        {"BLEND", "3", "効果 BLEND 3 はありません（効果なしになります）。BLEND 1 のことですか"},
        {"BLEND", "3", "効果 BLEND 3 はありません（効果なしになります）。BLEND 1 のことですか"},
        {"SHUTTER", "",
         "効果 SHUTTER に番号がありません（効果なしになります）。SHUTTER 2 のことですか"},
        {"SHUTTR", "", "効果 SHUTTR に番号がありません（効果なしになります）"},
        {"", "2", "番号 2 の前に効果の名前がありません（効果なしになります）"},
        {"SHUTTER", "3",
         "効果 SHUTTER 3 はありません（効果なしになります）。SHUTTER 2 のことですか"},
        {"BLEN", "D3", "効果 BLEN D3 はありません（効果なしになります）。BLEND 1 のことですか"},
        {"BLEND", "3", "効果 BLEND 3 はありません（効果なしになります）。BLEND 1 のことですか"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(U(effects.MessageFor(c.effect, c.variant)), c.message) << c.effect << c.variant;
}

// The same slip on many lines is told as a search of its own on each line would tell it:
// with the suggestion while the index's budget lasts, without it once that is spent.
TEST(UnknownEffects, TellsEachLineAsAFreshSearchWould) {
    std::mt19937 random(7);
    std::vector<std::string> rules;
    for (int i = 0; i < 5000; ++i) {
        std::string name;
        for (int c = 0; c < 40; ++c)
            name += static_cast<char>('a' + random() % 26);
        rules.push_back(name);
    }
    const std::string meant = "abcdefghijabcdefghijabcdefghijabcdefghi";
    rules.push_back(meant + "1");
    const NameIndex index(rules);
    const NameIndex fresh(rules);
    UnknownEffects effects(index);
    const std::string written = meant.substr(0, meant.size() - 1) + "x";
    int suggested = 0;
    int plain = 0;
    for (int line = 0; line < 200; ++line) {
        const std::optional<std::string> near = fresh.Nearest(written + "1");
        const std::string expected = "効果 " + written + " 1 はありません（効果なしになります）" +
                                     (near ? "。" + meant + " 1 のことですか" : "");
        ASSERT_EQ(U(effects.MessageFor(written, "1")), expected) << line;
        ++(near ? suggested : plain);
    }
    EXPECT_GT(suggested, 0);
    EXPECT_GT(plain, 0);
}

}  // namespace
}  // namespace talvera
