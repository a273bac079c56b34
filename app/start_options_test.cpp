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
    return ProgramFolderOfBuild() / "talvera";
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

TEST(FormProgram, AnswersVersionAndHelpWithoutAWindow) {
    TempFolder folder;
    const ProcessResult version = RunProcess(FormProgram(), {"--version"}, folder.Path());
    EXPECT_EQ(version.exitStatus, 0);
    EXPECT_EQ(version.out, "talvera 1.08\n");

    const ProcessResult help = RunProcess(FormProgram(), {"--help"}, folder.Path());
    EXPECT_EQ(help.exitStatus, 0);
    for (const char* expected : {"--screenshots", "--version", "script",
                                 "吉里吉里/KAG3 のゲームプロジェクトに変換します。"}) {
        EXPECT_NE(help.out.find(expected), std::string::npos) << expected << "\n" << help.out;
    }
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
