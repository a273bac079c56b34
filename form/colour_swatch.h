// A button that shows nothing but its colour: the rectangle filled inside a thin frame (so
// that white stays visible on a white form), no caption, focus or pressed state.
#pragma once

#include <QColor>
#include <QPushButton>

namespace talvera {

class ColourSwatch : public QPushButton {
    Q_OBJECT
  public:
    explicit ColourSwatch(QWidget* parent = nullptr);

    QColor Colour() const { return colour_; }
    void SetColour(const QColor& colour);

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QColor colour_;
};

}  // namespace talvera
