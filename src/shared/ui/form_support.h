// form_support.h: what the shared dialogs have in common: the programs'
// fonts, Qt's texts in Japanese, the program's title for message boxes,
// centring on the screen and the fixed dialog frame.
#pragma once

#include <QFont>
#include <QMessageBox>
#include <QString>

class QWidget;

namespace qarn {

// A dialog's place or a control's: left, top, width, height in pixels.
struct Place {
    int x, y, w, h;
};

void PlaceAt(QWidget* widget, const Place& place);

// The fixed-pitch Gothic face the forms are laid out for ("ＭＳ ゴシック"):
// IPAGothic stands in, with the same metrics.
QFont GothicFont(double points);
// Both programs' texts: the platform's default face, with IPAGothic behind it
// for the Japanese characters the default face lacks. Set once at start-up.
void UseProgramFont();
// Qt's own texts (the buttons of message boxes, input boxes and standard
// dialogs) in Japanese, from Qt's installed translations. Set once at
// start-up; false when the translations are not installed, and then the
// message boxes name their buttons themselves.
bool UseJapaneseQtTexts();
// The "System" font the forms are laid out for: the platform's default face.
QFont SystemFont(double points);

// The caption of the dialogs' message boxes: the program's name.
QString ProgramTitle();

// A modal message box over `owner` with the dialogs' caption and the
// buttons OK, or OK and Cancel; returns the button that answered it.
QMessageBox::StandardButton ShowBox(QWidget* owner, QMessageBox::Icon icon, const QString& text,
                                    QMessageBox::StandardButtons buttons);

// Gives a dialog a fixed client size with a title bar and a close box but
// no minimise, maximise or context-help button, and centres it on the
// screen of its parent (or the primary screen).
void FixDialogFrame(QWidget* dialog, int width, int height);

}  // namespace qarn
