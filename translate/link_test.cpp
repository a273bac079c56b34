#include <gtest/gtest.h>

#include "testsupport/test_support.h"
#include "translate/translator_test_fixture.h"
#include "translate/translators.h"

namespace talvera {
namespace {

using testing::Sj;

struct LinkCase {
    int kind;
    std::string line;
    std::vector<std::string> stored;
};

// Counters as the scan leaves them: "flag" a game variable, "score" carried over, "x-1"
// renamed for the engine.
void AddCounters(ScriptInventory& inventory) {
    for (const char* name : {"flag", "score", "x-1"})
        inventory.AddCounter(name);
    inventory.SetCounterValues(1, 0, true);
}

TEST(LinkTranslator, StoresOneLinkLinePerKind) {
    const LinkCase cases[] = {
        {kMenuLinks,
         Sj("..Link \"はい\" yes_label"),
         {Sj("[link2 target= *yes_label][selectidx]はい[endlink2][r]")}},
        {kMenuLinks,
         Sj("..Link \"逃げる\" run flag == 1"),
         {Sj("[if exp=\"f.flag == 1\"][link2 target= *run][selectidx]逃げる[endlink2][r][endif]")}},
        {kMenuLinks,
         Sj("..Link \"大きな 箱\" box score < 3"),
         {Sj("[if exp=\"sf.score < 3\"][link2 target= *box][selectidx]大きな "
             "箱[endlink2][r][endif]")}},
        {kMenuLinks, "..Link \"\" \"\" \"\" \"\" \"\"", {"[endselect][s]"}},
        {kMenuLinks, "..Link", {"[endselect][s]"}},
        {kAutoLinks,
         "..Link \"\" good score >= 10",
         {"[if exp=\"sf.score >= 10\"][jump target= *good][endif]"}},
        {kAutoLinks, "..Link \"\" next", {"[jump target= *next]"}},
        // TJS would read a leading zero as octal: 010 is 8.
        {kAutoLinks,
         "..Link \"\" good score >= 010",
         {"[if exp=\"sf.score >= 10\"][jump target= *good][endif]"}},
        {kAutoLinks, "..Link \"\" \"\" \"\" \"\" \"\"", {"[jump target= *]"}},
        {kAutoLinks,
         "..Link \"\" low x-1 <= 0",
         {"[if exp=\"f.x_dec_1 <= 0\"][jump target= *low][endif]"}},
        // A counter the scan never saw still names a valid game variable.
        {kAutoLinks,
         "..Link \"\" low new-2 != 4",
         {"[if exp=\"f.new_dec_2 != 4\"][jump target= *low][endif]"}},
        // No counter but an operator: the condition keeps its empty variable name.
        {kAutoLinks, "..Link \"\" a \"\" == 1", {"[if exp=\"f. == 1\"][jump target= *a][endif]"}},
        {kAutoLinks, "..Link \"\" a flag >", {"[if exp=\"f.flag > \"][jump target= *a][endif]"}},
        // A counter without an operator is no condition.
        {kAutoLinks, "..Link \"\" a flag", {"[jump target= *a]"}},
        {kNoLinkBlock, "..Link \"\" next", {}},
        {kEndingLinks, "..Link \"\" next", {}},
    };
    for (const LinkCase& c : cases) {
        testing::TranslatorFixture fixture;
        AddCounters(fixture.inventory);
        fixture.state.linkBlockKind = c.kind;
        TranslateLink(c.line, fixture.context);
        EXPECT_EQ(fixture.state.linkBuffer, c.stored) << testing::U(c.line);
        EXPECT_TRUE(fixture.sink.lines.empty()) << testing::U(c.line);
    }
}

TEST(LinkTranslator, AppendsAfterTheLinesInUseWithoutALimit) {
    testing::TranslatorFixture fixture;
    fixture.state.linkBlockKind = kAutoLinks;
    fixture.state.linkBuffer = {"first"};
    for (int i = 0; i < 50; ++i)
        TranslateLink("..Link \"\" l" + std::to_string(i), fixture.context);
    ASSERT_EQ(fixture.state.linkBuffer.size(), 51u);
    EXPECT_EQ(fixture.state.linkBuffer[0], "first");
    EXPECT_EQ(fixture.state.linkBuffer[1], "[jump target= *l0]");
    EXPECT_EQ(fixture.state.linkBuffer[50], "[jump target= *l49]");
}

}  // namespace
}  // namespace talvera
