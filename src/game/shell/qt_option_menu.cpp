// qt_option_menu.cpp: the widgets of an option menu.
#include "game/shell/qt_option_menu.h"

#include <QMenu>
#include <QMenuBar>

#include "game/engine/game.h"

namespace qarn {

// items_ is a span, so the table must outlive the menu; actions_ grows in step with it, and action
// i always belongs to entry i.
OptionMenu::OptionMenu(Game& g, const ShellFiles& files, QMenuBar& bar, const QString& title,
                       std::span<const OptionItem> items, QObject* parent)
    : QObject(parent), g_(g), files_(files), items_(items) {
    menu_ = bar.addMenu(title);
    for (size_t i = 0; i < items_.size(); ++i) {
        if (SeparatorBefore(items_, i)) menu_->addSeparator();
        QAction* action = menu_->addAction(QString::fromUtf8(items_[i].caption));
        action->setObjectName(QString::fromUtf8(items_[i].name));
        action->setCheckable(true);
        // The lambda captures the index rather than the action and looks up items_[i] when
        // triggered.
        connect(action, &QAction::triggered, this, [this, i] {
            ChooseOption(g_, files_, items_[i]);
            // Qt flipped the item's own check; the marks follow the options.
            UpdateMarks();
        });
        actions_.push_back(action);
    }
    connect(menu_, &QMenu::aboutToShow, this, &OptionMenu::UpdateMarks);
}

// Marks are read from g_.opt rather than from Qt's check states, so options changed elsewhere show
// as soon as the menu next opens.
void OptionMenu::UpdateMarks() {
    for (size_t i = 0; i < items_.size(); ++i)
        actions_[i]->setChecked(OptionMarked(g_.opt, items_[i]));
}

}  // namespace qarn
