// edit_keys.cpp: the table of the editor's keys and the bar moves they make.
#include "editor/model/edit_keys.h"

#include <algorithm>
#include <array>

namespace qarn {

namespace {

// How a key moves its bar.
enum class BarMove : int16_t {
    None,
    SmallBack,  // value - small change, not below the minimum
    SmallOn,    // value + small change, not above the maximum
    LargeBack,
    LargeOn,
    ToMinimum,
    ToMaximum,
};

struct KeyAction {
    EditBar bar = EditBar::HorzScr;
    BarMove move = BarMove::None;
};

// One key: what it does plain, with Ctrl and with Alt.
struct KeyRow {
    int key;
    KeyAction plain, ctrl, alt;
};

constexpr KeyAction kNothing{};

// The arrows move the board by a box, Ctrl by a page sideways or the palette
// up and down; Alt goes to the ends. The page keys move the board by rows
// and, with Ctrl, the palette.
constexpr std::array<KeyRow, 8> kKeyTable{{
    {KeyLeft, {EditBar::HorzScr, BarMove::SmallBack}, {EditBar::HorzScr, BarMove::LargeBack},
     {EditBar::HorzScr, BarMove::ToMinimum}},
    {KeyRight, {EditBar::HorzScr, BarMove::SmallOn}, {EditBar::HorzScr, BarMove::LargeOn},
     {EditBar::HorzScr, BarMove::ToMaximum}},
    {KeyUp, {EditBar::VertScr, BarMove::SmallBack}, {EditBar::IconScr, BarMove::SmallBack},
     {EditBar::VertScr, BarMove::ToMinimum}},
    {KeyDown, {EditBar::VertScr, BarMove::SmallOn}, {EditBar::IconScr, BarMove::SmallOn},
     {EditBar::VertScr, BarMove::ToMaximum}},
    {KeyPgUp, {EditBar::VertScr, BarMove::LargeBack}, {EditBar::IconScr, BarMove::LargeBack}, kNothing},
    {KeyPgDn, {EditBar::VertScr, BarMove::LargeOn}, {EditBar::IconScr, BarMove::LargeOn}, kNothing},
    {KeyHome, {EditBar::VertScr, BarMove::ToMinimum}, {EditBar::IconScr, BarMove::ToMinimum}, kNothing},
    {KeyEnd, {EditBar::VertScr, BarMove::ToMaximum}, {EditBar::IconScr, BarMove::ToMaximum}, kNothing},
}};

// Only one bound is applied, as for a bar moved by hand: a step back never
// goes below the minimum, a step on never beyond the maximum. Computed wide
// so that no bar state can overflow.
int MovedValue(const BarState& b, BarMove move) {
    const long long v = b.value;
    switch (move) {
    case BarMove::SmallBack:
        return static_cast<int>(std::max<long long>(v - b.smallChange, b.minimum));
    case BarMove::SmallOn:
        return static_cast<int>(std::min<long long>(v + b.smallChange, b.maximum));
    case BarMove::LargeBack:
        return static_cast<int>(std::max<long long>(v - b.largeChange, b.minimum));
    case BarMove::LargeOn:
        return static_cast<int>(std::min<long long>(v + b.largeChange, b.maximum));
    case BarMove::ToMinimum:
        return b.minimum;
    case BarMove::ToMaximum:
        return b.maximum;
    case BarMove::None:
        break;
    }
    return b.value;
}

}  // namespace

const BarState& EditBars::operator[](EditBar bar) const {
    switch (bar) {
    case EditBar::VertScr:
        return vert;
    case EditBar::IconScr:
        return icon;
    case EditBar::HorzScr:
        break;
    }
    return horz;
}

std::optional<BarSetting> EditKeyScroll(int keyCode, int shift, const EditBars& bars) {
    if ((shift & ShiftMask) != 0) return std::nullopt;
    const auto row = std::find_if(kKeyTable.begin(), kKeyTable.end(), [&](const KeyRow& r) { return r.key == keyCode; });
    if (row == kKeyTable.end()) return std::nullopt;
    const KeyAction& a = (shift & CtrlMask) != 0 ? row->ctrl : (shift & AltMask) != 0 ? row->alt : row->plain;
    if (a.move == BarMove::None) return std::nullopt;
    const BarState& b = bars[a.bar];
    const int value = MovedValue(b, a.move);
    if (value == b.value) return std::nullopt;
    return BarSetting{a.bar, value};
}

}  // namespace qarn
