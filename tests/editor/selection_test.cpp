// selection_test.cpp: snapping the rubber band to boxes, select all, and
// where a press falls relative to the selection.
#include <gtest/gtest.h>

#include "editor/model/selection.h"

namespace qarn::test {
namespace {

// These are the same view at two box sizes, 81 and 27 pixels. The last two fields are the board
// origin added to pixel boxes, zero here.
constexpr ViewPlace kFull{1, 81, 0, 0};
constexpr ViewPlace kThird{3, 27, 0, 0};

struct SnapCase {
    const char* name;
    ViewPlace view;
    int x1, y1, x2, y2;          // press and release
    int sx1, sy1, sx2, sy2;      // snapped corners
};

TEST(Selection, EndSelRectSnapsBothCornersAwayFromEachOther) {
    // In "up and left", the press (167, 248) falls in box (2, 3) and the release (5, 86) in box
    // (0, 1). The corner that is larger on an axis takes its box's last pixel (3·81−1 = 242,
    // 4·81−1 = 323). The smaller takes the first pixel plus an inset of 2 (2, 81+2 = 83); the
    // inset is 1 at 27-pixel boxes. Where both fall in one box, the press takes the near edge. A
    // release at x −1 lies in box −1, giving −81+2 = −79, because EndSelRect does not clamp.
    const SnapCase cases[] = {
        {"right and down", kFull, 10, 10, 100, 20, 2, 2, 161, 80},
        {"up and left", kFull, 2 * 81 + 5, 3 * 81 + 5, 5, 81 + 5, 242, 323, 2, 83},
        {"click at 1/3", kThird, 5, 5, 5, 5, 1, 1, 26, 26},
        {"left, down", kFull, 170, 10, 10, 100, 242, 2, 2, 161},
        {"beyond the left edge", kFull, 10, 10, -1, 10, 80, 2, -79, 80},
    };
    for (const SnapCase& c : cases) {
        Selection sel;
        StartSelRect(sel, c.x1, c.y1);
        EXPECT_EQ(sel.SelState, BandState::Tracking) << c.name;
        EndSelRect(sel, c.view, c.x2, c.y2);
        EXPECT_EQ(sel.SelState, BandState::Selected) << c.name;
        EXPECT_EQ((BoxPos{sel.SelX1, sel.SelY1}), (BoxPos{c.sx1, c.sy1})) << c.name;
        EXPECT_EQ((BoxPos{sel.SelX2, sel.SelY2}), (BoxPos{c.sx2, c.sy2})) << c.name;
    }
}

// Press (85, 45) is pixel box (2, 1) and release (5, 125) is (0, 3). Adding the origin (5, 3)
// gives (7, 4) and (5, 6). Anchor stays the press box even though it is the larger.
TEST(Selection, CornersGiveBoardBoxesThroughTheViewsOrigin) {
    Selection sel;
    const ViewPlace scrolled{2, 40, 5, 3};
    StartSelRect(sel, 85, 45);
    EndSelRect(sel, scrolled, 5, 125);
    EXPECT_EQ(sel.Anchor(scrolled), (BoxPos{7, 4}));
    EXPECT_EQ(sel.Far(scrolled), (BoxPos{5, 6}));
    EXPECT_TRUE(sel.SeveralBoxes(scrolled));
    // DotToBox floors rather than truncating: −1 and −81 are box −1, and −82 is box −2.
    EXPECT_EQ(DotToBox(-1, 81), -1);
    EXPECT_EQ(DotToBox(-81, 81), -1);
    EXPECT_EQ(DotToBox(-82, 81), -2);
}

// Far is (17, 12) at every scale shown, so the selection spans the same 18 × 13 boxes from (0, 0)
// whatever the box size.
TEST(Selection, SelectAllCoversTheWholeBoardFromTheTopLeftBox) {
    for (const ViewPlace& v : {kFull, ViewPlace{2, 40, 0, 0}, kThird}) {
        Selection sel;
        SelectAll(sel, v);
        EXPECT_EQ(sel.SelState, BandState::Selected);
        EXPECT_EQ(sel.Anchor(v), (BoxPos{0, 0}));
        EXPECT_EQ(sel.Far(v), (BoxPos{17, 12}));
    }
}

// Pressing at (100, 100) snaps to box (1, 1). Contains then holds from 81+2 = 83 to the box's last
// pixel, 161.
TEST(Selection, AOneBoxSelectionContainsOnlyItsSnappedPixels) {
    Selection sel;
    EXPECT_FALSE(sel.Contains(0, 0));  // nothing selected
    SelectOneBox(sel, kFull, 100, 100);
    EXPECT_FALSE(sel.SeveralBoxes(kFull));
    EXPECT_EQ(sel.Anchor(kFull), (BoxPos{1, 1}));
    EXPECT_TRUE(sel.Contains(83, 83));
    EXPECT_TRUE(sel.Contains(161, 161));
    EXPECT_FALSE(sel.Contains(82, 100));  // the inset at the near edge is outside
    EXPECT_FALSE(sel.Contains(162, 100));
}

// The result lies in 0 to size−1: −30 gives 0, 600 gives 566, and values inside pass unchanged.
TEST(Selection, AReleaseOutsideThePictureIsClampedToItsEdge) {
    EXPECT_EQ(ClampToPicture(-30, 567), 0);
    EXPECT_EQ(ClampToPicture(600, 567), 566);
    EXPECT_EQ(ClampToPicture(200, 567), 200);
}

}  // namespace
}  // namespace qarn::test
