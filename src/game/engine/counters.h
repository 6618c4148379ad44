// counters.h: the left panel's counters (TIME, SCORE, STAGE, LEVEL), the
// speed-button frames, and the banners over the board.
#pragma once

#include <cstdint>

namespace qarn {

struct Game;

// Banners of MsgText.
enum : int16_t {
    BannerGoal = 0,
    BannerGameOver = 1,
    BannerTimeUp = 2,
    BannerFinish = 3,
    BannerStop = 4,
};

// Copies glyph (0..9 digits, 10 minus, 11 blank) into place 1..4, counted
// from the right, of counter row 0..3 on NextPic.
void DrawDigit(Game& g, int16_t row, int16_t glyph, int16_t place);
// The value right-aligned in four places, the minus sign just left of it;
// a longer number shows its last four digits.
void DrawCounter(Game& g, int16_t row, int32_t value);
// The counter's caption (TIME, SCORE, STAGE, LEVEL).
void DrawCounterLabel(Game& g, int16_t row);
// TIME and SCORE counters, then a refresh of NextPic.
void ShowTimeScore(Game& g);
// Banner n centred over the boxes, on the picture in view, refreshed.
void ShowMessage(Game& g, int16_t n);
// Frame of speed button 0..2: state 1 raised, any other pressed; refreshes NextPic.
void DrawIconFrame(Game& g, int16_t button, int16_t state);

}  // namespace qarn
