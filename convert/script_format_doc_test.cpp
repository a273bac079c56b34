// The authors' description of the script format has one heading per command and marker
// that the conversion dispatches, so that neither can change without the other.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

#include "convert/dispatch_table.h"
#include "testsupport/test_support.h"

namespace talvera {
namespace {

// The names of the level-3 headings that begin with a name in backticks: "### `.Wait` — ...".
std::vector<std::string> DocumentedNames(const fs::path& document) {
    std::ifstream in(document);
    EXPECT_TRUE(in) << document;
    static const std::regex kHeading("^### `([^`]+)`");
    std::vector<std::string> names;
    for (std::string line; std::getline(in, line);) {
        std::smatch match;
        if (std::regex_search(line, match, kHeading))
            names.push_back(match[1].str());
    }
    return names;
}

TEST(ScriptFormatDocument, HasOneHeadingPerCommandAndMarker) {
    std::vector<std::string> documented =
        DocumentedNames(testing::TestDataFolder().parent_path() / "docs" / "script-format.md");
    std::vector<std::string> dispatched;
    for (const DispatchRow& row : DispatchTable())
        dispatched.emplace_back(row.keyword);
    std::sort(documented.begin(), documented.end());
    std::sort(dispatched.begin(), dispatched.end());
    EXPECT_EQ(documented, dispatched);
}

}  // namespace
}  // namespace talvera
