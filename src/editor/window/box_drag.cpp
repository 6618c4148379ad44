// box_drag.cpp: drags of single boxes: a Shift drag moves the pressed box,
// a Ctrl drag copies it, and every drag of ours dropped on the board puts
// its box there.
#include <QDrag>
#include <QPixmap>
#include <cmath>

#include "editor/window/board_picture.h"
#include "editor/window/drag_icon.h"
#include "editor/window/edit_window.h"

namespace qarn {

void EditWindow::StartBoxDrag(QPointF at) {
    DragBox = editor_.WorkGame.Box[click_.x][click_.y];
    const QPoint boxCorner(view_.BoxToDot(click_.x - view_.ViewLeft), view_.BoxToDot(click_.y - view_.ViewTop));
    RunDrag(BoxDragOutline(view_.BoxDot), at.toPoint() - boxCorner);
}

void EditWindow::StartCellDrag(BoxRec box) {
    ClearSelection(true);
    DragBox = box;
    DragSource = DragKind::Copy;
    RunDrag(CellDragIcon(), CellDragHotSpot());
}

void EditWindow::RunDrag(const QPixmap& picture, QPoint hotSpot) {
    auto* drag = new QDrag(base_);
    drag->setMimeData(NewBoxDragData());
    drag->setPixmap(picture);
    drag->setHotSpot(hotSpot);
    const DragPictureShape shape(picture);
    drag->exec(Qt::CopyAction | Qt::MoveAction, Qt::CopyAction);
}

void EditWindow::BoxDrop(QPointF at) {
    HideStrip();
    ClearSelection(false);
    const BoxPos to = BoxAt(static_cast<int>(std::floor(at.x())), static_cast<int>(std::floor(at.y())),
                            view_.Place());
    if (!IsOnBoard(to)) return;
    DropBox({editor_.WorkGame, editor_.GameChanged}, DragBox, DragSource, click_, to);
    if (DragSource == DragKind::Move) view_.DrawViewBox(editor_.WorkGame, click_.x, click_.y, true);
    view_.DrawViewBox(editor_.WorkGame, to.x, to.y, true);
    base_->update();
}

}  // namespace qarn
