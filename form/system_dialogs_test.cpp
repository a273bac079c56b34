/*
 * Tests the desktop dialogs in two ways: boxes from the Make functions are inspected without being
 * run, and real SystemDialogs calls are answered while they block. For the second kind, WhenModal
 * gets the answer before the call, since the call does not return until its dialog closes, and
 * NoModal is checked afterwards. The checks cover Japanese captions, the default answer of the
 * question and the patterns of a file filter.
 */
#include "form/system_dialogs.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileSystemModel>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <functional>

#include "form/testing/form_fixture.h"
#include "form/testing/modal.h"

namespace talvera::testing {
namespace {

// A button's text as the user reads it: the mnemonic marker dropped.
QString Visible(const QAbstractButton* button) {
    // text() returns a copy, so the button keeps its marker. A caption "はい(&Y)" becomes "はい(Y)",
    // which is why the tests look for Japanese captions by their beginning or a part.
    return button->text().remove(u'&');
}

QStringList ButtonTexts(QWidget& dialog) {
    QStringList texts;
    for (const QAbstractButton* button : dialog.findChildren<QAbstractButton*>()) {
        // isVisibleTo asks whether the button would show once the dialog does, so hidden buttons
        // are dropped; buttons with only an icon have no text to compare.
        if (button->isVisibleTo(&dialog) && !button->text().isEmpty())
            texts << Visible(button);
    }
    return texts;
}

TEST_F(FormTest, TheDeletionQuestionIsJapaneseAndAnswersNoByDefault) {
    const auto box = MakeQuestionBox(&Frame(), Q("既存のフォルダ「x」を削除します。"));
    EXPECT_EQ(box->windowTitle(), Q("talvera"));
    ASSERT_NE(box->defaultButton(), nullptr);
    EXPECT_EQ(box->defaultButton(), box->button(QMessageBox::No));
    EXPECT_TRUE(Visible(box->button(QMessageBox::Yes)).startsWith(Q("はい")));
    EXPECT_TRUE(Visible(box->button(QMessageBox::No)).startsWith(Q("いいえ")));

    // The real question: Enter alone, or Escape, keeps the folder; only Yes deletes it.
    SystemDialogs dialogs;
    const struct {
        std::function<void(QDialog&)> answer;
        bool expected;
    } cases[] = {
        {[](QDialog& d) { QTest::keyClick(&d, Qt::Key_Return); }, false},
        {[](QDialog& d) { QTest::keyClick(&d, Qt::Key_Escape); }, false},
        {[](QDialog& d) {
             // Valid because AskYesNo runs a QMessageBox; the answer receives it as a plain
             // QDialog.
             auto& question = static_cast<QMessageBox&>(d);
             question.button(QMessageBox::Yes)->click();
         },
         true},
    };
    for (const auto& c : cases) {
        WhenModal(c.answer);
        EXPECT_EQ(dialogs.AskYesNo(&Frame(), Q("既存のフォルダ「x」を削除します。")), c.expected);
        EXPECT_TRUE(NoModal());
    }
}

TEST_F(FormTest, FileDialogsShowTheirOwnFilterCaptionsInJapanese) {
    struct FilterCase {
        FileFilter filter;
        QFileDialog::AcceptMode mode;
        const char* accept;
    };
    const FilterCase cases[] = {
        {{"ﾃｷｽﾄﾌｧｲﾙ (*.txt)", "*.txt", "txt"}, QFileDialog::AcceptOpen, "開く"},
        {{"画像ファイル (*.bmp;*.jpg;*.png)", "*.bmp;*.jpg;*.png", "bmp"},
         QFileDialog::AcceptOpen,
         "開く"},
        {{"Talvera設定ﾌｧｲﾙ (*.txt)", "*.txt", "txt"}, QFileDialog::AcceptSave, "保存"},
    };
    for (const FilterCase& c : cases) {
        const auto dialog = MakeFileDialog(&Frame(), c.filter, c.mode);
        auto* types = dialog->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
        ASSERT_NE(types, nullptr);
        ASSERT_EQ(types->count(), 1);
        // Equality shows both that the appended pattern list was stripped and that the
        // description's own parentheses survived.
        EXPECT_EQ(types->itemText(0), Q(c.filter.descriptionUtf8));
        auto* buttons = dialog->findChild<QDialogButtonBox*>();
        ASSERT_NE(buttons, nullptr);
        QStringList texts;
        for (QAbstractButton* button : buttons->buttons())
            texts << Visible(button);
        // filter() matches substrings, so a caption with a mnemonic such as "開く(O)" still counts;
        // exactly one button may match.
        EXPECT_TRUE(texts.filter(Q(c.accept)).size() == 1) << texts.join(u',').toStdString();
        EXPECT_TRUE(texts.filter(Q("キャンセル")).size() == 1) << texts.join(u',').toStdString();
        EXPECT_FALSE(texts.contains(QStringLiteral("Cancel")));
        EXPECT_EQ(dialog->defaultSuffix(), QString::fromLatin1(c.filter.defaultSuffix));
    }
}

TEST_F(FormTest, TheFileDialogFindsEveryPatternOfItsFilter) {
    for (const char* name : {"a.bmp", "b.jpg", "c.png", "d.txt"})
        WriteFile(folder_.Path() / name, "x");
    const auto dialog =
        MakeFileDialog(&Frame(), {"画像ファイル (*.bmp;*.jpg;*.png)", "*.bmp;*.jpg;*.png", "bmp"},
                       QFileDialog::AcceptOpen);
    dialog->setDirectory(QString::fromStdString(folder_.Path().string()));
    // The listed files are those a user can pick: every pattern of the filter, nothing else.
    auto* model = dialog->findChild<QFileSystemModel*>();
    ASSERT_NE(model, nullptr);
    // Three entries prove the semicolons became spaces: Qt splits at spaces, so an unconverted
    // list would be one single pattern.
    EXPECT_EQ(model->nameFilters(), (QStringList{QStringLiteral("*.bmp"), QStringLiteral("*.jpg"),
                                                 QStringLiteral("*.png")}));
}

TEST_F(FormTest, OtherDialogsSpeakJapaneseToo) {
    WhenModal([](QDialog& dialog) {
        // EXPECT and not ASSERT: a failed ASSERT would leave this function before reject(), and
        // ChooseColour would go on waiting.
        EXPECT_TRUE(ButtonTexts(dialog).filter(Q("キャンセル")).size() >= 1)
            << ButtonTexts(dialog).join(u',').toStdString();
        dialog.reject();
    });
    SystemDialogs().ChooseColour(&Frame());
    EXPECT_TRUE(NoModal());
}

}  // namespace
}  // namespace talvera::testing
