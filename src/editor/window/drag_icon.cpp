// drag_icon.cpp: drawing the pointer of a palette drag.
#include "editor/window/drag_icon.h"

#include <QPainter>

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

}  // namespace qarn
