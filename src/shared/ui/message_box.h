// message_box.h: the one way both programs show a message box: the buttons
// in order with the first as default and named in Japanese, its place,
// and a question that only its buttons can answer.
#pragma once

#include <QMessageBox>
#include <vector>

class QObject;
class QWidget;

namespace qarn {

// Shows a modal message box over `owner` (centred on the screen while
// `owner` is null or not shown) and returns the button that answered it. The first of `buttons` is the default. Esc and the close box
// mean Cancel in a box that has one and OK in a box of OK alone; a box of
// Yes and No has no such way out and stays open until one is pressed.
// `keys`, when given, sees the box's key presses first.
QMessageBox::StandardButton RunMessageBox(QWidget* owner, QMessageBox::Icon icon, const QString& caption,
                                          const QString& text,
                                          const std::vector<QMessageBox::StandardButton>& buttons,
                                          QObject* keys = nullptr);

}  // namespace qarn
