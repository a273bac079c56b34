/*
 * Drives the editors through the form: a picked script fills the lists, a double click opens an
 * editor, and the checks read both the inventory and the list cells. The editors are modal and
 * block their caller, so a test hands its steps to WhenModal before the double click that opens
 * the box. The steps have to close the dialog themselves, by OK or Escape, or the test would not
 * get on to its checks.
 */
#include "form/inventory_editors.h"

#include <QCheckBox>
#include <QEvent>
#include <QLineEdit>
#include <QTest>

#include "form/counter_dlg.h"
#include "form/item_label_dlg.h"
#include "form/layer_dlg.h"
#include "form/number_spin_box.h"
#include "form/report_list.h"
#include "form/testing/form_fixture.h"
#include "form/testing/modal.h"

namespace talvera::testing {
namespace {

class EditorTest : public FormTest {
  protected:
    void SetUp() override {
        FormTest::SetUp();
        // Two characters let an edit of row 1 be checked against an untouched row 0.
        PickScript(WriteScript("story.txt", {
                                                "..Item 序章",
                                                ".CharSet 花子 a.png",
                                                ".CharSet 太郎 b.png",
                                                ".CounterSet 好感度 1",
                                                "..Item 終章",
                                            }));
    }

    // Replaces the text of a box in the open editor as the user would.
    static void Type(QDialog& dialog, const char* name, const QString& text) {
        // Boxes are found by object name, so renaming one in a dialog breaks these tests. A failed
        // assertion leaves only this helper; the caller's steps go on.
        QWidget* box = dialog.findChild<QWidget*>(QString::fromLatin1(name));
        ASSERT_NE(box, nullptr) << name;
        if (auto* edit = qobject_cast<QLineEdit*>(box)) {
            edit->selectAll();
        } else {
            // The cast is unchecked: a box that is not a QLineEdit has to be a NumberSpinBox.
            static_cast<NumberSpinBox*>(box)->selectAll();
        }
        // An empty text has no keys to type and would leave the old, selected text in place, so
        // emptying a box takes a Delete.
        if (text.isEmpty()) {
            QTest::keyClick(box, Qt::Key_Delete);
        } else {
            TypeText(box, text);
        }
    }

    // Clicks the box itself (a check box reacts only on its indicator and caption).
    void TickBindLayers() {
        auto* box = Find<QCheckBox>("bindLayers");
        // Without a position the click would go to the middle of the widget, which can lie beyond
        // the caption when the box is wide. Eight pixels in, at half height, is at the indicator.
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(8, box->height() / 2));
    }

    // QDialog answers Return by clicking its default button, so the dialog's own accept() decides
    // whether it closes.
    static void PressOk(QDialog& dialog) { QTest::keyClick(&dialog, Qt::Key_Return); }

    QString Cell(const char* list, int row, int column) {
        return Find<ReportList>(list)->item(row, column)->text();
    }

    // True when the action opens a modal box (which is then closed again).
    template <typename Action>
    static bool OpensABox(Action action) {
        bool opened = false;
        WhenModal(
            [&](QDialog& dialog) {
                opened = true;
                // A rejected editor returns before it stores anything, so trying a row leaves the
                // inventory as it was.
                dialog.reject();
            },
            300);
        action();
        // Events keep running for 400 ms after the action, so a box opened by a delayed event
        // still counts before the answer is given.
        QTest::qWait(400);
        return opened;
    }
};

TEST_F(EditorTest, TheCharacterListWorksOnlyWhileLayersAreBound) {
    View().ShowTab(2);
    EXPECT_FALSE(OpensABox([&] { DoubleClickRow("characters", 1); }));

    TickBindLayers();
    EXPECT_TRUE(View().Settings().bindLayers);
    EXPECT_TRUE(Find<ReportList>("characters")->isEnabled());
    // Columns count from 0: after the number and the name, column 2 is the layer.
    EXPECT_EQ(Cell("characters", 1, 2), "1");
}

TEST_F(EditorTest, TheCharacterEditorStoresALayerEvenBeyondTheArrows) {
    View().ShowTab(2);
    TickBindLayers();
    QString title;
    QString shownName;
    WhenModal([&](QDialog& dialog) {
        title = dialog.windowTitle();
        shownName = dialog.findChild<QLineEdit*>("name")->text();
        // 40 lies outside the 1 to 16 that the dialog gives its spin box, yet it has to be stored
        // as typed.
        Type(dialog, "layer", "40");
        PressOk(dialog);
    });
    DoubleClickRow("characters", 1);
    EXPECT_EQ(title, Q("ｷｬﾗｸﾀ-名とﾚｲﾔNoの関連付け"));
    EXPECT_EQ(shownName, Q("太郎"));
    EXPECT_EQ(View().Inventory().Characters()[1].layer, 40);
    EXPECT_EQ(Cell("characters", 1, 2), "40");
    // The first character keeps its layer, so the edit went to the clicked row alone.
    EXPECT_EQ(View().Inventory().Characters()[0].layer, 1);
}

TEST_F(EditorTest, TheCounterEditorRefusesANonIntegerAndStoresTheValues) {
    View().ShowTab(3);
    bool stayedOpen = false;
    WhenModal([&](QDialog& dialog) {
        EXPECT_EQ(dialog.windowTitle(), Q("ｶｳﾝﾀ編集"));
        auto* carryOver = dialog.findChild<QCheckBox*>("carryOver");
        EXPECT_FALSE(carryOver->isChecked());
        // An empty box is not an integer: the first OK shows the message and leaves the dialog
        // open, so the steps can go on with 50000 in the same box.
        Type(dialog, "initialValue", QString());
        PressOk(dialog);
        // Read between the two presses of OK, because the dialog is gone by the time the checks
        // run.
        stayedOpen = dialog.isVisible();
        Type(dialog, "initialValue", "50000");
        carryOver->setChecked(true);
        PressOk(dialog);
    });
    DoubleClickRow("counters", 0);
    EXPECT_TRUE(stayedOpen);
    EXPECT_EQ(dialogs_.RequestsOf("message:"), QStringList{Q("整数を入力してください。")});
    const CounterEntry& counter = View().Inventory().Counters()[0];
    EXPECT_EQ(counter.initialValue, 50000);
    EXPECT_TRUE(counter.carryOver);
    EXPECT_EQ(Cell("counters", 0, 2), "50000");
    EXPECT_EQ(Cell("counters", 0, 3), Q("する"));
}

TEST_F(EditorTest, TheItemEditorStoresALabelAndCancelChangesNothing) {
    View().ShowTab(5);
    WhenModal([&](QDialog& dialog) {
        EXPECT_EQ(dialog.windowTitle(), Q("ｱｲﾃﾑ名の変更"));
        Type(dialog, "label", Q("はじまり"));
        PressOk(dialog);
    });
    DoubleClickRow("items", 1);
    // The inventory keeps the label in code page 932 and the cell holds Qt text, so the same label
    // is compared in two encodings.
    EXPECT_EQ(View().Inventory().Items()[1].label, Sj("はじまり"));
    EXPECT_EQ(Cell("items", 1, 2), Q("はじまり"));

    WhenModal([&](QDialog& dialog) {
        Type(dialog, "label", Q("ちがう"));
        QTest::keyClick(&dialog, Qt::Key_Escape);
    });
    DoubleClickRow("items", 1);
    // Still the label of the first edit: the text typed before Escape was dropped.
    EXPECT_EQ(View().Inventory().Items()[1].label, Sj("はじまり"));

    WhenModal([&](QDialog& dialog) {
        // Hangul cannot be written in code page 932, so the conversion in accept() gives nothing
        // and the text is refused.
        Type(dialog, "label", Q("가"));
        PressOk(dialog);  // refused: the dialog stays open
        Type(dialog, "label", QString());
        PressOk(dialog);
    });
    DoubleClickRow("items", 1);
    // One message for the Hangul text and none for the empty label, which is a valid value and
    // clears the stored one.
    EXPECT_EQ(dialogs_.RequestsOf("message:").size(), 1);
    EXPECT_EQ(View().Inventory().Items()[1].label, "");
    EXPECT_EQ(Cell("items", 1, 2), QString());
}

// Counts the double clicks that reach a widget.
class DoubleClickCounter : public QObject {
  public:
    int count = 0;
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::MouseButtonDblClick)
            ++count;
        // The base class returns false, so the event still reaches the watched widget and counting
        // does not change what the click does.
        return QObject::eventFilter(watched, event);
    }
};

TEST_F(EditorTest, ADoubleClickBelowTheRowsOpensNothing) {
    View().ShowTab(5);
    auto* list = Find<ReportList>("items");
    ASSERT_EQ(list->itemAt(QPoint(40, list->viewport()->height() - 4)), nullptr)
        << "the list is too full to have room below its rows";
    // OpensABox alone cannot tell a click that was ignored from one that never arrived. The
    // counter can: 1 after the empty area, 2 after row 0.
    DoubleClickCounter clicks;
    // An item view gets its mouse events on the viewport, so a filter on the list itself would
    // miss them. Qt drops the filter when the counter is destroyed.
    list->viewport()->installEventFilter(&clicks);
    EXPECT_FALSE(OpensABox([&] { DoubleClickEmptyArea("items"); }));
    EXPECT_EQ(clicks.count, 1);                                   // the click came, and did nothing
    EXPECT_TRUE(OpensABox([&] { DoubleClickRow("items", 0); }));  // where a row is, it opens
    EXPECT_EQ(clicks.count, 2);
}

TEST_F(EditorTest, ScanningTheScriptAgainDiscardsTheEdits) {
    View().ShowTab(5);
    WhenModal([&](QDialog& dialog) {
        Type(dialog, "label", Q("はじまり"));
        PressOk(dialog);
    });
    DoubleClickRow("items", 0);
    ASSERT_EQ(View().Inventory().Items()[0].label, Sj("はじまり"));
    // The path is the one already in the settings: picking even the same script fills the tables
    // anew, without the edited label.
    PickScript(QString::fromStdString(View().Settings().inputPath));
    EXPECT_EQ(View().Inventory().Items()[0].label, "");
    EXPECT_EQ(Cell("items", 0, 2), QString());
}

}  // namespace
}  // namespace talvera::testing
