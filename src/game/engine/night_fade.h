// night_fade.h: the brightness of a night game by where the vehicle is. The
// board fades out while the vehicle leaves the start tunnel (opening track,
// or the start path of a hook cell) and back in while it enters the goal
// tunnel (goal path, closing track); at the goal it is shown in full.
#pragma once

#include <cstdint>

namespace qarn {

struct Game;

// The fade at the end of a move step, before the board is refreshed: PaleLevel
// follows the vehicle's dot and the night view is darkened anew when it
// changed. By day they do nothing.
void FadeOnOpeningTrack(Game& g);
void FadeOnClosingTrack(Game& g);
// On the start path (17) and the goal path (18) only; a change also restarts
// the move statistics, since darkening the whole view takes time.
void FadeOnBoard(Game& g);
// At the goal of a night game: PaleLevel 16, the board shown as it is.
void ShowFullBrightness(Game& g);

}  // namespace qarn
