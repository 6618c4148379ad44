// qt_help_menu.cpp: the widgets of the Help menu.
#include "game/shell/qt_help_menu.h"

#include <QMenu>
#include <QMenuBar>

#include "game/shell/game_menu.h"
#include "shared/ui/about_box.h"
#include "shared/ui/help_link.h"
#include "shared/ui/program_icons.h"

namespace qarn {

HelpMenu::HelpMenu(Game& g, HelpLink& help, QMenuBar& bar, QWidget& owner)
    : QObject(&owner), g_(g), help_(help), owner_(owner) {
    menu_ = bar.addMenu(QStringLiteral("ヘルプ"));
    howTo_ = menu_->addAction(QStringLiteral("あそびかた"));
    about_ = menu_->addAction(QStringLiteral("バージョン情報"));
    // The help runs beside the game, which goes on meanwhile.
    connect(howTo_, &QAction::triggered, this, [this] { help_.ShowHelp(kHelpContents); });
    connect(about_, &QAction::triggered, this, &HelpMenu::ShowAbout);
}

void HelpMenu::ShowAbout() {
    // The clocks stand still while the box is open.
    WhileSuspended(g_, [this] { About::ShowModal(GameIcon(), help_, &owner_); });
}

}  // namespace qarn
