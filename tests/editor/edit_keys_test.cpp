// edit_keys_test.cpp: which scroll bar each key sets and to what, with and
// without modifiers, at the ends of the bars' ranges and on disabled bars.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "editor/model/edit_keys.h"

namespace qarn::test {
namespace {

constexpr int kKeys[] = {KeyPgUp, KeyPgDn, KeyEnd, KeyHome, KeyLeft, KeyUp, KeyRight, KeyDown};
// Every state of Ctrl and Alt.
constexpr int kModifiers[] = {0, CtrlMask, AltMask, CtrlMask | AltMask};

// Bars in mid range whose values, steps and ends all differ, so a result
// names the bar and the move that made it.
EditBars MidBars() {
    EditBars b;
    b.horz = {5, 0, 10, 1, 4};
    b.vert = {4, 0, 9, 1, 3};
    b.icon = {7, 0, 20, 1, 6};
    return b;
}

std::optional<BarSetting> Horz(int v) { return BarSetting{EditBar::HorzScr, v}; }
std::optional<BarSetting> Vert(int v) { return BarSetting{EditBar::VertScr, v}; }
std::optional<BarSetting> Icon(int v) { return BarSetting{EditBar::IconScr, v}; }
constexpr std::nullopt_t kNone = std::nullopt;

std::string Describe(const std::optional<BarSetting>& s) {
    if (!s) return "nothing";
    const char* names[] = {"HorzScr", "VertScr", "IconScr"};
    return std::string(names[static_cast<int>(s->bar)]) + " = " + std::to_string(s->value);
}

struct RowCase {
    int key;
    std::optional<BarSetting> plain, ctrl, alt;
};

TEST(EditKeys, EachKeySetsTheBarOfItsRowAndColumn) {
    const RowCase rows[] = {
        {KeyLeft, Horz(4), Horz(1), Horz(0)},
        {KeyRight, Horz(6), Horz(9), Horz(10)},
        {KeyUp, Vert(3), Icon(6), Vert(0)},
        {KeyDown, Vert(5), Icon(8), Vert(9)},
        {KeyPgUp, Vert(1), Icon(1), kNone},
        {KeyPgDn, Vert(7), Icon(13), kNone},
        {KeyHome, Vert(0), Icon(0), kNone},
        {KeyEnd, Vert(9), Icon(20), kNone},
    };
    const EditBars bars = MidBars();
    for (const RowCase& r : rows) {
        SCOPED_TRACE(r.key);
        EXPECT_EQ(Describe(EditKeyScroll(r.key, 0, bars)), Describe(r.plain));
        EXPECT_EQ(Describe(EditKeyScroll(r.key, CtrlMask, bars)), Describe(r.ctrl));
        EXPECT_EQ(Describe(EditKeyScroll(r.key, AltMask, bars)), Describe(r.alt));
        // Ctrl wins over Alt.
        EXPECT_EQ(Describe(EditKeyScroll(r.key, CtrlMask | AltMask, bars)), Describe(r.ctrl));
    }
}

TEST(EditKeys, ShiftStopsEveryKeyWhateverElseIsHeld) {
    const EditBars bars = MidBars();
    for (int key : kKeys)
        for (int others : kModifiers)
            EXPECT_EQ(EditKeyScroll(key, ShiftMask | others, bars), kNone) << key << " " << others;
}

TEST(EditKeys, OtherKeysDoNothing) {
    const EditBars bars = MidBars();
    for (int key : {0, 8, 13, 27, 32, 41, 45, 46, 65, 100, 33 + 256})
        for (int mods : kModifiers)
            EXPECT_EQ(EditKeyScroll(key, mods, bars), kNone) << key << " " << mods;
}

struct ClampCase {
    const char* name;
    BarState bar;  // used for all three bars
    int key, shift;
    std::optional<BarSetting> expected;
};

TEST(EditKeys, MovesStopAtTheEndsOfTheBarsRange) {
    const BarState nearLow{3, 2, 8, 2, 5};   // a step back reaches the minimum 2
    const BarState nearHigh{7, 2, 8, 2, 5};  // a step on reaches the maximum 8
    const BarState atLow{2, 2, 8, 2, 5};
    const BarState atHigh{8, 2, 8, 2, 5};
    const ClampCase cases[] = {
        {"left by a column", nearLow, KeyLeft, 0, Horz(2)},
        {"left by a page", nearLow, KeyLeft, CtrlMask, Horz(2)},
        {"up by a row", nearLow, KeyUp, 0, Vert(2)},
        {"up by a page", nearLow, KeyPgUp, 0, Vert(2)},
        {"palette up", nearLow, KeyUp, CtrlMask, Icon(2)},
        {"palette page up", nearLow, KeyPgUp, CtrlMask, Icon(2)},
        {"right by a column", nearHigh, KeyRight, 0, Horz(8)},
        {"right by a page", nearHigh, KeyRight, CtrlMask, Horz(8)},
        {"down by a row", nearHigh, KeyDown, 0, Vert(8)},
        {"down by a page", nearHigh, KeyPgDn, 0, Vert(8)},
        {"palette down", nearHigh, KeyDown, CtrlMask, Icon(8)},
        {"palette page down", nearHigh, KeyPgDn, CtrlMask, Icon(8)},
        // A bar already at the value a key gives is left alone.
        {"left at the first column", atLow, KeyLeft, 0, kNone},
        {"leftmost at the first column", atLow, KeyLeft, AltMask, kNone},
        {"page up at the top", atLow, KeyPgUp, 0, kNone},
        {"home at the top", atLow, KeyHome, 0, kNone},
        {"first icon at the first icon", atLow, KeyHome, CtrlMask, kNone},
        {"right at the last column", atHigh, KeyRight, CtrlMask, kNone},
        {"end at the bottom", atHigh, KeyEnd, 0, kNone},
        {"bottom at the bottom", atHigh, KeyDown, AltMask, kNone},
        {"last icons at the last icons", atHigh, KeyPgDn, CtrlMask, kNone},
    };
    for (const ClampCase& c : cases) {
        const EditBars bars{c.bar, c.bar, c.bar};
        EXPECT_EQ(Describe(EditKeyScroll(c.key, c.shift, bars)), Describe(c.expected)) << c.name;
    }
}

TEST(EditKeys, DisabledBarsIgnoreEveryKey) {
    // The whole board shown, and a palette that fits: every bar is 0..0.
    const BarState off{0, 0, 0, 1, 18};
    const EditBars bars{off, off, off};
    for (int key : kKeys)
        for (int mods : kModifiers)
            EXPECT_EQ(EditKeyScroll(key, mods, bars), kNone) << key << " " << mods;

    // With only the board's bars disabled, Ctrl still scrolls the palette.
    EditBars boardOff = MidBars();
    boardOff.horz = boardOff.vert = off;
    EXPECT_EQ(EditKeyScroll(KeyRight, 0, boardOff), kNone);
    EXPECT_EQ(EditKeyScroll(KeyEnd, 0, boardOff), kNone);
    EXPECT_EQ(EditKeyScroll(KeyDown, CtrlMask, boardOff), Icon(8));
}

}  // namespace
}  // namespace qarn::test
