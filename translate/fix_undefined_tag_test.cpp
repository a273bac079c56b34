#include <gtest/gtest.h>

#include "testsupport/test_support.h"
#include "translate/fix_undefined_tag.h"

namespace talvera {
namespace {

using testing::Sj;

struct RepairCase {
    std::string line;
    std::string repaired;  // after repairing until nothing is left
    int repairs;
};

TEST(FixUndefinedTag, EscapesBracketsBeforeDoubleByteText) {
    const RepairCase cases[] = {
        {Sj("[注意"), Sj("[[注意"), 1},
        {Sj("[  注意"), Sj("[[  注意"), 1},
        {Sj("本文[あ]と[い]"), Sj("本文[[あ]と[[い]"), 2},
        {Sj("[あ]も[あ]も"), Sj("[[あ]も[[あ]も"), 1},
        {Sj("[[[注"), Sj("[[[[注"), 1},
        // An escaped bracket stays as it is, also beside an unescaped one of the same text.
        {Sj("[[注]は[注]と書く"), Sj("[[注]は[[注]と書く"), 1},
        {Sj("[[注]は[[注]と書く"), Sj("[[注]は[[注]と書く"), 0},
        // A real tag is passed whole, and the brackets after it are examined too.
        {Sj("[r]では[あ"), Sj("[r]では[[あ"), 1},
        {Sj("[あ][r][い"), Sj("[[あ][r][[い"), 2},
        {Sj("[ r][あ"), Sj("[ r][[あ"), 1},
        {Sj("[[注]この行の[r]のあとの[あ]…"), Sj("[[注]この行の[r]のあとの[[あ]…"), 1},
        {Sj("[font face=\"[あ]\"]と[い]"), Sj("[font face=\"[あ]\"]と[[い]"), 1},
        {Sj("[font face=\"x]と[い]"), Sj("[font face=\"x]と[い]"), 0},
        {Sj("[r あ[い"), Sj("[r あ[い"), 0},
        // Dot-commands, comments and labels are left alone.
        {Sj(".GraphLoad [あ"), Sj(".GraphLoad [あ"), 0},
        {Sj(";[あ"), Sj(";[あ"), 0},
        {Sj("*[あ"), Sj("*[あ"), 0},
        {"", "", 0},
        // The line ends before a deciding character, or on a lone lead byte.
        {Sj("あ["), Sj("あ["), 0},
        {Sj("あ[   "), Sj("あ[   "), 0},
        {"[\x81", "[\x81", 0},
        // "ー" is 0x81 0x5B: its trail byte is no bracket.
        {Sj("ーあ"), Sj("ーあ"), 0},
        {Sj("ー[あ"), Sj("ー[[あ"), 1},
        {"[[[[", "[[[[", 0},
    };
    for (const RepairCase& c : cases) {
        std::string line = c.line;
        std::string repaired;
        int repairs = 0;
        while (FixUndefinedTag(line, repaired)) {
            line = repaired;
            ASSERT_LE(++repairs, 10) << testing::U(c.line);
        }
        EXPECT_EQ(repaired, line) << testing::U(c.line);
        EXPECT_EQ(line, c.repaired) << testing::U(c.line);
        EXPECT_EQ(repairs, c.repairs) << testing::U(c.line);
    }
}

TEST(FixUndefinedTag, RepairsOneBracketTextPerCall) {
    std::string repaired;
    ASSERT_TRUE(FixUndefinedTag(Sj("[あ[い[あ"), repaired));
    EXPECT_EQ(repaired, Sj("[[あ[い[[あ"));
}

}  // namespace
}  // namespace talvera
