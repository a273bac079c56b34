/*
 * Drives the main window of the FormTest fixture through its menu actions and key presses, and
 * checks what a user would see. ActionLabelled finds the action for a test to read or trigger.
 * File pickers are answered by paths pushed onto dialogs_.files before the command runs. The
 * settings test makes a full round: it changes the form, saves, resets, loads, and compares.
 */
#include "app/main_frame.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QStatusBar>
#include <QTest>

#include "app/about_dlg.h"
#include "form/report_list.h"
#include "form/testing/form_fixture.h"
#include "form/testing/modal.h"

namespace talvera::testing {
namespace {

// The whole label must match, with its "&" mnemonic and the part after the tab. A miss is recorded
// as a failure but does not stop the test, so the caller has to cope with null.
QAction* ActionLabelled(CMainFrame& frame, const char* labelUtf8) {
    for (QAction* action : frame.findChildren<QAction*>()) {
        if (action->text() == Q(labelUtf8))
            return action;
    }
    ADD_FAILURE() << "no menu item " << labelUtf8;
    return nullptr;
}

TEST_F(FormTest, TheMenusHoldTheirItemsAndPrompts) {
    struct MenuCase {
        const char* label;
        const char* prompt;
        const char* shortcut;
    };
    const MenuCase cases[] = {
        {"設定値の読込み(&O)...\tCtrl+O", "Talveraで設定した項目を読込みます", "Ctrl+O"},
        {"設定値の保存(&S)\tCtrl+S", "Talveraで設定した項目を保存します", "Ctrl+S"},
        {"KAG3 システムの取り込み…", "吉里吉里のKAG3システムスクリプトをテンプレートに取り込みます",
         ""},
        {"ゲームの起動(&P)\tF5", "変換したゲームを吉里吉里のエンジンで起動します", "F5"},
        {"配布用ﾊﾟｯｹｰｼﾞの作成...", "変換したゲームを、ﾌﾟﾚｲﾔｰに配る形にまとめます", ""},
        {"ｱﾌﾟﾘｹｰｼｮﾝの終了(&X)", "ｱﾌﾟﾘｹｰｼｮﾝを終了し、ﾌｧｲﾙの保存を指示", ""},
        {"talvera のﾊﾞｰｼﾞｮﾝ情報(&A)...", "ﾌﾟﾛｸﾞﾗﾑの情報、ﾊﾞｰｼﾞｮﾝそして著作権を表示", ""},
    };
    QStringList menus;
    for (QAction* menu : Frame().menuBar()->actions())
        menus << menu->text();
    // Compares the whole list, so an extra menu or another order fails too.
    EXPECT_EQ(menus, (QStringList{Q("ﾌｧｲﾙ(&F)"), Q("ﾍﾙﾌﾟ(&H)")}));
    for (const MenuCase& c : cases) {
        QAction* action = ActionLabelled(Frame(), c.label);
        // Ends the test before the null action would be used below.
        ASSERT_NE(action, nullptr);
        EXPECT_EQ(action->statusTip(), Q(c.prompt)) << c.label;
        // An empty string makes an empty key sequence, which equals the shortcut of an action that
        // has none.
        EXPECT_EQ(action->shortcut(), QKeySequence(QString::fromLatin1(c.shortcut))) << c.label;
    }
}

TEST_F(FormTest, TheStatusBarReadsReadyUnlessAPromptCoversIt) {
    auto* ready = Frame().statusBar()->findChild<QLabel*>("ready");
    ASSERT_NE(ready, nullptr);
    EXPECT_EQ(ready->text(), Q("ﾚﾃﾞｨ"));
    EXPECT_TRUE(ready->isVisible());
    // What a menu does when the pointer rests on one of its items.
    ActionLabelled(Frame(), "設定値の保存(&S)\tCtrl+S")->showStatusText(&Frame());
    EXPECT_EQ(Frame().statusBar()->currentMessage(), Q("Talveraで設定した項目を保存します"));
    // The message hides the label and clearing it brings the label back; its text stays the same
    // throughout.
    EXPECT_FALSE(ready->isVisible());
    Frame().statusBar()->clearMessage();
    EXPECT_TRUE(ready->isVisible());
}

TEST_F(FormTest, TheAboutBoxShowsTheVersion) {
    // Filled while the box is open, because the dialog lives on the stack of OnAppAbout and is
    // gone when the checks below run.
    QString title;
    QString version;
    // Has to be set up before trigger(), which does not return until the box is closed; the Escape
    // key at the end of the handler closes it.
    WhenModal([&](QDialog& dialog) {
        title = dialog.windowTitle();
        version = dialog.findChild<QLabel*>("version")->text();
        EXPECT_FALSE(dialog.findChild<QLabel*>("copyright")->text().isEmpty());
        QTest::keyClick(&dialog, Qt::Key_Escape);
    });
    ActionLabelled(Frame(), "talvera のﾊﾞｰｼﾞｮﾝ情報(&A)...")->trigger();
    EXPECT_EQ(title, Q("バージョン情報"));
    EXPECT_EQ(version, Q("Talvera version 1.08"));
    EXPECT_TRUE(NoModal());
}

TEST_F(FormTest, SettingsAreSavedAndLoadedThroughTheMenu) {
    PickScript(WriteScript("story.txt", {"..Item 序章", ".CounterSet 好感度 1"}));
    auto* title = Find<QLineEdit>("title");
    title->setFocus();
    TypeText(title, Q("わたしの物語"));
    Find<QComboBox>("defaultFadeEffect")->setCurrentIndex(2);
    Find<QComboBox>("defaultFadeOption")->setCurrentIndex(3);
    // The script sets one counter, so index 0 below is valid.
    ASSERT_EQ(View().Inventory().Counters().size(), 1);
    // The 7 and the true come back after loading as "7" and "する" in columns 2 and 3 of the list.
    View().Inventory().SetCounterValues(0, 7, true);

    const QString file = QString::fromStdString((folder_.Path() / "settings.txt").string());
    // Answers the save picker that Ctrl+S opens next.
    dialogs_.files.push_back(file);
    QTest::keyClick(&Frame(), Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(dialogs_.RequestsOf("save:"), QStringList{Q("Talvera設定ﾌｧｲﾙ (*.txt)|*.txt|txt")});
    const std::string saved = ReadFile(folder_.Path() / "settings.txt");
    EXPECT_NE(saved.find(Sj(";TL_EDIT_TITLE \"わたしの物語\"\r\n")), std::string::npos);
    // The combo box is stored by index: item 2, chosen above, is written as 2.
    EXPECT_NE(saved.find(";TL_COMBO_ALL_FADE_NO 2\r\n"), std::string::npos);

    // Everything back to what a fresh scan gives, then the file restores it.
    title->selectAll();
    QTest::keyClick(title, Qt::Key_Delete);
    Find<QComboBox>("defaultFadeEffect")->setCurrentIndex(0);
    // Picking the same script again scans it anew, so the counter falls from 7 back to 0; without
    // this the load could pass by changing nothing.
    PickScript(QString::fromStdString(View().Settings().inputPath));
    ASSERT_EQ(View().Inventory().Counters().size(), 1);
    ASSERT_EQ(View().Inventory().Counters()[0].initialValue, 0);

    dialogs_.files.push_back(file);
    ActionLabelled(Frame(), "設定値の読込み(&O)...\tCtrl+O")->trigger();
    EXPECT_EQ(title->text(), Q("わたしの物語"));
    // Index 2, set before saving, has to come back as this entry.
    EXPECT_EQ(Find<QComboBox>("defaultFadeEffect")->currentText(), Q("シャッター(4)"));
    // Option index 3 exists only if the list has its four entries, so the count is checked along
    // with the text.
    EXPECT_EQ(Find<QComboBox>("defaultFadeOption")->count(), 4);
    EXPECT_EQ(Find<QComboBox>("defaultFadeOption")->currentText(), Q("4.下から上(↑)"));
    auto* counters = Find<ReportList>("counters");
    EXPECT_EQ(counters->item(0, 2)->text(), "7");
    EXPECT_EQ(counters->item(0, 3)->text(), Q("する"));

    // No path was queued for this pick.
    QTest::keyClick(&Frame(), Qt::Key_O, Qt::ControlModifier);  // cancelled: nothing changes
    EXPECT_EQ(title->text(), Q("わたしの物語"));
}

}  // namespace
}  // namespace talvera::testing
