// talvera-cli check as an author runs it, and as editors and tools read its output.
#include "cli/check_command.h"

#include <gtest/gtest.h>

#include "check/check_script.h"
#include "testsupport/process.h"
#include "testsupport/test_support.h"

namespace talvera {
namespace {

using testing::RunProcess;
using testing::Sj;
using testing::TalveraCli;

fs::path Fixtures() {
    return testing::TestDataFolder() / "check";
}

testing::ProcessResult Check(const std::vector<std::string>& arguments,
                             const fs::path& folder = Fixtures()) {
    std::vector<std::string> all = {"check"};
    all.insert(all.end(), arguments.begin(), arguments.end());
    return RunProcess(TalveraCli(), all, folder);
}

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
    EXPECT_EQ(result.out.rfind("{\n  \"script\": \"dead-link.txt\",\n  \"settings\": null,\n", 0),
              0u)
        << result.out;
    for (const char* part :
         {"{\"file\": \"dead-link.txt\", \"line\": 5, \"column\": null, \"severity\": \"error\", "
          "\"code\": \"dead-link\", \"message\": \"このリンクは選ばれません。",
          "\"line\": 8, \"column\": null, \"severity\": \"warning\", \"code\": "
          "\"unreachable-item\"",
          "\"errors\": 1,\n  \"warnings\": 1,\n  \"notes\": 0\n}\n"}) {
        EXPECT_NE(result.out.find(part), std::string::npos) << part << "\n" << result.out;
    }
}

TEST(CheckCommand, JsonEscapesWhatJsonCannotHoldAsItIs) {
    CheckReport report;
    report.diagnostics.push_back({Sj("a\"b\\c.txt"), 2, 3, Rule::TagSyntax, Sj("「\"」と\t\x01")});
    report.errors = 1;
    EXPECT_EQ(
        cli::CheckReportJson(report, "a\"b\\c.txt", std::string("s.txt")),
        "{\n  \"script\": \"a\\\"b\\\\c.txt\",\n  \"settings\": \"s.txt\",\n"
        "  \"diagnostics\": [\n    {\"file\": \"a\\\"b\\\\c.txt\", \"line\": 2, \"column\": 3, "
        "\"severity\": \"error\", \"code\": \"tag-syntax\", \"message\": "
        "\"「\\\"」と\\t\\u0001\"}\n  ],\n  \"errors\": 1,\n  \"warnings\": 0,\n  \"notes\": "
        "0\n}\n");
    EXPECT_NE(cli::CheckReportJson(CheckReport{}, "x", std::nullopt).find("\"diagnostics\": [],"),
              std::string::npos);
}

}  // namespace
}  // namespace talvera
