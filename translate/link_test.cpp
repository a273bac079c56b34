#include <gtest/gtest.h>

#include "testsupport/test_support.h"
#include "translate/translator_test_fixture.h"

namespace talvera {
namespace {

using testing::Sj;
using testing::TranslatorCase;

// Counters as the scan leaves them: "flag" a game variable, "score" carried over, "x-1"
// renamed for the engine.
void AddCounters(ScriptInventory& inventory) {
    for (const char* name : {"flag", "score", "x-1"})
        inventory.AddCounter(name);
    inventory.SetCounterValues(1, 0, true);
}

// A link line read inside a block of the kind, with the counters above.
testing::FixtureStep InBlock(int kind) {
    return [kind](testing::TranslatorFixture& fixture) {
        AddCounters(fixture.inventory);
        fixture.state.linkBlockKind = kind;
    };
}

// A link line writes nothing: it leaves its line in the link buffer, which the end of the
// block writes.
testing::FixtureStep Stores(std::vector<std::string> expected) {
    return [expected](testing::TranslatorFixture& fixture) {
        EXPECT_EQ(fixture.state.linkBuffer, expected);
    };
}

TEST(LinkTranslator, StoresOneLinkLinePerKind) {
    const TranslatorCase cases[] = {
        {"menu link",
         InBlock(kMenuLinks),
         {Sj("..Link \"はい\" yes_label")},
         {},
         Stores({Sj("[link2 target= *yes_label][selectidx]はい[endlink2][r]")})},
        {"menu link with a condition",
         InBlock(kMenuLinks),
         {Sj("..Link \"逃げる\" run flag == 1")},
         {},
         Stores({Sj("[if exp=\"f.flag == 1\"][link2 target= "
                    "*run][selectidx]逃げる[endlink2][r][endif]")})},
        {"menu link with a space, carried-over counter",
         InBlock(kMenuLinks),
         {Sj("..Link \"大きな 箱\" box score < 3")},
         {},
         Stores({Sj("[if exp=\"sf.score < 3\"][link2 target= *box][selectidx]大きな "
                    "箱[endlink2][r][endif]")})},
        {"menu block end, empty arguments",
         InBlock(kMenuLinks),
         {"..Link \"\" \"\" \"\" \"\" \"\""},
         {},
         Stores({"[endselect][s]"})},
        {"menu block end, no arguments",
         InBlock(kMenuLinks),
         {"..Link"},
         {},
         Stores({"[endselect][s]"})},
        {"automatic jump with a condition",
         InBlock(kAutoLinks),
         {"..Link \"\" good score >= 10"},
         {},
         Stores({"[if exp=\"sf.score >= 10\"][jump target= *good][endif]"})},
        {"automatic jump",
         InBlock(kAutoLinks),
         {"..Link \"\" next"},
         {},
         Stores({"[jump target= *next]"})},
        // TJS would read a leading zero as octal: 010 is 8.
        {"condition number as a decimal number",
         InBlock(kAutoLinks),
         {"..Link \"\" good score >= 010"},
         {},
         Stores({"[if exp=\"sf.score >= 10\"][jump target= *good][endif]"})},
        {"automatic jump, empty arguments",
         InBlock(kAutoLinks),
         {"..Link \"\" \"\" \"\" \"\" \"\""},
         {},
         Stores({"[jump target= *]"})},
        {"renamed counter",
         InBlock(kAutoLinks),
         {"..Link \"\" low x-1 <= 0"},
         {},
         Stores({"[if exp=\"f.x_dec_1 <= 0\"][jump target= *low][endif]"})},
        // A counter the scan never saw still names a valid game variable.
        {"counter the scan never saw",
         InBlock(kAutoLinks),
         {"..Link \"\" low new-2 != 4"},
         {},
         Stores({"[if exp=\"f.new_dec_2 != 4\"][jump target= *low][endif]"})},
        // No counter but an operator: the condition keeps its empty variable name.
        {"operator without a counter",
         InBlock(kAutoLinks),
         {"..Link \"\" a \"\" == 1"},
         {},
         Stores({"[if exp=\"f. == 1\"][jump target= *a][endif]"})},
        {"counter and operator without a value",
         InBlock(kAutoLinks),
         {"..Link \"\" a flag >"},
         {},
         Stores({"[if exp=\"f.flag > \"][jump target= *a][endif]"})},
        // A counter without an operator is no condition.
        {"counter without an operator",
         InBlock(kAutoLinks),
         {"..Link \"\" a flag"},
         {},
         Stores({"[jump target= *a]"})},
        {"outside a link block", InBlock(kNoLinkBlock), {"..Link \"\" next"}, {}, Stores({})},
        {"in the ending block", InBlock(kEndingLinks), {"..Link \"\" next"}, {}, Stores({})},
    };
    testing::RunTranslatorCases(cases);
}

TEST(LinkTranslator, AppendsAfterTheLinesInUseWithoutALimit) {
    testing::TranslatorFixture fixture;
    fixture.state.linkBlockKind = kAutoLinks;
    fixture.state.linkBuffer = {"first"};
    for (int i = 0; i < 50; ++i)
        testing::TranslateLine(fixture, "..Link \"\" l" + std::to_string(i));
    ASSERT_EQ(fixture.state.linkBuffer.size(), 51u);
    EXPECT_EQ(fixture.state.linkBuffer[0], "first");
    EXPECT_EQ(fixture.state.linkBuffer[1], "[jump target= *l0]");
    EXPECT_EQ(fixture.state.linkBuffer[50], "[jump target= *l49]");
}

}  // namespace
}  // namespace talvera
