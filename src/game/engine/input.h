// input.h: the player's mouse and keys, in the game's own terms: buttons
// 1 left, 2 right, 4 middle; pixel positions on the clicked picture;
// Windows virtual-key codes (the shell maps its events to them).
#pragma once

#include <cstdint>

namespace qarn {

struct Game;

enum : int16_t { ButtonLeft = 1, ButtonRight = 2, ButtonMiddle = 4 };
enum : int16_t {
    VkReturn = 13,
    VkControl = 17,
    VkEscape = 27,
    VkSpace = 32,
    VkLeft = 37,
    VkUp = 38,
    VkRight = 39,
    VkDown = 40,
};

// Mouse down on the board picture (BasePic or DarkPic) at pixel (x, y).
void BoardPress(Game& g, int16_t button, double x, double y);
// Mouse down on the panel picture NextPic at pixel (x, y).
void PanelPress(Game& g, int16_t button, double x, double y);
// A press on box (column, row): the left button slides it into the blank box
// when it is a neighbour; other buttons run the developer's right-click action.
void BoxClick(Game& g, int16_t button, int16_t column, int16_t row);
void RhtClickAction(Game& g);
// Double click on the board or the panel.
void DblClickAction(Game& g);
// A press on the speed buttons at panel height y.
void IconClick(Game& g, double y);
// Mouse up on the panel.
void IconRelease(Game& g);
// Key down. Esc ends the program in every mode.
void KeyAction(Game& g, int16_t key);

}  // namespace qarn
