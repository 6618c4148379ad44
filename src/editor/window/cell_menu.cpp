// cell_menu.cpp: the board's pop-up menus: the Edit menu inside a selection
// of several boxes, else the cell menu of the pressed box with its position,
// its rotations and the one-box edits.
#include <QMenu>

#include "editor/window/board_picture.h"
#include "editor/window/edit_window.h"

namespace qarn {

namespace {

// One caption per rotation index k, in the order the actions are added.
constexpr const char* kRotCaptions[kCellRotations] = {"セル回転 (   0°)", "セル回転 (  90°)", "セル回転 ( 180°)",
                                         "セル回転 ( 270°)"};

}  // namespace

void EditWindow::BuildCellMenu() {
    // With this window as the Qt parent, the menu is owned by the window. Its actions are found
    // again by object name through Item.
    cellMenu_ = new QMenu(QStringLiteral("セル操作"), this);
    cellMenu_->setObjectName(QStringLiteral("CellMenu"));
    // The caption is left empty here; PopUpMenus sets it to the pressed box's position before each
    // showing.
    QAction* pos = cellMenu_->addAction(QString());
    pos->setObjectName(QStringLiteral("CellPosMenu"));
    // Choosing the position item only hides the strip and drops the selection.
    connect(pos, &QAction::triggered, this, [this] {
        HideStrip();
        ClearSelection(true);
    });
    cellMenu_->addSeparator();
    for (int k = 0; k < kCellRotations; ++k) {
        QAction* rot = cellMenu_->addAction(QString::fromUtf8(kRotCaptions[k]));
        rot->setObjectName(QStringLiteral("CellRotMenu%1").arg(k));
        rot->setCheckable(true);
        // k is captured by value, so each action rotates to its own index.
        connect(rot, &QAction::triggered, this, [this, k] { CellRotate(k); });
        cellRot_[static_cast<size_t>(k)] = rot;
    }
    cellMenu_->addSeparator();
    AddRectItem(cellMenu_, "CellCutMenu", RectOp::Cut);
    AddRectItem(cellMenu_, "CellCopyMenu", RectOp::Copy);
    AddRectItem(cellMenu_, "CellPasteMenu", RectOp::Paste);
    cellMenu_->addSeparator();
    AddRectItem(cellMenu_, "CellNullMenu", RectOp::Delete);
}

// A press with another button than the left one at view pixel (x, y).
void EditWindow::PopUpMenus(int x, int y) {
    const QPoint where = base_->mapToGlobal(QPoint(x, y));
    // A press inside a selection of several boxes keeps that selection for the Edit menu. Any
    // other press replaces the selection with the pressed box.
    if (sel_.Contains(x, y) && sel_.SeveralBoxes(view_.Place())) {
        rectMenu_->popup(where);
        return;
    }
    ClearSelection(true);
    // The band is set around the pressed box and XOR-drawn, so it can be removed the same way
    // later.
    SelectOneBox(sel_, view_.Place(), x, y);
    view_.InvertSelRect(sel_);
    base_->update();
    // The checks and enables come from the game, the clipboard and click_, which BoardPress set
    // for this press.
    const CellMenuState state = CellMenuFor(editor_.WorkGame, clip_, click_);
    Item("CellPosMenu")->setText(QString::fromStdString(CellPosCaption(click_)));
    for (size_t k = 0; k < cellRot_.size(); ++k) {
        cellRot_[k]->setChecked(state.rotChecked[k]);
        cellRot_[k]->setEnabled(state.rotEnabled[k]);
    }
    Item("CellCutMenu")->setEnabled(state.cut);
    Item("CellCopyMenu")->setEnabled(state.copy);
    Item("CellPasteMenu")->setEnabled(state.paste);
    Item("CellNullMenu")->setEnabled(state.del);
    cellMenu_->popup(where);
}

void EditWindow::CellRotate(int k) {
    // The band is removed without a refresh. The board is refreshed once at the end, whether or
    // not SetCellRot changed the box.
    ClearSelection(false);
    if (SetCellRot({editor_.WorkGame, editor_.GameChanged}, click_, k))
        view_.DrawViewBox(editor_.WorkGame, click_.x, click_.y, true);
    base_->update();
}

}  // namespace qarn
