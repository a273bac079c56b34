#include "check/nearest_name.h"

#include <gtest/gtest.h>

#include "testsupport/test_support.h"

namespace talvera {
namespace {

using testing::Sj;

TEST(NearestName, SuggestsANameOnlyForSlips) {
    const std::vector<std::string> names = {Sj("好感度"), Sj("勇気"),   "score",     "Auto",
                                            "Menu",       ".GraphLoad", ".GraphFill"};
    const struct {
        const char* written;
        std::optional<const char*> suggested;
    } cases[] = {
        {"好感", "好感度"},                            // one character short
        {"好感度", std::nullopt},                      // the name itself
        {"scor", "score"},        {"SCORE", "score"},  // case does not count
        {"auto", "Auto"},         {".Graphload", ".GraphLoad"}, {".GraphFil", ".GraphFill"},
        {"xyz", std::nullopt},  // nothing alike
        {"勇", std::nullopt},   // one character names no other
        {"", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.written);
        const std::optional<std::string> found = NearestName(Sj(c.written), names);
        if (c.suggested) {
            EXPECT_EQ(found, Sj(*c.suggested));
        } else {
            EXPECT_EQ(found, std::nullopt);
        }
    }
}

TEST(NearestName, OfNamesEquallyNearTheFirstGivenIsSuggested) {
    EXPECT_EQ(NearestName("abcd", std::vector<std::string>{"abcx", "abce", "abcd1"}), "abcx");
    EXPECT_EQ(NearestName("abcd", std::vector<std::string>{"abce", "abcx"}), "abce");
    // A nearer name given later wins over a farther one given first.
    EXPECT_EQ(NearestName("abcdefgh", std::vector<std::string>{"abcdxxgh", "abcdefgx"}),
              "abcdefgx");
}

TEST(NearestName, CaseCountsOnlyForAsciiLetters) {
    // "ア" and "ヂ" differ in a second byte that is an ASCII letter in another case (0x83 0x41
    // and 0x83 0x61): they are different characters.
    EXPECT_EQ(NearestName(Sj("アイウエオ"), std::vector<std::string>{Sj("ヂイウエオ")}),
              Sj("ヂイウエオ"));
    EXPECT_EQ(NearestName(Sj("ア"), std::vector<std::string>{Sj("ヂ")}), std::nullopt);
}

TEST(NearestName, AnIndexOfManyNamesFindsTheSlipAmongThem) {
    std::vector<std::string> names;
    for (int i = 0; i < 20000; ++i)
        names.push_back(Sj("第") + std::to_string(i) + Sj("話_") + std::to_string(i % 7));
    const NameIndex index(names);
    EXPECT_EQ(index.Nearest(Sj("第12345話_")), Sj("第12345話_4"));
    EXPECT_EQ(index.Nearest(Sj("第12345話_4")), std::nullopt);
    EXPECT_EQ(index.Nearest(Sj("最終話")), std::nullopt);
    EXPECT_EQ(NameIndex().Nearest("a"), std::nullopt);
}

}  // namespace
}  // namespace talvera
