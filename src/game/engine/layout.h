// layout.h: the engine's side of the window layout: board size in boxes and
// the sizes of the board and panel pictures for the chosen window size.
#pragma once

#include <cstdint>

#include "game/engine/board.h"

namespace qarn {

struct Game;

constexpr int kPanelWidth = 83;  // NextPic, left of the board
// Window frame, caption and menu bar around the client area: fixed figures
// of the layout, not measured ones.
constexpr int kFrameAllowanceX = 8;
constexpr int kFrameAllowanceY = 46;

// Pixel size of the board picture (BasePic, DarkPic) for a board of boxes.
constexpr int BoardPicWidth(int cols) { return BoxLeft(cols) + 3; }
constexpr int BoardPicHeight(int rows) { return BoxTop(rows) + 10; }

// The ScreenSize row to use: OptScreen, stepped down while the screen (in
// pixels) is smaller than the row needs; row 0 when none fits.
int16_t FittingScreenRow(const Game& g, int32_t screenWidth, int32_t screenHeight);

// Chooses the fitting row (into OptScreen, not saved), sets NumBoxX and
// NumBoxY from it, sizes BasePic, DarkPic and NextPic, clears them to black,
// refreshes NextPic, ends the night view and shows the title picture. The
// shell places the windows around the pictures.
void ApplyScreenSize(Game& g, int32_t screenWidth, int32_t screenHeight);

}  // namespace qarn
