// The documents for authors have one heading per command and marker that the conversion
// dispatches (docs/script-format.md) and one per key that the settings file writes
// (docs/settings-file.md), so that neither a document nor the code can change alone.
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <string>

#include "base/script_line.h"
#include "settings/settings_file.h"
#include "testsupport/test_support.h"
#include "translate/command_table.h"

namespace talvera {
namespace {

// The names in backticks that begin the level-3 headings: "### `.Wait` — a pause".
std::multiset<std::string> DocumentedNames(const char* document) {
    const fs::path path = testing::TestDataFolder().parent_path() / "docs" / document;
    std::ifstream in(path);
    EXPECT_TRUE(in) << path;
    const std::string opening = "### `";
    std::multiset<std::string> names;
    for (std::string line; std::getline(in, line);) {
        const std::size_t closing = line.find('`', opening.size());
        if (line.starts_with(opening) && closing != std::string::npos)
            names.insert(line.substr(opening.size(), closing - opening.size()));
    }
    return names;
}

// Every key the save writes: with one character, counter and item, each key has a line.
std::multiset<std::string> WrittenSettingsKeys() {
    ScriptInventory inventory;
    inventory.AddCharacter("a");
    inventory.AddCounter("b");
    inventory.AddItem("c");
    testing::TempFolder folder;
    const fs::path file = folder.Path() / "settings.txt";
    EXPECT_TRUE(SaveSettings(file, ConversionSettings(), inventory));
    std::ifstream in(file);
    std::multiset<std::string> keys;
    for (std::string line; std::getline(in, line);)
        keys.insert(GetToken(line, 0));
    return keys;
}

TEST(AuthorDocuments, TheScriptFormatHasOneHeadingPerCommandAndMarker) {
    std::multiset<std::string> dispatched;
    for (const CommandRow& row : CommandTable())
        dispatched.emplace(row.keyword);
    EXPECT_EQ(DocumentedNames("script-format.md"), dispatched);
}

TEST(AuthorDocuments, TheSettingsFileHasOneHeadingPerKey) {
    EXPECT_EQ(DocumentedNames("settings-file.md"), WrittenSettingsKeys());
}

}  // namespace
}  // namespace talvera
