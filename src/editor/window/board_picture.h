// board_picture.h: the editor's board picture widget: it shows the board's
// surface and hands the window every press, move and release with the
// buttons and keys held, and the drops of the editor's own box drags.
#pragma once

#include <QPointF>

#include "shared/ui/picture_view.h"

class QMimeData;

namespace qarn {

// A drag of a box from this editor: the dragged box itself stays in the
// window, the data only says that the drag is ours.
QMimeData* NewBoxDragData();
bool IsBoxDrag(const QMimeData* data);

class BoardPicture : public PictureView {
    Q_OBJECT
public:
    BoardPicture(const Surface& surface, QWidget* parent);

signals:
    void mouseDown(Qt::MouseButton button, Qt::KeyboardModifiers keys, QPointF at);
    // Only while a button is held: the board follows the pointer beyond its
    // edges then.
    void mouseMove(QPointF at);
    void mouseUp(Qt::MouseButton button, QPointF at);
    void boxDropped(QPointF at);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
};

}  // namespace qarn
