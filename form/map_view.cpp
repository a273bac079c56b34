/*
 * A pane that shows one picture in a graphics view, or a line of text in its place, as two pages
 * of a stack. The state shared by the methods is the picture, the zoom and whether that zoom is
 * fitted. A new picture, a resize or the fit button works the zoom out from the pane's size;
 * buttons, keys and Ctrl with the wheel go through SetZoom, which ends the fitting. Each change of
 * zoom_ must be followed by ApplyZoom, which hands it to the canvas and the percentage label.
 */
#include "form/map_view.h"

#include <QEvent>
#include <QGraphicsPixmapItem>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QStackedWidget>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <algorithm>

#include "form/qt_text.h"

namespace talvera {

namespace {

// Zooming in multiplies by this and zooming out divides by it, so one step each way returns to the
// same zoom unless a limit cut in.
constexpr double kZoomStep = 1.25;
constexpr double kMinZoom = 0.05;
constexpr double kMaxZoom = 8.0;
// Kept free around a fitted picture, so that rounding never brings up a scroll bar.
constexpr int kFitMargin = 2;

// Starts disabled; ShowButtons enables the button once there is a picture.
QPushButton* ZoomButton(const char* captionUtf8, const char* tipUtf8, const char* name) {
    auto* button = new QPushButton(Qs(captionUtf8));
    button->setObjectName(QString::fromLatin1(name));
    button->setToolTip(Qs(tipUtf8));
    button->setEnabled(false);
    return button;
}

}  // namespace

MapView::MapView(QWidget* parent) : QWidget(parent) {
    message_ = new QLabel;
    message_->setObjectName(QStringLiteral("storyMapMessage"));
    message_->setAlignment(Qt::AlignCenter);
    message_->setWordWrap(true);

    scene_ = new QGraphicsScene(this);
    // This one item stays in the scene, and later pictures are swapped into it.
    item_ = scene_->addPixmap(QPixmap());
    item_->setTransformationMode(Qt::SmoothTransformation);
    canvas_ = new QGraphicsView(scene_);
    canvas_->setObjectName(QStringLiteral("storyMapCanvas"));
    canvas_->setDragMode(QGraphicsView::ScrollHandDrag);
    canvas_->setTransformationAnchor(QGraphicsView::AnchorViewCenter);
    canvas_->setResizeAnchor(QGraphicsView::AnchorViewCenter);
    canvas_->setRenderHint(QPainter::SmoothPixmapTransform);
    canvas_->setFocusPolicy(Qt::StrongFocus);
    // Two filters are needed: keys and resizes arrive at the canvas itself, wheel events at its
    // viewport.
    canvas_->installEventFilter(this);
    canvas_->viewport()->installEventFilter(this);

    pages_ = new QStackedWidget;
    pages_->addWidget(message_);
    pages_->addWidget(canvas_);

    zoomIn_ = ZoomButton("拡大", "拡大します（+ ｷｰ、Ctrl+ﾎｲｰﾙ）", "zoomInMap");
    zoomOut_ = ZoomButton("縮小", "縮小します（- ｷｰ、Ctrl+ﾎｲｰﾙ）", "zoomOutMap");
    fit_ = ZoomButton("全体を表示", "ﾏｯﾌﾟ全体を枠に収めます", "fitMap");
    connect(zoomIn_, &QPushButton::clicked, this, &MapView::ZoomIn);
    connect(zoomOut_, &QPushButton::clicked, this, &MapView::ZoomOut);
    connect(fit_, &QPushButton::clicked, this, &MapView::FitToWindow);
    zoomText_ = new QLabel;
    zoomText_->setObjectName(QStringLiteral("mapZoom"));

    buttons_ = new QHBoxLayout;
    buttons_->addWidget(zoomIn_);
    buttons_->addWidget(zoomOut_);
    buttons_->addWidget(fit_);
    buttons_->addWidget(zoomText_);
    buttons_->addStretch(1);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(pages_, 1);
    layout->addLayout(buttons_);
    // Must come last, as it uses the scene, the pages and the buttons made above.
    Clear();
}

void MapView::AddButton(QWidget* button) {
    buttons_->addWidget(button);
}

void MapView::SetPicture(const QPixmap& picture) {
    if (picture.isNull())
        return Clear();
    picture_ = picture;
    item_->setPixmap(picture_);
    // The scene only ever grows on its own: a smaller map must not keep the old extent.
    scene_->setSceneRect(item_->boundingRect());
    pages_->setCurrentWidget(canvas_);
    // A zoom the user chose is left alone here and applied to the new picture as it is.
    if (fitting_)
        zoom_ = FittingZoom();
    ApplyZoom();
    ShowButtons();
}

void MapView::SetMessage(const QString& text) {
    // Emptied first, because ShowButtons asks HasPicture to decide what to disable.
    picture_ = QPixmap();
    item_->setPixmap(picture_);
    scene_->setSceneRect(QRectF());
    message_->setText(text);
    pages_->setCurrentWidget(message_);
    ShowButtons();
}

void MapView::Clear() {
    SetMessage(QString());
}

QSize MapView::DisplayedSize() const {
    if (!HasPicture())
        return {};
    return {qRound(picture_.width() * zoom_), qRound(picture_.height() * zoom_)};
}

void MapView::ZoomIn() {
    SetZoom(zoom_ * kZoomStep);
}

void MapView::ZoomOut() {
    SetZoom(zoom_ / kZoomStep);
}

void MapView::FitToWindow() {
    if (!HasPicture())
        return;
    fitting_ = true;
    zoom_ = FittingZoom();
    ApplyZoom();
}

void MapView::SetZoom(double zoom) {
    if (!HasPicture())
        return;
    // From here on, resizes and new pictures no longer change the zoom.
    fitting_ = false;
    // A picture too large for the pane at the smallest zoom may still be seen whole.
    zoom_ = std::clamp(zoom, std::min(kMinZoom, FittingZoom()), kMaxZoom);
    ApplyZoom();
}

void MapView::ApplyZoom() {
    canvas_->setTransform(QTransform::fromScale(zoom_, zoom_));
    zoomText_->setText(HasPicture() ? QString::number(qRound(zoom_ * 100)) + u'%' : QString());
}

// The largest zoom up to 1 at which the picture fits the pane without scroll bars.
double MapView::FittingZoom() const {
    if (!HasPicture())
        return 1.0;
    // The room is measured as if no scroll bar were shown, so bars left from a larger zoom do not
    // shrink the result. A pane of 402 by 302 leaves 400 by 300, and a picture of 1600 by 1200
    // gets 0.25.
    const QSize room = canvas_->maximumViewportSize() - QSize(kFitMargin, kFitMargin);
    const double zoom = std::min({1.0, static_cast<double>(room.width()) / picture_.width(),
                                  static_cast<double>(room.height()) / picture_.height()});
    // Keeps the scale above zero when the pane is smaller than the margin.
    return std::max(zoom, 0.001);
}

void MapView::ShowButtons() {
    for (QPushButton* button : {zoomIn_, zoomOut_, fit_})
        button->setEnabled(HasPicture());
    if (!HasPicture())
        zoomText_->clear();
}

bool MapView::eventFilter(QObject* watched, QEvent* event) {
    // The event is not consumed: it passes on to the canvas, which still does its own resizing.
    if (watched == canvas_ && event->type() == QEvent::Resize && fitting_ && HasPicture()) {
        zoom_ = FittingZoom();
        ApplyZoom();
    } else if (watched == canvas_ && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Plus || key == Qt::Key_Equal) {
            ZoomIn();
            return true;
        }
        if (key == Qt::Key_Minus) {
            ZoomOut();
            return true;
        }
    } else if (watched == canvas_->viewport() && event->type() == QEvent::Wheel) {
        auto* wheel = static_cast<QWheelEvent*>(event);
        // Without Ctrl the viewport gets the event and scrolls as usual.
        if (!(wheel->modifiers() & Qt::ControlModifier) || wheel->angleDelta().y() == 0)
            return false;
        // The point of the map under the mouse stays under it.
        const QPoint mouse = wheel->position().toPoint();
        // Taken before the zoom, which changes the mapping.
        const QPointF under = canvas_->mapToScene(mouse);
        if (wheel->angleDelta().y() > 0)
            ZoomIn();
        else
            ZoomOut();
        // If the point was at x = 60 and now lies at 75, the bar moves on by 15 to bring it back.
        // The bars stop at their ends, so near an edge of the map the point may still shift.
        const QPoint moved = canvas_->mapFromScene(under) - mouse;
        canvas_->horizontalScrollBar()->setValue(canvas_->horizontalScrollBar()->value() +
                                                 moved.x());
        canvas_->verticalScrollBar()->setValue(canvas_->verticalScrollBar()->value() + moved.y());
        // Consumed, or the view would scroll as well.
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace talvera
