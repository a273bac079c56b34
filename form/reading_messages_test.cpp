// The form reads a picked script or settings file as the command line does: UTF-8 turned into
// Shift_JIS, and a box that says why a file could not be used or what was not applied.
#include <QComboBox>
#include <QLineEdit>

#include "form/testing/form_fixture.h"

namespace talvera::testing {
namespace {

QString WriteBytes(const fs::path& path, const std::string& bytes) {
    WriteFile(path, bytes);
    return QString::fromStdString(path.string());
}

TEST_F(FormTest, AUtf8ScriptIsScannedAsShiftJis) {
    PickScript(WriteBytes(folder_.Path() / "story.txt",
                          "\xEF\xBB\xBFMORVA!NOVEL_SCR\r\n..Item はじまり\r\n本文@\r\n"));
    EXPECT_TRUE(dialogs_.RequestsOf("message:").isEmpty());
    EXPECT_EQ(Find<QComboBox>("startItem")->currentText(), Q("はじまり"));
}

TEST_F(FormTest, AScriptThatIsNoTextIsRefusedWithABox) {
    PickScript(WriteBytes(folder_.Path() / "story.txt", std::string("MORVA\0\0\0", 8)));
    const QStringList messages = dialogs_.RequestsOf("message:");
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages.front().endsWith(
        Q("はスクリプトではありません（バイナリデータを含んでいます）。")))
        << messages.front().toStdString();
}

TEST_F(FormTest, ASettingsFileSaysWhatItDidNotApply) {
    dialogs_.files.push_back(WriteBytes(
        folder_.Path() / "my.txt",
        Sj(";TL_EDIT_TITLE \"夢\"\r\n;TL_EDIT_FONT_SIZE big\r\n;TL_EDIT_SIORI_MAX 12\r\n")));
    View().LoadSettingsFile();
    EXPECT_EQ(Find<QLineEdit>("title")->text(), Q("夢"));
    const QStringList messages = dialogs_.RequestsOf("message:");
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(
        messages.front().endsWith(Q("の2行目「;TL_EDIT_FONT_SIZE big」：整数を入力してください。")))
        << messages.front().toStdString();

    dialogs_.files.push_back(
        WriteBytes(folder_.Path() / "clean.txt", Sj(";TL_EDIT_TITLE \"夢\"\r\n")));
    View().LoadSettingsFile();
    EXPECT_EQ(dialogs_.RequestsOf("message:").size(), 1);
}

}  // namespace
}  // namespace talvera::testing
