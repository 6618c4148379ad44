// board_mouse.cpp: the board's mouse: what a press does, the rubber band
// that follows the pointer and snaps to boxes on release, and the timer that
// scrolls the view while the band is held beyond the picture's edge.
#include <QScrollBar>
#include <QTimer>
#include <cmath>

#include "editor/window/board_picture.h"
#include "editor/window/edit_window.h"

namespace qarn {

namespace {

int Floor(double v) { return static_cast<int>(std::floor(v)); }

// The auto-scroll step of one bar: one box towards the side the band's free
// corner lies beyond, within the bar's range; the value unchanged otherwise.
int OutStep(const QScrollBar& bar, int corner, int pictureSize, int viewFirst) {
    if (corner < 0 && bar.value() > bar.minimum()) return std::max(viewFirst - bar.singleStep(), bar.minimum());
    if (corner >= pictureSize && bar.value() < bar.maximum())
        return std::min(viewFirst + bar.singleStep(), bar.maximum());
    return bar.value();
}

}  // namespace

void EditWindow::ClearSelection(bool refresh) {
    if (sel_.SelState == BandState::None) return;
    view_.InvertSelRect(sel_);
    if (refresh) base_->update();
    sel_.SelState = BandState::None;
}

void EditWindow::TrackSelRect(int x, int y) {
    ClearSelection(false);
    sel_.SelX2 = x;
    sel_.SelY2 = y;
    view_.InvertSelRect(sel_);
    sel_.SelState = BandState::Tracking;
}

void EditWindow::EndSelRect(int x, int y) {
    qarn::EndSelRect(sel_, view_.Place(), x, y);
    view_.InvertSelRect(sel_);
}

void EditWindow::BoardPress(Qt::MouseButton button, Qt::KeyboardModifiers keys, QPointF at) {
    HideStrip();
    const int x = Floor(at.x());
    const int y = Floor(at.y());
    click_ = BoxAt(x, y, view_.Place());
    // A press beyond the picture (the pointer grabbed at its edge) has no box.
    if (!IsOnBoard(click_)) return;
    const bool occupied = editor_.WorkGame.Box[click_.x][click_.y].Cell != 0;
    if (button != Qt::LeftButton) {
        PopUpMenus(x, y);
        return;
    }
    ClearSelection(true);
    if (keys & (Qt::ShiftModifier | Qt::ControlModifier)) {
        // Shift is tested first: Shift with Ctrl moves.
        DragSource = (keys & Qt::ShiftModifier) ? DragKind::Move : DragKind::Copy;
        if (occupied) StartBoxDrag(at);
        return;
    }
    if (keys & Qt::AltModifier) {
        if (AltDeleteBox({editor_.WorkGame, editor_.GameChanged}, click_)) {
            view_.DrawViewBox(editor_.WorkGame, click_.x, click_.y, true);
            base_->update();
        }
        return;
    }
    sel_.SelX1 = x;
    sel_.SelY1 = y;
    TrackSelRect(x, y);
    base_->update();
}

void EditWindow::BoardMove(QPointF at) {
    if (sel_.SelState != BandState::Tracking) return;
    const int x = Floor(at.x());
    const int y = Floor(at.y());
    // Started only once: starting a running timer again puts its next tick
    // off, and a pointer that keeps moving would never see one.
    const bool outside = x < 0 || x >= view_.BasePic.Width() || y < 0 || y >= view_.BasePic.Height();
    if (outside && !outTimer_->isActive()) outTimer_->start();
    TrackSelRect(x, y);
    base_->update();
}

void EditWindow::BoardRelease(QPointF at) {
    HideStrip();
    if (sel_.SelState != BandState::Tracking) return;
    outTimer_->stop();
    ClearSelection(false);
    EndSelRect(ClampToPicture(Floor(at.x()), view_.BasePic.Width()),
               ClampToPicture(Floor(at.y()), view_.BasePic.Height()));
    base_->update();
}

// Both bars are set in one tick; their change handling moves the anchor with
// the board, so the band grows towards the pointer, and the board is
// refreshed once after the last change.
void EditWindow::OutTick() {
    if (sel_.SelState != BandState::Tracking) return;
    const int h = OutStep(*horz_, sel_.SelX2, view_.BasePic.Width(), view_.ViewLeft);
    const int v = OutStep(*vert_, sel_.SelY2, view_.BasePic.Height(), view_.ViewTop);
    scrollPending_ = (h != horz_->value() ? 1 : 0) + (v != vert_->value() ? 1 : 0);
    horz_->setValue(h);
    vert_->setValue(v);
}

// The view moved: the board is drawn anew and the band, if any, is drawn
// again over the same boxes (a band being dragged keeps its free corner
// under the pointer).
void EditWindow::Scrolled(int value, bool horizontal) {
    HideStrip();
    const BandState s = sel_.SelState;
    ClearSelection(false);
    int& first = horizontal ? view_.ViewLeft : view_.ViewTop;
    const int shift = (value - first) * view_.BoxDot;
    first = value;
    view_.DrawBoard(editor_.WorkGame);
    if (s != BandState::None) {
        (horizontal ? sel_.SelX1 : sel_.SelY1) -= shift;
        if (s == BandState::Selected) (horizontal ? sel_.SelX2 : sel_.SelY2) -= shift;
        view_.InvertSelRect(sel_);
        sel_.SelState = s;
    }
    base_->setFocus();
    scrollPending_ = std::max(scrollPending_ - 1, 0);
    if (scrollPending_ == 0) base_->update();
}

}  // namespace qarn
