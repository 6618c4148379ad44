// option_menus.cpp: the items of the option menus, their marks and choices.
#include "game/shell/option_menus.h"

#include "game/engine/game.h"
#include "game/shell/settings.h"
#include "platform/folder_lock.h"

namespace qarn {

namespace {

// The sound item turns sound off when it is on (any non-zero value), else on.
constexpr int32_t kSoundOn = -1;
constexpr int32_t kSoundOff = 0;

constexpr OptionItem kSetupItems[] = {
    {"MenuSound", "サウンド", OptionField::Sound, kSoundOn},
    {"MenuArrowMoveFwd", "矢印キーの方向にセルを移動", OptionField::Arrow, 1},
    {"MenuArrowMoveBck", "矢印キーと逆方向にセルを移動", OptionField::Arrow, 2},
    {"MenuRhtClickIgnore", "右クリックを無視", OptionField::RhtClick, 0},
    {"MenuRhtClickAccel", "右クリックで加速", OptionField::RhtClick, 1},
    {"MenuRhtClickBrake", "右クリックで減速", OptionField::RhtClick, 2},
    {"MenuRhtClickSpurt", "右クリックでスパート", OptionField::RhtClick, 3},
    {"MenuDblClickIgnore", "ダブルクリックを無視", OptionField::DblClick, 0},
    {"MenuDblClickAccel", "ダブルクリックで加速", OptionField::DblClick, 1},
    {"MenuDblClickBrake", "ダブルクリックで減速", OptionField::DblClick, 2},
    {"MenuDblClickSpurt", "ダブルクリックでスパート", OptionField::DblClick, 3},
};

// Right-click values 4..8 are the developer's: rotate, then the four flights
// (right and left on a corner flight, right and left on a mid-edge flight).
constexpr OptionItem kRhtClickItems[] = {
    {"MenuRhtClickRotate", "回転", OptionField::RhtClick, 4},
    {"MenuRhtClickFlight0", "右飛行（対角）", OptionField::RhtClick, 5},
    {"MenuRhtClickFlight1", "左飛行（対角）", OptionField::RhtClick, 6},
    {"MenuRhtClickFlight2", "右飛行（境界）", OptionField::RhtClick, 7},
    {"MenuRhtClickFlight3", "左飛行（境界）", OptionField::RhtClick, 8},
};

// The option an item sets, of a changeable or a read-only set of options.
template <typename Opts>
auto& FieldOf(Opts& opt, OptionField field) {
    switch (field) {
        case OptionField::Sound: return opt.OptSound;
        case OptionField::Arrow: return opt.OptArrow;
        case OptionField::RhtClick: return opt.OptRhtClick;
        case OptionField::DblClick: return opt.OptDblClick;
    }
    return opt.OptSound;
}

}  // namespace

std::span<const OptionItem> SetupItems() { return kSetupItems; }

std::span<const OptionItem> RhtClickItems() { return kRhtClickItems; }

bool SeparatorBefore(std::span<const OptionItem> items, size_t i) {
    return i > 0 && i < items.size() && items[i].field != items[i - 1].field;
}

bool OptionMarked(const Options& opt, const OptionItem& item) {
    const int32_t now = FieldOf(opt, item.field);
    if (item.field == OptionField::Sound) return now != kSoundOff;
    return now == item.value;
}

void ChooseOption(Game& g, const ShellFiles& files, const OptionItem& item) {
    const ActionWait oneWait;  // for the settings and the developer file together
    int32_t& option = FieldOf(g.opt, item.field);
    if (item.field == OptionField::Sound)
        option = option != kSoundOff ? kSoundOff : kSoundOn;
    else
        option = item.value;
    SaveOptions(g.opt, files);
}

}  // namespace qarn
