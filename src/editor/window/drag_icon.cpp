// drag_icon.cpp: drawing the pictures of drags, and shaping their window.
#include "editor/window/drag_icon.h"

#include <QBitmap>
#include <QCoreApplication>
#include <QEvent>
#include <QPainter>
#include <QWindow>

namespace qarn {

QPixmap CellDragIcon() {
    QPixmap icon(kDragIconSize, kDragIconSize);
    icon.fill(Qt::transparent);
    QPainter p(&icon);
    // A box a little smaller than the icon, black-edged so it shows on the
    // black board and the grey palette alike.
    const QRect box(5, 5, 22, 22);
    p.fillRect(box, QColor(0xC0, 0xC0, 0xC0));
    p.setPen(QPen(Qt::black, 1));
    p.drawRect(box.adjusted(0, 0, -1, -1));
    // A straight track through it, as a cell carries.
    p.fillRect(QRect(box.left() + 1, 14, box.width() - 2, 4), QColor(0x80, 0x40, 0x00));
    p.fillRect(QRect(box.left() + 1, 15, box.width() - 2, 2), Qt::white);
    return icon;
}

QPixmap BoxDragOutline(int boxDot) {
    QPixmap outline(boxDot, boxDot);
    outline.fill(Qt::transparent);
    QPainter painter(&outline);
    painter.setPen(QPen(Qt::white, 1, Qt::DotLine));
    painter.drawRect(0, 0, boxDot - 1, boxDot - 1);
    return outline;
}

// The mask of a pixmap is the set of its pixels that are not fully clear.
DragPictureShape::DragPictureShape(const QPixmap& picture) : drawn_(picture.mask()) {
    QCoreApplication::instance()->installEventFilter(this);
}

DragPictureShape::~DragPictureShape() { QCoreApplication::instance()->removeEventFilter(this); }

// A window is shown before it is mapped on the screen: shaped here, it never
// appears as a square.
bool DragPictureShape::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Show && watched->isWindowType()) {
        auto* window = static_cast<QWindow*>(watched);
        if (window->flags().testFlag(Qt::WindowTransparentForInput)) window->setMask(drawn_);
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace qarn
