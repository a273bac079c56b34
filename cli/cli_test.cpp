// talvera-cli as a user runs it: real scripts in temporary folders, the built program.
#include <gtest/gtest.h>

#include "engine/kag_import.h"
#include "testsupport/process.h"
#include "testsupport/test_support.h"

namespace talvera {
namespace {

using testing::CrLfLines;
using testing::RunProcess;
using testing::Sj;
using testing::TalveraCli;
using testing::TempFolder;
using testing::WriteFile;

class TalveraCliTest : public ::testing::Test {
  protected:
    TempFolder folder;

    testing::ProcessResult Run(const std::vector<std::string>& arguments,
                               const std::string& input = {}) {
        return RunProcess(TalveraCli(), arguments, folder.Path(), input);
    }

    void WriteScript(const std::string& name, const std::vector<std::string>& utf8Lines) {
        std::vector<std::string> lines;
        for (const std::string& line : utf8Lines)
            lines.push_back(Sj(line));
        WriteFile(folder.Path() / name, CrLfLines(lines));
    }
};

TEST_F(TalveraCliTest, UsageErrorsExitWith64) {
    const std::vector<std::vector<std::string>> usages = {
        {},
        {"convert"},
        {"convert", "story.txt"},
        {"convert", "story.txt", "--output", "out", "--yes", "--no"},
        {"frobnicate"},
        {"scan"},
        {"settings"},
        {"template"},
    };
    for (const auto& arguments : usages) {
        const auto result = Run(arguments);
        EXPECT_EQ(result.exitStatus, 64) << ::testing::PrintToString(arguments);
        EXPECT_FALSE(result.err.empty());
    }
}

TEST_F(TalveraCliTest, HelpExplainsTheCommandsAndExitStatus) {
    const auto result = Run({"--help"});
    EXPECT_EQ(result.exitStatus, 0);
    for (const char* word : {"convert", "scan", "settings", "template", "Exit status", "64"}) {
        EXPECT_NE(result.out.find(word), std::string::npos) << word;
    }
}

TEST_F(TalveraCliTest, AMissingScriptStopsWithTheMessageAndExit1) {
    fs::create_directory(folder.Path() / "out");
    const auto result = Run({"convert", "nothere.txt", "--output", "out"});
    EXPECT_EQ(result.exitStatus, 1);
    EXPECT_EQ(result.out, "入力ファイル「nothere.txt」が見つかりません。\n");
    EXPECT_TRUE(fs::is_empty(folder.Path() / "out"));
}

TEST_F(TalveraCliTest, AMissingOutputFolderStopsWithTheMessage) {
    WriteScript("story.txt", {"MORVA!NOVEL_SCR"});
    const auto result = Run({"convert", "story.txt", "--output", "nowhere"});
    EXPECT_EQ(result.exitStatus, 1);
    EXPECT_EQ(result.out, "出力フォルダ「nowhere」が見つかりません。\n");
}

TEST_F(TalveraCliTest, APathThatShiftJisCannotHoldIsRefusedClearly) {
    const auto result = Run({"convert", "story😀.txt", "--output", "out"});
    EXPECT_EQ(result.exitStatus, 64);
    EXPECT_NE(result.err.find("code page 932"), std::string::npos) << result.err;
}

TEST_F(TalveraCliTest, AnEmptyScriptConverts) {
    WriteFile(folder.Path() / "empty.txt", "");
    fs::create_directory(folder.Path() / "out");
    const auto result = Run({"convert", "empty.txt", "--output", "out"});
    EXPECT_EQ(result.exitStatus, 0) << result.err;
    EXPECT_EQ(result.out, "変換処理が終了しました。\nフォルダ「" +
                              testing::NativePath("out/empty_kr") + "」に出力しました。\n");
    EXPECT_TRUE(fs::is_directory(folder.Path() / "out" / "empty_kr"));
}

TEST_F(TalveraCliTest, StatusTextsComeInStageOrderOnStderr) {
    WriteScript("story.txt", {"MORVA!NOVEL_SCR", "..Item はじまり", "こんにちは@"});
    fs::create_directory(folder.Path() / "out");
    const auto result = Run({"convert", "story.txt", "--output", "out"});
    ASSERT_EQ(result.exitStatus, 0) << result.err;
    const std::vector<std::string> inOrder = {
        "入力ファイルのチェック中です…。",
        "出力フォルダのチェック中です…。",
        "フォルダ生成中です…。",
        "フォルダとファイルのコピー中です…。(startup.tjs)",
        "フォルダとファイルのコピー中です…。(video)",
        "ロゴ画面,タイトル画面データのコピー中です…。",
        "改ページタグの設定中です…。",
        "選択肢での待ちの設定中です…。",
        "レイヤーの最大値を取得中です…。",
        "シナリオファイルの変換中です…。(..Item はじまり)",
        "吉里吉里のコンフィグファイルの変換中です…。(",
        "吉里吉里のバージョン情報ファイルの変換中です…。(",
    };
    std::size_t from = 0;
    for (const std::string& text : inOrder) {
        const std::size_t at = result.err.find(text, from);
        ASSERT_NE(at, std::string::npos) << text << "\n--- stderr:\n" << result.err;
        from = at + text.size();
    }
}

TEST_F(TalveraCliTest, TheDeletionQuestionIsAnsweredByTheOptions) {
    WriteScript("story.txt", {"MORVA!NOVEL_SCR"});
    fs::create_directories(folder.Path() / "out" / "story_kr");
    WriteFile(folder.Path() / "out" / "story_kr" / "keep.txt", "mine");

    const auto refused = Run({"convert", "story.txt", "--output", "out", "--no"});
    EXPECT_EQ(refused.exitStatus, 1);
    EXPECT_EQ(refused.out, "変換処理を中止しました。\n");
    EXPECT_NE(refused.err.find("既存のフォルダ「" + testing::NativePath("out/story_kr") +
                               "」を削除します。"),
              std::string::npos);
    EXPECT_TRUE(fs::exists(folder.Path() / "out" / "story_kr" / "keep.txt"));

    // Without an option and without a terminal the answer is No.
    const auto unattended = Run({"convert", "story.txt", "--output", "out"});
    EXPECT_EQ(unattended.exitStatus, 1);
    EXPECT_TRUE(fs::exists(folder.Path() / "out" / "story_kr" / "keep.txt"));

    const auto accepted = Run({"convert", "story.txt", "--output", "out", "--yes"});
    EXPECT_EQ(accepted.exitStatus, 0) << accepted.err;
    EXPECT_FALSE(fs::exists(folder.Path() / "out" / "story_kr" / "keep.txt"));
}

TEST_F(TalveraCliTest, ScanPrintsTheInventoryTabSeparated) {
    WriteScript("story.txt", {"MORVA!NOVEL_SCR", "..Item 始まり", ".CharSet アリス a.png",
                              ".CounterSet x-1 3", "..Item 終わり"});
    const auto result = Run({"scan", "story.txt"});
    ASSERT_EQ(result.exitStatus, 0) << result.err;
    EXPECT_EQ(result.out,
              "character\tアリス\t1\n"
              "counter\tx-1\tx_dec_1\t0\tしない\n"
              "item\t始まり\t\n"
              "item\t終わり\t\n");
}

TEST_F(TalveraCliTest, ScanOfAScriptThatCannotBeOpenedFails) {
    const auto result = Run({"scan", "nothere.txt"});
    EXPECT_NE(result.exitStatus, 0);
    EXPECT_NE(result.err.find("nothere.txt"), std::string::npos);
}

TEST_F(TalveraCliTest, SettingsSaveWritesDefaultsAndTheInventory) {
    WriteScript("story.txt", {".CharSet アリス a.png", ".CounterSet score 1", "..Item 序"});
    const auto withScript = Run({"settings", "story.txt", "--save", "with.txt"});
    ASSERT_EQ(withScript.exitStatus, 0) << withScript.err;
    const std::string saved = testing::ReadFile(folder.Path() / "with.txt");
    EXPECT_NE(saved.find(Sj(";TL_LIST_COUNT_CHR 1 アリス 1\r\n")), std::string::npos);
    EXPECT_NE(saved.find(Sj(";TL_LIST_COUNT 1 score 0 しない\r\n")), std::string::npos);
    EXPECT_NE(saved.find(Sj(";TL_ITEM_COUNT \"序\" \"\"\r\n")), std::string::npos);
    EXPECT_NE(saved.find(Sj(";TL_RADIO_FONT_NAME1 \"ＭＳ Ｐゴシック\"\r\n")), std::string::npos);

    const auto defaults = Run({"settings", "--save", "defaults.txt"});
    ASSERT_EQ(defaults.exitStatus, 0) << defaults.err;
    const std::string plain = testing::ReadFile(folder.Path() / "defaults.txt");
    EXPECT_EQ(plain.find(";TL_LIST_COUNT"), std::string::npos);
    EXPECT_NE(plain.find(";TL_EDIT_SIORI_MAX 25\r\n"), std::string::npos);
}

TEST_F(TalveraCliTest, ConvertAppliesASettingsFileAfterTheScan) {
    WriteScript("story.txt", {"MORVA!NOVEL_SCR", "..Item 序", "本文@"});
    WriteFile(folder.Path() / "my.txt", CrLfLines({Sj(";TL_EDIT_TITLE \"My Game\""),
                                                   Sj(";TL_ITEM_COUNT \"序\" \"はじめに\"")}));
    fs::create_directory(folder.Path() / "out");
    const auto result = Run({"convert", "story.txt", "--output", "out", "--settings", "my.txt"});
    ASSERT_EQ(result.exitStatus, 0) << result.err;
    const std::string scenario =
        testing::ReadFile(folder.Path() / "out" / "story_kr" / "scenario" / "first.ks");
    EXPECT_NE(scenario.find(Sj("*序|はじめに\r\n")), std::string::npos);

    const auto missing =
        Run({"convert", "story.txt", "--output", "out", "--settings", "none.txt", "--yes"});
    EXPECT_EQ(missing.exitStatus, 1);
    EXPECT_NE(missing.err.find("none.txt"), std::string::npos);
}

}  // namespace
}  // namespace talvera

namespace talvera {
namespace {

// Two conversions at the same time (two windows, a batch) must not share working files.
TEST_F(TalveraCliTest, TwoConversionsAtOnceEachGetTheirOwnScenario) {
    std::vector<std::string> first;
    std::vector<std::string> second;
    for (int i = 0; i < 4000; ++i) {
        first.push_back("一つ目の物語 " + std::to_string(i) + "@");
        second.push_back("二つ目の物語 " + std::to_string(i) + "@");
    }
    WriteScript("one.txt", first);
    WriteScript("two.txt", second);
    fs::create_directory(folder.Path() / "out");
    testing::ChildProcess one(TalveraCli(), {"convert", "one.txt", "--output", "out"},
                              folder.Path());
    testing::ChildProcess two(TalveraCli(), {"convert", "two.txt", "--output", "out"},
                              folder.Path());
    ASSERT_EQ(one.Wait().exitStatus, 0);
    ASSERT_EQ(two.Wait().exitStatus, 0);
    const std::string oneScenario =
        testing::ReadFile(folder.Path() / "out" / "one_kr" / "scenario" / "first.ks");
    const std::string twoScenario =
        testing::ReadFile(folder.Path() / "out" / "two_kr" / "scenario" / "first.ks");
    EXPECT_NE(oneScenario.find(Sj("一つ目の物語 3999")), std::string::npos);
    EXPECT_EQ(oneScenario.find(Sj("二つ目")), std::string::npos);
    EXPECT_NE(twoScenario.find(Sj("二つ目の物語 3999")), std::string::npos);
    EXPECT_EQ(twoScenario.find(Sj("一つ目")), std::string::npos);
}

}  // namespace
}  // namespace talvera

namespace talvera {
namespace {

// A copy of the built program with its template, so that an import cannot touch the build.
class InstalledCopyTest : public TalveraCliTest {
  protected:
    fs::path program;

    void SetUp() override {
        program = folder.Path() / "program";
        fs::create_directories(program);
        fs::copy_file(TalveraCli(), program / TalveraCli().filename());
        fs::copy(testing::ProgramFolderOfBuild() / "template", program / "template",
                 fs::copy_options::recursive);
        fs::copy(testing::ProgramFolderOfBuild() / "system", program / "system",
                 fs::copy_options::recursive);
    }

    testing::ProcessResult RunCopy(const std::vector<std::string>& arguments) {
        return RunProcess(program / TalveraCli().filename(), arguments, folder.Path());
    }
};

TEST_F(InstalledCopyTest, ImportKagCompletesTheTemplateAndSilencesTheWarning) {
    testing::SetEnvironment("TALVERA_USER_TEMPLATE", folder.Path() / "no-user-template");
    WriteScript("story.txt", {"MORVA!NOVEL_SCR", "本文@"});
    fs::create_directory(folder.Path() / "out");
    const auto before = RunCopy({"convert", "story.txt", "--output", "out"});
    EXPECT_EQ(before.exitStatus, 0) << before.err;
    EXPECT_NE(before.err.find("import-kag"), std::string::npos);

    const fs::path kag = folder.Path() / "kag" / "system";
    WriteFile(kag / "Config.tjs", "// from the distribution: Config.tjs\r\n");
    for (const std::string_view script : KagSystemScripts())
        WriteFile(kag / script, "// from the distribution: " + std::string(script) + "\r\n");
    WriteFile(kag / "Initialize.tjs", "var kagVersion = \"3.32 stable rev. 9\";\r\n");
    const auto imported = RunCopy({"template", "import-kag", "kag"});
    ASSERT_EQ(imported.exitStatus, 0) << imported.err;
    EXPECT_NE(imported.out.find("MainWindow.tjs"), std::string::npos) << imported.out;
    EXPECT_TRUE(fs::exists(program / "template" / "system" / "Initialize.tjs"));
    // Our configuration stays, declaring the imported version.
    const std::string config = testing::ReadFile(program / "template" / "system" / "Config.tjs");
    EXPECT_EQ(config.find("from the distribution"), std::string::npos);
    EXPECT_NE(config.find("config_version = \"3.32 stable rev. 9\""), std::string::npos);

    const auto after = RunCopy({"convert", "story.txt", "--output", "out", "--yes"});
    EXPECT_EQ(after.exitStatus, 0) << after.err;
    EXPECT_EQ(after.err.find("import-kag"), std::string::npos) << after.err;
    EXPECT_TRUE(fs::exists(folder.Path() / "out" / "story_kr" / "system" / "Initialize.tjs"));
    testing::SetEnvironment("TALVERA_USER_TEMPLATE", {});
}

TEST_F(InstalledCopyTest, ImportFromAFolderWithoutKagFailsAndCopiesNothing) {
    fs::create_directories(folder.Path() / "empty");
    const auto result = RunCopy({"template", "import-kag", "empty"});
    EXPECT_EQ(result.exitStatus, 1);
    EXPECT_NE(result.err.find("Initialize.tjs"), std::string::npos);
    EXPECT_NE(result.err.find("empty"), std::string::npos) << result.err;
    EXPECT_FALSE(fs::exists(program / "template" / "system" / "Initialize.tjs"));
}

// A folder with only some of the system scripts would make a template whose games stop at
// the start: the import names the folder and what it lacks, and copies nothing.
TEST_F(InstalledCopyTest, ImportFromAnIncompleteSystemFolderNamesWhatIsMissing) {
    const fs::path kag = folder.Path() / "partial" / "system";
    WriteFile(kag / "Initialize.tjs", "var kagVersion = \"3.29\";\r\n");
    WriteFile(kag / "MainWindow.tjs", "// only two\r\n");
    const auto result = RunCopy({"template", "import-kag", "partial"});
    EXPECT_EQ(result.exitStatus, 1);
    EXPECT_NE(result.err.find((fs::path("partial") / "system").string()), std::string::npos)
        << result.err;
    EXPECT_NE(result.err.find("Conductor.tjs, AnimationLayer.tjs"), std::string::npos)
        << result.err;
    EXPECT_EQ(result.err.find("MainWindow.tjs"), std::string::npos) << result.err;
    EXPECT_FALSE(fs::exists(program / "template" / "system" / "Initialize.tjs"));
}

}  // namespace
}  // namespace talvera
