// edit_keys_qt.cpp: the editor's keys in the window: every key hides the
// rotation strip, and the view and palette keys set one scroll bar, whose
// change handling does the rest.
#include <QKeyEvent>
#include <QScrollBar>

#include "editor/model/edit_keys.h"
#include "editor/window/edit_window.h"
#include "editor/window/palette.h"

namespace qarn {

namespace {

int KeyCodeOf(int qtKey) {
    switch (qtKey) {
        case Qt::Key_PageUp: return KeyPgUp;
        case Qt::Key_PageDown: return KeyPgDn;
        case Qt::Key_End: return KeyEnd;
        case Qt::Key_Home: return KeyHome;
        case Qt::Key_Left: return KeyLeft;
        case Qt::Key_Up: return KeyUp;
        case Qt::Key_Right: return KeyRight;
        case Qt::Key_Down: return KeyDown;
        default: return 0;
    }
}

int ShiftOf(Qt::KeyboardModifiers keys) {
    return ((keys & Qt::ShiftModifier) ? ShiftMask : 0) | ((keys & Qt::ControlModifier) ? CtrlMask : 0) |
           ((keys & Qt::AltModifier) ? AltMask : 0);
}

BarState StateOf(const QScrollBar& bar) {
    return {bar.value(), bar.minimum(), bar.maximum(), bar.singleStep(), bar.pageStep()};
}

}  // namespace

// Keys reach the window from whichever of its parts has the focus: none of
// them uses these keys itself.
void EditWindow::keyPressEvent(QKeyEvent* event) {
    HideStrip();
    QScrollBar* bars[] = {horz_, vert_, &palette_->IconScr()};
    const EditBars state{StateOf(*bars[0]), StateOf(*bars[1]), StateOf(*bars[2])};
    const std::optional<BarSetting> set = EditKeyScroll(KeyCodeOf(event->key()), ShiftOf(event->modifiers()), state);
    if (!set) {
        QMainWindow::keyPressEvent(event);
        return;
    }
    bars[static_cast<int>(set->bar)]->setValue(set->value);
    event->accept();
}

}  // namespace qarn
