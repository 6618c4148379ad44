// palette.cpp: the palette's widgets, its icons and scrolling, the rotation
// strip and the icon menu.
#include "editor/window/palette.h"

#include <QEvent>
#include <QFrame>
#include <QMenu>
#include <QScrollBar>
#include <QSignalBlocker>
#include <cmath>
#include <utility>

#include "editor/window/drag_icon.h"
#include "shared/ui/picture_view.h"

namespace qarn {

namespace {

// The ground of the icon picture, refilled before each redraw of the list.
constexpr COLORREF kPaletteGrey = 0x808080;
// The strip's background colour, behind its frames.
constexpr COLORREF kStripRed = 0x000080;
// A cell the store has no picture of: a plain light icon, so its slot still
// shows on the grey palette, and one black frame.
constexpr COLORREF kPlainIcon = 0xC0C0C0;
constexpr COLORREF kBlankFrame = 0x000000;
// The button code for a left press, as PictureView reports it; any other code opens the strip or
// the icon menu.
constexpr int16_t kLeftButton = 1;

QColor QColorOf(COLORREF c) { return QColor::fromRgb(PixelOf(c)); }

}  // namespace

// iconPic_ holds every icon in one tall column. Scrolling moves iconView_ instead of drawing the
// icons again. The drag icon is drawn once, here.
Palette::Palette(const Figure& fig, BoxClipboard& clip, QWidget* parent, PaletteHooks hooks)
    : QObject(parent),
      fig_(fig),
      clip_(clip),
      hooks_(std::move(hooks)),
      iconPic_(kPaletteBoxWidth, kIconPicHeight, PixelOf(kPaletteGrey)),
      dragIcon_(CellDragIcon()) {
    // The view shares its parent with the board, so its position is in client coordinates, as
    // Place and Scrolled expect.
    iconView_ = new PictureView(iconPic_, parent);
    connect(iconView_, &PictureView::pressed, this, &Palette::IconPressed);

    iconScr_ = new QScrollBar(Qt::Vertical, parent);
    iconScr_->setFocusPolicy(Qt::NoFocus);
    HideStripOnPress(*iconScr_);
    connect(iconScr_, &QScrollBar::valueChanged, this, &Palette::Scrolled);

    // The strip is created hidden. Its event filter swallows presses on its border and margins,
    // while presses on the frame views go to FramePressed.
    listPic_ = new QFrame(parent);
    listPic_->setFrameStyle(QFrame::Box | QFrame::Plain);
    listPic_->setLineWidth(1);
    listPic_->setAutoFillBackground(true);
    QPalette red = listPic_->palette();
    red.setColor(QPalette::Window, QColorOf(kStripRed));
    red.setColor(QPalette::WindowText, Qt::black);
    listPic_->setPalette(red);
    listPic_->installEventFilter(this);
    listPic_->hide();
    // A surface and a view are kept for every possible frame, each at a fixed place in the strip;
    // OpenStrip shows only as many of them as the cell has.
    for (int i = 0; i < kMaxStripFrames; ++i) {
        const auto k = static_cast<size_t>(i);
        showPics_[k] = Surface(kStripFrame, kStripFrame, PixelOf(kBlankFrame));
        showViews_[k] = new PictureView(showPics_[k], listPic_);
        showViews_[k]->setGeometry(FrameLeft(i), kStripMargin, kStripFrame, kStripFrame);
        connect(showViews_[k], &PictureView::pressed, this,
                [this, i](int16_t button, double x, double y) { FramePressed(i, button, x, y); });
    }

    // One icon menu serves every strip frame; FramePressed sets its enabling again at each right
    // press.
    iconMenu_ = new QMenu(QStringLiteral("アイコン操作"), parent);
    iconMenu_->setObjectName(QStringLiteral("IconMenu"));
    copyItem_ = iconMenu_->addAction(QStringLiteral("コピー(&C)"));
    copyItem_->setObjectName(QStringLiteral("IconCopyMenu"));
    pasteItem_ = iconMenu_->addAction(QStringLiteral("貼り付け(&V)"));
    pasteItem_->setObjectName(QStringLiteral("IconPasteMenu"));
    connect(copyItem_, &QAction::triggered, this, &Palette::CopyToClip);
    connect(pasteItem_, &QAction::triggered, this, &Palette::PasteFromMenu);
}

QWidget& Palette::ListPic() { return *listPic_; }

void Palette::Place(const EditorLayout& layout) {
    // The current scroll offset is kept: the view sits one kIconPitch higher for each slot
    // scrolled, so with 3 slots scrolled its top is at −3 × kIconPitch.
    iconView_->setGeometry(0, -kIconPitch * iconScrValue_, kPaletteBoxWidth, kIconPicHeight);
    const Rect& r = layout.palette;
    iconScr_->setGeometry(r.left, r.top, r.width, r.height);
}

void Palette::InitIconPalette(const Catalogues& cat) {
    DrawIconList(cat);
    SetIconScroll();
}

void Palette::DrawIconList(const Catalogues& cat) {
    // A static surface, built once and shared by every cell that has no picture.
    static const Surface plain(kIconSize, kIconSize, PixelOf(kPlainIcon));
    icons_ = ListIcons(cat);
    iconPic_.Fill(PixelOf(kPaletteGrey));
    for (int s = 0; s < icons_.IconCount; ++s) {
        const int16_t cell = icons_.IconCells[static_cast<size_t>(s)];
        // A cell with no picture copies from (0, 0) of the plain surface, since its source is left
        // at its defaults.
        const IconSource src = HasCellPic(cell) ? IconSourceOf(cell) : IconSource{};
        const Surface& sheet = HasCellPic(cell) ? fig_.BttnPic : plain;
        BitBlt(iconPic_, kIconLeft, IconTop(s), kIconSize, kIconSize, &sheet, src.x, src.y, SRCCOPY);
    }
    iconView_->update();
}

// Setting the bar raises no scroll of its own: the palette goes back to its
// first slot here directly.
void Palette::SetIconScroll() {
    // Icons per page come from the bar's height, so this call must follow Place.
    iconsPerPage_ = static_cast<int16_t>(qarn::IconsPerPage(iconScr_->height()));
    const ScrollSetup setup = ScrollFor(iconsPerPage_, icons_.IconCount);
    {
        // Setting the bar's range and value raises no Scrolled while the blocker lives, so the
        // offset and the view are reset by hand below.
        const QSignalBlocker quiet(iconScr_);
        iconScr_->setRange(0, setup.maximum);
        iconScr_->setSingleStep(1);
        iconScr_->setPageStep(setup.pageStep);
        iconScr_->setValue(0);
        iconScr_->setEnabled(setup.enabled);
    }
    iconScrValue_ = 0;
    iconView_->move(0, 0);
}

void Palette::ShowListPic(bool visible) {
    listPic_->setVisible(visible);
    // Over the board, which the window may have made after the palette.
    if (visible) listPic_->raise();
}

void Palette::HideStripOnPress(QScrollBar& bar) { bar.installEventFilter(this); }

bool Palette::eventFilter(QObject* watched, QEvent* event) {
    // Any press on a watched object (the bars handed to HideStripOnPress, and the strip itself)
    // closes the strip.
    if (event->type() == QEvent::MouseButtonPress) {
        ShowListPic(false);
        // The strip's border and margins do nothing else; a bar goes on.
        if (watched == listPic_) return true;
    }
    if (watched == iconScr_ && event->type() == QEvent::FocusIn) {
        ShowListPic(false);
        // Focus goes back to the board, so the editor's keys keep reaching it.
        if (hooks_.focusBoard) hooks_.focusBoard();
    }
    return QObject::eventFilter(watched, event);
}

void Palette::Scrolled(int value) {
    ShowListPic(false);
    // The stored offset is what Place and IconPressed read to find where icons are shown.
    iconScrValue_ = static_cast<int16_t>(value);
    iconView_->move(0, -kIconPitch * iconScrValue_);
    if (hooks_.focusBoard) hooks_.focusBoard();
}

void Palette::IconPressed(int16_t button, double x, double y) {
    ShowListPic(false);
    // SlotAt gives nothing for a press on the grey ground past the last icon.
    const std::optional<int> slot = SlotAt(x, y, icons_.IconCount);
    if (!slot) return;
    const int16_t cell = icons_.IconCells[static_cast<size_t>(*slot)];
    if (button != kLeftButton) {
        OpenStrip(cell, y);
        return;
    }
    // The drag starts over the pressed icon, where it shows on the form.
    const QPoint at(kIconLeft, IconTop(*slot - iconScrValue_));
    if (hooks_.startDrag) hooks_.startDrag(BoxRec{cell, 0, 0}, at);
}

void Palette::OpenStrip(int16_t cell, double y) {
    listCell_ = cell;
    // The frame count comes from the width of the cell's picture; a cell with no picture asks for
    // FramesOf(0).
    const int frames = FramesOf(HasCellPic(cell) ? fig_.CellPic[static_cast<size_t>(cell)].Width() : 0);
    for (int i = 0; i < kMaxStripFrames; ++i) {
        if (i < frames) DrawFrame(i, cell);
        // Frames past the cell's keep their old picture but stay out of sight.
        showViews_[static_cast<size_t>(i)]->setVisible(i < frames);
    }
    // The strip's top comes from the press's y in picture coordinates, the view's current offset
    // and the height of the palette bar.
    const int top = StripTop(y, iconView_->y(), iconScr_->height());
    listPic_->setGeometry(kStripLeft, top, StripWidth(frames), kStripHeight);
    ShowListPic(true);
}

void Palette::DrawFrame(int i, int16_t cell) {
    Surface& frame = showPics_[static_cast<size_t>(i)];
    if (HasCellPic(cell))
        BitBlt(frame, 0, 0, kStripFrame, kStripFrame, &fig_.CellPic[static_cast<size_t>(cell)], kStripFrame * i, 0,
               SRCCOPY);
    else
        frame.Fill(PixelOf(kBlankFrame));
    showViews_[static_cast<size_t>(i)]->update();
}

void Palette::FramePressed(int i, int16_t button, double x, double y) {
    const PictureView& frame = *showViews_[static_cast<size_t>(i)];
    // The press point is taken into the coordinates of the strip's parent, the same ones
    // IconPressed uses: the strip's position plus the frame's position plus the press point
    // rounded down.
    const QPoint p(listPic_->x() + frame.x() + static_cast<int>(std::floor(x)),
                   listPic_->y() + frame.y() + static_cast<int>(std::floor(y)));
    if (button == kLeftButton) {
        ShowListPic(false);
        // A left press drags this frame, with the frame index in the second field, and closes the
        // strip.
        if (hooks_.startDrag) hooks_.startDrag(BoxRec{listCell_, static_cast<int16_t>(i), 0}, p);
        return;
    }
    // On a right press, copy is always offered, and paste only while a band is selected.
    copyItem_->setEnabled(true);
    pasteItem_->setEnabled(hooks_.rectSelected && hooks_.rectSelected());
    // The frame is remembered, because CopyToClip and PasteFromMenu run after the menu returns.
    stripRot_ = static_cast<int16_t>(i);
    // The strip stays open under the menu.
    iconMenu_->exec(iconView_->parentWidget()->mapToGlobal(p));
}

void Palette::CopyToClip() {
    ShowListPic(false);
    CopyCellToClip(clip_, listCell_, stripRot_);
}

void Palette::PasteFromMenu() {
    // A paste from the icon menu first puts the frame on the clipboard, then runs the Edit menu's
    // paste, which checks its rule again at that moment.
    CopyToClip();
    if (hooks_.paste) hooks_.paste();
}

}  // namespace qarn
