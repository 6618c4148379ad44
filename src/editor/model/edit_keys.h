// edit_keys.h: the editor's keys, which only ever move one of its three
// scroll bars: the board's two and the palette's.
//
// The window hides the rotation strip on every key press, asks EditKeyScroll
// which bar to set and sets it; everything else follows from the bar's own
// change handling.
#pragma once

#include <cstdint>
#include <optional>

namespace qarn {

// The Windows virtual-key codes of the keys the editor reads.
enum EditKeyCode : int {
    KeyPgUp = 33,
    KeyPgDn = 34,
    KeyEnd = 35,
    KeyHome = 36,
    KeyLeft = 37,
    KeyUp = 38,
    KeyRight = 39,
    KeyDown = 40,
};

// The modifier state of a key press, as bits.
enum EditKeyShift : int {
    ShiftMask = 1,
    CtrlMask = 2,
    AltMask = 4,
};

// The board's horizontal and vertical bars and the palette's bar.
enum class EditBar : int16_t { HorzScr, VertScr, IconScr };

// One scroll bar as the keys see it. A disabled bar has the range 0..0.
struct BarState {
    int value = 0;
    int minimum = 0;
    int maximum = 0;
    int smallChange = 1;
    int largeChange = 1;
};

struct EditBars {
    BarState horz;
    BarState vert;
    BarState icon;
    const BarState& operator[](EditBar bar) const;
};

// What a key does: set `bar` to `value`.
struct BarSetting {
    EditBar bar = EditBar::HorzScr;
    int value = 0;
    bool operator==(const BarSetting&) const = default;
};

// The bar a key press sets and its new value, kept within the bar's range.
// Nothing for keys the editor does not use, for any key with Shift held, and
// when the bar already has that value (so no change handling runs). Ctrl
// takes precedence over Alt.
std::optional<BarSetting> EditKeyScroll(int keyCode, int shift, const EditBars& bars);

}  // namespace qarn
