/*
 * Presses the convert button in the whole form and checks what a run leaves behind: the project
 * folder, the messages, the error log and the tab in view. SetUp picks a script and an output
 * folder, and the tests then change the script, the folder or the input path to reach the other
 * endings. A click returns when the run is over, so the state during a run is caught from a hook
 * that fires while a message is up.
 */
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

#include "form/testing/form_fixture.h"

namespace talvera::testing {
namespace {

class ConvertButtonTest : public FormTest {
  protected:
    void SetUp() override {
        FormTest::SetUp();
        fs::create_directory(folder_.Path() / "out");
        // The hyphen in the counter name x-1 is what the run corrects, which gives the first test
        // its line in the log.
        PickScript(WriteScript("story.txt", {
                                                "MORVA!NOVEL_SCR",
                                                "..Item start",
                                                "こんにちは。",
                                                ".CounterSet x-1 1",
                                                "..LinkType Ending",
                                                "..=============",
                                            }));
        // The answer has to be queued before the click, as the picker asks for a folder at once.
        dialogs_.folders.push_back(QString::fromStdString((folder_.Path() / "out").string()));
        QTest::mouseClick(Find<QPushButton>("outputFolderPicker"), Qt::LeftButton);
        // Drops what the setup asked, so the tests count only the requests of their own run.
        dialogs_.requests.clear();
    }

    void ClickConvert() { QTest::mouseClick(Find<QPushButton>("convert"), Qt::LeftButton); }

    // The script's name without its ending plus "_kr": story.txt goes to out/story_kr.
    std::string ProjectFolder() const { return (folder_.Path() / "out" / "story_kr").string(); }
};

TEST_F(ConvertButtonTest, ARunWithCorrectionsEndsOnTheErrorLog) {
    QString captionDuringRun;
    // Both flags start as the opposite of what is expected, so a hook that never fires fails the
    // test.
    bool enabledDuringRun = true;
    bool tabsEnabledDuringRun = true;
    dialogs_.onMessage = [&] {
        auto* convert = Find<QPushButton>("convert");
        captionDuringRun = convert->text();
        enabledDuringRun = convert->isEnabled();
        tabsEnabledDuringRun = Find<QTabWidget>("tabs")->isEnabled();
    };
    ClickConvert();

    const QString done = Q("変換処理が終了しました。\nフォルダ「") +
                         QString::fromStdString(ProjectFolder()) + Q("」に出力しました。");
    // The build's template lacks the engine's system scripts: warned once, before the run.
    ASSERT_EQ(dialogs_.requests.size(), 2);
    EXPECT_TRUE(dialogs_.requests.front().startsWith(QStringLiteral("warning:")));
    EXPECT_EQ(dialogs_.requests.back(), QStringLiteral("message:") + done);
    EXPECT_EQ(captionDuringRun, Q("処理中"));
    EXPECT_FALSE(enabledDuringRun);
    EXPECT_FALSE(tabsEnabledDuringRun);
    EXPECT_TRUE(fs::exists(fs::path(ProjectFolder()) / "scenario" / "first.ks"));

    auto* convert = Find<QPushButton>("convert");
    EXPECT_EQ(convert->text(), Q("処理開始"));
    EXPECT_TRUE(convert->isEnabled());
    EXPECT_TRUE(Find<QTabWidget>("tabs")->isEnabled());
    EXPECT_EQ(Find<QLabel>("status")->text(), QString());
    // Index 7 is the error log's tab; the run moves there because it has something to report.
    EXPECT_EQ(Find<QTabWidget>("tabs")->currentIndex(), 7);
    auto* log = Find<QPlainTextEdit>("errorLog");
    EXPECT_TRUE(log->isVisible());
    EXPECT_EQ(log->toPlainText(), Q("修正：変数名(x-1)を(x_dec_1)に変換しました\n"));
    // The stored log ends its lines with "\r\n", while the text box above gives back a plain "\n".
    EXPECT_EQ(View().ReadErrorLog(), Sj("修正：変数名(x-1)を(x_dec_1)に変換しました\r\n"));
}

// A game that would stop in the engine: the completion message says so in one more line,
// and the error log shows the check's error after the conversion's own correction.
TEST_F(ConvertButtonTest, ARunThatFoundErrorsSaysSoInItsMessage) {
    PickScript(WriteScript("broken.txt", {"MORVA!NOVEL_SCR", "..Item start", ".GraphLoad gone.png",
                                          "こんにちは。", "..LinkType Ending", "..============="}));
    // SetUp cleared the list before this second script was picked, so it is cleared again.
    dialogs_.requests.clear();
    ClickConvert();

    const QStringList messages = dialogs_.RequestsOf(QStringLiteral("message:"));
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages.front().endsWith(
        Q("」に出力しました。\n1件のエラーがあります。ｴﾗｰﾛｸﾞを確認してください。")))
        << messages.front().toStdString();
    EXPECT_EQ(Find<QTabWidget>("tabs")->currentIndex(), 7);
    EXPECT_TRUE(Find<QPlainTextEdit>("errorLog")
                    ->toPlainText()
                    .contains(Q(":3: error: .GraphLoad の gone.png が入力フォルダにありません")));
}

TEST_F(ConvertButtonTest, ASecondRunAsksBeforeDeletingAndStopsOnNo) {
    // An existing project folder is what brings up the question.
    fs::create_directory(ProjectFolder());
    // Starts away from the log's tab, so that index 1 at the end shows a refused run does not
    // switch tabs.
    View().ShowTab(1);
    ClickConvert();  // the question is answered No

    ASSERT_EQ(dialogs_.RequestsOf("ask:").size(), 1);
    EXPECT_TRUE(
        dialogs_.RequestsOf("ask:").front().contains(QString::fromStdString(ProjectFolder())));
    EXPECT_EQ(dialogs_.RequestsOf("message:"), QStringList{Q("変換処理を中止しました。")});
    EXPECT_TRUE(fs::exists(ProjectFolder()));
    auto* convert = Find<QPushButton>("convert");
    EXPECT_EQ(convert->text(), Q("処理開始"));
    EXPECT_TRUE(convert->isEnabled());
    EXPECT_EQ(Find<QLabel>("status")->text(), QString());
    EXPECT_EQ(Find<QTabWidget>("tabs")->currentIndex(), 1);
}

TEST_F(ConvertButtonTest, ATypedPathConvertsLikeAPickedOne) {
    fs::create_directories(folder_.Path() / "typed");
    // Lies beside the typed script, which shows that the input folder follows the typed path: the
    // picture must turn up in the project.
    WriteFile(folder_.Path() / "typed" / "bg.png",
              ReadFile(TestDataFolder() / "images" / "bg640.png"));
    const QString script = QString::fromStdString((folder_.Path() / "typed" / "tale.txt").string());
    WriteFile(script.toStdString(), Sj("MORVA!NOVEL_SCR\r\n..Item start\r\n.GraphLoad bg.png\r\n"
                                       "こんにちは。\r\n..LinkType Ending\r\n..=============\r\n"));
    auto* input = Find<QLineEdit>("inputPath");
    // The field needs the focus first, so that the button's click can take it away.
    input->setFocus();
    input->selectAll();
    QTest::keyClicks(input, script);
    ClickConvert();  // the click ends the typing

    const fs::path project = folder_.Path() / "out" / "tale_kr";
    EXPECT_TRUE(fs::exists(project / "scenario" / "first.ks"));
    EXPECT_TRUE(fs::exists(project / "bgimage" / "bg.png"));
    EXPECT_EQ(View().Settings().inputFileName, "tale.txt");
    // Nothing was corrected and no error found, so the log stays empty.
    EXPECT_EQ(Find<QPlainTextEdit>("errorLog")->toPlainText(), QString());
}

TEST_F(ConvertButtonTest, AMissingInputStopsWithItsMessage) {
    auto* input = Find<QLineEdit>("inputPath");
    input->selectAll();
    QTest::keyClicks(input, QStringLiteral("/no/such/script.txt"));
    ClickConvert();
    // The list holds this one message, so no completion message follows it.
    EXPECT_EQ(dialogs_.RequestsOf("message:"),
              QStringList{Q("入力ファイル「/no/such/script.txt」が見つかりません。")});
    EXPECT_EQ(Find<QPushButton>("convert")->text(), Q("処理開始"));
}

}  // namespace
}  // namespace talvera::testing
