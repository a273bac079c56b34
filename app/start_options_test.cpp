#include "app/start_options.h"

#include <QComboBox>
#include <QDir>
#include <QLineEdit>

#include "form/report_list.h"
#include "form/testing/form_fixture.h"
#include "testsupport/process.h"

namespace talvera::testing {
namespace {

fs::path FormProgram() {
#ifdef _WIN32
    return ProgramFolderOfBuild() / "talvera.exe";
#else
    return ProgramFolderOfBuild() / "talvera";
#endif
}

TEST_F(FormTest, AScriptOnTheCommandLineIsOpenedAsThePickerOpensIt) {
    const QString script = WriteScript("story.txt", {"..Item 序章", ".CounterSet 好感度 1"});
    // A path relative to the current folder becomes the full path the picker would give.
    const QString previous = QDir::currentPath();
    QDir::setCurrent(QString::fromStdString(folder_.Path().string()));
    const StartOptions options =
        ParseStartOptions({QStringLiteral("talvera"), QStringLiteral("story.txt")});
    QDir::setCurrent(previous);
    EXPECT_EQ(options.script, script);
    EXPECT_TRUE(options.screenshotsFolder.isEmpty());

    OpenStartScript(Frame(), options);
    EXPECT_EQ(Find<QLineEdit>("inputPath")->text(), script);
    EXPECT_EQ(View().Settings().inputFileName, "story.txt");
    EXPECT_EQ(Find<ReportList>("items")->rowCount(), 1);
    EXPECT_EQ(Find<ReportList>("counters")->rowCount(), 1);
    EXPECT_EQ(Find<QComboBox>("startItem")->currentText(), Q("序章"));
}

TEST_F(FormTest, WithoutAScriptTheFormStartsEmpty) {
    const StartOptions options = ParseStartOptions({QStringLiteral("talvera")});
    EXPECT_TRUE(options.script.isEmpty());
    OpenStartScript(Frame(), options);
    EXPECT_EQ(View().Settings().inputPath, "");
    EXPECT_TRUE(dialogs_.requests.isEmpty());
}

// The program where there is no display: no X, no Wayland, no platform chosen.
class FormProgramWithoutDisplay : public ::testing::Test {
  protected:
    ScopedEnvironment noPlatform{"QT_QPA_PLATFORM", {}};
    ScopedEnvironment noDisplay{"DISPLAY", {}};
    ScopedEnvironment noWayland{"WAYLAND_DISPLAY", {}};
    TempFolder folder;
};

TEST_F(FormProgramWithoutDisplay, AnswersVersionAndHelpWithoutAWindow) {
    const ProcessResult version = RunProcess(FormProgram(), {"--version"}, folder.Path());
    EXPECT_EQ(version.exitStatus, 0);
    EXPECT_EQ(version.out, "talvera 1.08\n");

    const ProcessResult help = RunProcess(FormProgram(), {"--help"}, folder.Path());
    EXPECT_EQ(help.exitStatus, 0);
    std::vector<std::string> expected = {"--screenshots", "--version", "script"};
#ifndef _WIN32
    // Qt writes the help in the system's code page: UTF-8 here, the ANSI code page on Windows
    // (932 on a Japanese system, as its console shows it).
    expected.push_back("吉里吉里/KAG3 のゲームプロジェクトに変換します。");
#endif
    for (const std::string& text : expected)
        EXPECT_NE(help.out.find(text), std::string::npos) << text << "\n" << help.out;
}

// A mistyped option is a usage error, named on one line, as talvera-cli names one; Qt's own
// options and their values are left to the application and are not taken for mistakes.
TEST_F(FormProgramWithoutDisplay, AMistypedOptionIsAUsageError) {
    const ProcessResult mistyped = RunProcess(FormProgram(), {"--frobnicate"}, folder.Path());
    struct Case {
        std::vector<std::string> arguments;
        std::string named;
    };
    const Case cases[] = {
        {{"--frobnicate"}, "frobnicate"},
        {{"--screenshots"}, "screenshots"},
    };
    for (const Case& c : cases) {
        const ProcessResult run = RunProcess(FormProgram(), c.arguments, folder.Path());
        const std::string shown = ::testing::PrintToString(c.arguments) + "\n" + run.err;
        EXPECT_EQ(run.exitStatus, 64) << shown;
        EXPECT_EQ(run.out, "") << shown;
        EXPECT_TRUE(run.err.starts_with("talvera: ")) << shown;
        EXPECT_NE(run.err.find(c.named), std::string::npos) << shown;
        EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << shown;
    }
    // Among Qt's own options the same mistake is named alone.
    const ProcessResult amongQts =
        RunProcess(FormProgram(), {"-style", "fusion", "-reverse", "story.txt", "--frobnicate"},
                   folder.Path());
    EXPECT_EQ(amongQts.exitStatus, 64);
    EXPECT_EQ(amongQts.err, mistyped.err);
}

// -platform, named on the command line, still reaches the application: the pictures are saved
// without a display.
TEST_F(FormProgramWithoutDisplay, QtsOwnOptionsReachTheApplication) {
    const ProcessResult run = RunProcess(
        FormProgram(),
        {"-platform", "offscreen", "-reverse", "--screenshots", (folder.Path() / "shots").string()},
        folder.Path());
    ASSERT_EQ(run.exitStatus, 0) << run.err;
    EXPECT_TRUE(fs::exists(folder.Path() / "shots" / "tab-0-general.png"));
}

TEST(AnswerWithoutWindow, LeavesTheFormAndQtsOptionsToTheApplication) {
    struct Case {
        QStringList arguments;
        std::optional<int> answer;
    };
    const Case cases[] = {
        {{"talvera"}, std::nullopt},
        {{"talvera", "story.txt"}, std::nullopt},
        {{"talvera", "--screenshots", "shots", "story.txt"}, std::nullopt},
        {{"talvera", "-platform", "offscreen", "story.txt"}, std::nullopt},
        {{"talvera", "--style=fusion", "-reverse", "-qwindowtitle", "a title"}, std::nullopt},
        {{"talvera", "-x"}, kExitUsage},
        {{"talvera", "story.txt", "--frobnicate"}, kExitUsage},
        {{"talvera", "-style", "fusion", "--screenshots"}, kExitUsage},
    };
    for (const Case& c : cases)
        EXPECT_EQ(AnswerWithoutWindow(c.arguments), c.answer)
            << c.arguments.join(' ').toStdString();
}

TEST(FormProgram, SavesPicturesOfItsTabsAndJapaneseDialogs) {
    TempFolder folder;
    const fs::path script = TestDataFolder().parent_path() / "examples" / "demo" / "story.txt";
    const ProcessResult run = RunProcess(
        FormProgram(), {"--screenshots", (folder.Path() / "shots").string(), script.string()},
        folder.Path());
    ASSERT_EQ(run.exitStatus, 0) << run.err;
    for (const char* name :
         {"tab-0-general.png", "tab-7-error-log.png", "about.png", "dialog-open-script.png",
          "dialog-delete-question.png", "dialog-kag-warning.png"}) {
        EXPECT_TRUE(fs::exists(folder.Path() / "shots" / name)) << name;
    }
}

}  // namespace
}  // namespace talvera::testing
