#include "settings/mangle_variable_name.h"

#include <gtest/gtest.h>

#include "testsupport/test_support.h"

namespace talvera {
namespace {

using testing::Sj;
using testing::U;

// Every symbol, its ASCII form and its full-width form as code page 932 bytes, so that a
// literal that converted to some other character cannot pass.
TEST(MangleVariableName, SpellsOutEverySymbolOfTheTable) {
    struct Case {
        const char* symbol;
        const char* replacement;
    };
    // clang-format off
    const Case cases[] = {
        {"&", "_and_"}, {"\x81\x95", "_and_"},  // ＆
        {"-", "_dec_"}, {"\x81\x7C", "_dec_"},  // － U+FF0D
        {"+", "_inc_"}, {"\x81\x7B", "_inc_"},  // ＋
        {"*", "_mul_"}, {"\x81\x7E", "_mul_"},  // ×
        {"/", "_div_"}, {"\x81\x5E", "_div_"},  // ／
        {"|", "_or_"},  {"\x81\x62", "_or_"},   // ｜
        {"@", "_at_"},  {"\x81\x97", "_at_"},   // ＠
        {"%", "_per_"}, {"\x81\x93", "_per_"},  // ％
        {"#", "_sha_"}, {"\x81\x94", "_sha_"},  // ＃
        {"=", "_equ_"}, {"\x81\x81", "_equ_"},  // ＝
        {"!", "_eqs_"}, {"\x81\x49", "_eqs_"},  // ！
    };
    // clang-format on
    for (const Case& c : cases) {
        const std::string name = std::string("a") + c.symbol + "b" + c.symbol;
        EXPECT_EQ(MangleVariableName(name), std::string("a") + c.replacement + "b" + c.replacement)
            << U(name);
    }
}

TEST(MangleVariableName, KeepsNamesReadableAndNeverStartsWithADigit) {
    struct Case {
        const char* name;
        const char* expected;
    };
    const Case cases[] = {
        {"HP+MP", "HP_inc_MP"},
        {"好感度＃1", "好感度_sha_1"},
        {"1日目", "１日目"},
        {"0", "０"},
        {"9-1", "９_dec_1"},
        {"==", "_equ__equ_"},
        {"ポイント", "ポイント"},  // the trail byte of "ポ" is "|"
        {"ソ表", "ソ表"},          // trail bytes "\" stay
        {"１番", "１番"},
        {"a b_c", "a b_c"},
        {"x１", "x１"},
        {"", ""},
        {"A&B－C×D", "A_and_B_dec_C_mul_D"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(MangleVariableName(Sj(c.name)), Sj(c.expected)) << c.name;
    }
}

}  // namespace
}  // namespace talvera
