// The check holds every command of the vocabulary to its slots: a row that the check left out
// would let any argument through unremarked.
#include "check/argument_rules.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "check/check_script.h"
#include "script/vocabulary.h"
#include "testsupport/test_support.h"

namespace talvera {
namespace {

using testing::CrLfLines;
using testing::TempFolder;
using testing::WriteFile;

// The lines of the script on which the check found the rule.
std::set<std::size_t> LinesWith(const std::vector<std::string>& lines, std::string_view code) {
    TempFolder folder;
    const fs::path script = folder.Path() / "story.txt";
    WriteFile(script, CrLfLines(lines));
    ConversionSettings settings;
    settings.inputPath = FromFsPath(script);
    settings.inputFileName = "story.txt";
    const ScriptInventory inventory;
    const CheckReport report = CheckScript({.settings = settings,
                                            .inventory = inventory,
                                            .programFolder = {},
                                            .settingsFile = {},
                                            .scriptShownName = {},
                                            .settingsShownName = {}});
    std::set<std::size_t> found;
    for (const Diagnostic& diagnostic : report.diagnostics) {
        if (diagnostic.Code() == code)
            found.insert(diagnostic.line);
    }
    return found;
}

TEST(ArgumentRules, EveryCheckedRowHasItsArgumentsCounted) {
    std::vector<std::string> lines = {"MORVA!NOVEL_SCR"};
    std::set<std::size_t> expected;
    for (const CommandRow& row : CommandTable()) {
        lines.push_back(std::string(row.keyword) + " 1 1 1 1 1 1 1 1 1");
        if (row.argumentsChecked)
            expected.insert(lines.size());
        else
            EXPECT_TRUE(row.arguments.empty()) << row.keyword << " has slots that nothing checks";
    }
    EXPECT_EQ(LinesWith(lines, "extra-argument"), expected);
}

// Every slot that must not be empty says so when it is.
TEST(ArgumentRules, EveryNeededSlotIsMissedWhenEmpty) {
    for (const CommandRow& row : CommandTable()) {
        for (std::size_t k = 0; k < row.arguments.size(); ++k) {
            const ArgumentShape shape = row.arguments[k].shape;
            if (shape != ArgumentShape::Needed && shape != ArgumentShape::File &&
                shape != ArgumentShape::Counter) {
                continue;
            }
            std::string line(row.keyword);
            for (std::size_t other = 0; other < row.arguments.size(); ++other)
                line += other == k ? " \"\"" : " 1";
            EXPECT_EQ(LinesWith({"MORVA!NOVEL_SCR", line}, "empty-argument"),
                      std::set<std::size_t>{2})
                << line;
        }
    }
}

// A line written again is told again, on every line, whatever lines stand between.
TEST(ArgumentRules, ALineWrittenAgainIsToldAgain) {
    EXPECT_EQ(LinesWith({"MORVA!NOVEL_SCR", ".Wait x", ".Wait 5", ".Wait x", ".Wait 5", ".Wait x",
                         ".GraphLoad a.png BLEND 9 500", ".GraphLoad a.png BLEND 9 500"},
                        "not-a-number"),
              (std::set<std::size_t>{2, 4, 6}));
    EXPECT_EQ(LinesWith({"MORVA!NOVEL_SCR", ".GraphLoad a.png BLEND 9 500", ".Wait 5",
                         ".GraphLoad a.png BLEND 9 500"},
                        "unknown-effect"),
              (std::set<std::size_t>{2, 4}));
}

}  // namespace
}  // namespace talvera
