// selection.cpp: snapping the rubber band to boxes and select all.
#include "editor/model/selection.h"

#include <algorithm>

#include "shared/records.h"

namespace qarn {

// With boxDot 81, p = -82 gives -((82 + 80) / 81) = -2, the floor of -82 / 81.
int DotToBox(int p, int boxDot) {
    // Floor, not truncation: a band dragged left of the picture lies in box -1.
    return p >= 0 ? p / boxDot : -((-p + boxDot - 1) / boxDot);
}

BoxPos BoxAt(int x, int y, const ViewPlace& v) {
    // The view's first shown column and row are added, turning shown boxes into board boxes.
    return {DotToBox(x, v.boxDot) + v.viewLeft, DotToBox(y, v.boxDot) + v.viewTop};
}

bool IsOnBoard(BoxPos p) { return p.x >= 0 && p.x < kBoardCols && p.y >= 0 && p.y < kBoardRows; }

BoxPos Selection::Anchor(const ViewPlace& v) const { return BoxAt(SelX1, SelY1, v); }
BoxPos Selection::Far(const ViewPlace& v) const { return BoxAt(SelX2, SelY2, v); }

bool Selection::SeveralBoxes(const ViewPlace& v) const { return Anchor(v) != Far(v); }

bool Selection::Contains(int x, int y) const {
    // Compares with the snapped corners only while Selected, so a band still being dragged
    // contains nothing.
    return SelState == BandState::Selected && std::min(SelX1, SelX2) <= x && x <= std::max(SelX1, SelX2) &&
           std::min(SelY1, SelY2) <= y && y <= std::max(SelY1, SelY2);
}

void StartSelRect(Selection& sel, int x, int y) {
    sel.SelX1 = sel.SelX2 = x;
    sel.SelY1 = sel.SelY2 = y;
    sel.SelState = BandState::Tracking;
}

namespace {

// Snaps one axis: the corner towards which the other lies gets the inset.
void SnapAxis(int& anchor, int& other, int boxDot, int inset) {
    const int a = DotToBox(anchor, boxDot) * boxDot;
    const int o = DotToBox(other, boxDot) * boxDot;
    // With boxDot 81 and inset 2, anchor 100 and other 250 become 83 and 323; swapped, 250 and 100
    // become 323 and 83.
    if (anchor <= other) {
        anchor = a + inset;
        other = o + boxDot - 1;
    } else {
        anchor = a + boxDot - 1;
        other = o + inset;
    }
}

}  // namespace

void EndSelRect(Selection& sel, const ViewPlace& v, int x, int y) {
    sel.SelX2 = x;
    sel.SelY2 = y;
    const int inset = v.sizeMode == kSmallestZoom ? 1 : 2;
    SnapAxis(sel.SelX1, sel.SelX2, v.boxDot, inset);
    SnapAxis(sel.SelY1, sel.SelY2, v.boxDot, inset);
    sel.SelState = BandState::Selected;
}

int ClampToPicture(int p, int size) { return std::min(std::max(p, 0), size - 1); }

void SelectAll(Selection& sel, const ViewPlace& v) {
    sel.SelX1 = 0;
    sel.SelY1 = 0;
    // The far corner is the board picture's last pixel, 18 * 81 - 1 = 1457 for boxDot 81, so
    // snapping covers all 18 columns.
    EndSelRect(sel, v, kBoardCols * v.boxDot - 1, kBoardRows * v.boxDot - 1);
}

void SelectOneBox(Selection& sel, const ViewPlace& v, int x, int y) {
    sel.SelX1 = x;
    sel.SelY1 = y;
    // Equal corners take the anchor-first branch, so the band runs from the inset to that box's
    // last pixel.
    EndSelRect(sel, v, x, y);
}

}  // namespace qarn
