// key_map.h: Qt keys turned into the Windows virtual-key codes the engine
// reads, at the edge of the program.
#pragma once

#include <cstdint>

namespace qarn {

// The virtual-key code of a Qt key (Qt::Key), 0 for a key that has none.
int16_t VirtualKeyOf(int qtKey);

// The Game menu's shortcut keys, pressed with Ctrl.
enum class MenuShortcut { None, Start, Stop, Restart, Exit };
MenuShortcut MenuShortcutOf(int qtKey, bool ctrl);

// F10 without a modifier: the keyboard goes to the menu bar, as a lone Alt
// sends it there (and back).
bool FocusesMenuBar(int qtKey, bool modified);

}  // namespace qarn
