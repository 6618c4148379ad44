// about_box.h: the version box: the program's icon, its version, OK and a
// button that opens the version topic of the help.
#pragma once

#include <QDialog>
#include <QIcon>

namespace qarn {

class HelpLink;

// "Qarn V3.2", shown by both programs.
inline constexpr const char* kVersionText = "Qarn V3.2";

class About : public QDialog {
    Q_OBJECT
public:
    // icon: the program's own; help: where the help button and the closing
    // of the box reach the help viewer.
    About(const QIcon& icon, HelpLink& help, QWidget* parent);

    // Shows the box modally until the user closes it.
    static void ShowModal(const QIcon& icon, HelpLink& help, QWidget* parent);

    // Every way of closing (OK, Enter, the close box) quits the help viewer
    // first, whoever opened it.
    void done(int result) override;

protected:
    void paintEvent(QPaintEvent* event) override;
    // The box has no cancel button, so Esc does nothing.
    void keyPressEvent(QKeyEvent* event) override;

private:
    HelpLink& help_;
};

}  // namespace qarn
