#include "check/nearest_name.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <random>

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
        {"socre", "score"},       {"感好度", "好感度"},     // two neighbours swapped
        {"Mneu", "Menu"},         {"cores", std::nullopt},  // a swap and more
        {"xyz", std::nullopt},                              // nothing alike
        {"勇", std::nullopt},                               // one character names no other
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

TEST(NearestName, ASlipWrittenAgainSpendsTheBudgetAsItsFirstSearchDid) {
    std::vector<std::string> names;
    for (int i = 0; i < 20000; ++i)
        names.push_back(Sj("第") + std::to_string(i) + Sj("話_") + std::to_string(i % 7));
    const NameIndex index(names);
    // The same slip on line after line is answered alike until the searches have used up
    // what they may fill; then no name gets a suggestion, not even one asked for the first time.
    int answered = 0;
    while (index.Nearest(Sj("第12345話_")) == Sj("第12345話_4")) {
        ++answered;
        ASSERT_LT(answered, 50'000'000) << "a repeated search must spend the budget";
    }
    EXPECT_GT(answered, 100);
    EXPECT_EQ(index.Nearest(Sj("第12345話_")), std::nullopt);
    EXPECT_EQ(index.Nearest(Sj("第777話_")), std::nullopt);
    // A fresh index suggests that other slip.
    EXPECT_EQ(NameIndex(names).Nearest(Sj("第777話_")), Sj("第777話_0"));
}

// The whole edit-distance table between two ASCII names, upper and lower case alike, two
// neighbours swapped counting as one slip.
std::size_t EditDistance(std::string_view a, std::string_view b) {
    const auto same = [](char x, char y) { return std::tolower(x) == std::tolower(y); };
    std::vector<std::vector<std::size_t>> d(a.size() + 1, std::vector<std::size_t>(b.size() + 1));
    for (std::size_t i = 0; i <= a.size(); ++i)
        d[i][0] = i;
    for (std::size_t j = 0; j <= b.size(); ++j)
        d[0][j] = j;
    for (std::size_t i = 1; i <= a.size(); ++i) {
        for (std::size_t j = 1; j <= b.size(); ++j) {
            const std::size_t replaced = d[i - 1][j - 1] + (same(a[i - 1], b[j - 1]) ? 0 : 1);
            d[i][j] = std::min({d[i - 1][j] + 1, d[i][j - 1] + 1, replaced});
            if (i > 1 && j > 1 && same(a[i - 1], b[j - 2]) && same(a[i - 2], b[j - 1]))
                d[i][j] = std::min(d[i][j], d[i - 2][j - 2] + 1);
        }
    }
    return d[a.size()][b.size()];
}

// Every pair compared, as the index promises to answer.
std::optional<std::string> NearestByEveryPair(std::string_view written,
                                              const std::vector<std::string>& names) {
    if (written.empty() || std::find(names.begin(), names.end(), written) != names.end())
        return std::nullopt;
    std::size_t within = std::min(std::max<std::size_t>(1, written.size() / 4), written.size() - 1);
    std::optional<std::string> best;
    for (const std::string& name : names) {
        const std::size_t distance = EditDistance(name, written);
        if (distance < within + (best ? 0 : 1)) {
            within = distance;
            best = name;
        }
    }
    return best;
}

TEST(NearestName, TheIndexAnswersAsComparingEveryPairWould) {
    // Names of a few letters, so that many are near each other, of every length up to 14.
    std::mt19937 random(17);
    const auto randomName = [&] {
        std::string name(1 + random() % 14, 'a');
        for (char& c : name)
            c = "abcdAB"[random() % 6];
        return name;
    };
    std::vector<std::string> names;
    for (int i = 0; i < 400; ++i)
        names.push_back(randomName());
    const NameIndex index(names);
    for (int i = 0; i < 2000; ++i) {
        std::string written = randomName();
        if (i % 3 == 0) {  // a slip in one of the names
            written = names[random() % names.size()];
            written[random() % written.size()] = 'x';
        }
        SCOPED_TRACE(written);
        EXPECT_EQ(index.Nearest(written), NearestByEveryPair(written, names));
    }
}

}  // namespace
}  // namespace talvera
