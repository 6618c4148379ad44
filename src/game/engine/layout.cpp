// layout.cpp: choosing the window size and sizing the pictures for it.
#include "game/engine/layout.h"

#include <algorithm>

#include "game/engine/game.h"

namespace qarn {

namespace {

constexpr COLORREF kBlack = 0x00000000;

// Board columns and rows of a ScreenSize row, kept inside the 18 x 13 boxes
// of a game record and at least one box, whatever the configuration holds.
int16_t ClampBoxes(int16_t v, int16_t most) { return std::clamp<int16_t>(v, 1, most); }

}  // namespace

int16_t FittingScreenRow(const Game& g, int32_t screenWidth, int32_t screenHeight) {
    int16_t row = g.opt.OptScreen;
    const int16_t rows = std::min<int16_t>(g.cfg.ScreenSizeLine, g.cfg.ScreenSize.size());
    // A row beyond the table (OptScreen is range-checked when loaded, so only
    // a broken caller gets here) is taken as the last one.
    if (row >= rows) row = static_cast<int16_t>(rows - 1);
    while (row >= 0 && (g.cfg.ScreenSize[row][ScreenWidth] > screenWidth ||
                        g.cfg.ScreenSize[row][ScreenHeight] > screenHeight))
        --row;
    return std::max<int16_t>(row, 0);
}

void ApplyScreenSize(Game& g, int32_t screenWidth, int32_t screenHeight) {
    g.opt.OptScreen = FittingScreenRow(g, screenWidth, screenHeight);
    const ParamLine& size = g.cfg.ScreenSize[g.opt.OptScreen];
    g.board.NumBoxX = ClampBoxes(size[ScreenNumBoxX], kBoardCols);
    g.board.NumBoxY = ClampBoxes(size[ScreenNumBoxY], kBoardRows);

    const int w = BoardPicWidth(g.board.NumBoxX);
    const int h = BoardPicHeight(g.board.NumBoxY);
    g.pics.BasePic = Surface(w, h);
    g.pics.DarkPic = Surface(w, h);
    g.pics.NextPic = Surface(kPanelWidth, h);
    g.host.ShowPicture(Picture::Base, true);
    g.host.ShowPicture(Picture::Dark, false);
    g.host.ShowPicture(Picture::Next, true);

    FillRect(g, g.pics.BasePic, 0, 0, w, h, kBlack);
    FillRect(g, g.pics.NextPic, 0, 0, kPanelWidth, h, kBlack);
    g.host.Refresh(Picture::Next);
    g.hz.NightMode = 0;
    g.shell.ShowTitle();
}

}  // namespace qarn
