// talvera-cli check as an author runs it, and as editors and tools read its output.
#include "cli/check_command.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "check/check_script.h"
#include "testsupport/process.h"
#include "testsupport/test_support.h"

namespace talvera {
namespace {

using testing::RunProcess;
using testing::Sj;
using testing::TalveraCli;

// Serves as the working directory of the runs below, so a test can name a script by its bare file
// name and find that same name at the start of each expected diagnostic.
fs::path Fixtures() {
    return testing::TestDataFolder() / "check";
}

// Puts "check" in front of the arguments and runs the built program in the given folder, where
// relative paths are looked up. Only the bundled example needs another folder than the fixtures.
testing::ProcessResult Check(const std::vector<std::string>& arguments,
                             const fs::path& folder = Fixtures()) {
    std::vector<std::string> all = {"check"};
    all.insert(all.end(), arguments.begin(), arguments.end());
    return RunProcess(TalveraCli(), all, folder);
}

// With --strict a single warning would already change the exit status. Notes would not, so the
// whole of stdout is compared as well.
TEST(CheckCommand, TheBundledExampleGivesNoDiagnostic) {
    const auto result =
        Check({"examples/demo/story.txt", "--settings", "examples/demo/settings.txt", "--strict"},
              fs::path(TALVERA_SOURCE_DIR));
    EXPECT_EQ(result.exitStatus, 0) << result.out;
    EXPECT_EQ(result.out, "talvera-cli: check: 0 errors, 0 warnings, 0 notes\n");
}

TEST(CheckCommand, PrintsOneDiagnosticALineInTheCompilerFormThenASummary) {
    const auto result = Check({"missing-file.txt"});
    EXPECT_EQ(result.exitStatus, 1);
    EXPECT_EQ(
        result.out,
        "missing-file.txt:3: error: .GraphLoad の nothere.png が入力フォルダにありません（.bmp "
        "と .png も探しました）（ほかに 1 行で使われています） [missing-file]\n"
        "missing-file.txt:5: error: .SoundPlay の nothere.ogg が入力フォルダにありません（.wav、"
        ".ogg、.mp3 も探しました） [missing-file]\n"
        "missing-file.txt:6: error: .CharSet の ghost.png が入力フォルダにありません（.bmp と "
        ".png も探しました） [missing-file]\n"
        "missing-file.txt:7: error: .BGMPlay の gone.wav が入力フォルダにありません（.wav、.ogg"
        "、.mp3 も探しました） [missing-file]\n"
        "missing-file.txt:8: warning: MIDI の音楽は一部のエンジン（Windows の吉里吉里2）でしか鳴"
        "りません。WAV か Ogg Vorbis の .BGMPlay にすると、どのエンジンでも鳴ります "
        "[midi-music]\n"
        "missing-file.txt:8: error: .MidiPlay の gone.mid が入力フォルダにありません "
        "[missing-file]\n"
        "talvera-cli: check: 5 errors, 1 warning, 0 notes\n");
}

TEST(CheckCommand, ExitsWithOneOnErrorsAndOnWarningsOnlyWhenStrict) {
    // The same script with and without --strict shows what the option alone changes:
    // unknown-effect.txt goes from 0 to 1, clean.txt stays at 0. A script that does not exist
    // gives 1 like one with errors, not the usage status 64.
    const struct {
        std::vector<std::string> arguments;
        int exitStatus;
    } cases[] = {
        {{"clean.txt"}, 0},
        {{"clean.txt", "--strict"}, 0},
        {{"unknown-effect.txt"}, 0},
        {{"unknown-effect.txt", "--strict"}, 1},
        {{"bracket-repair.txt", "--strict"}, 0},  // notes never fail
        {{"dead-link.txt"}, 1},
        {{"settings-script.txt", "--settings", "settings-problems.txt"}, 1},
        {{"nowhere.txt"}, 1},
    };
    for (const auto& c : cases) {
        const auto result = Check(c.arguments);
        EXPECT_EQ(result.exitStatus, c.exitStatus) << ::testing::PrintToString(c.arguments) << "\n"
                                                   << result.out << result.err;
    }
}

TEST(CheckCommand, UsageErrorsExitWith64) {
    // The vector type is written out because a nested braced list has no type that auto could
    // deduce. The cases are a missing script, a value that --format does not take and an option
    // that does not exist.
    for (const auto& arguments : std::vector<std::vector<std::string>>{
             {}, {"clean.txt", "--format", "xml"}, {"clean.txt", "--frobnicate"}}) {
        const auto result = Check(arguments);
        EXPECT_EQ(result.exitStatus, 64) << ::testing::PrintToString(arguments);
        EXPECT_FALSE(result.err.empty());
    }
}

TEST(CheckCommand, NamesTheSettingsFileOnItsFindings) {
    const auto result = Check({"settings-script.txt", "--settings", "settings-problems.txt"});
    EXPECT_NE(
        result.out.find("settings-problems.txt:2: warning: 設定のキー ;TL_EDIT_TITEL はありませ"
                        "ん（この行は読み込まれません）。;TL_EDIT_TITLE のことですか "
                        "[unknown-key]\n"),
        std::string::npos)
        << result.out;
}

TEST(CheckCommand, JsonGivesTheSameAsOneDocument) {
    const auto result = Check({"dead-link.txt", "--format", "json"});
    EXPECT_EQ(result.exitStatus, 1);
    // Searching with rfind from position 0 matches only at the very start. The raw text is
    // compared because parsing would lose the order of the keys and the indentation.
    EXPECT_EQ(result.out.rfind("{\n  \"script\": \"dead-link.txt\",\n  \"settings\": null,\n", 0),
              0u)
        << result.out;
    const auto document = nlohmann::json::parse(result.out);
    // An assertion that ends the test, since the entries 0 and 1 are read below and must exist.
    ASSERT_EQ(document["diagnostics"].size(), 2u) << result.out;
    const auto& deadLink = document["diagnostics"][0];
    EXPECT_EQ(deadLink["file"], "dead-link.txt");
    EXPECT_EQ(deadLink["line"], 5);
    EXPECT_TRUE(deadLink["column"].is_null());
    EXPECT_EQ(deadLink["severity"], "error");
    EXPECT_EQ(deadLink["code"], "dead-link");
    EXPECT_EQ(deadLink["message"].get<std::string>().rfind("このリンクは選ばれません。", 0), 0u);
    EXPECT_EQ(document["diagnostics"][1]["line"], 8);
    EXPECT_EQ(document["diagnostics"][1]["severity"], "warning");
    EXPECT_EQ(document["diagnostics"][1]["code"], "unreachable-item");
    EXPECT_NE(result.out.find("\"errors\": 1,\n  \"warnings\": 1,\n  \"notes\": 0\n}\n"),
              std::string::npos)
        << result.out;
}

TEST(CheckCommand, JsonEscapesWhatJsonCannotHoldAsItIs) {
    CheckReport report;
    // The file name and the message go in as Shift_JIS and are expected back as UTF-8, so this
    // also covers the conversion. The quote, the backslash, the tab and the control character 1
    // each need an escape in JSON.
    report.diagnostics.push_back({Sj("a\"b\\c.txt"), 2, 3, Rule::TagSyntax, Sj("「\"」と\t\x01")});
    report.errors = 1;
    const std::string json = cli::CheckReportJson(report, "a\"b\\c.txt", std::string("s.txt"));
    for (const char* escaped : {"\"a\\\"b\\\\c.txt\"", "\"「\\\"」と\\t\\u0001\""})
        EXPECT_NE(json.find(escaped), std::string::npos) << escaped << "\n" << json;
    const auto document = nlohmann::json::parse(json);
    EXPECT_EQ(document["script"], "a\"b\\c.txt");
    EXPECT_EQ(document["settings"], "s.txt");
    const auto& diagnostic = document["diagnostics"][0];
    EXPECT_EQ(diagnostic["file"], "a\"b\\c.txt");
    EXPECT_EQ(diagnostic["line"], 2);
    EXPECT_EQ(diagnostic["column"], 3);
    EXPECT_EQ(diagnostic["severity"], "error");
    EXPECT_EQ(diagnostic["code"], "tag-syntax");
    EXPECT_EQ(diagnostic["message"], "「\"」と\t\x01");
    EXPECT_EQ(document["errors"], 1);
    EXPECT_EQ(document["warnings"], 0);
    EXPECT_EQ(document["notes"], 0);
    EXPECT_EQ(json.back(), '\n');
    // A report without findings still has its list, as an empty array and not null, so a reader
    // can loop over it without a special case.
    EXPECT_EQ(nlohmann::json::parse(
                  cli::CheckReportJson(CheckReport{}, "x", std::nullopt))["diagnostics"],
              nlohmann::json::array());
}

TEST(CheckCommand, JsonHoldsAPathThatIsNoUtf8) {
    // The byte FF cannot occur in UTF-8, so U+FFFD, the bytes EF BF BD, takes its place. The dot
    // also ends the hex escape here; a hex digit in its place would be read as part of it.
    const std::string json = cli::CheckReportJson(CheckReport{}, "bad\xff.txt", std::nullopt);
    EXPECT_EQ(nlohmann::json::parse(json)["script"], "bad\xef\xbf\xbd.txt") << json;
}

}  // namespace
}  // namespace talvera
