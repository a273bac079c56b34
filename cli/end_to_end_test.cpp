// The bundled example, which uses every command and marker, converted by talvera-cli as the
// README does it, against the scenario worked out from the conversion rules line by line
// (testdata/end-to-end/demo_first.ks).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "image/png.h"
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

// Each picture and sound the script names is the example's own file, byte for byte, in the
// folder of its kind; the fill is a picture of the one colour the script gives.
TEST_F(DemoConversion, CopiesEveryAssetUnderItsSettledName) {
    const struct {
        const char* copy;
        const char* source;
    } assets[] = {
        {"bgimage/classroom.png", "classroom.png"},
        {"bgimage/sunset.png", "sunset.png"},
        {"bgimage/logo.png", "logo.png"},
        {"bgimage/title.png", "title.png"},
        {"fgimage/misaki.png", "misaki.png"},
        {"bgm/theme.wav", "theme.wav"},
        {"bgm/logo.wav", "logo.wav"},
        {"sound/chime.wav", "chime.wav"},
        {"sound/theme.wav", "theme.wav"},
    };
    const fs::path example = testing::SourceFolder() / "examples" / "demo";
    for (const auto& asset : assets) {
        SCOPED_TRACE(asset.copy);
        const std::string source = ReadFile(example / asset.source);
        ASSERT_FALSE(source.empty());
        EXPECT_TRUE(ReadFile(Project() / asset.copy) == source);
    }

    CPng fill;
    std::string error;
    ASSERT_TRUE(fill.Load(Project() / "fgimage" / "Talvera0xffc896.png", &error)) << error;
    ASSERT_GT(fill.GetWidth(), 0);
    ASSERT_GT(fill.GetHeight(), 0);
    const std::vector<std::uint8_t>& pixels = fill.Pixels();
    const std::uint8_t colour[] = {0x96, 0xc8, 0xff, 0xff};  // B, G, R, A
    std::size_t others = 0;
    for (std::size_t i = 0; i < pixels.size(); i += 4)
        others += !std::equal(colour, colour + 4, pixels.begin() + static_cast<std::ptrdiff_t>(i));
    EXPECT_EQ(others, 0u) << "pixels of another colour in the fill";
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
