/*
 * Runs the two engine file stages on a small project folder and compares the written files byte
 * for byte, along with the statuses and stop events the host recorded. The Config.tjs tests put a
 * template in place, set the host's settings, run the stage and read the file back. The tests of
 * derived values pick their lines by position in kTemplateKeyLines, so the order of that list must
 * not change without them.
 */
#include "convert/engine_files.h"

#include <gtest/gtest.h>
#include <tuple>

#include "base/text_file.h"
#include "convert/engine_run_fixture.h"

namespace talvera {
namespace {

using testing::CrLfLines;
using testing::EngineRunFixture;
using testing::ReadFile;
using testing::Sj;
using testing::U;
using testing::WriteFile;

// The fifteen key lines of a template, in a template's own words and values.
const std::vector<std::string> kTemplateKeyLines = {
    ";System.title = \"old title\";",
    ";numBookMarks = 10;",
    ";defaultLineSpacing = 6; // spacing",
    ";defaultFontSize = 24;",
    ";userFace = \"old face\";",
    ";defaultChColor = 0x123456;",
    ";defaultShadowColor = 0x000000;",
    ";defaultEdgeColor = 0x0080ff;",
    ";defaultShadow = true;",
    ";defaultEdge = false;",
    ";defaultLinkColor = 0x0080ff;",
    ";defaultBold = true;",
    ";chSpeeds.fast = 10;",
    ";chSpeeds.normal = 30;",
    ";chSpeeds.slow = 50;",
};

// The value of a written key line: the text after "= " up to the next ";" or space.
std::string ValueOf(const std::vector<std::string>& lines, std::size_t row) {
    // at() throws when the row is missing, so a file that came out too short fails the test
    // instead of reading past the end.
    const std::string& line = lines.at(row);
    // The + 2 steps over "= ". From ";defaultChColor = 0xffffff ; // ..." the cut begins at
    // "0xffffff" and ends at the space before the semicolon; from ";numBookMarks = 25;" it ends at
    // the semicolon and gives "25".
    const std::size_t start = line.find("= ") + 2;
    return line.substr(start, line.find_first_of("; ", start) - start);
}

// GoogleTest builds a new object for each test, so settings, recorded events and project files do
// not carry over from one test to the next. Within a test they do.
class RewriteEngineConfigTest : public ::testing::Test {
  protected:
    EngineRunFixture fixture;

    // Puts the template in place anew on every call, so a loop over cases never feeds one result
    // into the next. The outcome is checked with EXPECT because the ASSERT macros need a function
    // that returns void.
    std::string Rewrite(const std::vector<std::string>& templateLines) {
        WriteFile(fixture.ProjectFile("system/Config.tjs"), CrLfLines(templateLines));
        EXPECT_EQ(RewriteEngineConfig(fixture.run), StageOutcome::Continue);
        return ReadFile(fixture.ProjectFile("system/Config.tjs"));
    }
};

// Only title and font face are set here; the other values expected come from the defaults, such as
// 25 bookmarks and font size 24. The trailing comments are compared as well: the template's "//
// spacing" gives way to the text that the rewrite writes itself.
TEST_F(RewriteEngineConfigTest, WritesEveryKeyLineFromTheDefaultSettings) {
    ConversionSettings& s = fixture.host.settings;
    s.title = "MyGame";
    s.SelectFontFace(Sj("ＭＳ Ｐゴシック"));
    const std::string expected = CrLfLines({
        ";System.title = \"MyGame\";",
        ";numBookMarks = 25;",
        Sj(";defaultLineSpacing = 11;  // defstyle タグの linespacing 属性に相当"),
        Sj(";defaultFontSize = 24;  // deffont タグの size 属性に相当"),
        Sj(";userFace = \"ＭＳ Ｐゴシック\";// deffont タグの face 属性に相当"),
        Sj(";defaultChColor = 0xffffff ; // deffont タグの color 属性に相当"),
        Sj(";defaultShadowColor = 0x000000 ; // deffont タグの shadowcolor 属性に相当"),
        Sj(";defaultEdgeColor = 0x000000 ; // deffont タグの edgecolor 属性に相当"),
        Sj(";defaultShadow = false;  // deffont タグの shadow 属性に相当"),
        Sj(";defaultEdge = true;  // deffont タグの edge 属性に相当"),
        Sj(";defaultLinkColor = 0xff0000;  // link タグの color 属性に相当"),
        Sj(";defaultBold = false;  // deffont タグの bold 属性に相当"),
        Sj(";chSpeeds.fast = 9; // 「高速」文字表示スピード"),
        Sj(";chSpeeds.normal = 18; // 「普通」文字表示スピード"),
        Sj(";chSpeeds.slow = 36; // 「遅い」文字表示スピード"),
    });
    EXPECT_EQ(U(Rewrite(kTemplateKeyLines)), U(expected));
}

// A key counts only when the whole first token equals it, case included. The longer token
// ";defaultShadowColorX" must therefore not be taken for ";defaultShadowColor", and the empty line
// must come through as an empty line.
TEST_F(RewriteEngineConfigTest, OtherLinesAndNearMissesStayAsTheyWere) {
    const std::vector<std::string> lines = {
        "function KAGWindow_config()", "{", "",
        ";numBookMarks= 3;",    // the key followed by "=": another token
        ";numBookMarks\t= 3;",  // a tab does not end a token
        ";numbookmarks = 3;",   // case matters
        ";defaultShadowColorX = 1;",   "}",
    };
    EXPECT_EQ(Rewrite(lines), CrLfLines(lines));
}

// A replaced line is built anew, so the indent and the old comment are gone. Both copies of the
// key are rewritten, and the output has two lines, as the input had: keys that the template lacks
// are not appended.
TEST_F(RewriteEngineConfigTest, ReplacesIndentedAndRepeatedKeysWithoutAddingMissingOnes) {
    fixture.host.settings.bookmarkCount = "25";
    const std::string written = Rewrite({"   ;numBookMarks = 1; // old", ";numBookMarks = 2;"});
    EXPECT_EQ(written, CrLfLines({";numBookMarks = 25;", ";numBookMarks = 25;"}));
}

// TJS reads a number with a leading zero as octal: a count typed as 024 would give 20
// bookmarks while the header saves the title's snapshot to slot 25.
TEST_F(RewriteEngineConfigTest, WritesNumbersAsTheirDecimalValues) {
    // Each case holds the bookmark count, the font size, and the two written values joined by a
    // slash. Empty text is written as 0.
    const std::tuple<std::string, std::string, std::string> cases[] = {
        {"25", "24", "25/24"},
        {"024", "024", "24/24"},
        {"", "", "0/0"},
    };
    for (const auto& [bookmarks, fontSize, expected] : cases) {
        fixture.host.settings.bookmarkCount = bookmarks;
        fixture.host.settings.fontSize = fontSize;
        const std::vector<std::string> lines = SplitLines(Rewrite(kTemplateKeyLines));
        // Rows 1 and 3 are the numBookMarks and defaultFontSize lines of kTemplateKeyLines.
        EXPECT_EQ(ValueOf(lines, 1) + "/" + ValueOf(lines, 3), expected)
            << bookmarks << " " << fontSize;
    }
}

// The file is written directly instead of through Rewrite, because CrLfLines would end the last
// line with CR LF and the case would be lost.
TEST_F(RewriteEngineConfigTest, LastLineWithoutLineEndGetsOne) {
    WriteFile(fixture.ProjectFile("system/Config.tjs"), "a\r\n;defaultBold = true;");
    fixture.host.settings.bold = true;
    ASSERT_EQ(RewriteEngineConfig(fixture.run), StageOutcome::Continue);
    EXPECT_EQ(ReadFile(fixture.ProjectFile("system/Config.tjs")),
              "a\r\n" + Sj(";defaultBold = true;  // deffont タグの bold 属性に相当") + "\r\n");
}

// One set of font settings with the values they must lead to. Values that belong together are
// joined by slashes, so that one comparison covers them; expectedShadowEdge holds defaultShadow
// first, then defaultEdge.
struct DerivedValueCase {
    std::string fontSize;
    std::string textSpeed;
    int fontStyle;
    std::string expectedSpacing;
    std::string expectedSpeeds;  // fast/normal/slow
    std::string expectedShadowEdge;
};

// The normal speed is the text speed itself, fast is half of it rounded down and slow is double,
// none below 1: 18 gives 9/18/36, 1 gives 1/1/2, and both 0 and empty text give 1/1/1. Doubling
// 2147483647 must give 4294967294, which a 32-bit signed int cannot hold. Style 0 turns the edge
// on and the shadow off, style 1 the reverse. Font size 0 still leaves a spacing of 4.
TEST_F(RewriteEngineConfigTest, DerivesSpacingSpeedsAndStyle) {
    const DerivedValueCase cases[] = {
        {"24", "18", 0, "11", "9/18/36", "false/true"},
        {"31", "1", 1, "15", "1/1/2", "true/false"},
        {"100", "0", 1, "50", "1/1/1", "true/false"},
        {"0", "", 0, "4", "1/1/1", "false/true"},
        {"23", "2147483647", 0, "10", "1073741823/2147483647/4294967294", "false/true"},
    };
    for (const DerivedValueCase& c : cases) {
        ConversionSettings& s = fixture.host.settings;
        s.fontSize = c.fontSize;
        s.textSpeed = c.textSpeed;
        s.fontStyle = c.fontStyle;
        const std::vector<std::string> lines = SplitLines(Rewrite(kTemplateKeyLines));
        EXPECT_EQ(ValueOf(lines, 2), c.expectedSpacing) << c.fontSize;
        EXPECT_EQ(ValueOf(lines, 12) + "/" + ValueOf(lines, 13) + "/" + ValueOf(lines, 14),
                  c.expectedSpeeds)
            << c.textSpeed;
        EXPECT_EQ(ValueOf(lines, 8) + "/" + ValueOf(lines, 9), c.expectedShadowEdge);
    }
}

// Double quotes, single quotes and backslashes each get a backslash in front. The title 表示 must
// stay as it is: in Shift_JIS the second byte of 表 is 0x5C, the code of the backslash, so escaping
// byte by byte would break the character.
TEST_F(RewriteEngineConfigTest, EscapesQuotesAndBackslashesOfTheTitle) {
    struct TitleCase {
        std::string title;
        std::string line;
    };
    const TitleCase cases[] = {
        {"Say \"hi\"", ";System.title = \"Say \\\"hi\\\"\";"},
        {"It's \\ mine", ";System.title = \"It\\'s \\\\ mine\";"},
        {Sj("表示"), Sj(";System.title = \"表示\";")},
    };
    for (const TitleCase& c : cases) {
        fixture.host.settings.title = c.title;
        EXPECT_EQ(Rewrite({";System.title = \"x\";"}), c.line + "\r\n") << U(c.title);
    }
}

// The token ";defaultShadowColor" is cut after its 15th byte, to ";defaultShadowC". Every line
// sets a status, even the empty one, whose token is empty, and the brace, which is no key.
TEST_F(RewriteEngineConfigTest, ShowsEachFirstTokenCutTo15Bytes) {
    Rewrite({";defaultShadowColor = 0;", "", "{"});
    EXPECT_EQ(fixture.host.Statuses(),
              (std::vector<std::string>{
                  Sj("吉里吉里のコンフィグファイルの変換中です…。(;defaultShadowC...)"),
                  Sj("吉里吉里のコンフィグファイルの変換中です…。(...)"),
                  Sj("吉里吉里のコンフィグファイルの変換中です…。({...)")}));
}

// Calls the stage directly, since Rewrite would create the file. The copy fails at once, and the
// run must end without leaving a new Config.tjs behind.
TEST_F(RewriteEngineConfigTest, StopsQuietlyWithoutTouchingTheWorkingFileWhenConfigIsMissing) {
    EXPECT_EQ(RewriteEngineConfig(fixture.run), StageOutcome::Stopped);
    EXPECT_TRUE(fixture.run.stoppedQuietly);
    EXPECT_FALSE(fs::exists(fixture.ProjectFile("system/Config.tjs")));
    EXPECT_EQ(fixture.host.EventsOf("running:"), std::vector<std::string>{"0"});
}

// The stage has to return before it opens Config.tjs for writing; the unchanged content shows that
// it did.
TEST_F(RewriteEngineConfigTest, StopsQuietlyAndKeepsConfigWhenNoWorkingCopyCanBeMade) {
    WriteFile(fixture.ProjectFile("system/Config.tjs"), ";numBookMarks = 1;\r\n");
    fs::remove_all(fixture.run.workFolder);  // the working copy cannot be made
    EXPECT_EQ(RewriteEngineConfig(fixture.run), StageOutcome::Stopped);
    EXPECT_TRUE(fixture.run.stoppedQuietly);
    EXPECT_EQ(ReadFile(fixture.ProjectFile("system/Config.tjs")), ";numBookMarks = 1;\r\n");
}

// The version text sits in a TJS string inside a tag attribute, so it is escaped for both. A
// single quote and a backslash get a backslash, a backtick is doubled, and a double quote gets a
// backslash and then a backtick. The 0x5C byte inside 表 must again be left alone.
TEST(WriteAboutScenario, ReplacesTheTemplateFileWithTwoLines) {
    struct VersionCase {
        std::string versionText;
        std::string inform;  // what stands between "System.inform('" and "', '"
    };
    const VersionCase cases[] = {
        {"", ""},
        {Sj("作品名　ver1.0　サークル"), Sj("作品名　ver1.0　サークル")},
        {Sj("表示"), Sj("表示")},
        // Quotes would end the TJS string or the tag attribute early.
        {"Tom's \"game\"", "Tom\\'s \\`\"game\\`\""},
        {"a\\b`c", "a\\\\b``c"},
    };
    for (const VersionCase& c : cases) {
        // A fixture for each case keeps the recorded statuses apart, so exactly one is expected
        // below.
        EngineRunFixture fixture;
        WriteFile(fixture.ProjectFile("scenario/about.ks"), "old\r\nabout\r\nfile\r\nlines\r\n");
        fixture.host.settings.versionText = c.versionText;
        ASSERT_EQ(WriteAboutScenario(fixture.run), StageOutcome::Continue);
        EXPECT_EQ(U(ReadFile(fixture.ProjectFile("scenario/about.ks"))),
                  U(CrLfLines(
                      {Sj("@title name=\"バージョン情報\""),
                       "[eval exp=\"System.inform('" + c.inform + Sj("', 'バージョン情報')\"]")})));
        EXPECT_EQ(fixture.host.Statuses(),
                  std::vector<std::string>{
                      Sj("吉里吉里のバージョン情報ファイルの変換中です…。(about.ks...)")});
    }
}

// With its folder gone, about.ks cannot be created. The one status recorded is the empty text set
// by StopQuietly, which shows that the progress text was not reached.
TEST(WriteAboutScenario, StopsQuietlyWhenTheFileCannotBeCreated) {
    EngineRunFixture fixture;
    fs::remove_all(fixture.ProjectFile("scenario"));
    EXPECT_EQ(WriteAboutScenario(fixture.run), StageOutcome::Stopped);
    EXPECT_TRUE(fixture.run.stoppedQuietly);
    EXPECT_TRUE(fixture.host.Statuses().size() == 1 && fixture.host.Statuses()[0].empty());
}

}  // namespace
}  // namespace talvera
