// qt_menu_bar_style.cpp: the menu bar's Alt navigation and highlighted title.
#include "game/shell/qt_menu_bar_style.h"

#include <QStyleOptionMenuItem>

namespace qarn {

int MenuBarStyle::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                            QStyleHintReturn* returnData) const {
    // Alt navigation is switched on whatever the proxied style answers; every other hint is left
    // to it.
    if (hint == SH_MenuBar_AltKeyNavigation) return 1;
    return QProxyStyle::styleHint(hint, option, widget, returnData);
}

void MenuBarStyle::drawControl(ControlElement element, const QStyleOption* option,
                               QPainter* painter, const QWidget* widget) const {
    const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
    // Only a selected menu-bar title is drawn differently; other elements, or an option that is
    // not a menu item, go through unchanged.
    if (element != CE_MenuBarItem || item == nullptr || !(item->state & State_Selected)) {
        QProxyStyle::drawControl(element, option, painter, widget);
        return;
    }
    // A copy gets State_Sunken, the look of an open title, so the caller's option is left as it
    // was.
    QStyleOptionMenuItem shown = *item;
    shown.state |= State_Sunken;
    QProxyStyle::drawControl(element, &shown, painter, widget);
}

}  // namespace qarn
