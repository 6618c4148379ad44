// tracks.h: the side tracks left of column 0: the opening track from the
// start tunnel into box (0, 0) and the closing track from the bottom-left box
// into the goal tunnel, and the move steps on them.
#pragma once

#include <cstdint>

namespace qarn {

struct Game;
struct TrackDot;

// CurveDots(i) = (x, y, heading, flag).
void SetCurveDot(Game& g, int16_t i, int16_t x, int16_t y, uint8_t heading, uint8_t flag);
// The quarter-turn template: 8 dots south, 12 on the diagonal, 8 west.
void BuildCurveDots(Game& g);
// OpenTrack and CloseTrack for the rows in use (NumBoxY).
void BuildTracks(Game& g);

// The vehicle's dot on the opening track, OpenTrack(|OpnClsDot|) (a negative
// counter backs out towards the tunnel), and on the closing track.
const TrackDot& OpeningDot(const Game& g);
const TrackDot& ClosingDot(const Game& g);

// One move step in GameMode 1 (opening track) and 3 (closing track).
void MoveOpening(Game& g);
void MoveClosing(Game& g);

}  // namespace qarn
