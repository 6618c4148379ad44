// size_menu.cpp: the items of the window-size menu and the switch of size.
#include "game/shell/size_menu.h"

#include <algorithm>

#include "game/engine/game.h"
#include "game/engine/series.h"
#include "game/engine/tracks.h"
#include "game/shell/restart.h"
#include "game/shell/settings.h"
#include "platform/folder_lock.h"

namespace qarn {

std::string SizeCaption(const ParamLine& row) {
    const auto n = [&row](ScreenColumn c) { return std::to_string(row[c]); };
    return n(ScreenWidth) + " × " + n(ScreenHeight) + "  ( " + n(ScreenNumBoxX) + " × " +
           n(ScreenNumBoxY) + " )";
}

std::vector<SizeItem> SizeMenuItems(const Game& g, int32_t screenWidth, int32_t screenHeight) {
    // The configured count is clamped to the rows the array holds, so a count of 12 over 10 rows
    // gives 10 items, and a negative one gives none.
    const int rows = std::clamp<int>(g.cfg.ScreenSizeLine, 0, int(g.cfg.ScreenSize.size()));
    std::vector<SizeItem> items;
    for (int i = 0; i < rows; ++i) {
        const ParamLine& row = g.cfg.ScreenSize[size_t(i)];
        SizeItem item;
        item.caption = SizeCaption(row);
        // Both sides must fit: on a 1024 × 768 screen a row needing 1280 × 1024 is shown greyed
        // out.
        item.enabled = screenWidth >= row[ScreenWidth] && screenHeight >= row[ScreenHeight];
        // Each index is compared once, so at most one item is marked, and none when OptScreen
        // names no listed row.
        item.checked = i == g.opt.OptScreen;
        items.push_back(std::move(item));
    }
    return items;
}

void MenuSize(Game& g, const ShellFiles& files, int16_t index,
              const std::function<void()>& layOut) {
    // The game is stopped before OptScreen changes under it.
    if (g.st.GameMode != ModeIdle) StopGame(g);
    const ActionWait oneWait;  // for the options and the restart point together
    g.opt.OptScreen = index;
    SaveOptions(g.opt, files);
    // The restart point is emptied in memory, then that empty point is written, so no restart
    // survives the switch.
    ClearRestart(g);
    g.shell.SaveRestart();
    LayOutBoard(g, layOut);
}

void LayOutBoard(Game& g, const std::function<void()>& layOut) {
    // The window is laid out first: BuildTracks then works from the rows of the new layout.
    layOut();
    BuildTracks(g);
    g.host.Refresh(Picture::Base);
}

}  // namespace qarn
