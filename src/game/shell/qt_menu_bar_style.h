// qt_menu_bar_style.h: the main window's menu bar as a Windows player knows
// it, whatever style the platform draws it in.
#pragma once

#include <QProxyStyle>

namespace qarn {

// The application's style, but a lone Alt (and with it F10) always takes the
// keyboard to the bar, and the title under the keyboard or the mouse is
// highlighted as an open one is: some styles draw only an open menu's
// title, so the bar's keyboard mode would not show at all.
class MenuBarStyle : public QProxyStyle {
    Q_OBJECT
public:
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override;
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override;
};

}  // namespace qarn
