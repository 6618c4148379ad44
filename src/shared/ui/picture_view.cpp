// picture_view.cpp: painting a Surface without a copy, and mouse events.
#include "shared/ui/picture_view.h"

#include <QImage>
#include <QMouseEvent>
#include <QPainter>

namespace qarn {

PictureView::PictureView(const Surface& surface, QWidget* parent)
    : QWidget(parent), surface_(surface) {
    // Every pixel is painted from the picture: no background to erase first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void PictureView::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    const QRect area = event->rect();
    if (surface_.Empty()) {
        painter.fillRect(area, Qt::black);
        return;
    }
    // The surface's pixels are laid out as Format_RGB32: wrap them in place.
    const QImage image(reinterpret_cast<const uchar*>(surface_.Bits()), surface_.Width(),
                       surface_.Height(), surface_.Stride(), QImage::Format_RGB32);
    painter.drawImage(area.topLeft(), image, area);
    // A widget larger than its picture shows black beyond it.
    const QRegion beyond = QRegion(area) - QRegion(0, 0, surface_.Width(), surface_.Height());
    for (const QRect& r : beyond) painter.fillRect(r, Qt::black);
}

int16_t EngineButton(Qt::MouseButton button) {
    switch (button) {
        case Qt::LeftButton: return 1;
        case Qt::RightButton: return 2;
        case Qt::MiddleButton: return 4;
        default: return 0;
    }
}

void PictureView::mousePressEvent(QMouseEvent* event) {
    const int16_t button = EngineButton(event->button());
    if (button != 0) emit pressed(button, event->position().x(), event->position().y());
}

void PictureView::mouseReleaseEvent(QMouseEvent* event) {
    const int16_t button = EngineButton(event->button());
    if (button != 0) emit released(button, event->position().x(), event->position().y());
}

void PictureView::mouseDoubleClickEvent(QMouseEvent* event) {
    // Every button the game counts makes a double click, and its second press
    // is no press: a right double click must not run the right-click action
    // twice.
    if (EngineButton(event->button()) != 0) emit doubleClicked();
}

}  // namespace qarn
