#include "check/clean_lines.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace talvera {
namespace {

// How often the judge ran on each of the lines given one after the other, when it finds
// something on the lines for which `finds` is true. The lines are separate strings, as the
// lines of a script are, also where their texts are the same.
template <typename Finds>
std::vector<int> Judged(const std::vector<std::string>& lines, const Finds& finds) {
    CleanLines clean;
    std::vector<int> runs(lines.size());
    for (std::size_t i = 0; i < lines.size(); ++i) {
        clean.Judge(lines[i], [&] {
            ++runs[i];
            return finds(lines[i]);
        });
    }
    return runs;
}

TEST(CleanLines, PassesALineOnlyWhenTheSameTextWasFoundClean) {
    const auto none = [](const std::string&) { return false; };
    const auto bad = [](const std::string& line) { return line == ".Bad"; };
    EXPECT_EQ(Judged({".Wait 500", ".Wait 50", ".Wait 500", ".Wait 50", ".Wait 500"}, none),
              (std::vector<int>{1, 1, 0, 0, 0}));
    EXPECT_EQ(Judged({".Bad", ".Bad", ".Good", ".Bad", ".Good"}, bad),
              (std::vector<int>{1, 1, 1, 1, 0}));
    EXPECT_EQ(Judged({"", "", "x"}, none), (std::vector<int>{1, 0, 1}));
}

// However many different lines pass through, a line is passed only when its own text was
// found clean before, and many that were are passed.
TEST(CleanLines, ManyDifferentLinesAreEachJudgedUntilFoundClean) {
    constexpr int kTexts = 100000;
    std::vector<std::string> lines;
    for (int round = 0; round < 2; ++round) {
        for (int i = 0; i < kTexts; ++i)
            lines.push_back(".Wait " + std::to_string(i));
    }
    const auto finds = [](const std::string& line) { return line.back() == '7'; };
    const std::vector<int> runs = Judged(lines, finds);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i < kTexts || finds(lines[i])) {
            ASSERT_EQ(runs[i], 1) << lines[i];
        }
    }
    EXPECT_GT(std::count(runs.begin(), runs.end(), 0), 0);
}

}  // namespace
}  // namespace talvera
