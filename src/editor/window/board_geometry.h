// board_geometry.h: the editor board's sizes and positions: zoom levels, the
// boxes that fit the screen, the window's layout, the scroll ranges, the
// frame of a cell picture and where the coordinate labels go.
#pragma once

#include <cstdint>

namespace qarn {

inline constexpr int kZoomLevels = 3;    // 1/1, 1/2 and 1/3
inline constexpr int kFullBoxDot = 81;   // a box at 1/1, the size of a cell picture frame
inline constexpr int kPaletteWidth = 45; // the palette strip with its scroll bar
inline constexpr int kPaletteBoxWidth = 29;
inline constexpr int kScrollBarWidth = 16;
// Window frame allowed for across (frame) and down (frame, caption, menu bar).
inline constexpr int kFrameAcross = 8;
inline constexpr int kFrameDown = 46;

// Box size in pixels at a zoom level: 81, 40, 27.
constexpr int BoxDotOf(int sizeMode) { return kFullBoxDot / sizeMode; }

// Boxes shown at a box size on a screen of that many pixels.
struct ViewSize {
    int cols = 0;
    int rows = 0;
};
ViewSize ViewSizeFor(int screenWidth, int screenHeight, int boxDot);

// The client-area rectangles of the window's parts.
struct Rect {
    int left = 0, top = 0, width = 0, height = 0;
    bool operator==(const Rect&) const = default;
};
struct EditorLayout {
    Rect board;     // BasePic
    Rect vertScroll;
    Rect horzScroll;
    Rect palette;   // the palette strip's scroll bar column: IconScr
    int outerWidth = 0;  // the window with the frame allowance
    int outerHeight = 0;
};
EditorLayout LayoutFor(ViewSize view, int boxDot);

// A scroll bar over `total` boxes showing `shown` of them.
struct ScrollSetup {
    bool enabled = false;
    int maximum = 0;
    int pageStep = 1;
    bool operator==(const ScrollSetup&) const = default;
};
ScrollSetup ScrollFor(int shown, int total);

// The frame of a cell picture of that width that shows a rotation: pictures
// of one frame look alike at every rotation.
int CellFrame(int16_t rot, int pictureWidth);

// The labels' font size in points and margin in pixels at a zoom level.
struct LabelStyle {
    int points = 16;
    int margin = 5;
};
LabelStyle LabelStyleFor(int sizeMode);

// A column label sits right-aligned in the top-right corner of its box
// (shown column c); a row label in the bottom-left corner of its box (shown
// row r). Positions are the text's top-left pixel.
struct Point {
    int x = 0, y = 0;
    bool operator==(const Point&) const = default;
};
Point ColumnLabelAt(int c, int boxDot, int textWidth, int margin);
Point RowLabelAt(int r, int boxDot, int textHeight, int margin);

}  // namespace qarn
