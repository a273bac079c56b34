/*
 * Paints a button as a plain rectangle of its set colour.
 */
#include "form/colour_swatch.h"

#include <QPainter>

namespace talvera {

ColourSwatch::ColourSwatch(QWidget* parent) : QPushButton(parent) {
    setMinimumSize(48, 24);
}

void ColourSwatch::SetColour(const QColor& colour) {
    colour_ = colour;
    update();
}

void ColourSwatch::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), colour_);
    painter.setPen(palette().color(QPalette::Dark));
    // One less each way, since drawRect's outline reaches one pixel further.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

}  // namespace talvera
