// qt_size_menu.cpp: the widgets of the window-size menu.
#include "game/shell/qt_size_menu.h"

#include <QMenu>
#include <QMenuBar>

#include "game/shell/main_window.h"
#include "game/shell/size_menu.h"

namespace qarn {

// The menu starts empty; its items exist only once aboutToShow has first run Build.
SizeMenu::SizeMenu(Game& g, const ShellFiles& files, QMenuBar& bar, GameWindow& window)
    : QObject(&window), g_(g), files_(files), window_(window) {
    menu_ = bar.addMenu(QStringLiteral("サイズ"));
    connect(menu_, &QMenu::aboutToShow, this, &SizeMenu::Build);
}

void SizeMenu::Build() {
    // Dropping the last opening's items keeps Items() to the current set only.
    menu_->clear();
    const QSize screen = window_.ScreenPixels();
    const std::vector<SizeItem> items = SizeMenuItems(g_, screen.width(), screen.height());
    for (size_t i = 0; i < items.size(); ++i) {
        QAction* action = menu_->addAction(QString::fromStdString(items[i].caption));
        action->setCheckable(true);
        action->setChecked(items[i].checked);
        action->setEnabled(items[i].enabled);
        // The index is the item's position in SizeMenuItems' list; the callback lets MenuSize have
        // the window lay itself out again through ApplyScreenSize.
        const auto index = static_cast<int16_t>(i);
        connect(action, &QAction::triggered, this, [this, index] {
            MenuSize(g_, files_, index, [this] { window_.ApplyScreenSize(); });
        });
    }
}

// Empty until the menu has opened at least once.
QList<QAction*> SizeMenu::Items() const { return menu_->actions(); }

}  // namespace qarn
