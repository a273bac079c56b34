/*
 * Two table-driven tests pin the text that FormatDiagnostic produces. The first compares whole
 * lines, and the second walks Rules() so that a rule added later is covered without a new case.
 */
#include "check/diagnostic.h"

#include <gtest/gtest.h>

#include <set>

#include "testsupport/test_support.h"

namespace talvera {
namespace {

using testing::Sj;

TEST(Diagnostic, IsWrittenInTheCompilerFormThatEditorsFollow) {
    const struct {
        Diagnostic diagnostic;
        const char* expected;
    } cases[] = {
        {{"story.txt", 12, 0, Rule::MissingFile, Sj("ありません")},
         "story.txt:12: error: ありません [missing-file]"},
        {{"story.txt", 3, 7, Rule::UnconvertibleCharacter, Sj("文字")},
         "story.txt:3:7: error: 文字 [unconvertible-character]"},
        {{"settings.txt", 0, 0, Rule::UnknownKey, Sj("キー")},
         "settings.txt: warning: キー [unknown-key]"},
        {{"a.txt", 1, 0, Rule::BracketRepair, Sj("直します")},
         "a.txt:1: note: 直します [bracket-repair]"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormatDiagnostic(c.diagnostic), Sj(c.expected));
}

TEST(Diagnostic, EveryRuleHasItsOwnKebabCaseCode) {
    std::set<std::string_view> codes;
    for (const RuleInfo& rule : Rules()) {
        // insert gives false in second when an earlier rule already took the code.
        EXPECT_TRUE(codes.insert(rule.code).second) << rule.code;
        EXPECT_EQ(rule.code.find_first_not_of("abcdefghijklmnopqrstuvwxyz-"),
                  std::string_view::npos)
            << rule.code;
        // Written out, a finding names the code of its own rule.
        const std::string written = FormatDiagnostic({"a.txt", 1, 0, rule.rule, "m"});
        EXPECT_TRUE(written.ends_with(" [" + std::string(rule.code) + "]")) << written;
    }
}

}  // namespace
}  // namespace talvera
