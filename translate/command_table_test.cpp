#include "translate/command_table.h"

#include <gtest/gtest.h>

#include "base/script_line.h"
#include "testsupport/test_support.h"
#include "translate/link_blocks.h"
#include "translate/pass_through_text.h"
#include "translate/translator_test_fixture.h"
#include "translate/translators.h"

namespace talvera {
namespace {

using testing::Sj;

TEST(CommandTable, HoldsOneRowPerKeywordInItsOrder) {
    const std::vector<std::string_view> keywords = {
        "..=============", "..-------------", "..Item",          "..Position",
        "..LinkType",      "..Link",          ".NextPage",       ".Wait",
        ".GraphLoad",      ".GraphFill",      ".CharSet",        ".CharDelete",
        ".CharClear",      ".SoundPlay",      ".SoundStop",      ".MidiPlay",
        ".MidiStop",       ".MidiFadeout",    ".CDPlay",         ".CDStop",
        ".BGMPlay",        ".BGMStop",        ".BGMFadeout",     ".CounterSet",
        ".CounterPlus",    ".CounterRndSet",  ".CounterRndPlus", ".FontType",
        ".FontSize",       ".FontColor",      ".FontDefault",    "..talvera_font",
        "..talvera_logo",  "..talvera_title", "..talvera_ini_a", "..talvera_ini_b",
        "..talvera_siori", "..talvera_lay1",  "..talvera_lay2",  "MORVA!NOVEL_SCR"};
    std::vector<std::string_view> actual;
    for (const CommandRow& row : CommandTable()) {
        actual.push_back(row.keyword);
        EXPECT_NE(row.handler, nullptr) << row.keyword;
        EXPECT_EQ(row.announcesItem, row.keyword == "..Item") << row.keyword;
        EXPECT_EQ(FindCommandRow(row.keyword), &row) << row.keyword;
    }
    EXPECT_EQ(actual, keywords);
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
        {".CDPlay", TranslateCdPlay},
        {"..talvera_lay2", TranslateForeLayers},
        {".graphload", nullptr},
        {"..Items", nullptr},
        {"", nullptr},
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
