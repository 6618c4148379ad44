// size_menu.h: the window-size menu's rules, apart from its widgets: one item
// per configured window size with its caption, enabling and mark, and the
// switch to another size.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "shared/config.h"

namespace qarn {

struct Game;
struct ShellFiles;

struct SizeItem {
    std::string caption;
    bool enabled = false;  // the screen is large enough for the size
    bool checked = false;  // the size in use
};

// "800 × 600  ( 8 × 6 )": the screen the size needs, then the board in boxes.
std::string SizeCaption(const ParamLine& row);

// The items as the menu opens, one per configured size, on a screen of
// screenWidth x screenHeight pixels.
std::vector<SizeItem> SizeMenuItems(const Game& g, int32_t screenWidth, int32_t screenHeight);

// Switches to size index: a running game or demo is stopped, the choice
// stored with every option, the restart point dropped; then layOut lays the
// window out for OptScreen (the engine's layout and the widgets around it),
// the side tracks are built for the new rows and the board is shown.
void MenuSize(Game& g, const ShellFiles& files, int16_t index,
              const std::function<void()>& layOut);

// After a change of size or game file: layOut lays the window out for
// OptScreen, then the side tracks are built for the board's rows and the
// board is shown.
void LayOutBoard(Game& g, const std::function<void()>& layOut);

}  // namespace qarn
