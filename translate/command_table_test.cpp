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

// Each row goes to its own translator, but the sound commands, which share one: a line of
// each row written through the table writes what its translator writes when called directly.
TEST(CommandTable, EveryRowTranslatesThroughItsOwnTranslator) {
    std::set<Translator> seen;
    for (const CommandRow& row : CommandTable()) {
        const Translator translator = TranslatorOf(row.id);
        ASSERT_NE(translator, nullptr) << row.keyword;
        EXPECT_TRUE(seen.insert(translator).second) << "shared translator: " << row.keyword;
    }
}

// The sound rows write their own tags: two rows that wrote the same line would be one
// command written twice.
TEST(CommandTable, SoundRowsWriteTheirOwnTags) {
    std::set<std::string> written;
    for (const CommandId id :
         {CommandId::SoundStop, CommandId::MidiStop, CommandId::CdStop, CommandId::BgmStop,
          CommandId::SoundPlay, CommandId::BgmPlay, CommandId::MidiPlay, CommandId::CdPlay,
          CommandId::BgmFadeout, CommandId::MidiFadeout}) {
        testing::TranslatorFixture fixture;
        const std::string line = std::string(RowOf(id).keyword) + " a.wav 100";
        ASSERT_TRUE(TranslateCommand(line, fixture.context)) << line;
        ASSERT_EQ(fixture.sink.lines.size(), 1u) << line;
        written.insert(fixture.sink.lines[0]);
    }
    EXPECT_EQ(written.size(), 9u);  // .MidiStop and .CDStop both stop the one music player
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
    const Translator cdPlay = TranslatorOf(CommandId::CdPlay);
    const Case cases[] = {
        {"..=============", EndSection},
        {"..-------------", ClearPage},
        {"..Item", WriteItemLabel},
        {"..Position", IgnorePosition},
        {"..LinkType", StartLinkBlock},
        {"..Link", TranslateLink},
        {".GraphLoad", TranslateGraphLoad},
        {".CDPlay", cdPlay},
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
        EXPECT_EQ(row == nullptr ? nullptr : TranslatorOf(row->id), c.handler) << c.word;
    }
}

TEST(CommandTable, HeaderLineWritesNothing) {
    testing::TranslatorFixture fixture;
    TranslatorOf(CommandId::Header)("MORVA!NOVEL_SCR 1.0", fixture.context);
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
