/*
 * Checks the last translation stage by its visible results: the bytes of "scenario/first.ks", the
 * error log, the status texts and the state left in the run. Most tests hand prepared script text
 * to a fixture, which turns it into held lines, runs the stage, checks the header comment and
 * returns the rest of the file for comparison. Tests that need a failing stage, or lines set
 * directly, call the stage themselves. The last test chains the three stages before it and
 * compares the result with a scenario kept as test data.
 */
#include "convert/scenario_translation.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "base/text_file.h"
#include "convert/pre_passes.h"
#include "testsupport/test_support.h"

namespace talvera {
namespace {

using testing::CrLfLines;
using testing::ReadFile;
using testing::Sj;
using testing::U;
using testing::WriteFile;
using Lines = std::vector<std::string>;

// Spelled out with the version number instead of built from the program's constant, so a new
// version number has to be changed here too.
const std::string& HeaderComment() {
    static const std::string header =
        Sj(";このシナリオファイルはTalvera version 1.08にて生成されました。");
    return header;
}

// A run with its own program, work and project folders; the project has its "scenario"
// folder, as the template gives it.
struct TranslationRun {
    // Declared before the run, whose initializer uses the host, the clock and the program folder.
    // Members are built in this order and destroyed in reverse, so the run also goes before the
    // things it was given.
    testing::RecordingHost host;
    testing::RecordingClock clock;
    testing::TempFolder program;
    testing::TempFolder work;
    testing::TempFolder project;
    ConversionRun run{host, clock, program.Text()};

    TranslationRun() {
        run.workFolder = work.Path();
        host.settings.projectFolder = project.Text();
        // The stage opens its file inside this folder and does not create it; without the folder
        // it stops, as a test below shows.
        fs::create_directory(project.Path() / "scenario");
    }

    fs::path Scenario() const { return run.ProjectFile("scenario/first.ks"); }

    // The scenario file written for the prepared script, without its header comment.
    std::string Translate(std::string_view prepared) {
        run.scriptLines = HeldLines::OfText(std::string(prepared));
        EXPECT_EQ(TranslateScenario(run), StageOutcome::Continue);
        const std::string written = ReadFile(Scenario());
        const std::string header = HeaderComment() + "\r\n";
        // An EXPECT, because the ASSERT macros return without a value and cannot stand in a
        // function that returns a string.
        EXPECT_EQ(written.substr(0, header.size()), header);
        // The cut is limited to the file's size: substr throws when it starts past the end, so a
        // file shorter than the header would otherwise end the test with an exception instead of a
        // failed comparison.
        return written.substr(std::min(header.size(), written.size()));
    }
};

// One prepared line without its line end. An empty list means that nothing is written, which
// differs from a list with one empty string, an empty line in the file.
struct LineCase {
    std::string line;
    Lines written;
};

TEST(ScenarioTranslation, WritesStoryTextAndPassThroughLines) {
    // "@" becomes "[l]", and a story line then ends with "[r]": "@途中@と最後" gives "[l]途中[l]と最後[r]".
    // No "[r]" follows a real "]" or ";" at the end, as in "閉じた[psave][hr]". Labels, comments,
    // tags and lines with a single dot still have "@" replaced but get no "[r]", so "*label@"
    // gives "*label[l]".
    const LineCase cases[] = {
        {Sj("こんにちは@"), {Sj("こんにちは[l][r]")}},
        {Sj("@途中@と最後"), {Sj("[l]途中[l]と最後[r]")}},
        {Sj("続く;文;"), {Sj("続く文")}},
        {Sj("閉じた[psave][hr]"), {Sj("閉じた[psave][hr]")}},
        {Sj(" 空白から"), {Sj(" 空白から[r]")}},
        {Sj("　全角の空白から"), {Sj("　全角の空白から[r]")}},
        {"*label@", {"*label[l]"}},
        {";comment@;", {";comment[l];"}},
        {"[wait time=100]@", {"[wait time=100][l]"}},
        {".Unknown arg@", {".Unknown arg[l]"}},
        {".graphload bg.png", {".graphload bg.png"}},
        {"", {""}},
        {"MORVA!NOVEL_SCR", {}},
        {"  MORVA!NOVEL_SCR version", {}},
        // Trail bytes are no marks: "ソ" ends in 0x5C, "‐" in "]", "　" in "@".
        {Sj("ソ"), {Sj("ソ[r]")}},
        {Sj("‐"), {Sj("‐[r]")}},
        {Sj("あ　"), {Sj("あ　[r]")}},
        // A bracket before Japanese text is escaped first; the line is still story text, and
        // ends its line like any other.
        {Sj("[あ]の話"), {Sj("[[あ]の話[r]")}},
        {Sj("[ 修行の日々 ]@"), {Sj("[[ 修行の日々 ][l][r]")}},
        {Sj("[[注]は本文"), {Sj("[[注]は本文[r]")}},
        // Also after a real tag on the line: the engine would stop on the undefined tag "あ".
        {Sj("[r]の後[あ]"), {Sj("[r]の後[[あ]")}},
        {Sj("前[注]後@"), {Sj("前[[注]後[l][r]")}},
        {"..-------------", {"[cm2]"}},
        {"..Position 1 2", {}},
    };
    // A new run for each case, so that no file or log of one case reaches the next.
    for (const LineCase& c : cases) {
        TranslationRun r;
        EXPECT_EQ(r.Translate(c.line + "\r\n"), CrLfLines(c.written)) << U(c.line);
    }
}

// Every item begins with empty message layers. An item whose last line has no "@" before
// automatic jumps (or no links at all) gets a click wait and clear first, so that its text
// does not run on into the next item's; items that end with "@" are written as before.
TEST(ScenarioTranslation, TextLeftAtAnItemsEndIsClearedBeforeItsJumps) {
    struct Case {
        const char* name;
        Lines prepared;
        Lines written;
    };
    // The outcome hangs on the textOnScreen flag. Story text sets it, and "[psave]" comes before
    // the jumps while it is still set. A line ending in "[psave][hr]" turns it off, and the blank
    // " " after it is written as " [r]" but leaves the flag alone, since it shows nothing. The
    // closing empty string in each list is the line written for the section end.
    const Case cases[] = {
        {"text left before automatic links",
         {Sj("瓶は空だった。"), "..LinkType Auto", "..Link \"\" B", "..============="},
         {Sj("瓶は空だった。[r]"), "[psave]", "[jump target= *B]", ""}},
        {"text left before the section end alone",
         {Sj("瓶は空だった。"), "..============="},
         {Sj("瓶は空だった。[r]"), "[psave]", ""}},
        {"an escaped bracket starts the text left",
         {Sj("[ メモ ] 瓶は空だった。"), "..LinkType Auto", "..Link \"\" B", "..============="},
         {Sj("[[ メモ ] 瓶は空だった。[r]"), "[psave]", "[jump target= *B]", ""}},
        {"the last line ended with a click wait",
         {Sj("瓶は空だった。[psave][hr]"), " ", "..LinkType Auto", "..Link \"\" B",
          "..============="},
         {Sj("瓶は空だった。[psave][hr]"), " [r]", "[jump target= *B]", ""}},
        {"a page clear after the text",
         {Sj("瓶は空だった。"), "..-------------", "..LinkType Auto", "..Link \"\" B",
          "..============="},
         {Sj("瓶は空だった。[r]"), "[cm2]", "[jump target= *B]", ""}},
        {"a menu clears the layers itself",
         {Sj("どうする？"), "..LinkType Menu", Sj("..Link \"行く\" B"),
          "..Link \"\" \"\" \"\" \"\" \"\"", "..============="},
         {Sj("どうする？[r]"), "[cm2][select][eval exp=\"tf.select_idx = 0\"]",
          Sj("[link2 target= *B][selectidx]行く[endlink2][r]"), "[endselect][s]", ""}},
    };
    for (const Case& c : cases) {
        TranslationRun r;
        EXPECT_EQ(r.Translate(CrLfLines(c.prepared)), CrLfLines(c.written)) << c.name;
    }
}

TEST(ScenarioTranslation, EmptyPreparedScriptGivesTheHeaderCommentOnly) {
    TranslationRun r;
    // The header is written before the loop over the lines, so it is there even when the loop has
    // nothing to do.
    EXPECT_EQ(r.Translate(""), "");
}

TEST(ScenarioTranslation, ResetsTheTranslationStateFirst) {
    TranslationRun r;
    // Leftovers of an earlier conversion. If the stage kept them, the section end below could
    // write the old jump.
    r.run.translation.linkBuffer = {"[jump target= *old]"};
    r.run.translation.linkBlockKind = kAutoLinks;
    r.run.translation.fontState = {true, "[font face=\"old\"]", "", "", ""};
    r.run.translation.characterSlots[0] = "old";
    EXPECT_EQ(r.Translate("..Link \"\" new\r\n..=============\r\n"), "\r\n");
    EXPECT_FALSE(r.run.translation.fontState.active);
    EXPECT_TRUE(r.run.translation.characterSlots[0].empty());
}

TEST(ScenarioTranslation, LogsOneLinePerRepairedBracket) {
    TranslationRun r;
    EXPECT_EQ(r.Translate(Sj("本文[あ]と[い]と[[注]は[注]\r\n")),
              CrLfLines({Sj("本文[[あ]と[[い]と[[注]は[[注]")}));
    // Each repaired line is the input of the next search, so the second text of one entry is the
    // first text of the following one. The bracket already doubled in "[[注]" is left as it is.
    EXPECT_EQ(r.host.errorLog, Sj("修正：未定義タグの含まれる行(本文[あ]と[い]と[[注]は[注])を("
                                  "本文[[あ]と[い]と[[注]は[注])"
                                  "に変換しました\r\n"
                                  "修正：未定義タグの含まれる行(本文[[あ]と[い]と[[注]は[注])を("
                                  "本文[[あ]と[[い]と[[注]は[注])"
                                  "に変換しました\r\n"
                                  "修正：未定義タグの含まれる行(本文[[あ]と[[い]と[[注]は[注])を("
                                  "本文[[あ]と[[い]と[[注]は[[注])"
                                  "に変換しました\r\n"));
    EXPECT_TRUE(r.run.errorLogTouched);
}

TEST(ScenarioTranslation, AnnouncesEveryItemLine) {
    TranslationRun r;
    r.Translate(Sj("..Item 序章\r\ntext\r\n..Item \"二 章\"\r\n"));
    // The status shows the line as it stands in the script, quotes included. The story line
    // between the two items sets none.
    EXPECT_EQ(r.host.Statuses(), (Lines{Sj("シナリオファイルの変換中です…。(..Item 序章)"),
                                        Sj("シナリオファイルの変換中です…。(..Item \"二 章\")")}));
}

TEST(ScenarioTranslation, StopsQuietlyWhenTheScenarioFileCannotBeCreated) {
    TranslationRun r;
    // Removes the empty folder, so that opening the file fails.
    fs::remove(r.project.Path() / "scenario");
    r.run.scriptLines = {"text"};
    EXPECT_EQ(TranslateScenario(r.run), StageOutcome::Stopped);
    EXPECT_TRUE(r.run.stoppedQuietly);
    // An ASSERT, because the next line reads element 0.
    ASSERT_EQ(r.host.EventsOf("unopened:").size(), 1u);
    EXPECT_TRUE(r.host.EventsOf("unopened:")[0].ends_with("first.ks"));
}

// The translation takes the lines as the stages before it left them, and lets them go.
TEST(ScenarioTranslation, TranslatesTheLinesTheRunHoldsAndLetsThemGo) {
    TranslationRun r;
    // A first translation on the same run, so that the second must replace the file: the
    // comparison below allows one header and nothing of the earlier output.
    EXPECT_EQ(r.Translate(""), "");
    r.run.scriptLines = {"; a comment", Sj("本文[psave][hr]")};
    EXPECT_EQ(TranslateScenario(r.run), StageOutcome::Continue);
    EXPECT_EQ(ReadFile(r.Scenario()),
              CrLfLines({HeaderComment(), "; a comment", Sj("本文[psave][hr]")}));
    EXPECT_TRUE(r.run.scriptLines.empty());
}

TEST(ScenarioTranslation, CopesWithHostileLines) {
    const std::string longText(3 << 20, 'a');
    std::string manyBrackets;
    // 524,288 repeats of a bracket and a two-byte character, about 1.5 MB on one line.
    for (int i = 0; i < (1 << 19); ++i)
        manyBrackets += Sj("[あ");
    const std::string escapedBrackets = cp932::ReplaceAll(manyBrackets, "[", "[[");
    struct Case {
        std::string prepared;
        std::string written;
        std::size_t logLines;
    };
    // Doubled brackets count as pairs: 1,048,576 of them need no repair, while one more leaves a
    // single bracket before "あ", which is escaped to make 1,048,578 with one log line. The
    // unclosed "[あ[あ…" is also repaired in one go, hence one log line for all its brackets. The
    // text with a zero byte needs explicit lengths, 6 read and 11 written, because a plain literal
    // would end at that byte.
    const Case cases[] = {
        {longText, longText + "[r]\r\n", 0},
        // Escaped brackets are story text.
        {std::string(1 << 20, '['), std::string(1 << 20, '[') + "[r]\r\n", 0},
        {std::string((1 << 20) + 1, '[') + Sj("あ"),
         std::string((1 << 20) + 2, '[') + Sj("あ[r]\r\n"), 1},
        {manyBrackets + "\r\n", escapedBrackets + "[r]\r\n", 1},
        {"[[[[\r\n]]]]\r\n", "[[[[[r]\r\n]]]]\r\n", 0},
        {Sj("..Item \"閉じない 引用\r\n"),
         CrLfLines({";" + std::string(78, '*'), Sj("*閉じない 引用|閉じない 引用"),
                    ";" + std::string(78, '*')}),
         0},
        {"abc\x81\r\n", "abc\x81[r]\r\n", 0},
        {"[\x81\r\n", "[\x81\r\n", 0},
        {"a\rb\rc@\r\n", "a\rb\rc[l][r]\r\n", 0},
        {std::string("a\0b@\r\n", 6), std::string("a\0b[l][r]\r\n", 11), 0},
        {"no line end@", "no line end[l][r]\r\n", 0},
    };
    for (const Case& c : cases) {
        TranslationRun r;
        // Compared inside EXPECT_TRUE, since EXPECT_EQ would print texts of megabytes on a
        // mismatch. The first 40 bytes are enough to name the case.
        EXPECT_TRUE(r.Translate(c.prepared) == c.written) << U(c.prepared.substr(0, 40));
        // Every log entry ends with a line feed, so counting those counts the entries. The cast
        // avoids comparing a signed count with an unsigned one.
        EXPECT_EQ(static_cast<std::size_t>(
                      std::count(r.host.errorLog.begin(), r.host.errorLog.end(), '\n')),
                  c.logLines)
            << U(c.prepared.substr(0, 40));
    }
}

// Stages 15 to 18 on a script with pages, items, menus, automatic links with counter
// conditions and an ending block, against the scenario worked out by hand.
TEST(ScenarioTranslation, TranslatesTheSampleScriptLikeTheHandWrittenScenario) {
    TranslationRun r;
    const fs::path folder = testing::TestDataFolder() / "scenario";
    r.run.scriptLines = SplitLines(Sj(ReadFile(folder / "script.txt")));
    WriteFile(r.run.SystemFile("hed0.sys"),
              CrLfLines({"; header of the test", Sj("*TalveraＳＴＡＲＴ"), "[cm2]"}));
    WriteFile(r.run.SystemFile("hed1.sys"), CrLfLines({"[s]"}));
    ScriptInventory& inventory = r.host.inventory;
    // Items and counters are addressed by the order they are added: label 0 belongs to "序章", label
    // 2 to "sleep", and counter 2 below is "好感度".
    for (const char* item : {"序章", "search", "sleep", "escape"})
        inventory.AddItem(Sj(item));
    inventory.SetItemLabel(0, Sj("プロローグ"));
    inventory.SetItemLabel(2, Sj("眠りの章"));
    for (const char* counter : {"眠気", "flag-1", "好感度"})
        inventory.AddCounter(Sj(counter));
    inventory.SetCounterValues(2, 0, true);

    // The order matters, as each stage works on what the earlier ones left in the run. The ASSERT
    // ends the test at the first stage that does not continue.
    for (auto stage : {TagPageBreaks, PlaceChoiceWaits, FindLayerMaximum, TranslateScenario}) {
        ASSERT_EQ(stage(r.run), StageOutcome::Continue);
    }

    const Lines expected = SplitLines(Sj(ReadFile(folder / "first.ks")));
    const std::string written = ReadFile(r.Scenario());
    const Lines writtenLines = SplitLines(written);
    // Runs to the longer of the two files and shows "(none)" where one has ended, so a missing or
    // extra line is reported by its number.
    for (std::size_t i = 0; i < std::max(expected.size(), writtenLines.size()); ++i) {
        EXPECT_EQ(i < writtenLines.size() ? U(writtenLines[i]) : "(none)",
                  i < expected.size() ? U(expected[i]) : "(none)")
            << "line " << i + 1;
    }
    // The comparison by lines does not see the line ends; this one does. It includes the header
    // comment, so the expected file holds the version number as well.
    EXPECT_EQ(written, CrLfLines(expected));
    EXPECT_EQ(r.run.maximumLayerCount, 0);
    EXPECT_EQ(r.host.errorLog,
              Sj("修正：未定義タグの含まれる行([注意]は括弧で書く。@)を([[注意]は括弧で書く。@)"
                 "に変換しました\r\n"));
    EXPECT_EQ(r.host.Statuses(),
              (Lines{Sj("改ページタグの設定中です…。"), Sj("選択肢での待ちの設定中です…。"),
                     Sj("レイヤーの最大値を取得中です…。"),
                     Sj("シナリオファイルの変換中です…。(..Item 序章)"),
                     Sj("シナリオファイルの変換中です…。(..Item search)"),
                     Sj("シナリオファイルの変換中です…。(..Item sleep)"),
                     Sj("シナリオファイルの変換中です…。(..Item escape)")}));
}

}  // namespace
}  // namespace talvera
