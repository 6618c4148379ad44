// board_band.cpp: the selection band, drawn on the board picture by
// exclusive or with a dark blue brush, so the same call removes it again.
#include "editor/model/error_exit.h"
#include "editor/window/board_view.h"

namespace qarn {

ViewPlace BoardView::Place() const { return {SizeMode, BoxDot, ViewLeft, ViewTop}; }

void BoardView::InvertSelRect(const Selection& sel) {
    const GdiObject brush = CreateSolidBrush(host_, kBandBlue);
    if (!Check(static_cast<bool>(brush), ErrorBrush)) return;
    const GdiObject old = SelectObject(host_, BasePic, brush);
    if (Check(static_cast<bool>(old), ErrorSelect)) {
        PatBlt(BasePic, sel.SelX1, sel.SelY1, sel.SelX2 - sel.SelX1, sel.SelY2 - sel.SelY1, PATINVERT);
        Check(static_cast<bool>(SelectObject(host_, BasePic, old)), ErrorSelect);
    }
    Check(DeleteObject(host_, brush), ErrorDelete);
}

}  // namespace qarn
