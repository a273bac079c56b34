// The authors' description of the settings file has one heading per key that the settings
// file writes, so that neither can change without the other.
#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <set>
#include <string>

#include "convert/script_line.h"
#include "settings/settings_file.h"
#include "testsupport/test_support.h"

namespace talvera {
namespace {

std::multiset<std::string> DocumentedKeys() {
    const fs::path document = testing::TestDataFolder().parent_path() / "docs" / "settings-file.md";
    std::ifstream in(document);
    EXPECT_TRUE(in) << document;
    static const std::regex kHeading("^### `([^`]+)`");
    std::multiset<std::string> keys;
    for (std::string line; std::getline(in, line);) {
        std::smatch match;
        if (std::regex_search(line, match, kHeading))
            keys.insert(match[1].str());
    }
    return keys;
}

// Every key the save writes: with one character, counter and item, each key has a line.
std::multiset<std::string> WrittenKeys() {
    ConversionSettings settings;
    ScriptInventory inventory;
    inventory.AddCharacter("a");
    inventory.AddCounter("b");
    inventory.AddItem("c");
    testing::TempFolder folder;
    const fs::path file = folder.Path() / "settings.txt";
    EXPECT_TRUE(SaveSettings(file, settings, inventory));
    std::ifstream in(file);
    std::multiset<std::string> keys;
    for (std::string line; std::getline(in, line);)
        keys.insert(GetToken(line, 0));
    return keys;
}

TEST(SettingsFileDocument, HasOneHeadingPerKey) {
    EXPECT_EQ(DocumentedKeys(), WrittenKeys());
}

}  // namespace
}  // namespace talvera
