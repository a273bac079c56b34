// The bundled example, which uses every command and marker, converted by talvera-cli as the
// README does it, against the scenario worked out from the conversion rules line by line
// (testdata/end-to-end/demo_first.ks).
#include <gtest/gtest.h>

#include "testsupport/process.h"
#include "testsupport/test_support.h"

namespace talvera {
namespace {

using testing::ReadFile;
using testing::Sj;

class DemoConversion : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        output_ = new testing::TempFolder();
        result_ = new testing::ProcessResult(testing::RunProcess(
            testing::TalveraCli(),
            {"convert", "examples/demo/story.txt", "--output", FsPathToUtf8(output_->Path()),
             "--settings", "examples/demo/settings.txt", "--yes"},
            testing::SourceFolder()));
    }
    static void TearDownTestSuite() {
        delete result_;
        delete output_;
    }

    static fs::path Project() { return output_->Path() / "story_kr"; }

    static testing::TempFolder* output_;
    static testing::ProcessResult* result_;
};

testing::TempFolder* DemoConversion::output_ = nullptr;
testing::ProcessResult* DemoConversion::result_ = nullptr;

TEST_F(DemoConversion, CompletesWithTheMessage) {
    EXPECT_EQ(result_->exitStatus, 0) << result_->err;
    EXPECT_EQ(result_->out, "変換処理が終了しました。\nフォルダ「" + FsPathToUtf8(Project()) +
                                "」に出力しました。\n");
}

TEST_F(DemoConversion, WritesTheScenarioByteForByte) {
    const std::string expected =
        ReadFile(testing::TestDataFolder() / "end-to-end" / "demo_first.ks");
    ASSERT_FALSE(expected.empty());
    EXPECT_EQ(ReadFile(Project() / "scenario" / "first.ks"), expected);
}

// The example is clean: its one bracket of text is written escaped, and nothing that the
// conversion or its check would report is left.
TEST_F(DemoConversion, LogsNothing) {
    EXPECT_EQ(result_->err.find("Error log:"), std::string::npos) << result_->err;
    EXPECT_TRUE(result_->err.ends_with(
        "talvera-cli: 0 errors, 0 warnings, 0 corrections, 0 files not found\n"))
        << result_->err;
}

TEST_F(DemoConversion, CopiesEveryAssetUnderItsSettledName) {
    const char* files[] = {"bgimage/classroom.png", "bgimage/sunset.png",
                           "bgimage/logo.png",      "bgimage/title.png",
                           "fgimage/misaki.png",    "bgm/theme.wav",
                           "bgm/logo.wav",          "sound/chime.wav",
                           "sound/theme.wav",       "fgimage/Talvera0xffc896.png"};
    for (const char* file : files)
        EXPECT_TRUE(fs::exists(Project() / file)) << file;
}

TEST_F(DemoConversion, RewritesTheEngineFiles) {
    const std::string config = ReadFile(Project() / "system" / "Config.tjs");
    EXPECT_NE(config.find(Sj(";System.title = \"春風デモ\";\r\n")), std::string::npos);
    EXPECT_NE(config.find(";numBookMarks = 25;\r\n"), std::string::npos);
    EXPECT_EQ(ReadFile(Project() / "scenario" / "about.ks"),
              Sj("@title name=\"バージョン情報\"\r\n[eval exp=\"System.inform('春風デモ 1.0 "
                 "Talvera サンプル', 'バージョン情報')\"]\r\n"));
}

}  // namespace
}  // namespace talvera
