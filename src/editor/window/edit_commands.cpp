// edit_commands.cpp: the Edit menu: cut, copy, paste and delete of the
// selected rectangle through the box clipboard, and select all.
#include <QMenu>
#include <QMenuBar>
#include <QScrollBar>

#include "editor/window/board_picture.h"
#include "editor/window/edit_window.h"

namespace qarn {

namespace {

// The captions of the four edits, the same in the Edit menu and the cell menu.
constexpr const char* kRectCaptions[] = {"切り取り(&X)", "コピー(&C)", "貼り付け(&V)", "削除(&D)"};

}  // namespace

QAction* EditWindow::AddRectItem(QMenu* menu, const char* name, RectOp op) {
    QAction* item = menu->addAction(QString::fromUtf8(kRectCaptions[static_cast<int>(op)]));
    item->setObjectName(QString::fromLatin1(name));
    connect(item, &QAction::triggered, this, [this, op] { RectCommand(op); });
    return item;
}

void EditWindow::BuildEditMenu() {
    rectMenu_ = AddMenu("編集(&E)");
    rectMenu_->setObjectName(QStringLiteral("RectMenu"));
    AddRectItem(rectMenu_, "RectCutMenu", RectOp::Cut)->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_X));
    AddRectItem(rectMenu_, "RectCopyMenu", RectOp::Copy)->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_C));
    AddRectItem(rectMenu_, "RectPasteMenu", RectOp::Paste)->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_V));
    AddRectItem(rectMenu_, "RectNullMenu", RectOp::Delete)->setShortcut(QKeySequence(Qt::Key_Delete));
    rectMenu_->addSeparator();
    QAction* all = rectMenu_->addAction(QStringLiteral("全面選択(&A)"));
    all->setObjectName(QStringLiteral("RectAllMenu"));
    all->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_A));
    connect(all, &QAction::triggered, this, [this] { SelectAllBoxes(); });
    // The items show the rule's enabling while the menu is open. Closed, they
    // stay enabled, so that their shortcuts reach the commands, which apply
    // the rule at the moment the key is pressed.
    connect(rectMenu_, &QMenu::aboutToShow, this, [this] {
        HideStrip();
        UpdateEditMenu();
    });
    connect(rectMenu_, &QMenu::aboutToHide, this, [this] {
        for (QAction* item : rectMenu_->actions()) item->setEnabled(true);
    });
}

void EditWindow::UpdateEditMenu() {
    const EditMenuState state = EditMenuFor(sel_, clip_);
    Item("RectCutMenu")->setEnabled(state.cut);
    Item("RectCopyMenu")->setEnabled(state.copy);
    Item("RectPasteMenu")->setEnabled(state.paste);
    Item("RectNullMenu")->setEnabled(state.del);
}

void EditWindow::RectCommand(RectOp op) {
    HideStrip();
    const EditMenuState state = EditMenuFor(sel_, clip_);
    const bool enabled[] = {state.cut, state.copy, state.paste, state.del};
    if (!enabled[static_cast<int>(op)]) return;
    // Copy leaves the band shown; the others change boxes under it.
    if (op != RectOp::Copy) ClearSelection(false);
    RectEdit({editor_.WorkGame, editor_.GameChanged}, clip_, sel_, view_.Place(), op);
    if (op == RectOp::Copy) return;
    view_.DrawBoard(editor_.WorkGame);
    base_->update();
}

// The view goes to the origin first, so the corners of all 18 x 13 boxes are
// the picture's pixels from (0, 0) on, also those of boxes not shown.
void EditWindow::SelectAllBoxes() {
    HideStrip();
    ClearSelection(false);
    horz_->setValue(0);
    vert_->setValue(0);
    sel_.SelX1 = 0;
    sel_.SelY1 = 0;
    EndSelRect(view_.BoxToDot(kBoardCols) - 1, view_.BoxToDot(kBoardRows) - 1);
    base_->update();
}

}  // namespace qarn
