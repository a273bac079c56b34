// Paths as the author types and picks them on this system: the system's own separators
// ("\" and a drive letter on Windows), folders and files with Japanese names.
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "form/report_list.h"
#include "form/testing/form_fixture.h"

namespace talvera::testing {
namespace {

// The path in the system's own spelling: "\" between the folders on Windows.
QString Native(const fs::path& path) {
    return QDir::toNativeSeparators(QString::fromStdU16String(path.u16string()));
}

// Types the text as the user does (Japanese characters too) and ends with Enter.
void TypeAndEnter(QLineEdit* box, const QString& text) {
    box->setFocus();
    box->selectAll();
    TypeText(box, text);
    QTest::keyClick(box, Qt::Key_Return);
}

class NativePathsTest : public FormTest {
  protected:
    void SetUp() override {
        FormTest::SetUp();
        works_ = folder_.Path() / fs::path(u8"作品 フォルダ") / fs::path(u8"第一章");
        fs::create_directories(works_);
        WriteFile(works_ / "bg.png", ReadFile(TestDataFolder() / "images" / "bg640.png"));
        WriteFile(works_ / fs::path(u8"物語.txt"),
                  Sj("MORVA!NOVEL_SCR\r\n..Item 序章\r\n.GraphLoad bg.png\r\n"
                     ".CounterSet 好感度 1\r\nこんにちは。\r\n..LinkType Ending\r\n"
                     "..=============\r\n"));
    }

    fs::path works_;
};

TEST_F(NativePathsTest, AScriptTypedInAJapaneseFolderIsScannedAndConverted) {
    TypeAndEnter(Find<QLineEdit>("inputPath"), Native(works_ / fs::path(u8"物語.txt")));
    EXPECT_EQ(View().Settings().inputFileName, Sj("物語.txt"));
    ASSERT_EQ(Find<ReportList>("items")->rowCount(), 1);
    EXPECT_EQ(Find<ReportList>("counters")->rowCount(), 1);

    const fs::path out = folder_.Path() / fs::path(u8"出力 先");
    fs::create_directory(out);
    TypeAndEnter(Find<QLineEdit>("outputFolder"), Native(out));
    QTest::mouseClick(Find<QPushButton>("convert"), Qt::LeftButton);

    const fs::path project = out / fs::path(u8"物語_kr");
    EXPECT_TRUE(fs::exists(project / "scenario" / "first.ks"));
    EXPECT_TRUE(fs::exists(project / "bgimage" / "bg.png"));
    const QStringList messages = dialogs_.RequestsOf("message:");
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages.front().contains(Native(project))) << messages.front().toStdString();
}

TEST_F(NativePathsTest, SettingsFilesWithJapaneseNamesAreSavedAndLoaded) {
    TypeAndEnter(Find<QLineEdit>("inputPath"), Native(works_ / fs::path(u8"物語.txt")));
    auto* title = Find<QLineEdit>("title");
    TypeAndEnter(title, Q("わたしの物語"));

    const fs::path file = works_ / fs::path(u8"設定 ファイル.txt");
    dialogs_.files.push_back(Native(file));
    QTest::keyClick(&Frame(), Qt::Key_S, Qt::ControlModifier);
    ASSERT_TRUE(fs::exists(file));
    EXPECT_NE(ReadFile(file).find(Sj(";TL_EDIT_TITLE \"わたしの物語\"\r\n")), std::string::npos);

    title->selectAll();
    QTest::keyClick(title, Qt::Key_Delete);
    dialogs_.files.push_back(Native(file));
    QTest::keyClick(&Frame(), Qt::Key_O, Qt::ControlModifier);
    EXPECT_EQ(title->text(), Q("わたしの物語"));
}

}  // namespace
}  // namespace talvera::testing
