// form_support.cpp: fonts, title, message boxes and frames of the dialogs.
#include "shared/ui/form_support.h"

#include <QApplication>
#include <QScreen>
#include <QWidget>

namespace qarn {

void PlaceAt(QWidget* widget, const Place& place) {
    widget->setGeometry(place.x, place.y, place.w, place.h);
}

void UseProgramFont() {
    QFont font = QApplication::font();
    font.setFamilies({font.family(), QStringLiteral("IPAGothic")});
    QApplication::setFont(font);
}

QFont GothicFont(double points) {
    QFont font = QApplication::font();
    font.setFamilies({QStringLiteral("IPAGothic"), font.family()});
    font.setPointSizeF(points);
    return font;
}

QFont SystemFont(double points) {
    QFont font = QApplication::font();
    font.setPointSizeF(points);
    return font;
}

QString ProgramTitle() { return QGuiApplication::applicationDisplayName(); }

QMessageBox::StandardButton ShowBox(QWidget* owner, QMessageBox::Icon icon, const QString& text,
                                    QMessageBox::StandardButtons buttons) {
    QMessageBox box(icon, ProgramTitle(), text, buttons, owner);
    // OK, the first button of every set the dialogs use, is the default.
    if (buttons.testFlag(QMessageBox::Ok)) box.setDefaultButton(QMessageBox::Ok);
    box.exec();
    QAbstractButton* clicked = box.clickedButton();
    return clicked != nullptr ? box.standardButton(clicked) : QMessageBox::Cancel;
}

void FixDialogFrame(QWidget* dialog, int width, int height) {
    dialog->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowCloseButtonHint);
    dialog->setFixedSize(width, height);
    const QWidget* parent = dialog->parentWidget();
    const QScreen* screen = parent != nullptr ? parent->screen() : QGuiApplication::primaryScreen();
    if (screen == nullptr) return;
    const QRect area = screen->geometry();
    dialog->move(area.x() + (area.width() - width) / 2, area.y() + (area.height() - height) / 2);
}

}  // namespace qarn
