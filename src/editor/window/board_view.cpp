// board_view.cpp: drawing the editor's board picture.
#include "editor/window/board_view.h"

#include <utility>

#include "editor/model/error_exit.h"

namespace qarn {

// The view keeps references to host, fig and labels, so all three must outlive it.
BoardView::BoardView(Host& host, const Figure& fig, LabelPainter& labels, std::function<void(int16_t)> onError)
    : host_(host), fig_(fig), labels_(labels), onError_(std::move(onError)) {}

void BoardView::SetZoom(int sizeMode) {
    // The picture is not resized here. SetViewSize sizes it from BoxDot, so it must run after this
    // call.
    SizeMode = sizeMode;
    BoxDot = BoxDotOf(sizeMode);
}

void BoardView::SetViewSize(ViewSize view) {
    ViewCols = view.cols;
    ViewRows = view.rows;
    BasePic = Surface(ViewCols * BoxDot, ViewRows * BoxDot);
}

// Returning ok lets callers skip only the steps that depend on the failed call.
bool BoardView::Check(bool ok, int16_t code) {
    if (!ok) onError_(code);
    return ok;
}

void BoardView::FillBlack(int x, int y, int w, int h) {
    const GdiObject brush = CreateSolidBrush(host_, kBoardBlack);
    if (!Check(static_cast<bool>(brush), ErrorBrush)) return;
    const GdiObject old = SelectObject(host_, BasePic, brush);
    if (Check(static_cast<bool>(old), ErrorSelect)) {
        // The previous brush goes back into the picture before the made one is deleted.
        PatBlt(BasePic, x, y, w, h, PATCOPY);
        Check(static_cast<bool>(SelectObject(host_, BasePic, old)), ErrorSelect);
    }
    Check(DeleteObject(host_, brush), ErrorDelete);
}

// made is set even when selecting fails, so DropGridPen can still delete it. The result is the
// previously selected object, or empty when creating or selecting failed.
GdiObject BoardView::TakeGridPen(GdiObject& made) {
    made = CreatePen(host_, 1, kGridYellow);
    if (!Check(static_cast<bool>(made), ErrorPen)) return {};
    const GdiObject old = SelectObject(host_, BasePic, made);
    Check(static_cast<bool>(old), ErrorSelect);
    return old;
}

void BoardView::DropGridPen(GdiObject made, GdiObject old) {
    // Without a pen there is nothing to undo. Without an old object, only the delete runs.
    if (!made) return;
    if (old) Check(static_cast<bool>(SelectObject(host_, BasePic, old)), ErrorSelect);
    Check(DeleteObject(host_, made), ErrorDelete);
}

void BoardView::Line(int x1, int y1, int x2, int y2) {
    MoveToEx(BasePic, x1, y1);
    LineTo(BasePic, x2, y2);
}

// Black everywhere, the grid lines on the left and top edge of every shown
// box but the leftmost column and the top row, and the labels of the view's
// first row and column.
void BoardView::ClearBoard() {
    FillBlack(0, 0, ViewCols * BoxDot, ViewRows * BoxDot);
    GdiObject pen;
    const GdiObject old = TakeGridPen(pen);
    for (int j = 0; j < ViewCols; ++j) {
        // A line sits at each box's left edge, j * BoxDot, so at 1/2 the second column's line is
        // at x 40. There is no line at x 0.
        if (j != 0) Line(BoxToDot(j), 0, BoxToDot(j), BasePic.Height() - 1);
        DrawBoxLabel(ViewLeft + j, 0);
    }
    for (int i = 0; i < ViewRows; ++i) {
        if (i != 0) Line(0, BoxToDot(i), BasePic.Width() - 1, BoxToDot(i));
        DrawBoxLabel(0, ViewTop + i);
    }
    DropGridPen(pen, old);
}

void BoardView::DrawBoard(const GameRec& game) {
    ClearBoard();
    // Every shown box is redrawn with blankToo, over the grid that ClearBoard just laid.
    for (int i = 0; i < ViewCols; ++i)
        for (int j = 0; j < ViewRows; ++j) DrawViewBox(game, ViewLeft + i, ViewTop + j, true);
}

// A cell is drawn by its own number's picture, shrunk to the box. A number
// the picture store has no picture for is shown as an empty box, so the
// user sees that something is wrong there.
void BoardView::DrawViewBox(const GameRec& game, int x, int y, bool blankToo) {
    // Board boxes outside the view are ignored, so callers may pass any box.
    if (!IsColVisible(x) || !IsRowVisible(y)) return;
    const int n = game.Box[x][y].Cell;
    const bool hasPicture = HasCellPic(n) && !fig_.CellPic[n].Empty();
    if (hasPicture) {
        const Surface& pic = fig_.CellPic[n];
        // The 81 x 81 source frame for the rotation is shrunk to the box. At 1/3, frame 2 of a
        // four-frame picture is read from x 162 and drawn 27 x 27.
        const int f = CellFrame(game.Box[x][y].Rot, pic.Width());
        StretchBlt(BasePic, BoxToDot(x - ViewLeft), BoxToDot(y - ViewTop), BoxDot, BoxDot, pic, kFullBoxDot * f, 0,
                   kFullBoxDot, kFullBoxDot, SRCCOPY);
    } else if (n != 0 || blankToo) {
        DrawEmptyBox(x, y);
    }
    // The label goes on last, because the picture or fill covers the box's corner.
    DrawBoxLabel(x, y);
}

void BoardView::DrawEmptyBox(int x, int y) {
    const int c = x - ViewLeft;
    const int r = y - ViewTop;
    const int left = BoxToDot(c);
    const int top = BoxToDot(r);
    FillBlack(left, top, BoxDot, BoxDot);
    // The view's top-left box has no grid edge, as in ClearBoard. Other boxes redraw only their
    // own left and top lines.
    if (c == 0 && r == 0) return;
    GdiObject pen;
    const GdiObject old = TakeGridPen(pen);
    if (c != 0) Line(left, top, left, top + BoxDot);
    if (r != 0) Line(left, top, left + BoxDot, top);
    DropGridPen(pen, old);
}

void BoardView::DrawBoxLabel(int x, int y) {
    const int c = x - ViewLeft;
    const int r = y - ViewTop;
    const int margin = LabelStyleFor(SizeMode).margin;
    // The labels show board coordinates, so with ViewLeft 5 the first shown column reads "5". The
    // measured width right-aligns the text.
    if (r == 0) {
        const std::string text = std::to_string(x);
        labels_.DrawText(BasePic, ColumnLabelAt(c, BoxDot, labels_.TextSize(text, SizeMode).x, margin), text,
                         SizeMode);
    }
    if (c == 0) {
        const std::string text = std::to_string(y);
        labels_.DrawText(BasePic, RowLabelAt(r, BoxDot, labels_.TextSize(text, SizeMode).y, margin), text,
                         SizeMode);
    }
}

}  // namespace qarn
