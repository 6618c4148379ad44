// night.cpp: the board refresh of every step and action.
#include "game/engine/night.h"

#include "game/engine/game.h"

namespace qarn {

void RefreshBoard(Game& g) {
    // Until the night view exists a night game is shown by day. Night module:
    // with NightMode set, DrawLight(g) and a refresh of Picture::Dark instead.
    g.host.Refresh(Picture::Base);
}

}  // namespace qarn
