// program_icons.h: the window icons of the game and the editor.
#pragma once

#include <QIcon>

namespace qarn {

// The icons at 16, 32 and 48 pixels, from the compiled picture store.
QIcon GameIcon();
QIcon EditorIcon();

}  // namespace qarn
