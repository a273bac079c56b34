// talvera-cli as a user runs it: real scripts in temporary folders, the built program.
#include "cli/cli_test_fixture.h"
#include "cli/terminal.h"
#include "engine/kag_import.h"

namespace talvera {
namespace {

using testing::CrLfLines;
using testing::RunProcess;
using testing::Sj;
using testing::TalveraCli;
using testing::TalveraCliTest;
using testing::TempFolder;
using testing::WriteFile;

TEST_F(TalveraCliTest, UsageErrorsExitWith64) {
    // "convert story.txt" lacks its output folder, and the entry after it is complete but for
    // --yes and --no, which exclude each other. The last three are commands that exist but cannot
    // do anything without more arguments.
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

// Each mistake is named, not answered with a generic "a subcommand is required".
TEST_F(TalveraCliTest, UsageErrorsSayWhatWasWrong) {
    // The text in said may stand anywhere in stderr, so a case can give a whole line or just the
    // word that must be named, as with latin1.
    struct Case {
        std::vector<std::string> arguments;
        std::string said;
    };
    // The first case spells out the list of commands, so a new command changes it. A suggestion
    // needs a near name: "sacn" is two swapped letters from "scan" and "temp" is the start of
    // "template", while "frobnicate" gets none.
    const Case cases[] = {
        {{},
         "talvera-cli: a command is required: check, convert, map, pack, play, scan, "
         "settings, template\n"},
        {{"--bogus"}, "talvera-cli: unknown option --bogus\n"},
        {{"conver", "x.txt"}, "talvera-cli: unknown command 'conver' (did you mean 'convert'?)\n"},
        {{"sacn"}, "talvera-cli: unknown command 'sacn' (did you mean 'scan'?)\n"},
        {{"temp"}, "talvera-cli: unknown command 'temp' (did you mean 'template'?)\n"},
        {{"frobnicate"}, "talvera-cli: unknown command 'frobnicate'\n"},
        {{"convert", "x.txt", "-o", "out", "--bogus"},
         "talvera-cli: convert: unknown option --bogus\n"},
        {{"scan", "a.txt", "b.txt"}, "talvera-cli: scan: unexpected argument b.txt\n"},
        {{"convert", "x.txt", "-o", "out", "--encoding", "latin1"}, "latin1"},
        {{"convert", "x.txt", "-o", "out", "-v", "-q"}, "--quiet"},
        // Paths that the project or its messages hold in Shift_JIS, refused before anything
        // runs.
        {{"convert", "한글.txt", "-o", "out"},
         "the script path \"한글.txt\" holds characters that Shift_JIS (code page 932) cannot "
         "hold; rename it or choose another"},
        {{"convert", "x.txt", "-o", "출력"}, "the output folder \"출력\" holds characters"},
        {{"check", "x.txt", "--settings", "설정.txt"},
         "the settings file's path \"설정.txt\" holds characters"},
        {{"scan", "한글.txt"}, "the script path \"한글.txt\" holds characters"},
    };
    for (const Case& c : cases) {
        const auto result = Run(c.arguments);
        const std::string shown = ::testing::PrintToString(c.arguments);
        EXPECT_EQ(result.exitStatus, 64) << shown;
        EXPECT_NE(result.err.find(c.said), std::string::npos) << shown << "\n" << result.err;
        // The end that the hint for the overview and the hint for a command have in common, so one
        // test serves both kinds of mistake.
        EXPECT_NE(result.err.find("--help' for help.\n"), std::string::npos) << shown;
        EXPECT_EQ(result.out, "") << shown;
    }
}

TEST_F(TalveraCliTest, VersionFlagsPrintTheVersion) {
    for (const char* flag : {"--version", "-V"}) {
        const auto result = Run({flag});
        EXPECT_EQ(result.exitStatus, 0) << flag;
        // The number is written out here and has to be changed together with kTalveraVersion.
        EXPECT_EQ(result.out, "talvera-cli (Talvera version 1.08)\n") << flag;
    }
}

// Every help starts with its usage line and fits 80 columns; the exit statuses are explained
// once, in the overview.
TEST_F(TalveraCliTest, HelpStartsWithTheUsageLineAndWrapsAtEightyColumns) {
    // The one-word entries are the three ways to ask for the overview. The loop relies on that to
    // tell the overview from a command's help, so a one-word entry for anything else would be
    // judged wrongly.
    const std::vector<std::vector<std::string>> helps = {
        {"--help"},
        {"-h"},
        {"help"},
        {"convert", "--help"},
        {"help", "convert"},
        {"scan", "-h"},
        {"settings", "--help"},
        {"template", "--help"},
        {"template", "import-kag", "--help"},
    };
    for (const auto& arguments : helps) {
        const std::string shown = ::testing::PrintToString(arguments);
        const auto result = Run(arguments);
        EXPECT_EQ(result.exitStatus, 0) << shown;
        EXPECT_TRUE(result.out.starts_with("Usage: talvera-cli")) << shown << "\n" << result.out;
        std::size_t start = 0;
        // Takes the output apart at its line ends: each pass measures the text between start and
        // the next line end, then moves past it.
        for (std::size_t end; (end = result.out.find('\n', start)) != std::string::npos;
             start = end + 1) {
            const std::string line = result.out.substr(start, end - start);
            // Width is measured in terminal columns and not in bytes, which differ as soon as a
            // help text is not plain ASCII.
            EXPECT_LE(cli::DisplayWidth(line), 80u) << shown << ": " << line;
        }
        const bool overview = arguments.size() == 1;
        std::size_t tables = 0;
        // Counts the headings; the step by one moves off the match just found, which would
        // otherwise be found again forever.
        for (std::size_t at = 0; (at = result.out.find("Exit status:", at)) != std::string::npos;
             ++at) {
            ++tables;
        }
        EXPECT_EQ(tables, overview ? 1u : 0u) << shown;
    }
}

TEST_F(TalveraCliTest, HelpExplainsTheCommandsAndExitStatus) {
    const auto result = Run({"--help"});
    EXPECT_EQ(result.exitStatus, 0);
    for (const char* word : {"convert", "scan", "settings", "template", "Exit status", "64"}) {
        EXPECT_NE(result.out.find(word), std::string::npos) << word;
    }
}

// A message that ends a run with a failure goes to stderr; stdout stays empty.
TEST_F(TalveraCliTest, AMissingScriptStopsWithTheMessageAndExit1) {
    // The output folder exists, so the missing script is the only thing that can stop the run.
    // That it is still empty at the end shows that the script is looked for before anything is
    // created.
    fs::create_directory(folder.Path() / "out");
    const auto result = Run({"convert", "nothere.txt", "--output", "out"});
    EXPECT_EQ(result.exitStatus, 1);
    EXPECT_EQ(result.out, "");
    EXPECT_NE(result.err.find("入力ファイル「nothere.txt」が見つかりません。\n"), std::string::npos)
        << result.err;
    EXPECT_TRUE(fs::is_empty(folder.Path() / "out"));
}

TEST_F(TalveraCliTest, AMissingOutputFolderStopsWithTheMessage) {
    WriteScript("story.txt", {"MORVA!NOVEL_SCR"});
    // A conversion makes its own folder inside the output folder but does not create the output
    // folder itself, so a mistyped path stops it.
    const auto result = Run({"convert", "story.txt", "--output", "nowhere"});
    EXPECT_EQ(result.exitStatus, 1);
    EXPECT_EQ(result.out, "");
    EXPECT_NE(result.err.find("出力フォルダ「nowhere」が見つかりません。\n"), std::string::npos);
}

TEST_F(TalveraCliTest, AnOutputThatIsAFileIsNamedAsNoFolder) {
    WriteScript("story.txt", {"MORVA!NOVEL_SCR"});
    // The content is there to be compared afterwards: the file that stands in the way must be
    // neither replaced nor emptied.
    WriteFile(folder.Path() / "out.txt", "mine");
    const auto result = Run({"convert", "story.txt", "--output", "out.txt"});
    EXPECT_EQ(result.exitStatus, 1);
    EXPECT_NE(result.err.find("出力フォルダ「out.txt」はフォルダではありません。\n"),
              std::string::npos)
        << result.err;
    EXPECT_EQ(testing::ReadFile(folder.Path() / "out.txt"), "mine");
}

TEST_F(TalveraCliTest, APathThatShiftJisCannotHoldIsRefusedClearly) {
    // No such script is written, yet the status is 64 and not the 1 of a missing file, because the
    // path is judged before the disk is looked at.
    const auto result = Run({"convert", "story😀.txt", "--output", "out"});
    EXPECT_EQ(result.exitStatus, 64);
    EXPECT_NE(result.err.find("code page 932"), std::string::npos) << result.err;
}

TEST_F(TalveraCliTest, AnEmptyScriptConverts) {
    WriteFile(folder.Path() / "empty.txt", "");
    fs::create_directory(folder.Path() / "out");
    const auto result = Run({"convert", "empty.txt", "--output", "out"});
    // A warning alone does not change the status, although the message on stdout counts it.
    EXPECT_EQ(result.exitStatus, 0) << result.err;
    // The check warns that it is no script (no first line).
    EXPECT_EQ(result.out, "変換処理が終了しました。\nフォルダ「" +
                              testing::NativePath("out/empty_kr") + "」に出力しました。\n" +
                              "1件の警告があります。ｴﾗｰﾛｸﾞを確認してください。\n");
    EXPECT_TRUE(fs::is_directory(folder.Path() / "out" / "empty_kr"));
}

TEST_F(TalveraCliTest, VerboseStatusTextsComeInStageOrderOnStderr) {
    WriteScript("story.txt", {"MORVA!NOVEL_SCR", "..Item はじまり", "こんにちは@"});
    fs::create_directory(folder.Path() / "out");
    const auto result = Run({"convert", "story.txt", "--output", "out", "--verbose"});
    ASSERT_EQ(result.exitStatus, 0) << result.err;
    // Parts of the status texts in the order of the run. Those that end in an open bracket stop
    // before a file name, which is left out of the comparison.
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
    // Each search starts behind the previous match, so a text that comes too early is not found.
    // Other status lines may stand in between.
    std::size_t from = 0;
    for (const std::string& text : inOrder) {
        const std::size_t at = result.err.find(text, from);
        // Has to end the test: npos plus the length of the text would wrap round to a small
        // number, and the later searches would mean nothing.
        ASSERT_NE(at, std::string::npos) << text << "\n--- stderr:\n" << result.err;
        from = at + text.size();
    }
}

TEST_F(TalveraCliTest, TheDeletionQuestionIsAnsweredByTheOptions) {
    WriteScript("story.txt", {"MORVA!NOVEL_SCR"});
    fs::create_directories(folder.Path() / "out" / "story_kr");
    // A marker in the folder of an earlier conversion: whether it is still there tells if the
    // folder was deleted. The three runs share it, so the one that answers yes has to come last.
    WriteFile(folder.Path() / "out" / "story_kr" / "keep.txt", "mine");

    const auto refused = Run({"convert", "story.txt", "--output", "out", "--no"});
    EXPECT_EQ(refused.exitStatus, 1);
    EXPECT_EQ(refused.out, "");
    EXPECT_NE(refused.err.find("変換処理を中止しました。\n"), std::string::npos);
    // The question appears on stderr even though --no has answered it, so the output shows what
    // was refused.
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
    // The counter's row gives its name in the script and the variable name made from it, x-1 and
    // x_dec_1. An item without a caption still ends in a tab, so its rows keep the same number of
    // columns.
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
    // The script has no MORVA!NOVEL_SCR line, and its character, counter and item are still
    // collected.
    WriteScript("story.txt", {".CharSet アリス a.png", ".CounterSet score 1", "..Item 序"});
    const auto withScript = Run({"settings", "story.txt", "--save", "with.txt"});
    ASSERT_EQ(withScript.exitStatus, 0) << withScript.err;
    const std::string saved = testing::ReadFile(folder.Path() / "with.txt");
    // The saved file is Shift_JIS with CR LF line ends, so the expected lines are converted before
    // the search.
    EXPECT_NE(saved.find(Sj(";TL_LIST_COUNT_CHR 1 アリス 1\r\n")), std::string::npos);
    EXPECT_NE(saved.find(Sj(";TL_LIST_COUNT 1 score 0 しない\r\n")), std::string::npos);
    EXPECT_NE(saved.find(Sj(";TL_ITEM_COUNT \"序\" \"\"\r\n")), std::string::npos);
    EXPECT_NE(saved.find(Sj(";TL_RADIO_FONT_NAME1 \"ＭＳ Ｐゴシック\"\r\n")), std::string::npos);

    const auto defaults = Run({"settings", "--save", "defaults.txt"});
    ASSERT_EQ(defaults.exitStatus, 0) << defaults.err;
    const std::string plain = testing::ReadFile(folder.Path() / "defaults.txt");
    // The search text is also the start of ;TL_LIST_COUNT_CHR, so one check rules out both the
    // counters and the characters of a script.
    EXPECT_EQ(plain.find(";TL_LIST_COUNT"), std::string::npos);
    EXPECT_NE(plain.find(";TL_EDIT_SIORI_MAX 25\r\n"), std::string::npos);
}

TEST_F(TalveraCliTest, ConvertAppliesASettingsFileAfterTheScan) {
    WriteScript("story.txt", {"MORVA!NOVEL_SCR", "..Item 序", "本文@"});
    // The scan finds the item 序 without a caption and the settings file gives it one. The label
    // *序|はじめに in the scenario shows that the scan did not put the empty caption back.
    WriteFile(folder.Path() / "my.txt", CrLfLines({Sj(";TL_EDIT_TITLE \"My Game\""),
                                                   Sj(";TL_ITEM_COUNT \"序\" \"はじめに\"")}));
    fs::create_directory(folder.Path() / "out");
    const auto result = Run({"convert", "story.txt", "--output", "out", "--settings", "my.txt"});
    ASSERT_EQ(result.exitStatus, 0) << result.err;
    const std::string scenario =
        testing::ReadFile(folder.Path() / "out" / "story_kr" / "scenario" / "first.ks");
    EXPECT_NE(scenario.find(Sj("*序|はじめに\r\n")), std::string::npos);

    // The first run has left out/story_kr behind. Without --yes the run could also end with 1
    // because the deletion was refused, which would say nothing about the settings file.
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
    // 4000 lines each keep both programs busy long enough to overlap. The lines of the two scripts
    // differ from their first character on, so a line in the wrong scenario is easy to find.
    std::vector<std::string> first;
    std::vector<std::string> second;
    for (int i = 0; i < 4000; ++i) {
        first.push_back("一つ目の物語 " + std::to_string(i) + "@");
        second.push_back("二つ目の物語 " + std::to_string(i) + "@");
    }
    WriteScript("one.txt", first);
    WriteScript("two.txt", second);
    fs::create_directory(folder.Path() / "out");
    // Both programs are started before either is waited for; waiting for the first one here would
    // run them one after the other.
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
    // Set in SetUp, once the temporary folder is known; RunCopy starts the program from here.
    fs::path program;

    void SetUp() override {
        program = folder.Path() / "program";
        fs::create_directories(program);
        // The file name is taken from the built program, as it has an extension on some platforms.
        // The two folders go beside it because that is where the program looks for them.
        fs::copy_file(TalveraCli(), program / TalveraCli().filename());
        fs::copy(testing::ProgramFolderOfBuild() / "template", program / "template",
                 fs::copy_options::recursive);
        fs::copy(testing::ProgramFolderOfBuild() / "system", program / "system",
                 fs::copy_options::recursive);
    }

    // The working directory is the temporary folder and not the program's, so relative arguments
    // mean the test's own files.
    testing::ProcessResult RunCopy(const std::vector<std::string>& arguments) {
        return RunProcess(program / TalveraCli().filename(), arguments, folder.Path());
    }
};

TEST_F(InstalledCopyTest, ImportKagCompletesTheTemplateAndSilencesTheWarning) {
    // Points to a folder that does not exist, so that a template of the person running the tests
    // cannot take part. The programs started below inherit the variable.
    testing::SetEnvironment("TALVERA_USER_TEMPLATE", folder.Path() / "no-user-template");
    WriteScript("story.txt", {"MORVA!NOVEL_SCR", "本文@"});
    fs::create_directory(folder.Path() / "out");
    const auto before = RunCopy({"convert", "story.txt", "--output", "out"});
    // An incomplete template brings a warning that names the import command, but the conversion
    // completes.
    EXPECT_EQ(before.exitStatus, 0) << before.err;
    EXPECT_NE(before.err.find("import-kag"), std::string::npos);

    const fs::path kag = folder.Path() / "kag" / "system";
    // This file must not arrive in the template: its text is searched for after the import, where
    // the template's own Config.tjs is expected.
    WriteFile(kag / "Config.tjs", "// from the distribution: Config.tjs\r\n");
    for (const std::string_view script : KagSystemScripts())
        WriteFile(kag / script, "// from the distribution: " + std::string(script) + "\r\n");
    // Written after the loop, so that the version line stands whatever the loop has put into this
    // file. The import reads the version from it.
    WriteFile(kag / "Initialize.tjs", "var kagVersion = \"3.32 stable rev. 9\";\r\n");
    // The argument is the folder above "system", which the import finds by itself.
    const auto imported = RunCopy({"template", "import-kag", "kag"});
    ASSERT_EQ(imported.exitStatus, 0) << imported.err;
    EXPECT_NE(imported.out.find("MainWindow.tjs"), std::string::npos) << imported.out;
    EXPECT_TRUE(fs::exists(program / "template" / "system" / "Initialize.tjs"));
    // Our configuration stays, declaring the imported version.
    const std::string config = testing::ReadFile(program / "template" / "system" / "Config.tjs");
    EXPECT_EQ(config.find("from the distribution"), std::string::npos);
    // The version in this line is the one from the imported Initialize.tjs, carried over into a
    // file that is otherwise kept.
    EXPECT_NE(config.find("config_version = \"3.32 stable rev. 9\""), std::string::npos);

    // The first conversion has left its folder, so --yes is needed for this one to run.
    const auto after = RunCopy({"convert", "story.txt", "--output", "out", "--yes"});
    EXPECT_EQ(after.exitStatus, 0) << after.err;
    EXPECT_EQ(after.err.find("import-kag"), std::string::npos) << after.err;
    EXPECT_TRUE(fs::exists(folder.Path() / "out" / "story_kr" / "system" / "Initialize.tjs"));
    // The environment belongs to the whole test process, so the variable is reset for the tests
    // that follow.
    testing::SetEnvironment("TALVERA_USER_TEMPLATE", {});
}

TEST_F(InstalledCopyTest, ImportFromAFolderWithoutKagFailsAndCopiesNothing) {
    // The folder exists, so the import fails for what it lacks and not for a wrong path.
    fs::create_directories(folder.Path() / "empty");
    const auto result = RunCopy({"template", "import-kag", "empty"});
    EXPECT_EQ(result.exitStatus, 1);
    EXPECT_NE(result.err.find("Initialize.tjs"), std::string::npos);
    EXPECT_NE(result.err.find("empty"), std::string::npos) << result.err;
    // This can tell whether something was copied because the template of the build comes without
    // Initialize.tjs.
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
    // The path is put together with fs::path so that the separator is the one of the platform, as
    // in the message.
    EXPECT_NE(result.err.find((fs::path("partial") / "system").string()), std::string::npos)
        << result.err;
    // Two names with the comma between them also fix the order of the list. MainWindow.tjs is
    // present and must not appear in it.
    EXPECT_NE(result.err.find("Conductor.tjs, AnimationLayer.tjs"), std::string::npos)
        << result.err;
    EXPECT_EQ(result.err.find("MainWindow.tjs"), std::string::npos) << result.err;
    EXPECT_FALSE(fs::exists(program / "template" / "system" / "Initialize.tjs"));
}

}  // namespace
}  // namespace talvera

namespace talvera {
namespace {

using testing::TalveraCliTest;

// What a conversion prints at each verbosity, and its exit status with and without --strict:
// a script with one renamed counter and one missing background, which the check at the end
// of the run names with its line as an error that would stop the game (exit status 3, also
// without --strict), and the same script without the background, whose renamed counter
// alone is no error (exit status 3 only with --strict).
TEST_F(TalveraCliTest, TheOutputIsWhatAPersonNeeds) {
    const std::string correction = "修正：変数名(x-1)を(x_dec_1)に変換しました\n";
    const std::string error =
        "story.txt:2: error: .GraphLoad の gone.png が入力フォルダにありません（.bmp と .png "
        "も探しました） [missing-file]\n";
    const std::string done = "変換処理が終了しました。\nフォルダ「" +
                             testing::NativePath("out/story_kr") + "」に出力しました。\n";
    const std::string withErrors = done + "1件のエラーがあります。ｴﾗｰﾛｸﾞを確認してください。\n";
    // The missing picture counts twice, once as an error of the check and once as a file not
    // found, and the renamed counter is the one correction.
    const std::string errorSummary =
        "talvera-cli: 1 error, 0 warnings, 1 correction, 1 file not found\n";
    const std::string correctionSummary =
        "talvera-cli: 0 errors, 0 warnings, 1 correction, 0 files not found\n";
    const std::vector<std::string> broken = {"MORVA!NOVEL_SCR", ".GraphLoad gone.png",
                                             ".CounterSet x-1 3"};
    const std::vector<std::string> corrected = {"MORVA!NOVEL_SCR", ".CounterSet x-1 3"};
    // The script is held as a pointer because the cases share two scripts; the loop compares the
    // address to label a failure.
    struct Case {
        const std::vector<std::string>* script;
        std::vector<std::string> flags;
        int exitStatus;
        std::string out;
        bool statusTexts;
        std::string errEnd;  // the end of stderr
    };
    // --quiet takes away stdout and the summary, and the log as well when it holds no error.
    // --strict changes the status of the corrected script from 0 to 3 and none of the texts.
    const Case cases[] = {
        {&broken, {}, 3, withErrors, false, "Error log:\n" + correction + error + errorSummary},
        {&broken,
         {"--verbose"},
         3,
         withErrors,
         true,
         "Error log:\n" + correction + error + errorSummary},
        // Errors are shown even when asked to be quiet.
        {&broken, {"--quiet"}, 3, "", false, "Error log:\n" + correction + error},
        {&broken,
         {"--strict"},
         3,
         withErrors,
         false,
         "Error log:\n" + correction + error + errorSummary},
        {&broken, {"--quiet", "--strict"}, 3, "", false, "Error log:\n" + correction + error},
        {&corrected, {}, 0, done, false, "Error log:\n" + correction + correctionSummary},
        {&corrected, {"--quiet"}, 0, "", false, ""},
        {&corrected, {"--strict"}, 3, done, false, "Error log:\n" + correction + correctionSummary},
    };
    fs::create_directory(Out());
    // The cases write the same story.txt and the same output folder in turn, which is why each run
    // gets --yes.
    for (const Case& c : cases) {
        WriteScript("story.txt", *c.script);
        std::vector<std::string> arguments = {"convert", "story.txt", "-o", "out", "--yes"};
        arguments.insert(arguments.end(), c.flags.begin(), c.flags.end());
        const auto result = Run(arguments);
        const std::string shown =
            ::testing::PrintToString(c.flags) + (c.script == &broken ? " broken" : " corrected");
        EXPECT_EQ(result.exitStatus, c.exitStatus) << shown << result.err;
        EXPECT_EQ(result.out, c.out) << shown;
        // One status text stands for all of them: it is in stderr with --verbose and absent
        // otherwise.
        EXPECT_EQ(result.err.find("入力ファイルのチェック中です") != std::string::npos,
                  c.statusTexts)
            << shown;
        // Only the end is compared, as warnings and the answered question about the old folder can
        // come before the log.
        EXPECT_TRUE(result.err.ends_with(c.errEnd)) << shown << "\n" << result.err;
        // Every text ends with the empty one, so the check above proves nothing here and silence
        // has to be tested on its own.
        if (c.errEnd.empty()) {
            EXPECT_EQ(result.err, "") << shown;
        }
        // Nothing rewrites a line where no terminal is.
        EXPECT_EQ(result.err.find('\r'), std::string::npos) << shown;
    }
}

// Warnings reach the convert output too: a counter that a condition tests but nothing sets.
TEST_F(TalveraCliTest, WarningsAreCountedApartFromErrors) {
    // The script sets score, but the condition of the second link tests scor. Both links lead to
    // items that exist, so the misspelt counter brings a warning and no error.
    WriteScript("story.txt", {"MORVA!NOVEL_SCR", "..Item はじまり", ".CounterSet score 1", "本文@",
                              "..LinkType Auto", "..Link \"\" ひとり", "..Link \"\" 告白 scor >= 1",
                              "..=============", "..Item 告白", "おわり@", "..LinkType Ending",
                              "..=============", "..Item ひとり", "さよなら@", "..LinkType Ending",
                              "..============="});
    fs::create_directory(Out());
    const auto plain = Run({"convert", "story.txt", "-o", "out", "--yes"});
    EXPECT_EQ(plain.exitStatus, 0) << plain.err;
    EXPECT_NE(plain.out.find("件の警告があります。ｴﾗｰﾛｸﾞを確認してください。"), std::string::npos)
        << plain.out;
    EXPECT_NE(plain.err.find(": warning: カウンター scor "), std::string::npos) << plain.err;
    EXPECT_NE(plain.err.find("talvera-cli: 0 errors, "), std::string::npos) << plain.err;
    // Together with the line above this means no errors and at least one warning, without fixing
    // how many.
    EXPECT_EQ(plain.err.find("talvera-cli: 0 errors, 0 warnings"), std::string::npos) << plain.err;
    EXPECT_EQ(Run({"convert", "story.txt", "-o", "out", "--yes", "--strict"}).exitStatus, 3);
}

TEST_F(TalveraCliTest, StrictPassesAConversionWithoutCorrections) {
    WriteScript("story.txt", {"MORVA!NOVEL_SCR", "本文@"});
    fs::create_directory(Out());
    const auto result = Run({"convert", "story.txt", "-o", "out", "--strict"});
    EXPECT_EQ(result.exitStatus, 0) << result.err;
    // With nothing in the log its heading is left out too, while the summary still comes with four
    // zeros.
    EXPECT_EQ(result.err.find("Error log:"), std::string::npos);
    EXPECT_TRUE(result.err.ends_with(
        "talvera-cli: 0 errors, 0 warnings, 0 corrections, 0 files not found\n"))
        << result.err;
}

#ifdef __linux__
// On a terminal one progress line shows the stage and a bar, rewritten in place.
TEST_F(TalveraCliTest, ATerminalGetsOneProgressLine) {
    WriteScript("story.txt", {"MORVA!NOVEL_SCR", "..Item 序", "本文@"});
    fs::create_directory(Out());
    // The terminal gives one stream, so result.out holds the progress line from stderr together
    // with the messages from stdout. The 100 belongs to the limit of 99 columns below.
    const testing::ProcessResult result = testing::RunOnTerminal(
        testing::TalveraCli(), {"convert", "story.txt", "-o", "out"}, folder.Path(), 100);
    EXPECT_EQ(result.exitStatus, 0) << result.out;
    // A carriage return followed by the bar with at least its first mark filled, which shows that
    // the line is redrawn and that it advances.
    EXPECT_NE(result.out.find("\r[#"), std::string::npos) << result.out;
    // The total after the slash is part of the expected text, so a change in the number of stages
    // has to be made here too.
    EXPECT_NE(result.out.find("/23 "), std::string::npos);
    EXPECT_NE(result.out.find("変換処理が終了しました。"), std::string::npos);
    // Every rewrite stays on one line: the line ends come only from the printed messages.
    EXPECT_EQ(result.out.find("/23 ", result.out.find("変換処理が終了しました。")),
              std::string::npos);
    // Each redraw runs from the bracket to the next carriage return or line end. The last column
    // must stay free: a line that fills the terminal may wrap, and the carriage return would then
    // go back only to the start of its second row.
    for (std::size_t at = 0; (at = result.out.find("\r[", at)) != std::string::npos; ++at) {
        const std::size_t end = result.out.find_first_of("\r\n", at + 1);
        EXPECT_LE(cli::DisplayWidth(result.out.substr(at + 1, end - at - 1)), 99u);
    }
}
#endif

// A mistyped option of a command is named with the option meant, where one is near, even
// when the mistake leaves a required option missing; nothing is written.
TEST_F(TalveraCliTest, UnknownOptionsOfACommandSuggestTheOneMeant) {
    WriteScript("story.txt", {"MORVA!NOVEL_SCR", "..Item 序", "本文@"});
    fs::create_directory(Out());
    struct Case {
        std::vector<std::string> arguments;
        std::string said;
    };
    // In the first case the misspelt option is the only mistake; in the second --output is missing
    // as well and the misspelling still comes first. "--encodng=utf-8" is compared without its
    // value, and "--verb" finds the option it begins. The folder given to play does not exist,
    // which is not what the message is about.
    const Case cases[] = {
        {{"convert", "story.txt", "-o", "out", "--yse"},
         "talvera-cli: convert: unknown option --yse (did you mean '--yes'?)\n"
         "Run 'talvera-cli convert --help' for help.\n"},
        {{"convert", "story.txt", "--outptu", "out"},
         "talvera-cli: convert: unknown option --outptu (did you mean '--output'?)\n"},
        {{"convert", "story.txt", "-o", "out", "--encodng=utf-8"},
         "talvera-cli: convert: unknown option --encodng=utf-8 (did you mean '--encoding'?)\n"},
        {{"convert", "story.txt", "-o", "out", "--verb"},
         "talvera-cli: convert: unknown option --verb (did you mean '--verbose'?)\n"},
        {{"play", "out/story_kr", "--engnie", "krkrz"},
         "talvera-cli: play: unknown option --engnie (did you mean '--engine'?)\n"},
        {{"check", "story.txt", "--frobnicate"},
         "talvera-cli: check: unknown option --frobnicate\n"},
    };
    for (const Case& c : cases) {
        const auto result = Run(c.arguments);
        const std::string shown = ::testing::PrintToString(c.arguments);
        EXPECT_EQ(result.exitStatus, 64) << shown;
        // Compared from the start of stderr, so nothing else may be reported before the mistyped
        // option.
        EXPECT_TRUE(result.err.starts_with(c.said)) << shown << "\n" << result.err;
        EXPECT_EQ(result.out, "") << shown;
    }
    // The first case names a real script and a real folder, so this shows that a mistake in the
    // options stops the command before it starts its work.
    EXPECT_TRUE(fs::is_empty(Out()));
}

}  // namespace
}  // namespace talvera
