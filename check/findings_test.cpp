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

// The findings of rules that ran apart come out as if one collector had gathered them in the
// order they were appended: by file and line, and on one line in that order.
TEST(Findings, GatheredApartTheyAreReportedAsIfFoundInTheOrderAppended) {
    Findings all("s.txt");
    all.Add(Rule::UnknownCommand, 3, "first");
    Findings arguments("s.txt");
    arguments.Add(Rule::UnknownEffect, 5, "arguments 5");
    arguments.Add(Rule::UnknownEffect, 3, "arguments 3");
    Findings files("s.txt");
    files.Add(Rule::MissingFile, 3, "files 3");
    files.AddTo("settings.txt", 2, Rule::UnknownKey, "settings 2");
    files.Add(Rule::MissingFile, 1, "files 1");
    Findings nested("s.txt");
    nested.Add(Rule::DotText, 3, "nested 3");
    files.Append(std::move(nested));
    all.Append(std::move(arguments));
    all.Append(std::move(files));
    all.Add(Rule::TagSyntax, 3, "last");

    EXPECT_EQ(Listed(std::move(all).Sorted()),
              (std::vector<std::string>{"s.txt:1:files 1", "s.txt:3:first", "s.txt:3:arguments 3",
                                        "s.txt:3:files 3", "s.txt:3:nested 3", "s.txt:3:last",
                                        "s.txt:5:arguments 5", "settings.txt:2:settings 2"}));
}

}  // namespace
}  // namespace talvera
