#include "convert/conversion_job.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "convert/conversion_run.h"
#include "settings/scan.h"
#include "testsupport/test_support.h"

namespace talvera {
namespace {

using testing::CrLfLines;
using testing::RecordingClock;
using testing::RecordingHost;
using testing::Sj;
using testing::TempFolder;
using testing::WriteFile;

// A program folder of its own (template and header/footer files), an input folder with the
// script and an output folder, all in one temporary folder.
class ConversionJobTest : public ::testing::Test {
  protected:
    TempFolder root;
    RecordingHost host;
    RecordingClock clock;

    void SetUp() override {
        testing::WriteSmallProgramFolder(Program());
        fs::create_directories(root.Path() / "out");
        host.settings.outputFolder = FromFsPath(root.Path() / "out");
    }

    fs::path Program() const { return root.Path() / "program"; }

    void UseScript(const std::vector<std::string>& utf8Lines) {
        std::vector<std::string> lines;
        for (const std::string& line : utf8Lines)
            lines.push_back(Sj(line));
        WriteFile(root.Path() / "input" / "story.txt", CrLfLines(lines));
        host.settings.inputPath = FromFsPath(root.Path() / "input" / "story.txt");
        host.settings.inputFileName = "story.txt";
    }

    JobOutcome RunJob() {
        ConversionJob job(host, FromFsPath(Program()) + Separator(), clock);
        const JobOutcome outcome = job.Run();
        findings = job.Findings();
        return outcome;
    }

    void ScanScript() {
        ASSERT_TRUE(Scan(host.settings.inputPath, host.inventory, host.settings.startItem,
                         [](const std::string&) {}));
    }

    RunFindings findings;  // of the last RunJob

    fs::path Project() const { return root.Path() / "out" / "story_kr"; }
};

TEST_F(ConversionJobTest, AMissingInputStopsWithItsMessageAndCreatesNothing) {
    host.settings.inputPath = Sj("/nowhere/物語.txt");
    host.settings.inputFileName = Sj("物語.txt");
    EXPECT_EQ(RunJob(), JobOutcome::StoppedWithMessage);
    EXPECT_EQ(host.events,
              (std::vector<std::string>{
                  "running:1",
                  "status:" + Sj("入力ファイルのチェック中です…。"),
                  "message:" + Sj("入力ファイル「/nowhere/物語.txt」が見つかりません。"),
                  "running:0",
                  "status:",
              }));
    EXPECT_TRUE(fs::is_empty(root.Path() / "out"));
}

// A script saved as UTF-8 (with or without a byte-order mark) gives the same project as the
// script saved as Shift_JIS.
TEST_F(ConversionJobTest, AUtf8OrUtf16ScriptConvertsLikeItsShiftJisTwin) {
    UseScript({"MORVA!NOVEL_SCR", "..Item はじめ", "本文です@"});
    ASSERT_EQ(RunJob(), JobOutcome::Completed);
    const std::string expected = testing::ReadFile(Project() / "scenario" / "first.ks");
    ASSERT_NE(expected.find(Sj("本文です")), std::string::npos);
    const std::string utf8 = "MORVA!NOVEL_SCR\r\n..Item はじめ\r\n本文です@\r\n";
    // Also UTF-16 as Windows Notepad saves it, and lines ended by CR alone.
    for (const std::string& bytes : {utf8, "\xEF\xBB\xBF" + utf8, testing::Utf16WithBom(utf8, true),
                                     Sj("MORVA!NOVEL_SCR\r..Item はじめ\r本文です@\r")}) {
        WriteFile(root.Path() / "input" / "story.txt", bytes);
        ASSERT_EQ(RunJob(), JobOutcome::Completed);
        EXPECT_EQ(testing::ReadFile(Project() / "scenario" / "first.ks"), expected);
    }
}

// A script that is no text, or holds a character that code page 932 cannot hold, stops the
// run at the input check: the old project folder is neither asked about nor deleted.
TEST_F(ConversionJobTest, AScriptThatCannotBeReadAsTextStopsBeforeAnythingIsDeleted) {
    struct Case {
        const char* name;
        std::string bytes;
        TextEncoding encoding;
        std::string messageEnd;  // UTF-8
    };
    const Case cases[] = {
        {"binary", std::string("MORVA!NOVEL_SCR\r\n\0\0\0", 20), TextEncoding::Auto,
         "」はスクリプトではありません（バイナリデータを含んでいます）。"},
        {"emoji in UTF-8", "MORVA!NOVEL_SCR\r\n本文🌸@\r\n", TextEncoding::Auto,
         "」の2行目3文字目の文字(U+1F338)はShift_JISで表せません。"},
        {"Shift_JIS told to be UTF-8", Sj("MORVA!NOVEL_SCR\r\n本文@\r\n"), TextEncoding::Utf8,
         "」の2行目1文字目はUTF-8として正しくありません。"},
    };
    UseScript({"MORVA!NOVEL_SCR"});
    WriteFile(Project() / "keep.txt", "the user's earlier project");
    for (const Case& c : cases) {
        host.events.clear();
        host.settings.inputEncoding = c.encoding;
        WriteFile(root.Path() / "input" / "story.txt", c.bytes);
        EXPECT_EQ(RunJob(), JobOutcome::StoppedWithMessage) << c.name;
        EXPECT_EQ(host.EventsOf("message:"),
                  std::vector<std::string>{Sj("入力ファイル「") + host.settings.inputPath +
                                           Sj(c.messageEnd)})
            << c.name;
        EXPECT_TRUE(host.EventsOf("ask:").empty()) << c.name;
        EXPECT_EQ(testing::ReadFile(Project() / "keep.txt"), "the user's earlier project");
    }
}

TEST_F(ConversionJobTest, ACompletedRunPausesAfterEachStageAndReports) {
    // A script that the check finds nothing wrong with.
    UseScript(
        {"MORVA!NOVEL_SCR", "..Item はじめ", "本文@", "..LinkType Ending", "..============="});
    ScanScript();
    host.errorLog = "left from the last run";
    EXPECT_EQ(RunJob(), JobOutcome::Completed);
    EXPECT_EQ(host.errorLog, "");
    EXPECT_EQ(std::count(host.events.begin(), host.events.end(), "stage-ended"), 12);
    const std::string project = FromFsPath(Project());
    ASSERT_GE(host.events.size(), 3u);
    EXPECT_EQ(host.events[host.events.size() - 3], "status:");
    EXPECT_EQ(host.events[host.events.size() - 2], "message:" + Sj("変換処理が終了しました。") +
                                                       "\n" + Sj("フォルダ「") + project +
                                                       Sj("」に出力しました。"));
    EXPECT_EQ(host.events.back(), "running:0");
    EXPECT_TRUE(host.EventsOf("errorlog").empty());
    EXPECT_TRUE(fs::exists(Project() / "scenario" / "first.ks"));
    EXPECT_EQ(findings.corrections + findings.errors + findings.warnings, 0u);
}

TEST_F(ConversionJobTest, RenamedCountersAreReportedAndTheErrorLogShown) {
    UseScript({"MORVA!NOVEL_SCR", ".CounterSet x-1 3", ".CounterSet score 1"});
    host.inventory.AddCounter("x-1");
    host.inventory.AddCounter("score");
    EXPECT_EQ(RunJob(), JobOutcome::Completed);
    EXPECT_EQ(host.errorLog, Sj("修正：変数名(x-1)を(x_dec_1)に変換しました") + "\r\n");
    ASSERT_FALSE(host.events.empty());
    EXPECT_EQ(host.events.back(), "errorlog");  // after the completion message
}

// The check's errors and warnings follow the conversion's own corrections, and the completion
// message says how many there are. A missing picture gets its line from the check alone: it
// is no picture of another size.
TEST_F(ConversionJobTest, TheChecksFindingsFollowTheLinesOfTheConversionItself) {
    UseScript({"MORVA!NOVEL_SCR", "..Item はじめ", ".CounterSet x-1 3",
               ".GraphLoad 森.png SHUTTR 1", "..LinkType Auto", "..Link \"\" どこか",
               "..============="});
    ScanScript();
    EXPECT_EQ(RunJob(), JobOutcome::Completed);
    const std::string script = host.settings.inputPath;
    EXPECT_EQ(host.errorLog,
              Sj("修正：変数名(x-1)を(x_dec_1)に変換しました\r\n") + script +
                  Sj(":4: warning: 効果 SHUTTR 1 はありません（効果なしになります）。SHUTTER 1 "
                     "のことですか [unknown-effect]\r\n") +
                  script +
                  Sj(":4: error: .GraphLoad の 森.png が入力フォルダにありません（.bmp と .png "
                     "も探しました） [missing-file]\r\n") +
                  script +
                  Sj(":6: error: リンク先 *どこか のアイテムがありません（吉里吉里はここで停止しま"
                     "す） [unknown-link-target]\r\n"));
    EXPECT_EQ(findings.corrections, 1u);
    EXPECT_EQ(findings.errors, 2u);
    EXPECT_EQ(findings.warnings, 1u);
    EXPECT_EQ(host.EventsOf("message:"),
              std::vector<std::string>{Sj("変換処理が終了しました。") + "\n" + Sj("フォルダ「") +
                                       FromFsPath(Project()) + Sj("」に出力しました。") + "\n" +
                                       Sj("2件のエラーと1件の警告があります。ｴﾗｰﾛｸﾞを確認して"
                                          "ください。")});
    ASSERT_FALSE(host.events.empty());
    EXPECT_EQ(host.events.back(), "errorlog");
}

// A host that rewrites the script as soon as the run has checked it, as an editor saving
// while the run goes on would.
class RewritingHost : public RecordingHost {
  public:
    RewritingHost(fs::path script, std::string bytes)
        : script_(std::move(script)), bytes_(std::move(bytes)) {}

    void SetStatus(const std::string& text) override {
        RecordingHost::SetStatus(text);
        if (text == Sj("出力フォルダのチェック中です…。"))
            WriteFile(script_, bytes_);
    }

  private:
    fs::path script_;
    std::string bytes_;
};

// The script is read once, by the input check: the project and the check's findings in the
// error log come from that one reading, whatever happens to the file afterwards.
TEST_F(ConversionJobTest, TheProjectAndTheCheckComeFromOneReadingOfTheScript) {
    UseScript({"MORVA!NOVEL_SCR", "..Item はじめ", "最初の本文@"});
    const fs::path script = root.Path() / "input" / "story.txt";
    RewritingHost rewriting(script, CrLfLines({"MORVA!NOVEL_SCR", Sj("..Item はじめ"),
                                               Sj("別の本文@"), ".GraphLoad nothere.png"}));
    rewriting.settings = host.settings;

    ASSERT_EQ(ConversionJob(rewriting, FromFsPath(Program()) + Separator(), clock).Run(),
              JobOutcome::Completed);

    ASSERT_EQ(testing::ReadFile(script).find(Sj("最初の本文")), std::string::npos);
    const std::string scenario = testing::ReadFile(Project() / "scenario" / "first.ks");
    EXPECT_NE(scenario.find(Sj("最初の本文")), std::string::npos);
    EXPECT_EQ(scenario.find(Sj("別の本文")), std::string::npos);
    EXPECT_NE(rewriting.errorLog.find("[open-section]"), std::string::npos);
    EXPECT_EQ(rewriting.errorLog.find("nothere.png"), std::string::npos) << rewriting.errorLog;
}

TEST_F(ConversionJobTest, AFileThatCannotBeOpenedStopsQuietly) {
    UseScript({"MORVA!NOVEL_SCR", "本文@"});
    fs::remove(Program() / "system" / "hed0.sys");
    EXPECT_EQ(RunJob(), JobOutcome::StoppedQuietly);
    EXPECT_TRUE(host.EventsOf("message:").empty());
    const auto unopened = host.EventsOf("unopened:");
    ASSERT_EQ(unopened.size(), 1u);
    EXPECT_NE(unopened[0].find("hed0.sys"), std::string::npos);
    ASSERT_GE(host.events.size(), 2u);
    EXPECT_EQ(host.events[host.events.size() - 2], "running:0");
    EXPECT_EQ(host.events.back(), "status:");
}

// Every file and folder below the folder, relative to it, folders ending in "/".
std::set<std::string> Contents(const fs::path& folder) {
    std::set<std::string> names;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        std::string name = entry.path().lexically_relative(folder).generic_string();
        names.insert(entry.is_directory() ? name + "/" : name);
    }
    return names;
}

// A host that looks into a folder when the run reports the file it could not open, while
// the run is still under way.
class WatchingHost : public RecordingHost {
  public:
    explicit WatchingHost(fs::path watched) : watched_(std::move(watched)) {}
    std::set<std::string> seenDuringTheRun;

    void ReportUnopenedFile(const std::string& path) override {
        seenDuringTheRun = Contents(watched_);
        RecordingHost::ReportUnopenedFile(path);
    }

  private:
    fs::path watched_;
};

TEST_F(ConversionJobTest, TheWorkingFilesLiveInAFolderOfTheirOwnThatGoesWithTheRun) {
    UseScript({"MORVA!NOVEL_SCR", "本文@"});
    // A folder in the place of about.ks stops the run after the working copy of Config.tjs
    // was made.
    fs::remove(Program() / "template" / "scenario" / "about.ks");
    fs::create_directories(Program() / "template" / "scenario" / "about.ks");
    const std::set<std::string> programBefore = Contents(Program());
    // The run makes its work folder in the temporary folder that the environment names.
    const fs::path temporary = root.Path() / "temporary";
    fs::create_directories(temporary);
    const testing::ScopedEnvironment tmpdir("TMPDIR", temporary);
    const testing::ScopedEnvironment tmp("TMP", temporary);
    const testing::ScopedEnvironment temp("TEMP", temporary);
    WatchingHost watching(temporary);
    watching.settings = host.settings;

    EXPECT_EQ(ConversionJob(watching, FromFsPath(Program()) + Separator(), clock).Run(),
              JobOutcome::StoppedQuietly);

    ASSERT_EQ(watching.seenDuringTheRun.size(), 2u);
    const std::string workFolder = *watching.seenDuringTheRun.begin();
    EXPECT_TRUE(workFolder.starts_with("talvera-") && workFolder.ends_with("/")) << workFolder;
    EXPECT_EQ(watching.seenDuringTheRun,
              (std::set<std::string>{workFolder, workFolder + "config-scratch.tjs"}));
    EXPECT_TRUE(fs::is_empty(temporary)) << *Contents(temporary).begin();
    EXPECT_EQ(Contents(Program()), programBefore);
    const auto unopened = watching.EventsOf("unopened:");
    ASSERT_EQ(unopened.size(), 1u);
    EXPECT_NE(unopened[0].find("about.ks"), std::string::npos);
}

TEST_F(ConversionJobTest, ASecondRunAsksBeforeDeletingTheFirstRunsProject) {
    UseScript({"MORVA!NOVEL_SCR", "本文@"});
    ASSERT_EQ(RunJob(), JobOutcome::Completed);
    WriteFile(Project() / "stale.txt", "x");
    host.events.clear();
    ASSERT_EQ(RunJob(), JobOutcome::Completed);
    EXPECT_EQ(host.EventsOf("ask:").size(), 1u);
    EXPECT_FALSE(fs::exists(Project() / "stale.txt"));

    host.events.clear();
    host.answerYes = false;
    WriteFile(Project() / "keep.txt", "x");
    EXPECT_EQ(RunJob(), JobOutcome::StoppedWithMessage);
    EXPECT_EQ(host.EventsOf("message:"), std::vector<std::string>{Sj("変換処理を中止しました。")});
    EXPECT_TRUE(fs::exists(Project() / "keep.txt"));
    EXPECT_EQ(host.events.back(), "status:");
}

}  // namespace
}  // namespace talvera
