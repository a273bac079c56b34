/*
 * Tests the check tab through the whole form: a script is picked, the tab is shown, and the
 * results are read back from widgets found by object name. The fixture's script gives four
 * findings that several tests build on; others pick a script of their own. Answers to file dialogs
 * are queued in dialogs_ before the click that needs them, and warnings are counted there
 * afterwards. The map tests need TALVERA_HAVE_STORY_MAP; without it a single test checks the
 * message shown in the map's place.
 */
#include "form/check_page.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGraphicsView>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QSplitter>
#include <QTest>

#include "form/map_view.h"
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
        // One entry is one line of the script, so the expected "5:dead-link" points at the fifth
        // entry. Inserting a line shifts the numbers in the tests below.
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
        // The layout and map tests measure visible widgets, so the tab has to be in view before
        // they start.
        ShowTabOf(Find<CheckPage>("checkPage"));
    }

    // "LINE:code" of every row.
    QStringList Rows() {
        // Columns 0 and 3 are the line and the code. The message is left out, so its wording can
        // change without touching these lists.
        auto* list = Find<ReportList>("diagnostics");
        QStringList rows;
        for (int row = 0; row < list->rowCount(); ++row)
            rows << list->item(row, 0)->text() + u':' + list->item(row, 3)->text();
        return rows;
    }
};

TEST_F(CheckTabTest, ListsWhatTheCheckFindsInThePickedScript) {
    auto* tabs = View().Tabs();
    // Four findings, but only the two errors are counted.
    EXPECT_EQ(tabs->tabText(tabs->indexOf(Find<CheckPage>("checkPage"))), Q("ﾁｪｯｸ (2)"));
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
    // Row 1 is "5:dead-link". The click on row 0 afterwards shows that the field is replaced, not
    // added to.
    DoubleClickRow("diagnostics", 1);
    EXPECT_EQ(Find<QLineEdit>("diagnosticLine")->text(),
              Q("5 行目: ..Link \"\" ひみつ 好感度 >= 1"));
    DoubleClickRow("diagnostics", 0);
    EXPECT_EQ(Find<QLineEdit>("diagnosticLine")->text(), Q("3 行目: .CharSet 花子 hanako.png"));
}

TEST_F(CheckTabTest, AnotherScriptOrAnInventoryEditChecksAgain) {
    // The picture has to be in place before the script is picked, because picking runs the check
    // and would otherwise report it missing.
    WriteFile(folder_.Path() / "chara.png", ReadFile(TestDataFolder() / "check" / "chara.png"));
    PickScript(WriteScript("clean.txt", {"MORVA!NOVEL_SCR", "..Item a", ".CharSet 花子 chara.png",
                                         "..LinkType Ending", "..============="}));
    EXPECT_EQ(Rows(), QStringList());
    EXPECT_EQ(Find<QLabel>("checkSummary")->text(), Q("ｴﾗｰ 0 件、警告 0 件、注意 0 件"));

    // Layer 0 for the character, typed into its editor, is found at once.
    View().ShowTab(2);
    auto* bind = Find<QCheckBox>("bindLayers");
    // Aims at the box near the left edge; the default is the widget's centre, which may lie beyond
    // the caption where a click does nothing.
    QTest::mouseClick(bind, Qt::LeftButton, {}, QPoint(8, bind->height() / 2));
    // Set up before the double click, since the editor it opens is modal and the test's own code
    // would not go on until it closes.
    WhenModal([&](QDialog& dialog) {
        auto* layer = dialog.findChild<QWidget*>("layer");
        ASSERT_NE(layer, nullptr);
        // Selects the old content so that the typed 0 replaces it instead of joining it.
        QTest::keyClick(layer, Qt::Key_A, Qt::ControlModifier);
        TypeText(layer, "0");
        QTest::keyClick(&dialog, Qt::Key_Return);
    });
    DoubleClickRow("characters", 0);
    // Makes sure the edit reached the inventory, so a failure of the next check points at the
    // refresh and not at the typing.
    ASSERT_EQ(View().Inventory().Characters()[0].layer, 0);
    EXPECT_EQ(Rows(), QStringList{"3:layer-zero"});
}

// The caption counts the errors, also while another tab is in view.
TEST_F(CheckTabTest, TheCaptionCountsTheErrors) {
    // With the check tab hidden, its show event cannot do the work; the new count must come from
    // picking the script.
    View().ShowTab(0);
    struct Case {
        const char* script;
        const char* caption;
    };
    // Error, clean, error again: the count has to disappear and then return, so a caption left
    // over from the case before fails.
    const Case cases[] = {
        {"unknown-link-target.txt", "ﾁｪｯｸ (1)"},
        {"clean.txt", "ﾁｪｯｸ"},
        {"unknown-link-target.txt", "ﾁｪｯｸ (1)"},
    };
    auto* tabs = View().Tabs();
    for (const Case& c : cases) {
        PickScript(QString::fromStdString((TestDataFolder() / "check" / c.script).string()));
        EXPECT_EQ(tabs->tabText(tabs->indexOf(Find<CheckPage>("checkPage"))), Q(c.caption))
            << c.script;
    }
}

// At the window's first size the findings are readable above the map, and the bar between
// them moves.
TEST_F(CheckTabTest, TheFindingsAndTheMapShareTheTabAtAMovableBar) {
    auto* splitter = Find<QSplitter>("checkSplitter");
    // The lines below index the two panes, so a wrong count ends the test here.
    ASSERT_EQ(splitter->count(), 2);
    EXPECT_EQ(splitter->orientation(), Qt::Vertical);
    auto* list = Find<ReportList>("diagnostics");
    EXPECT_TRUE(splitter->widget(0)->isAncestorOf(list));
    EXPECT_EQ(splitter->widget(1), Find<MapView>("storyMap"));
    // Findings in sight with their messages in a column of some width, and room for the map.
    EXPECT_GE(list->viewport()->height(), 3 * list->rowHeight(0));
    EXPECT_GE(list->columnWidth(2), 300);
    EXPECT_GE(Find<MapView>("storyMap")->height(), 140);

    const QList<int> before = splitter->sizes();
    // Handle 1 is the bar between the panes; QSplitter keeps handle 0 hidden.
    QSplitterHandle* handle = splitter->handle(1);
    const QPointF from = handle->rect().center();
    const QPointF to = from + QPointF(0, 40);
    DragWithLeftButton(handle, from, to);
    // What one pane gains the other loses, so 40 pixels down means +40 above and -40 below.
    EXPECT_EQ(splitter->sizes()[0], before[0] + 40);
    EXPECT_EQ(splitter->sizes()[1], before[1] - 40);
}

// The message column takes what the window gains; the others keep to their contents.
TEST_F(CheckTabTest, TheMessageColumnGrowsWithTheWindow) {
    auto* list = Find<ReportList>("diagnostics");
    const auto widths = [list] {
        QList<int> widths;
        for (int column = 0; column < list->columnCount(); ++column)
            widths << list->columnWidth(column);
        return widths;
    };
    const QList<int> before = widths();
    // The columns together are as wide as the view: no gap at the right and nothing to scroll
    // sideways.
    EXPECT_EQ(list->horizontalHeader()->length(), list->viewport()->width());

    Frame().resize(Frame().width() + 200, Frame().height());
    // The layouts pass the new size on through events, so the widths are read only after these
    // have run.
    QApplication::processEvents();
    const QList<int> after = widths();
    EXPECT_EQ(after[2], before[2] + 200);
    for (int column : {0, 1, 3})
        EXPECT_EQ(after[column], before[column]) << column;
    EXPECT_EQ(list->horizontalHeader()->length(), list->viewport()->width());
    // The columns beside the message fit their longest entry.
    EXPECT_GE(after[3], list->fontMetrics().horizontalAdvance(Q("unreachable-item")));
}

#ifdef TALVERA_HAVE_STORY_MAP

TEST_F(CheckTabTest, TheMapZoomsScrollsAndFits) {
    auto* map = Find<MapView>("storyMap");
    auto* canvas = Find<QGraphicsView>("storyMapCanvas");
    ASSERT_TRUE(map->HasPicture());
    const QSize fitted = map->DisplayedSize();
    EXPECT_LE(fitted.width(), canvas->viewport()->width());
    EXPECT_LE(fitted.height(), canvas->viewport()->height());

    QTest::mouseClick(Find<QPushButton>("zoomInMap"), Qt::LeftButton);
    // One step is a factor of 1.25, so a height of 200 becomes 250; the tolerance of one pixel
    // allows for rounding.
    EXPECT_NEAR(map->DisplayedSize().height(), fitted.height() * 1.25, 1);
    QTest::mouseClick(Find<QPushButton>("zoomOutMap"), Qt::LeftButton);
    EXPECT_NEAR(map->DisplayedSize().height(), fitted.height(), 1);
    // Enough steps for the picture to outgrow the canvas both ways; a scroll bar maximum of 0
    // would mean that it still fits.
    for (int i = 0; i < 6; ++i)
        QTest::keyClick(canvas, Qt::Key_Plus);
    EXPECT_GT(canvas->verticalScrollBar()->maximum(), 0);
    EXPECT_GT(canvas->horizontalScrollBar()->maximum(), 0);

    // The tab checks and draws again when it comes back into view; the zoom stays.
    const double zoom = map->Zoom();
    View().ShowTab(0);
    ShowTabOf(map);
    // Compared exactly: the zoom must be kept as it is, although the refresh hands the view a new
    // picture.
    EXPECT_EQ(map->Zoom(), zoom);

    QTest::mouseClick(Find<QPushButton>("fitMap"), Qt::LeftButton);
    EXPECT_EQ(map->DisplayedSize(), fitted);
    EXPECT_EQ(canvas->verticalScrollBar()->maximum(), 0);
    EXPECT_EQ(canvas->horizontalScrollBar()->maximum(), 0);
}

TEST_F(CheckTabTest, ShowsTheStoryMapAndExportsItToAFile) {
    auto* map = Find<MapView>("storyMap");
    ASSERT_TRUE(map->HasPicture());
    // Dividing by the zoom gives the picture's own size, whatever the pane's size made of it.
    EXPECT_GT(map->DisplayedSize().width() / map->Zoom(), 100);
    EXPECT_GT(map->DisplayedSize().height() / map->Zoom(), 100);

    const fs::path svg = folder_.Path() / "map.svg";
    dialogs_.files.push_back(QString::fromStdString(svg.string()));
    QTest::mouseClick(Find<QPushButton>("exportMap"), Qt::LeftButton);
    // SVG keeps its labels as text, so an item's name can be looked for in the file.
    EXPECT_NE(ReadFile(svg).find("ひみつ"), std::string::npos);

    dialogs_.files.push_back(QString::fromStdString((folder_.Path() / "map.jpg").string()));
    QTest::mouseClick(Find<QPushButton>("exportMap"), Qt::LeftButton);
    // Exactly one warning, which also shows that the SVG export before it raised none.
    EXPECT_EQ(dialogs_.RequestsOf("warning:").size(), 1);
    EXPECT_FALSE(fs::exists(folder_.Path() / "map.jpg"));
}

#else

TEST_F(CheckTabTest, SaysThatThisBuildHasNoMap) {
    auto* message = Find<QLabel>("storyMapMessage");
    EXPECT_TRUE(message->isVisible());
    EXPECT_TRUE(message->text().contains(Q("Graphviz")));
    EXPECT_FALSE(Find<MapView>("storyMap")->HasPicture());
    // The zoom and fit buttons are off as well, not just the export.
    for (const char* button : {"exportMap", "zoomInMap", "zoomOutMap", "fitMap"})
        EXPECT_FALSE(Find<QPushButton>(button)->isEnabled()) << button;
}

#endif

}  // namespace
}  // namespace talvera::testing
