#include "form/check_page.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "form/report_list.h"
#include "form/testing/form_fixture.h"
#include "form/testing/modal.h"

namespace talvera::testing {
namespace {

class CheckTabTest : public FormTest {
  protected:
    // Line 3 names a picture that is not there; the automatic link of line 5 is never taken
    // (line 6 jumps first), so the item of line 8 is never reached.
    void SetUp() override {
        FormTest::SetUp();
        PickScript(WriteScript("story.txt", {
                                                "MORVA!NOVEL_SCR",
                                                "..Item はじまり",
                                                ".CharSet 花子 hanako.png",
                                                "..LinkType Auto",
                                                "..Link \"\" ひみつ 好感度 >= 1",
                                                "..Link \"\" おわり",
                                                "..=============",
                                                "..Item ひみつ",
                                                "..LinkType Ending",
                                                "..=============",
                                                "..Item おわり",
                                                "..LinkType Ending",
                                                "..=============",
                                            }));
        ShowTabOf(Find<CheckPage>("checkPage"));
    }

    // "LINE:code" of every row.
    QStringList Rows() {
        auto* list = Find<ReportList>("diagnostics");
        QStringList rows;
        for (int row = 0; row < list->rowCount(); ++row)
            rows << list->item(row, 0)->text() + u':' + list->item(row, 3)->text();
        return rows;
    }
};

TEST_F(CheckTabTest, ListsWhatTheCheckFindsInThePickedScript) {
    auto* tabs = View().Tabs();
    EXPECT_EQ(tabs->tabText(tabs->indexOf(Find<CheckPage>("checkPage"))), Q("ﾁｪｯｸ"));
    EXPECT_EQ(Rows(), (QStringList{"3:missing-file", "5:dead-link", "5:unset-counter",
                                   "8:unreachable-item"}));
    auto* list = Find<ReportList>("diagnostics");
    EXPECT_EQ(list->item(0, 1)->text(), Q("ｴﾗｰ"));
    EXPECT_TRUE(list->item(0, 2)->text().contains(Q("hanako.png")))
        << list->item(0, 2)->text().toStdString();
    EXPECT_EQ(list->item(3, 1)->text(), Q("警告"));
    EXPECT_EQ(Find<QLabel>("checkSummary")->text(), Q("ｴﾗｰ 2 件、警告 2 件、注意 0 件"));
}

TEST_F(CheckTabTest, ADoubleClickShowsTheScriptLine) {
    DoubleClickRow("diagnostics", 1);
    EXPECT_EQ(Find<QLineEdit>("diagnosticLine")->text(),
              Q("5 行目: ..Link \"\" ひみつ 好感度 >= 1"));
    DoubleClickRow("diagnostics", 0);
    EXPECT_EQ(Find<QLineEdit>("diagnosticLine")->text(), Q("3 行目: .CharSet 花子 hanako.png"));
}

TEST_F(CheckTabTest, AnotherScriptOrAnInventoryEditChecksAgain) {
    WriteFile(folder_.Path() / "chara.png", ReadFile(TestDataFolder() / "check" / "chara.png"));
    PickScript(WriteScript("clean.txt", {"MORVA!NOVEL_SCR", "..Item a", ".CharSet 花子 chara.png",
                                         "..LinkType Ending", "..============="}));
    EXPECT_EQ(Rows(), QStringList());
    EXPECT_EQ(Find<QLabel>("checkSummary")->text(), Q("ｴﾗｰ 0 件、警告 0 件、注意 0 件"));

    // Layer 0 for the character, typed into its editor, is found at once.
    View().ShowTab(2);
    auto* bind = Find<QCheckBox>("bindLayers");
    QTest::mouseClick(bind, Qt::LeftButton, {}, QPoint(8, bind->height() / 2));
    WhenModal([&](QDialog& dialog) {
        auto* layer = dialog.findChild<QWidget*>("layer");
        ASSERT_NE(layer, nullptr);
        QTest::keyClick(layer, Qt::Key_A, Qt::ControlModifier);
        TypeText(layer, "0");
        QTest::keyClick(&dialog, Qt::Key_Return);
    });
    DoubleClickRow("characters", 0);
    ASSERT_EQ(View().Inventory().Characters()[0].layer, 0);
    EXPECT_EQ(Rows(), QStringList{"3:layer-zero"});
}

#ifdef TALVERA_HAVE_STORY_MAP

TEST_F(CheckTabTest, ShowsTheStoryMapAndExportsItToAFile) {
    const QPixmap map = Find<QLabel>("storyMap")->pixmap();
    EXPECT_GT(map.width(), 100);
    EXPECT_GT(map.height(), 100);

    const fs::path svg = folder_.Path() / "map.svg";
    dialogs_.files.push_back(QString::fromStdString(svg.string()));
    QTest::mouseClick(Find<QPushButton>("exportMap"), Qt::LeftButton);
    EXPECT_NE(ReadFile(svg).find("ひみつ"), std::string::npos);

    dialogs_.files.push_back(QString::fromStdString((folder_.Path() / "map.jpg").string()));
    QTest::mouseClick(Find<QPushButton>("exportMap"), Qt::LeftButton);
    EXPECT_EQ(dialogs_.RequestsOf("warning:").size(), 1);
    EXPECT_FALSE(fs::exists(folder_.Path() / "map.jpg"));
}

#else

TEST_F(CheckTabTest, SaysThatThisBuildHasNoMap) {
    EXPECT_TRUE(Find<QLabel>("storyMap")->text().contains(Q("Graphviz")));
    EXPECT_FALSE(Find<QPushButton>("exportMap")->isEnabled());
}

#endif

}  // namespace
}  // namespace talvera::testing
