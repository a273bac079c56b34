/*
 * Checks the command table from two sides. The first tests walk CommandTable() and hold its ids,
 * keywords and argument slots against the lookup functions. The last test scans the C++ sources of
 * the other folders for keywords in string literals. Each file is read whole and split into lines;
 * each line is reduced to its literals, and these are searched for the keywords of the table. That
 * chain of helpers has a test of its own, since a scanner that found nothing would let the source
 * scan pass.
 */
#include "script/vocabulary.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "base/file_system.h"
#include "base/script_line.h"
#include "testsupport/test_support.h"

namespace talvera {
namespace {

TEST(Vocabulary, EachRowIsFoundByItsKeywordAndItsId) {
    std::set<std::string_view> keywords;
    std::size_t index = 0;
    for (const CommandRow& row : CommandTable()) {
        // The rows must stand in the order of their ids, without gaps: index counts up from 0 once
        // per row, so the third row must have id 2.
        EXPECT_EQ(static_cast<std::size_t>(row.id), index++) << row.keyword;
        EXPECT_TRUE(keywords.insert(row.keyword).second) << "twice: " << row.keyword;
        // A command word is cut to 15 bytes, so a longer keyword could never be found.
        EXPECT_FALSE(row.keyword.empty());
        EXPECT_LE(row.keyword.size(), kCommandWordLength) << row.keyword;
        // Addresses are compared, not contents: a lookup must give the table's own row, and an
        // equal copy would fail.
        EXPECT_EQ(FindCommandRow(row.keyword), &row) << row.keyword;
        EXPECT_EQ(&RowOf(row.id), &row) << row.keyword;
        // The indentation and the two arguments show that RowOfLine finds the keyword inside a
        // whole script line.
        EXPECT_EQ(RowOfLine("  " + std::string(row.keyword) + " a b"), &row) << row.keyword;
    }
    EXPECT_EQ(index, kCommandTableSize);
}

// The numbers the passes use are those of the slots: a file, a counter, a time.
TEST(Vocabulary, ArgumentNumbersComeFromTheSlots) {
    struct Case {
        CommandId id;
        ScriptAsset asset;
        int file;
        int counter;
        int time;
    };
    // Argument numbers count from 1, and 0 means that the command has no such argument. CharSet
    // names its file in the second argument, so its row expects 2.
    const Case cases[] = {
        {CommandId::GraphLoad, ScriptAsset::Backgrounds, 1, 0, 4},
        {CommandId::CharSet, ScriptAsset::CharacterImages, 2, 0, 0},
        {CommandId::BgmPlay, ScriptAsset::BackgroundMusic, 1, 0, 2},
        {CommandId::MidiPlay, ScriptAsset::MidiMusic, 1, 0, 2},
        {CommandId::SoundPlay, ScriptAsset::SoundEffects, 1, 0, 0},
        {CommandId::CdPlay, ScriptAsset::None, 0, 0, 0},
        {CommandId::BgmFadeout, ScriptAsset::None, 0, 0, 1},
        {CommandId::Link, ScriptAsset::None, 0, 3, 0},
        {CommandId::CounterRndPlus, ScriptAsset::None, 0, 1, 0},
        {CommandId::Wait, ScriptAsset::None, 0, 0, 1},
        {CommandId::Item, ScriptAsset::None, 0, 0, 0},
    };
    for (const Case& c : cases) {
        const CommandRow& row = RowOf(c.id);
        EXPECT_EQ(row.asset, c.asset) << row.keyword;
        EXPECT_EQ(row.fileArgument, c.file) << row.keyword;
        EXPECT_EQ(row.counterArgument, c.counter) << row.keyword;
        EXPECT_EQ(row.timeArgument, c.time) << row.keyword;
    }
}

TEST(Vocabulary, EachFileKindIsNamedByOneRow) {
    for (const ScriptAsset asset :
         {ScriptAsset::Backgrounds, ScriptAsset::CharacterImages, ScriptAsset::BackgroundMusic,
          ScriptAsset::MidiMusic, ScriptAsset::SoundEffects}) {
        // FileCommandOf can give one row per kind, so a second row with the same asset would make
        // its answer ambiguous. None is left out of the list because many commands share it.
        const auto named = std::ranges::count_if(
            CommandTable(), [&](const CommandRow& row) { return row.asset == asset; });
        EXPECT_EQ(named, 1) << static_cast<int>(asset);
        const CommandRow& row = FileCommandOf(asset);
        // This has to stop the test: with a fileArgument of 0 the index below would be -1 cast to
        // a huge size, far outside the arguments.
        ASSERT_GT(row.fileArgument, 0) << row.keyword;
        const ArgumentSlot& slot = row.arguments[static_cast<std::size_t>(row.fileArgument - 1)];
        EXPECT_EQ(slot.shape, ArgumentShape::File) << row.keyword;
        EXPECT_EQ(slot.asset, asset) << row.keyword;
    }
}

// A file that cannot be opened gives an empty string, not an error.
std::string ReadWhole(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The string literals of a line of C++, outside comments.
std::vector<std::string> StringLiterals(std::string_view line) {
    std::vector<std::string> literals;
    for (std::size_t pos = 0; pos < line.size(); ++pos) {
        // Reached only outside a literal, because both kinds are consumed whole below. Two slashes
        // inside a string therefore do not end the scan.
        if (line.substr(pos, 2) == "//")
            break;
        if (line[pos] == '\'') {  // a character literal, '"' among them
            // The search starts past the character itself, which may be a quote. In 'x' the
            // closing quote is at pos + 2; in '\'' the backslash and the escaped quote come first,
            // so the search starts at pos + 3.
            pos = line.find('\'', pos + (line.substr(pos + 1, 1) == "\\" ? 3 : 2));
            // Without this exit the loop's ++pos would wrap npos round to 0 and scan the line
            // again without end.
            if (pos == std::string_view::npos)
                break;
            continue;
        }
        if (line[pos] != '"')
            continue;
        std::string literal;
        for (++pos; pos < line.size() && line[pos] != '"'; ++pos) {
            // The backslash is dropped and the next character kept, so an escaped quote joins the
            // text instead of closing the literal. Escapes are not translated: \n leaves the
            // letter n.
            if (line[pos] == '\\' && pos + 1 < line.size())
                ++pos;
            literal += line[pos];
        }
        literals.push_back(literal);
    }
    return literals;
}

// The keywords of the table that a text holds.
std::vector<std::string_view> KeywordsIn(std::string_view text) {
    std::vector<std::string_view> found;
    for (const CommandRow& row : CommandTable()) {
        // Matches anywhere in the text, so a keyword contained in a longer word counts too. The
        // result follows the table's order, and its views refer to the rows, not to the text, so
        // they outlive the searched literal.
        if (text.find(row.keyword) != std::string_view::npos)
            found.push_back(row.keyword);
    }
    return found;
}

// The keywords in the string literals of a line of C++.
std::vector<std::string_view> KeywordsInLiterals(std::string_view line) {
    std::vector<std::string_view> found;
    for (const std::string& literal : StringLiterals(line)) {
        for (std::string_view keyword : KeywordsIn(literal))
            found.push_back(keyword);
    }
    return found;
}

TEST(Vocabulary, FindsKeywordsInStringLiteralsOnly) {
    // In the first line the keyword is quoted but follows the slashes. In the second, the quote in
    // the character literal must not open a string, and the escaped quote must not close one.
    EXPECT_EQ(KeywordsInLiterals("if (word == Keyword(x)) // not \".CharSet\""),
              std::vector<std::string_view>{});
    EXPECT_EQ(KeywordsInLiterals(R"(x = '"'; f("a \" .Wait 1", "..Item");)"),
              (std::vector<std::string_view>{".Wait", "..Item"}));
}

// Nothing but the table writes a command word: the passes, the check and the map ask it. The
// header line is the format's name as well, which the reader of scripts (base/, below the
// table) and the programs' help know.
TEST(Vocabulary, NoSourceOutsideTheTableWritesACommandWord) {
    const std::string_view header = RowOf(CommandId::Header).keyword;
    const fs::path source = testing::SourceFolder();
    std::vector<std::string> offending;
    for (const char* folder : {"base", "image", "settings", "engine", "translate", "storymap",
                               "check", "convert", "cli"}) {
        // The iterator throws for a folder that does not exist, so a renamed folder fails the test
        // instead of dropping out of the scan.
        for (const auto& entry : fs::recursive_directory_iterator(source / folder)) {
            const std::string name = entry.path().filename().string();
            // Tests and their helpers write scripts: they may.
            const bool test = name.ends_with("_test.cpp") || name.ends_with("_fixture.h") ||
                              name.find("_test_") != std::string::npos ||
                              entry.path().parent_path().filename() == "testing";
            // Directories are skipped as entries, but the iterator still descends into them.
            if (!entry.is_regular_file() || test ||
                !(name.ends_with(".cpp") || name.ends_with(".h"))) {
                continue;
            }
            std::istringstream lines(ReadWhole(entry.path()));
            std::string line;
            for (int number = 1; std::getline(lines, line); ++number) {
                for (std::string_view keyword : KeywordsInLiterals(line)) {
                    if (keyword != header) {
                        // Offences are collected as "path:line: keyword", so that one failing run
                        // lists them all.
                        offending.push_back(fs::relative(entry.path(), source).string() + ":" +
                                            std::to_string(number) + ": " + std::string(keyword));
                    }
                }
            }
        }
    }
    EXPECT_EQ(offending, std::vector<std::string>{});
}

}  // namespace
}  // namespace talvera
