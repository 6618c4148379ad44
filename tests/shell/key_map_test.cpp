// key_map_test.cpp: Qt keys become the virtual-key codes the engine reads.
#include <gtest/gtest.h>

#include <Qt>

#include "game/shell/key_map.h"

namespace qarn {
namespace {

// Each pair is a Qt key and the code VirtualKeyOf must give. Return and Enter share 13, and keys
// outside the table, such as Key_unknown and Key_Eacute, give 0.
TEST(KeyMap, GameKeysGetTheirVirtualKeyCodes) {
    const std::pair<int, int16_t> cases[] = {
        {Qt::Key_Left, 37},   {Qt::Key_Up, 38},      {Qt::Key_Right, 39},
        {Qt::Key_Down, 40},   {Qt::Key_Space, 32},   {Qt::Key_Control, 17},
        {Qt::Key_Return, 13}, {Qt::Key_Enter, 13},   {Qt::Key_Escape, 27},
        {Qt::Key_A, 65},      {Qt::Key_G, 71},       {Qt::Key_7, 55},
        {Qt::Key_F1, 112},    {Qt::Key_Shift, 16},   {Qt::Key_unknown, 0},
        {Qt::Key_Eacute, 0},
    };
    // The key number streamed after a failure tells which row of the table broke.
    for (auto [qt, vk] : cases) EXPECT_EQ(VirtualKeyOf(qt), vk) << "Qt key " << qt;
}

// A shortcut needs both its letter and the Ctrl flag: G without Ctrl gives None, and so does X
// with Ctrl.
TEST(KeyMap, MenuShortcutsNeedCtrl) {
    EXPECT_EQ(MenuShortcutOf(Qt::Key_G, true), MenuShortcut::Start);
    EXPECT_EQ(MenuShortcutOf(Qt::Key_S, true), MenuShortcut::Stop);
    EXPECT_EQ(MenuShortcutOf(Qt::Key_R, true), MenuShortcut::Restart);
    EXPECT_EQ(MenuShortcutOf(Qt::Key_E, true), MenuShortcut::Exit);
    EXPECT_EQ(MenuShortcutOf(Qt::Key_G, false), MenuShortcut::None);
    EXPECT_EQ(MenuShortcutOf(Qt::Key_X, true), MenuShortcut::None);
}

}  // namespace
}  // namespace qarn
