// palette.h: the editor's cell palette left of the board and the rotation
// strip that opens beside it: the icons, their scroll bar, the strip's
// frames and the icon menu. Drags and the Edit menu's Paste belong to the
// window, which the palette reaches through its hooks.
#pragma once

#include <QObject>
#include <QPixmap>
#include <QPoint>
#include <array>
#include <cstdint>
#include <functional>

#include "editor/model/box_clipboard.h"
#include "editor/model/palette.h"
#include "editor/window/board_geometry.h"
#include "platform/surface.h"
#include "shared/catalogues.h"
#include "shared/figure.h"

class QAction;
class QFrame;
class QMenu;
class QScrollBar;
class QWidget;

namespace qarn {

class PictureView;

struct PaletteHooks {
    // A left press on an icon or a frame: the window clears the selection with a refresh and
    // runs the drag of `box` (DragSource 1). formPoint: where DragPic is placed, in the parent's pixels.
    std::function<void(BoxRec box, QPoint formPoint)> startDrag;
    // The icon menu's Paste, after the palette has put the cell into the clipboard: the window
    // runs the Edit menu's Paste.
    std::function<void()> paste;
    std::function<bool()> rectSelected;  // SelState 2: Paste is offered
    std::function<void()> focusBoard;    // give the keyboard to the board picture
};

class Palette : public QObject {
    Q_OBJECT
public:
    // The widgets become children of `parent`, the window's client area, so
    // the strip can open over the board.
    Palette(const Figure& fig, BoxClipboard& clip, QWidget* parent, PaletteHooks hooks);

    // IconPic and IconScr where the layout puts them.
    void Place(const EditorLayout& layout);
    // DrawIconList, then SetIconScroll.
    void InitIconPalette(const Catalogues& cat);
    void DrawIconList(const Catalogues& cat);
    // The scroll bar for its present height; run after every layout.
    void SetIconScroll();
    void ShowListPic(bool visible);
    // Any press on this bar hides the strip, also one that leaves the bar
    // where it is: the bars take no focus, and a bar at its limit raises no
    // change.
    void HideStripOnPress(QScrollBar& bar);

    QScrollBar& IconScr() { return *iconScr_; }
    PictureView& IconPic() { return *iconView_; }
    QWidget& ListPic();
    PictureView& ShowPic(int i) { return *showViews_.at(static_cast<size_t>(i)); }
    QMenu& IconMenu() { return *iconMenu_; }
    // The pointer the window shows while it drags a cell from here.
    const QPixmap& DragIcon() const { return dragIcon_; }

    int16_t IconCount() const { return icons_.IconCount; }
    int16_t IconCell(int slot) const { return icons_.IconCells.at(static_cast<size_t>(slot)); }
    int16_t IconsPerPage() const { return iconsPerPage_; }
    int16_t IconScrValue() const { return iconScrValue_; }
    int16_t ListCell() const { return listCell_; }
    int16_t StripRot() const { return stripRot_; }

protected:
    // Presses on the strip's border and margins and on the scroll bars, and
    // the palette bar's focus.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Scrolled(int value);
    void IconPressed(int16_t button, double x, double y);
    void OpenStrip(int16_t cell, double y);
    void FramePressed(int i, int16_t button, double x, double y);
    void CopyToClip();
    void PasteFromMenu();
    // Frame i of a cell, or black for a cell the store has no picture of.
    void DrawFrame(int i, int16_t cell);

    const Figure& fig_;
    BoxClipboard& clip_;
    PaletteHooks hooks_;

    Surface iconPic_;
    std::array<Surface, kMaxStripFrames> showPics_;
    PictureView* iconView_ = nullptr;
    QScrollBar* iconScr_ = nullptr;
    QFrame* listPic_ = nullptr;
    std::array<PictureView*, kMaxStripFrames> showViews_{};
    QMenu* iconMenu_ = nullptr;
    QAction* copyItem_ = nullptr;
    QAction* pasteItem_ = nullptr;
    QPixmap dragIcon_;

    IconList icons_;
    int16_t iconsPerPage_ = 0;
    int16_t iconScrValue_ = 0;
    int16_t listCell_ = 0;
    int16_t stripRot_ = 0;
};

}  // namespace qarn
