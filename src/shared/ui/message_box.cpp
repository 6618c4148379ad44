// message_box.cpp: building, naming, placing, guarding and running the
// message boxes.
#include "shared/ui/message_box.h"

#include <QAbstractButton>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>
#include <algorithm>

namespace qarn {

namespace {

// Qt lets Esc and the close box press No in a Yes/No box, as if the user
// had answered. Such a box asks a question whose "No" may throw work away
// (the editor's "continue editing this game?"), so only a press of one of
// its buttons answers it: the dismissals are swallowed here.
class AnswerRequired : public QObject {
protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Close) {
            event->ignore();
            return true;
        }
        return event->type() == QEvent::KeyPress &&
               static_cast<QKeyEvent*>(event)->matches(QKeySequence::Cancel);
    }
};

// The buttons' names when Qt's translations are not installed, as those
// translations name them.
struct ButtonName {
    QMessageBox::StandardButton button;
    const char* text;
};
constexpr ButtonName kButtonNames[] = {
    {QMessageBox::Ok, "OK"},
    {QMessageBox::Cancel, "キャンセル"},
    {QMessageBox::Yes, "はい(&Y)"},
    {QMessageBox::No, "いいえ(&N)"},
    {QMessageBox::Retry, "再試行"},
};

bool InEnglish(const QString& text) {
    return std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 0x80; });
}

// A button Qt still names in English gets its Japanese name.
void NameInJapanese(QMessageBox& box) {
    for (const ButtonName& name : kButtonNames) {
        QAbstractButton* button = box.button(name.button);
        if (button != nullptr && InEnglish(button->text())) button->setText(QString::fromUtf8(name.text));
    }
}

// A box that no shown window owns (a start-up error's) goes to the middle
// of the primary screen's free area once it has its size. Qt alone would
// centre it over its hidden owner, in a corner, or allow for a frame it
// guesses on the screen under the pointer.
class PlacedBox : public QMessageBox {
public:
    using QMessageBox::QMessageBox;

protected:
    void showEvent(QShowEvent* event) override {
        QMessageBox::showEvent(event);
        const QScreen* screen = QGuiApplication::primaryScreen();
        if (parentWidget() != nullptr || screen == nullptr) return;
        const QRect area = screen->availableGeometry();
        // The frame as far as it is known yet: move() places its corner.
        const QSize outer = frameGeometry().size();
        move(area.x() + (area.width() - outer.width()) / 2, area.y() + (area.height() - outer.height()) / 2);
    }
};

bool Has(const std::vector<QMessageBox::StandardButton>& buttons, QMessageBox::StandardButton b) {
    return std::find(buttons.begin(), buttons.end(), b) != buttons.end();
}

}  // namespace

QMessageBox::StandardButton RunMessageBox(QWidget* owner, QMessageBox::Icon icon, const QString& caption,
                                          const QString& text,
                                          const std::vector<QMessageBox::StandardButton>& buttons,
                                          QObject* keys) {
    QWidget* parent = owner != nullptr && owner->isVisible() ? owner : nullptr;
    PlacedBox box(icon, caption, text, QMessageBox::NoButton, parent);
    for (QMessageBox::StandardButton b : buttons) box.addButton(b);
    if (!buttons.empty()) box.setDefaultButton(buttons.front());
    NameInJapanese(box);
    AnswerRequired answerRequired;
    if (Has(buttons, QMessageBox::No) && !Has(buttons, QMessageBox::Cancel)) {
        box.installEventFilter(&answerRequired);
    }
    // Installed last, so it sees the keys first.
    if (keys != nullptr) box.installEventFilter(keys);
    box.exec();
    if (QAbstractButton* clicked = box.clickedButton()) return box.standardButton(clicked);
    return buttons.size() == 1 ? buttons.front() : QMessageBox::Cancel;
}

}  // namespace qarn
