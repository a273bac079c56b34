#include "check/findings.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace talvera {
namespace {

// "FILE:LINE:message" for each diagnostic, in the order given.
std::vector<std::string> Listed(const std::vector<Diagnostic>& diagnostics) {
    std::vector<std::string> listed;
    for (const Diagnostic& diagnostic : diagnostics)
        listed.push_back(diagnostic.file + ":" + std::to_string(diagnostic.line) + ":" +
                         diagnostic.message);
    return listed;
}

// Handed out by file (the script first) and line; on one line in the order they were found.
TEST(Findings, AreHandedOutByFileAndLineInTheOrderFoundOnALine) {
    Findings findings("s.txt");
    findings.Add(Rule::UnknownEffect, 5, "arguments 5");
    findings.AddTo("settings.txt", 2, Rule::UnknownKey, "settings 2");
    findings.Add(Rule::UnknownEffect, 3, "arguments 3");
    findings.Add(Rule::MissingFile, 3, "files 3");
    findings.AddTo("a-settings.txt", 1, Rule::UnknownKey, "other settings 1");
    findings.Add(Rule::MissingFile, 1, "files 1");
    findings.Add(Rule::DotText, 3, "text 3");

    EXPECT_EQ(Listed(std::move(findings).Sorted()),
              (std::vector<std::string>{"s.txt:1:files 1", "s.txt:3:arguments 3", "s.txt:3:files 3",
                                        "s.txt:3:text 3", "s.txt:5:arguments 5",
                                        "a-settings.txt:1:other settings 1",
                                        "settings.txt:2:settings 2"}));
}

// Parts found apart are joined in the order given; on one line the first part's findings
// come first, whatever lines each part found them on.
TEST(Findings, JoinedPartsKeepTheirOrderOnALine) {
    std::vector<Findings> parts(3, Findings("s.txt"));
    parts[0].Add(Rule::UnknownEffect, 4, "first 4");
    parts[0].Add(Rule::UnknownEffect, 2, "first 2");
    parts[1].AddTo("settings.txt", 1, Rule::UnknownKey, "second settings 1");
    parts[1].Add(Rule::MissingFile, 2, "second 2");
    parts[2].Add(Rule::DotText, 4, "third 4");
    parts[2].Add(Rule::DotText, 2, "third 2");

    EXPECT_EQ(Listed(Findings::Joined(std::move(parts)).Sorted()),
              (std::vector<std::string>{"s.txt:2:first 2", "s.txt:2:second 2", "s.txt:2:third 2",
                                        "s.txt:4:first 4", "s.txt:4:third 4",
                                        "settings.txt:1:second settings 1"}));
}

// A part that names the script otherwise holds findings on another file: they follow the
// script's, by the names of the files, and each file's findings keep their lines.
TEST(Findings, APartOfAnotherScriptNameIsAnotherFile) {
    std::vector<Findings> parts = {Findings("s.txt"), Findings("b.txt"), Findings("a.txt")};
    parts[0].Add(Rule::UnknownEffect, 3, "s 3");
    parts[1].Add(Rule::UnknownEffect, 2, "b 2");
    parts[1].AddTo("s.txt", 1, Rule::UnknownKey, "s 1 from b");
    parts[2].Add(Rule::UnknownEffect, 5, "a 5");
    parts[2].AddTo("b.txt", 1, Rule::UnknownKey, "b 1 from a");

    EXPECT_EQ(Listed(Findings::Joined(std::move(parts)).Sorted()),
              (std::vector<std::string>{"s.txt:1:s 1 from b", "s.txt:3:s 3", "a.txt:5:a 5",
                                        "b.txt:1:b 1 from a", "b.txt:2:b 2"}));
}

// Columns and rules come out with their findings.
TEST(Findings, KeepTheColumnAndTheRuleOfEachFinding) {
    Findings findings("s.txt");
    findings.Add(Rule::UnconvertibleCharacter, 2, "two", 7);
    findings.AddTo("settings.txt", 4, Rule::UnknownKey, "four");
    findings.Add(Rule::MissingHeader, 1, "one");

    const std::vector<Diagnostic> sorted = std::move(findings).Sorted();
    ASSERT_EQ(sorted.size(), 3u);
    EXPECT_EQ(sorted[0], (Diagnostic{"s.txt", 1, 0, Rule::MissingHeader, "one"}));
    EXPECT_EQ(sorted[1], (Diagnostic{"s.txt", 2, 7, Rule::UnconvertibleCharacter, "two"}));
    EXPECT_EQ(sorted[2], (Diagnostic{"settings.txt", 4, 0, Rule::UnknownKey, "four"}));
}

// Many findings, more than fill a block, in parts of many sizes: still by line, and on one
// line by part and in the order found.
TEST(Findings, ManyFindingsOfManyPartsComeByLineThenInTheOrderFound) {
    constexpr std::size_t kLines = 3000;
    std::vector<Findings> parts(4, Findings("s.txt"));
    const std::size_t perLine[] = {3, 0, 1, 2};  // findings on each line, by part
    for (std::size_t part = 0; part < parts.size(); ++part) {
        for (std::size_t line = kLines; line > 0; --line) {  // last line first
            for (std::size_t n = 0; n < perLine[part]; ++n)
                parts[part].Add(Rule::UnknownEffect, line,
                                std::to_string(part) + "." + std::to_string(n));
        }
    }
    const std::vector<Diagnostic> sorted = Findings::Joined(std::move(parts)).Sorted();
    std::vector<std::string> expected;
    for (std::size_t line = 1; line <= kLines; ++line) {
        for (std::size_t part = 0; part < 4; ++part) {
            for (std::size_t n = 0; n < perLine[part]; ++n)
                expected.push_back("s.txt:" + std::to_string(line) + ":" + std::to_string(part) +
                                   "." + std::to_string(n));
        }
    }
    EXPECT_EQ(Listed(sorted), expected);
}

}  // namespace
}  // namespace talvera
