// board_picture.cpp: the board widget's mouse and drop events.
#include "editor/window/board_picture.h"

#include <QCoreApplication>
#include <QDropEvent>
#include <QMimeData>
#include <QMouseEvent>

namespace qarn {

namespace {

const QString kBoxDragType = QStringLiteral("application/x-qarn-box-drag");

// The process's number marks a drag as this editor's own: another program's
// drop of the same type finds a different number and is refused.
QByteArray ThisProcess() { return QByteArray::number(QCoreApplication::applicationPid()); }

}  // namespace

QMimeData* NewBoxDragData() {
    auto* data = new QMimeData;
    data->setData(kBoxDragType, ThisProcess());
    return data;
}

bool IsBoxDrag(const QMimeData* data) {
    return data != nullptr && data->hasFormat(kBoxDragType) && data->data(kBoxDragType) == ThisProcess();
}

BoardPicture::BoardPicture(const Surface& surface, QWidget* parent) : PictureView(surface, parent) {
    setAcceptDrops(true);
}

void BoardPicture::mousePressEvent(QMouseEvent* event) {
    emit mouseDown(event->button(), event->modifiers(), event->position());
}

void BoardPicture::mouseMoveEvent(QMouseEvent* event) { emit mouseMove(event->position()); }

void BoardPicture::mouseReleaseEvent(QMouseEvent* event) { emit mouseUp(event->button(), event->position()); }

// A quick second click is a click of its own on the board: selecting or
// editing box after box must not lose every other click.
void BoardPicture::mouseDoubleClickEvent(QMouseEvent* event) { mousePressEvent(event); }

void BoardPicture::dragEnterEvent(QDragEnterEvent* event) {
    if (IsBoxDrag(event->mimeData())) event->acceptProposedAction();
}

void BoardPicture::dragMoveEvent(QDragMoveEvent* event) {
    if (IsBoxDrag(event->mimeData())) event->acceptProposedAction();
}

void BoardPicture::dropEvent(QDropEvent* event) {
    if (!IsBoxDrag(event->mimeData())) return;
    event->acceptProposedAction();
    emit boxDropped(event->position());
}

}  // namespace qarn
