/*
 * Drives a real, shown MapView through its buttons, keys, wheel and mouse, and checks the zoom,
 * the displayed size and the scroll bars. The child widgets are found by their object names, so
 * renaming one in the view breaks these tests. Layout is partly delayed in Qt, so the helpers that
 * compare sizes process pending events first. Expected zooms follow from the step of 1.25, the
 * limits 0.05 and 8, and the window of 400 by 300.
 */
#include "form/map_view.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QGraphicsView>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QWheelEvent>
#include <functional>
#include <memory>

#include "form/testing/form_fixture.h"

namespace talvera::testing {
namespace {

class MapViewTest : public ::testing::Test {
  protected:
    // The window must really be on screen: visibility, the pane's size and thus the fitted zoom
    // depend on it.
    void SetUp() override {
        view_ = std::make_unique<MapView>();
        view_->resize(400, 300);
        view_->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(view_.get()));
    }

    // A picture larger than the pane, of the given size.
    static QPixmap Picture(int width, int height) {
        QPixmap picture(width, height);
        picture.fill(Qt::darkCyan);
        return picture;
    }

    template <typename Widget>
    Widget* Find(const char* name) {
        // A wrong name is reported with the name itself, which a bare null pointer would not show.
        auto* widget = view_->findChild<Widget*>(QString::fromLatin1(name));
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }
    QGraphicsView* Canvas() { return Find<QGraphicsView>("storyMapCanvas"); }
    void Click(const char* button) { QTest::mouseClick(Find<QPushButton>(button), Qt::LeftButton); }
    // After the pane has laid out its scroll bars.
    bool ScrollBars() {
        QApplication::processEvents();
        return Canvas()->horizontalScrollBar()->maximum() > 0 ||
               Canvas()->verticalScrollBar()->maximum() > 0;
    }
    // The whole picture is in the pane.
    bool Fits() {
        QApplication::processEvents();
        // The viewport excludes any visible scroll bars, so bars that take up room make this check
        // stricter.
        const QSize room = Canvas()->viewport()->size();
        const QSize shown = view_->DisplayedSize();
        return shown.width() <= room.width() && shown.height() <= room.height();
    }
    // Turns the wheel with the mouse in the middle of the pane.
    void Wheel(int delta, Qt::KeyboardModifiers modifiers) {
        QWidget* viewport = Canvas()->viewport();
        Wheel(delta, modifiers, QPointF(viewport->width() / 2.0, viewport->height() / 2.0));
    }
    // Sent straight to the viewport, where the view's event filter sees it before this call
    // returns. A delta of 120 is one notch of a common wheel.
    void Wheel(int delta, Qt::KeyboardModifiers modifiers, QPointF at) {
        QWidget* viewport = Canvas()->viewport();
        QWheelEvent wheel(at, viewport->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton,
                          modifiers, Qt::NoScrollPhase, false);
        QApplication::sendEvent(viewport, &wheel);
    }

    std::unique_ptr<MapView> view_;
};

TEST_F(MapViewTest, ZoomsInAndOutAndFitsTheWholeMapIntoThePane) {
    // The window is 300 high, so the fitted zoom is at most 300 / 1200 = 0.25.
    view_->SetPicture(Picture(1600, 1200));
    // A map larger than the pane starts whole and shrunk, without scroll bars.
    EXPECT_LT(view_->Zoom(), 0.3);
    EXPECT_TRUE(Fits());
    EXPECT_FALSE(ScrollBars());
    EXPECT_EQ(Find<QLabel>("mapZoom")->text(), QString::number(qRound(view_->Zoom() * 100)) + '%');

    const QSize fitted = view_->DisplayedSize();
    Click("zoomInMap");
    // One pixel of tolerance, since both sizes are rounded to whole pixels.
    EXPECT_NEAR(view_->DisplayedSize().width(), fitted.width() * 1.25, 1);
    EXPECT_NEAR(view_->DisplayedSize().height(), fitted.height() * 1.25, 1);
    Click("zoomOutMap");
    EXPECT_NEAR(view_->DisplayedSize().width(), fitted.width(), 1);

    // Eight steps enlarge the map about six times (1.25 to the power of 8), well past the pane.
    for (int i = 0; i < 8; ++i)
        Click("zoomInMap");
    EXPECT_FALSE(Fits());
    EXPECT_TRUE(Canvas()->horizontalScrollBar()->isVisible());
    EXPECT_GT(Canvas()->horizontalScrollBar()->maximum(), 0);
    EXPECT_GT(Canvas()->verticalScrollBar()->maximum(), 0);

    Click("fitMap");
    EXPECT_EQ(view_->DisplayedSize(), fitted);
    EXPECT_FALSE(ScrollBars());

    // A smaller map after a larger one leaves no empty room to scroll into.
    view_->SetPicture(Picture(100, 80));
    EXPECT_FALSE(ScrollBars());
}

// Zooming has its limits, and fitting never blows a small map up to a blur.
TEST_F(MapViewTest, KeepsTheZoomWithinItsLimits) {
    view_->SetPicture(Picture(100, 80));
    EXPECT_EQ(view_->Zoom(), 1.0);
    EXPECT_EQ(view_->DisplayedSize(), QSize(100, 80));
    // Ten steps from 1.0 already pass 8 (1.25 to the power of 10 is about 9.3); the rest must
    // change nothing.
    for (int i = 0; i < 40; ++i)
        view_->ZoomIn();
    EXPECT_EQ(view_->Zoom(), 8.0);
    // From 8 down to 0.05 is a factor of 160, which takes 23 steps. The lower limit is 0.05 here
    // because this small picture fits at 1.0; only a picture that fits below 0.05 lowers it.
    for (int i = 0; i < 80; ++i)
        view_->ZoomOut();
    EXPECT_EQ(view_->Zoom(), 0.05);
    view_->FitToWindow();
    EXPECT_EQ(view_->Zoom(), 1.0);
}

TEST_F(MapViewTest, TheKeysAndCtrlWithTheWheelZoom) {
    view_->SetPicture(Picture(1600, 1200));
    struct Case {
        const char* what;
        std::function<void()> act;
        // Zooming out divides by 1.25, which is a factor of 0.8.
        double factor;  // of the zoom before
    };
    const Case cases[] = {
        {"+", [this] { QTest::keyClick(Canvas(), Qt::Key_Plus); }, 1.25},
        {"- on the keypad",
         [this] { QTest::keyClick(Canvas(), Qt::Key_Minus, Qt::KeypadModifier); }, 0.8},
        {"=", [this] { QTest::keyClick(Canvas(), Qt::Key_Equal); }, 1.25},
        {"Ctrl+wheel up", [this] { Wheel(120, Qt::ControlModifier); }, 1.25},
        {"Ctrl+wheel down", [this] { Wheel(-120, Qt::ControlModifier); }, 0.8},
        {"the wheel alone", [this] { Wheel(-120, Qt::NoModifier); }, 1.0},
        {"a letter", [this] { QTest::keyClick(Canvas(), Qt::Key_A); }, 1.0},
    };
    // The cases run on one view, each starting from the zoom the last one left, so the expected
    // value is relative. They never go more than two steps above the fitted zoom, far from the
    // upper limit.
    for (const Case& c : cases) {
        const double before = view_->Zoom();
        c.act();
        EXPECT_NEAR(view_->Zoom(), before * c.factor, 1e-9) << c.what;
    }
}

// Ctrl and the wheel zoom about the mouse: the point of the map under it stays there.
TEST_F(MapViewTest, TheWheelZoomsAboutTheMouse) {
    view_->SetPicture(Picture(1600, 1200));
    // Six steps enlarge the fitted map about 3.8 times, so the bars have room to hold the point in
    // place.
    for (int i = 0; i < 6; ++i)
        view_->ZoomIn();
    const QPoint mouse(60, 50);
    const QPointF under = Canvas()->mapToScene(mouse);
    Wheel(120, Qt::ControlModifier, mouse);
    const QPointF after = Canvas()->mapToScene(mouse);
    // The scroll bars move in whole pixels, so the point is only held to about one unit of the
    // map.
    EXPECT_NEAR(after.x(), under.x(), 1.0);
    EXPECT_NEAR(after.y(), under.y(), 1.0);
}

TEST_F(MapViewTest, TheMouseDragsTheMapAlong) {
    view_->SetPicture(Picture(1600, 1200));
    for (int i = 0; i < 10; ++i)
        view_->ZoomIn();
    QScrollBar* across = Canvas()->horizontalScrollBar();
    QScrollBar* down = Canvas()->verticalScrollBar();
    // Starts in the middle, since a bar at its end could not follow the drag.
    across->setValue(across->maximum() / 2);
    down->setValue(down->maximum() / 2);
    const int x = across->value();
    const int y = down->value();

    QWidget* viewport = Canvas()->viewport();
    const QPointF from(200, 150);
    const QPointF to(150, 110);
    DragWithLeftButton(viewport, from, to);
    // Dragged up and to the left: the map shows more of its right and lower part.
    EXPECT_EQ(across->value(), x + 50);
    EXPECT_EQ(down->value(), y + 40);
}

// Fitted, the map follows the pane's size; once the user zooms, the zoom stays, also for the
// next picture.
TEST_F(MapViewTest, AFittedMapFollowsThePaneUntilTheUserZooms) {
    view_->SetPicture(Picture(1600, 1200));
    const double small = view_->Zoom();
    view_->resize(800, 600);
    QApplication::processEvents();
    // Both sides of the window double, so the fit about doubles; 1.5 is a loose bound that does
    // not depend on the height of the button row.
    EXPECT_GT(view_->Zoom(), small * 1.5);
    EXPECT_TRUE(Fits());

    view_->ZoomIn();
    const double chosen = view_->Zoom();
    view_->resize(400, 300);
    QApplication::processEvents();
    // Neither the smaller pane nor a picture of another width may bring the fitting back.
    view_->SetPicture(Picture(1700, 1200));
    EXPECT_EQ(view_->Zoom(), chosen);

    // Fitting on request also makes later pictures fit again, here one twice as wide.
    view_->FitToWindow();
    view_->SetPicture(Picture(3400, 2400));
    EXPECT_TRUE(Fits());
}

TEST_F(MapViewTest, WithoutAPictureSaysWhyInOneLine) {
    // A picture comes first, so that the message has something to replace.
    view_->SetPicture(Picture(1600, 1200));
    view_->SetMessage(QStringLiteral("no map here"));
    auto* message = Find<QLabel>("storyMapMessage");
    EXPECT_TRUE(message->isVisible());
    EXPECT_EQ(message->text(), QStringLiteral("no map here"));
    EXPECT_FALSE(Canvas()->isVisible());
    EXPECT_FALSE(view_->HasPicture());
    EXPECT_EQ(view_->DisplayedSize(), QSize());
    for (const char* button : {"zoomInMap", "zoomOutMap", "fitMap"})
        EXPECT_FALSE(Find<QPushButton>(button)->isEnabled()) << button;
    EXPECT_TRUE(Find<QLabel>("mapZoom")->text().isEmpty());

    // The way back: a picture after a message restores the canvas and the buttons.
    view_->SetPicture(Picture(300, 200));
    EXPECT_TRUE(Canvas()->isVisible());
    EXPECT_FALSE(message->isVisible());
    for (const char* button : {"zoomInMap", "zoomOutMap", "fitMap"})
        EXPECT_TRUE(Find<QPushButton>(button)->isEnabled()) << button;
}

}  // namespace
}  // namespace talvera::testing
