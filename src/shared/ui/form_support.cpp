// form_support.cpp: fonts, Qt's texts, title, message boxes and frames of
// the dialogs.
#include "shared/ui/form_support.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QScreen>
#include <QTranslator>
#include <QWidget>
#include <vector>

#include "shared/ui/message_box.h"

namespace qarn {

void PlaceAt(QWidget* widget, const Place& place) {
    widget->setGeometry(place.x, place.y, place.w, place.h);
}

void UseProgramFont() {
    QFont font = QApplication::font();
    // The platform's face stays first; IPAGothic is only reached for characters that face lacks.
    font.setFamilies({font.family(), QStringLiteral("IPAGothic")});
    QApplication::setFont(font);
}

bool UseJapaneseQtTexts() {
    // Parented to the application object, so an installed translator lives as long as the process;
    // a failed load deletes it here instead.
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (!translator->load(QStringLiteral("qtbase_ja"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete translator;
        return false;
    }
    return QCoreApplication::installTranslator(translator);
}

QFont GothicFont(double points) {
    QFont font = QApplication::font();
    // IPAGothic comes first here, unlike UseProgramFont, so it draws every character it has and
    // the default face only fills gaps.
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
    // OK, the first button of every set the dialogs use, is the default.
    std::vector<QMessageBox::StandardButton> set;
    // Only OK and Cancel pass through, always in that order: Ok|Cancel gives {Ok, Cancel}, so OK
    // becomes the default button.
    for (QMessageBox::StandardButton b : {QMessageBox::Ok, QMessageBox::Cancel}) {
        if (buttons.testFlag(b)) set.push_back(b);
    }
    return RunMessageBox(owner, icon, ProgramTitle(), text, set);
}

void FixDialogFrame(QWidget* dialog, int width, int height) {
    dialog->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowCloseButtonHint);
    dialog->setFixedSize(width, height);
    const QWidget* parent = dialog->parentWidget();
    // Null when no screen is known, and then the dialog keeps its place.
    const QScreen* screen = parent != nullptr ? parent->screen() : QGuiApplication::primaryScreen();
    if (screen == nullptr) return;
    const QRect area = screen->geometry();
    // Centres on the whole screen, not its free area: a 377x300 dialog on a 1920x1080 screen at
    // the origin goes to (771, 390).
    dialog->move(area.x() + (area.width() - width) / 2, area.y() + (area.height() - height) / 2);
}

}  // namespace qarn
