// selection.h: the arithmetic of the board's rubber band: the view's pixels
// and boxes, snapping a band to whole boxes, select all, and where a press
// falls relative to the selection. The window draws the band; this decides it.
#pragma once

#include <cstdint>

namespace qarn {

// The band's life: nothing shown, being dragged, snapped to boxes.
enum class BandState : int16_t { None = 0, Tracking = 1, Selected = 2 };

// The zoom level whose snapped corners sit one pixel inside their box
// instead of two (its boxes are the smallest).
inline constexpr int kSmallestZoom = 3;

// The part of the board the view shows and its box size in pixels.
struct ViewPlace {
    int sizeMode = 1;
    int boxDot = 81;
    int viewLeft = 0;
    int viewTop = 0;
};

// Shown column or row under a view pixel; pixels left of or above the
// picture give negative boxes (-1 for p = -1).
int DotToBox(int p, int boxDot);

// A box on the board: column and row.
struct BoxPos {
    int x = 0;
    int y = 0;
    bool operator==(const BoxPos&) const = default;
};

// The band's corners in view pixels: (SelX1, SelY1) where the drag began,
// (SelX2, SelY2) the other. They persist after the band is removed.
struct Selection {
    BandState SelState = BandState::None;
    int SelX1 = 0, SelY1 = 0, SelX2 = 0, SelY2 = 0;

    // The board box of the anchor and of the far corner.
    BoxPos Anchor(const ViewPlace& v) const;
    BoxPos Far(const ViewPlace& v) const;
    // More than one box is selected.
    bool SeveralBoxes(const ViewPlace& v) const;
    // A press at view pixel (x, y) lies within the snapped corners.
    bool Contains(int x, int y) const;
};

// Board box under a view pixel.
BoxPos BoxAt(int x, int y, const ViewPlace& v);
// The box is one of the board's 18 x 13.
bool IsOnBoard(BoxPos p);

// Starts a band of no size at a press.
void StartSelRect(Selection& sel, int x, int y);
// Ends the band at (x, y) and snaps both corners into their boxes: the
// anchor stays in its box, each corner lies inside the near edge or on the
// far edge's last pixel, whichever faces away from the other corner.
void EndSelRect(Selection& sel, const ViewPlace& v, int x, int y);
// Clamps a release point into a picture of that size.
int ClampToPicture(int p, int size);
// Selects all boxes of the board; the view must be at column 0, row 0.
void SelectAll(Selection& sel, const ViewPlace& v);
// Makes the box under a press the selection alone.
void SelectOneBox(Selection& sel, const ViewPlace& v, int x, int y);

}  // namespace qarn
