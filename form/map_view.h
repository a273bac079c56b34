// The story map on the tab "ﾁｪｯｸ": the picture in a pane with scroll bars that the mouse can
// also drag, zoomed with the buttons below it, Ctrl and the wheel, or the keys + and -, and
// fitted into the pane on request. Where there is no picture, the pane says why in one line.
//
// The pane starts fitted and stays fitted (a new picture, a larger window) until the user
// zooms; a zoom the user chose is kept for the next picture, as the tab draws the map afresh
// whenever it comes into view.
#pragma once

#include <QPixmap>
#include <QSize>
#include <QWidget>

class QGraphicsPixmapItem;
class QGraphicsScene;
class QGraphicsView;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QStackedWidget;

namespace talvera {

class MapView : public QWidget {
    Q_OBJECT
  public:
    explicit MapView(QWidget* parent = nullptr);

    // Shows the picture at the zoom in force (fitted while the user has not zoomed).
    void SetPicture(const QPixmap& picture);
    // Shows the line instead of a picture; the zoom buttons are off.
    void SetMessage(const QString& text);
    // An empty pane, as before a script is chosen.
    void Clear();

    bool HasPicture() const { return !picture_.isNull(); }
    // 1.0 shows the picture pixel for pixel.
    double Zoom() const { return zoom_; }
    // The picture's size on screen at the zoom in force; empty without a picture.
    QSize DisplayedSize() const;
    // Puts a widget (the export button) at the right end of the row of zoom buttons.
    void AddButton(QWidget* button);

  public slots:
    void ZoomIn();
    void ZoomOut();
    // The whole picture in the pane; never enlarged beyond its own size, where a raster
    // picture would only blur.
    void FitToWindow();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void SetZoom(double zoom);
    void ApplyZoom();
    double FittingZoom() const;
    void ShowButtons();

    QPixmap picture_;
    double zoom_ = 1.0;
    bool fitting_ = true;  // until the user zooms
    QStackedWidget* pages_ = nullptr;
    QLabel* message_ = nullptr;
    QGraphicsScene* scene_ = nullptr;
    QGraphicsView* canvas_ = nullptr;
    QGraphicsPixmapItem* item_ = nullptr;
    QPushButton* zoomIn_ = nullptr;
    QPushButton* zoomOut_ = nullptr;
    QPushButton* fit_ = nullptr;
    QLabel* zoomText_ = nullptr;
    QHBoxLayout* buttons_ = nullptr;
};

}  // namespace talvera
