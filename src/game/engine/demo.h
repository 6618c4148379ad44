// demo.h: the demo's automatic play.
#pragma once

namespace qarn {

struct Game;

// Slides a box next to the blank box, chosen at random among its four sides
// (a side off the board turns to the opposite one), under the rules of a
// player's click.
void DemoAutoMove(Game& g);

}  // namespace qarn
