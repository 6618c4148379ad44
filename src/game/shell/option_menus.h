// option_menus.h: the rules of the Setup menu and the developer's right-click
// menu, apart from their widgets: the items, which carry a mark, and what
// choosing one does.
#pragma once

#include <cstdint>
#include <span>

namespace qarn {

struct Game;
struct Options;
struct ShellFiles;

// The option an item sets.
enum class OptionField { Sound, Arrow, RhtClick, DblClick };

struct OptionItem {
    const char* name;     // the item's name in the window, e.g. "MenuSound"
    const char* caption;
    OptionField field;
    int32_t value;        // the value it sets; the sound item turns sound over instead
};

// "セットアップ": sound, arrow keys, right click, double click, in groups that
// a separator parts.
std::span<const OptionItem> SetupItems();
// "右クリック" for the developer: rotate the clicked box, or send a plane over it.
std::span<const OptionItem> RhtClickItems();

// A separator stands between two neighbouring items of different options.
bool SeparatorBefore(std::span<const OptionItem> items, size_t i);

// The mark set when the menu opens: the sound item while sound is on, any
// other item while its option holds exactly its value (a hand-edited value
// outside the menu's marks none of its group).
bool OptionMarked(const Options& opt, const OptionItem& item);

// Sets the item's option and writes every option at once.
void ChooseOption(Game& g, const ShellFiles& files, const OptionItem& item);

}  // namespace qarn
