// key_map.cpp: the table from Qt keys to virtual-key codes.
#include "game/shell/key_map.h"

#include <Qt>

namespace qarn {

namespace {

// One row of the lookup: a Qt key code and the virtual-key code the engine reads for it.
struct KeyPair {
    int qt;
    int16_t vk;
};

// Some codes repeat: Tab and Backtab both give 9, and Return and Enter both give 13.
constexpr KeyPair kKeys[] = {
    {Qt::Key_Backspace, 8}, {Qt::Key_Tab, 9},      {Qt::Key_Backtab, 9},
    {Qt::Key_Return, 13},   {Qt::Key_Enter, 13},   {Qt::Key_Shift, 16},
    {Qt::Key_Control, 17},  {Qt::Key_Alt, 18},     {Qt::Key_Pause, 19},
    {Qt::Key_CapsLock, 20}, {Qt::Key_Escape, 27},  {Qt::Key_Space, 32},
    {Qt::Key_PageUp, 33},   {Qt::Key_PageDown, 34}, {Qt::Key_End, 35},
    {Qt::Key_Home, 36},     {Qt::Key_Left, 37},    {Qt::Key_Up, 38},
    {Qt::Key_Right, 39},    {Qt::Key_Down, 40},    {Qt::Key_Insert, 45},
    {Qt::Key_Delete, 46},
};

}  // namespace

int16_t VirtualKeyOf(int qtKey) {
    // The table is searched first, so a listed key never reaches the ranges below.
    for (const KeyPair& k : kKeys)
        if (k.qt == qtKey) return k.vk;
    // Letters and digits share their codes with ASCII capitals and digits.
    if (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) return static_cast<int16_t>(qtKey);
    if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9) return static_cast<int16_t>(qtKey);
    // F1 gives 112 and each later key one more, e.g. F5 gives 112 + 4 = 116.
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F24)
        return static_cast<int16_t>(112 + (qtKey - Qt::Key_F1));
    return 0;
}

MenuShortcut MenuShortcutOf(int qtKey, bool ctrl) {
    // Without Ctrl no key is a shortcut, so a plain G, S, R or E goes on to the engine as a key.
    if (!ctrl) return MenuShortcut::None;
    switch (qtKey) {
        case Qt::Key_G: return MenuShortcut::Start;
        case Qt::Key_S: return MenuShortcut::Stop;
        case Qt::Key_R: return MenuShortcut::Restart;
        case Qt::Key_E: return MenuShortcut::Exit;
        default: return MenuShortcut::None;
    }
}

// With any modifier, e.g. Shift+F10, the key is not taken here and becomes virtual key 121 for the
// engine.
bool FocusesMenuBar(int qtKey, bool modified) { return qtKey == Qt::Key_F10 && !modified; }

}  // namespace qarn
