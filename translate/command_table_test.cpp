#include "translate/command_table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "base/script_line.h"
#include "testsupport/test_support.h"
#include "translate/link_blocks.h"
#include "translate/pass_through_text.h"
#include "translate/translator_test_fixture.h"
#include "translate/translators.h"

namespace talvera {
namespace {

using testing::Sj;

TEST(CommandTable, EveryKeywordHasOneRowWithATranslator) {
    std::set<std::string_view> keywords;
    for (const CommandRow& row : CommandTable()) {
        EXPECT_TRUE(keywords.insert(row.keyword).second) << "twice: " << row.keyword;
        EXPECT_NE(row.handler, nullptr) << row.keyword;
        EXPECT_EQ(row.announcesItem, row.keyword == "..Item") << row.keyword;
        EXPECT_EQ(FindCommandRow(row.keyword), &row) << row.keyword;
        // A command word is cut to 15 bytes, so a longer keyword could never be found.
        EXPECT_LE(row.keyword.size(), 15u) << row.keyword;
    }
}

TEST(CommandTable, EachFileKindIsNamedByOneCommandAtItsArgument) {
    struct Case {
        ScriptAsset asset;
        std::string_view keyword;
        int fileArgument;
    };
    const Case cases[] = {
        {ScriptAsset::Backgrounds, ".GraphLoad", 1},
        {ScriptAsset::CharacterImages, ".CharSet", 2},
        {ScriptAsset::BackgroundMusic, ".BGMPlay", 1},
        {ScriptAsset::MidiMusic, ".MidiPlay", 1},
        {ScriptAsset::SoundEffects, ".SoundPlay", 1},
    };
    for (const Case& c : cases) {
        const CommandRow& row = FileCommandOf(c.asset);
        EXPECT_EQ(row.keyword, c.keyword);
        EXPECT_EQ(row.fileArgument, c.fileArgument) << c.keyword;
        const auto named = std::count_if(CommandTable().begin(), CommandTable().end(),
                                         [&](const CommandRow& r) { return r.asset == c.asset; });
        EXPECT_EQ(named, 1) << c.keyword;
    }
}

TEST(CommandTable, TellsWhichLinesEmptyTheStage) {
    struct Case {
        std::string line;
        bool empties;
    };
    const Case cases[] = {
        {".CharClear", true},        {"..LinkType Ending", true},  {"..LinkType \"Ending\"", true},
        {"..LinkType Menu", false},  {"..LinkType Auto", false},   {".CharDelete a", false},
        {".CharSet a a.png", false}, {".GraphLoad bg.png", false},
    };
    for (const Case& c : cases) {
        const CommandRow* row = FindCommandRow(CommandWord(c.line));
        ASSERT_NE(row, nullptr) << c.line;
        EXPECT_EQ(EmptiesStage(*row, c.line), c.empties) << c.line;
    }
}

TEST(CommandTable, TranslatesALineThroughItsRowOrNotAtAll) {
    testing::TranslatorFixture fixture;
    EXPECT_TRUE(TranslateCommand(".SoundStop", fixture.context));
    EXPECT_FALSE(TranslateCommand(Sj("本文です。"), fixture.context));
    EXPECT_FALSE(TranslateCommand(".Unknown", fixture.context));
    EXPECT_EQ(fixture.sink.lines, std::vector<std::string>{"[stopse buf=1]"});
}

TEST(CommandTable, FindsTheHandlerOfACommandWord) {
    struct Case {
        std::string_view word;
        Translator handler;
    };
    const Case cases[] = {
        {"..=============", EndSection},
        {"..-------------", ClearPage},
        {"..Item", WriteItemLabel},
        {"..Position", IgnorePosition},
        {"..LinkType", StartLinkBlock},
        {"..Link", TranslateLink},
        {".GraphLoad", TranslateGraphLoad},
        {".CDPlay", TranslateSound},
        {"..talvera_lay2", TranslateForeLayers},
        {".graphload", nullptr},
        {"..Items", nullptr},
        {"", nullptr},
        {"..============-", nullptr},  // a keyword's length and first byte, not its word
        {"MORVA!NOVEL_SC", nullptr},
        {"\x82\xa0\x82\xa2\x82\xa4\x82\xa6\x82\xa8\x82\xa9\x82\xab@", nullptr},  // story text
    };
    for (const Case& c : cases) {
        const CommandRow* row = FindCommandRow(c.word);
        EXPECT_EQ(row == nullptr ? nullptr : row->handler, c.handler) << c.word;
    }
}

TEST(CommandTable, HeaderLineWritesNothing) {
    testing::TranslatorFixture fixture;
    FindCommandRow("MORVA!NOVEL_SCR")->handler("MORVA!NOVEL_SCR 1.0", fixture.context);
    EXPECT_TRUE(fixture.sink.lines.empty());
}

// Which lines a command row takes, and which of the others go through untagged.
TEST(CommandRows, TakeTheirLinesAndTheRestGoThroughOrAreStoryText) {
    enum class Kind { Row, PassThrough, StoryText };
    struct Case {
        std::string line;
        Kind kind;
    };
    const Case cases[] = {
        {"..=============", Kind::Row},
        {"..====================", Kind::Row},  // the word is cut to 15 bytes
        {"  ..Item \"a b\"", Kind::Row},
        {"..talvera_logo", Kind::Row},
        {".GraphLoad bg.png", Kind::Row},
        {".CounterRndPlus x 1 2", Kind::Row},
        {"MORVA!NOVEL_SCR", Kind::Row},
        {"", Kind::PassThrough},
        {".graphload bg.png", Kind::PassThrough},
        {".Unknown", Kind::PassThrough},
        {"[r]", Kind::PassThrough},
        {"[ font size=20]", Kind::PassThrough},
        {"[", Kind::PassThrough},
        // An escaped bracket, or one before Japanese text, starts story text.
        {Sj("[[ 修行の日々 ]@"), Kind::StoryText},
        {Sj("[ 修行の日々 ]@"), Kind::StoryText},
        {Sj("[[注]は本文です"), Kind::StoryText},
        {"; comment", Kind::PassThrough},
        {"*label", Kind::PassThrough},
        {" .GraphLoadX", Kind::StoryText},
        {Sj("　全角の空白から"), Kind::StoryText},
        {Sj("本文です。@"), Kind::StoryText},
        {"MORVA!", Kind::StoryText},
    };
    for (const Case& c : cases) {
        const Kind kind = FindCommandRow(CommandWord(c.line)) != nullptr ? Kind::Row
                          : StartsPassThrough(c.line)                    ? Kind::PassThrough
                                                                         : Kind::StoryText;
        EXPECT_EQ(kind, c.kind) << testing::U(c.line);
    }
}

}  // namespace
}  // namespace talvera
