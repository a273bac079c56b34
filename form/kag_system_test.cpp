/*
 * Runs the warning and the import through the form's convert button and menu, on a temporary
 * program folder. Folders queued in dialogs_.folders are the user's choices, and dialogs_.requests
 * records the boxes in the order they came up. A test therefore queues its answers, clicks, and
 * then reads the requests; a folder picker without a queued answer counts as cancelled.
 */
#include "form/kag_system.h"

#include <QAction>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "engine/kag_import.h"
#include "form/testing/form_fixture.h"

namespace talvera::testing {
namespace {

// A form on a program folder of its own whose template lacks the engine's system scripts,
// and a KAG3 distribution to import them from.
class KagSystemTest : public FormTest {
  protected:
    // FormTest::SetUp is not called: the frame is started here, once the program folder and the
    // distribution are filled.
    void SetUp() override {
        WriteSmallProgramFolder(program_);
        for (const std::string_view script : KagSystemScripts())
            WriteFile(kag_ / "system" / script, "// " + std::string(script) + "\r\n");
        // Comes after the loop so that the loop's filler text cannot replace it. The 3.29 is what
        // the import has to find and report.
        WriteFile(kag_ / "system" / "Initialize.tjs", "var kagVersion = \"3.29\";\r\n");
        StartFrame(FromFsPath(program_) + Separator());
    }

    // The warning is expected to show the folder in this form, with the platform's separator at
    // its end.
    QString TemplateText() const {
        return QString::fromStdString((program_ / "template").string()) + QDir::separator();
    }

    void ClickConvert() { QTest::mouseClick(Find<QPushButton>("convert"), Qt::LeftButton); }

    void ChooseImportInMenu() {
        for (QAction* action : Frame().findChildren<QAction*>()) {
            if (action->text() == Q("KAG3 システムの取り込み…"))
                return action->trigger();
        }
        ADD_FAILURE() << "no menu item for the import";
    }

    // Has to stay ahead of the two paths: members are initialised in the order of their
    // declaration, and both paths are built from temp_.
    TempFolder temp_;
    fs::path program_ = temp_.Path() / "program";
    fs::path kag_ = temp_.Path() / "kag3" / "template";
};

TEST_F(KagSystemTest, AMissingSystemIsWarnedAtTheFirstConversionOnly) {
    PickScript(WriteScript("story.txt", {"..Item start", "こんにちは。"}));
    ClickConvert();  // without an output folder: stops with its message after the warning
    ClickConvert();
    EXPECT_EQ(dialogs_.RequestsOf("warning:"),
              QStringList{MissingKagSystemWarning(TemplateText())});
    ASSERT_EQ(dialogs_.requests.size(), 4);  // the picker, the warning, two stops
    EXPECT_TRUE(dialogs_.requests.at(1).startsWith(QStringLiteral("warning:")));
    EXPECT_EQ(dialogs_.RequestsOf("message:").size(), 2);
    // The warning sends the user to this caption, the one ChooseImportInMenu looks for, so
    // renaming the item in one place alone fails a test.
    EXPECT_TRUE(MissingKagSystemWarning(TemplateText()).contains(Q("KAG3 システムの取り込み…")));
}

TEST_F(KagSystemTest, TheMenuImportsTheSystemAndTheWarningIsGone) {
    dialogs_.folders.push_back(QString::fromStdString(kag_.string()));
    ChooseImportInMenu();
    EXPECT_EQ(dialogs_.RequestsOf("folder:"), QStringList{KagFolderPickerTitle()});
    ASSERT_EQ(dialogs_.RequestsOf("message:").size(), 1)
        << dialogs_.requests.join(u'\n').toStdString();
    const QString done = dialogs_.RequestsOf("message:").front();
    EXPECT_TRUE(done.contains(Q("KAG 3.29"))) << done.toStdString();
    EXPECT_TRUE(done.contains(QString::fromStdString((program_ / "template").string())));
    for (const std::string_view script : KagSystemScripts())
        EXPECT_TRUE(fs::exists(program_ / "template" / "system" / script)) << script;
    // The distribution made in SetUp holds no such line; there the version stands only in
    // Initialize.tjs.
    EXPECT_NE(ReadFile(program_ / "template" / "system" / "Config.tjs")
                  .find(";global.config_version = \"3.29\";"),
              std::string::npos);

    // This form has not warned yet, so a missing warning after the conversion comes from the
    // imported scripts and not from the once-only flag.
    dialogs_.requests.clear();
    PickScript(WriteScript("story.txt", {"..Item start"}));
    ClickConvert();
    EXPECT_TRUE(dialogs_.RequestsOf("warning:").isEmpty());
}

TEST_F(KagSystemTest, AFolderWithoutTheSystemIsRefusedAndCancelDoesNothing) {
    ChooseImportInMenu();  // cancelled
    EXPECT_EQ(dialogs_.requests, QStringList{Q("folder:") + KagFolderPickerTitle()});

    dialogs_.requests.clear();
    // This is the folder above "kag3/template" and has no "system" of its own; the import refuses
    // it and does not search further down.
    dialogs_.folders.push_back(QString::fromStdString(temp_.Path().string()));
    ChooseImportInMenu();
    ASSERT_EQ(dialogs_.RequestsOf("warning:").size(), 1);
    EXPECT_TRUE(dialogs_.RequestsOf("warning:").front().contains(Q("Initialize.tjs")));
    // A refused import must not leave this script behind, or the template would look more complete
    // than it is.
    EXPECT_FALSE(fs::exists(program_ / "template" / "system" / "Initialize.tjs"));
}

}  // namespace
}  // namespace talvera::testing
