// board_geometry.cpp: the editor board's sizes and positions.
#include "editor/window/board_geometry.h"

#include <algorithm>

#include "shared/records.h"

namespace qarn {

ViewSize ViewSizeFor(int screenWidth, int screenHeight, int boxDot) {
    // Columns come from the width left after the frame, palette and vertical bar. For example,
    // 1024 pixels at 1/1 gives (1024 - 8 - 45 - 16) / 81 = 11.
    const int cols = (screenWidth - kFrameAcross - kPaletteWidth - kScrollBarWidth) / boxDot;
    const int rows = (screenHeight - kFrameDown - kScrollBarWidth) / boxDot;
    // At least one box, even on a screen too small for it.
    return {std::clamp(cols, 1, kBoardCols), std::clamp(rows, 1, kBoardRows)};
}

EditorLayout LayoutFor(ViewSize view, int boxDot) {
    const int w = view.cols * boxDot;
    const int h = view.rows * boxDot;
    EditorLayout l;
    // The palette's scroll column starts at 29 and is 16 wide, ending at 45 where the board
    // begins. It runs down past the board by the horizontal bar's height.
    l.palette = {kPaletteBoxWidth, 0, kScrollBarWidth, h + kScrollBarWidth};
    l.board = {kPaletteWidth, 0, w, h};
    l.vertScroll = {kPaletteWidth + w, 0, kScrollBarWidth, h};
    l.horzScroll = {kPaletteWidth, h, w, kScrollBarWidth};
    l.outerWidth = kPaletteWidth + w + kScrollBarWidth + kFrameAcross;
    l.outerHeight = h + kScrollBarWidth + kFrameDown;
    return l;
}

// The bar's value is the first shown box, from 0 to total - shown. With 18 columns and 11 shown,
// the maximum is 7 and a page is 11. When all boxes fit, the bar is disabled.
ScrollSetup ScrollFor(int shown, int total) {
    if (shown < total) return {true, total - shown, shown};
    return {false, 0, shown};
}

int CellFrame(int16_t rot, int pictureWidth) {
    const int frames = std::max(1, pictureWidth / kFullBoxDot);
    // The double modulo keeps the frame in range for a negative rot. A 324-wide picture has 4
    // frames and rot -1 gives frame 3. A picture narrower than 81 counts as one frame.
    return ((rot % frames) + frames) % frames;
}

LabelStyle LabelStyleFor(int sizeMode) {
    switch (sizeMode) {
        case 2: return {12, 4};
        case 3: return {8, 3};
        default: return {16, 5};
    }
}

Point ColumnLabelAt(int c, int boxDot, int textWidth, int margin) {
    // The text's right edge ends margin pixels inside the box's right edge.
    return {c * boxDot + boxDot - textWidth - margin, margin};
}

Point RowLabelAt(int r, int boxDot, int textHeight, int margin) {
    return {margin, r * boxDot + boxDot - textHeight - margin};
}

}  // namespace qarn
