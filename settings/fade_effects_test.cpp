/*
 * Checks the effect table against itself instead of against a second copy of it. The number in
 * each label has to match the count of options, and each option's own number has to match its
 * position. Indices just outside the lists must be refused, and labels, keywords and rule names
 * must not repeat. A new row is covered without a change here, as long as its label ends in its
 * option count.
 */
#include "settings/fade_effects.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <string_view>

#include "testsupport/test_support.h"

namespace talvera {
namespace {

// The number of options that a label announces in its closing parentheses: "シャッター(4)"
// offers four.
std::size_t AnnouncedOptionCount(std::string_view utf8Label) {
    const std::size_t open = utf8Label.rfind('(');
    if (open == std::string_view::npos || !utf8Label.ends_with(')'))
        return 0;
    // The 2 takes off both parentheses, leaving "4" for a label that ends in "(4)". Text that is
    // not a number makes std::stoul throw, which fails the test.
    return std::stoul(std::string(utf8Label.substr(open + 1, utf8Label.size() - open - 2)));
}

TEST(FadeEffects, EachEffectOffersTheNumberedOptionsItsLabelAnnounces) {
    const auto effects = FadeEffects();
    ASSERT_FALSE(effects.empty());
    const int count = static_cast<int>(effects.size());
    for (int effect = 0; effect < count; ++effect) {
        const FadeEffect& row = effects[static_cast<std::size_t>(effect)];
        SCOPED_TRACE(row.labelUtf8);
        EXPECT_EQ(testing::U(FadeEffectLabel(effect)), row.labelUtf8);
        const std::vector<std::string> options = FadeOptionLabels(effect);
        const int optionCount = static_cast<int>(options.size());
        EXPECT_EQ(options.size(), AnnouncedOptionCount(row.labelUtf8));
        for (int option = 0; option < optionCount; ++option) {
            const std::string number = std::to_string(option + 1) + ".";
            // The number in the label must agree with the one in the rule name: option 0 starts
            // with "1." and gives a rule ending in 1.
            EXPECT_EQ(options[static_cast<std::size_t>(option)].substr(0, number.size()), number);
            EXPECT_TRUE(IsValidFadeSelection(effect, option));
            EXPECT_EQ(RuleNameOfSelection(effect, option),
                      std::string(row.ruleName) + std::to_string(option + 1));
        }
        // The nearest invalid index on either side: for an effect with four options, -1 and 4.
        for (const int outside : {-1, optionCount}) {
            EXPECT_FALSE(IsValidFadeSelection(effect, outside)) << outside;
            EXPECT_EQ(RuleNameOfSelection(effect, outside), std::nullopt) << outside;
        }
        EXPECT_FALSE(IsValidFadeSelection(effect, std::nullopt));
    }
    for (const int outside : {-1, count}) {
        EXPECT_EQ(FadeEffectLabel(outside), "") << outside;
        EXPECT_TRUE(FadeOptionLabels(outside).empty()) << outside;
        EXPECT_FALSE(IsValidFadeSelection(outside, 0)) << outside;
    }
    EXPECT_FALSE(IsValidFadeSelection(std::nullopt, 0));
}

// The form tells the effects apart by their labels and the game by their rule names.
TEST(FadeEffects, LabelsKeywordsAndRuleNamesAreUnique) {
    std::set<std::string> labels;
    std::set<std::string_view> keywords;
    // Distinct keywords alone would not ensure distinct rule names: "A" with number 11 and "A1"
    // with number 1 would both give "A11".
    std::set<std::string> rules;
    const auto effects = FadeEffects();
    for (int effect = 0; effect < static_cast<int>(effects.size()); ++effect) {
        const FadeEffect& row = effects[static_cast<std::size_t>(effect)];
        EXPECT_TRUE(labels.insert(FadeEffectLabel(effect)).second) << row.labelUtf8;
        EXPECT_FALSE(row.ruleName.empty()) << row.labelUtf8;
        EXPECT_TRUE(keywords.insert(row.ruleName).second) << row.ruleName;
        // The loop condition ends the walk at the first option past the list and also guarantees
        // that the optional dereferenced here holds a value.
        for (int option = 0; IsValidFadeSelection(effect, option); ++option)
            EXPECT_TRUE(rules.insert(*RuleNameOfSelection(effect, option)).second) << row.ruleName;
    }
}

// The first entry is the one without a visible transition, which the translators write as
// a cut.
TEST(FadeEffects, TheFirstEffectIsNoTransition) {
    EXPECT_EQ(RuleNameOfSelection(0, 0), "NONE1");
    EXPECT_EQ(FadeOptionLabels(0).size(), 1u);
}

}  // namespace
}  // namespace talvera
