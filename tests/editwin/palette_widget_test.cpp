// palette_widget_test.cpp: the palette and its rotation strip as widgets:
// the icons drawn from the store, presses that drag or open the strip,
// the strip's frames and place, the icon menu and the scroll bar.
#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QScrollBar>
#include <QTimer>
#include <QtTest/QTest>
#include <memory>
#include <optional>
#include <vector>

#include "editor/window/drag_icon.h"
#include "editor/window/palette.h"
#include "editwin_fixture.h"
#include "shared/ui/figure_loader.h"
#include "shared/ui/picture_view.h"

namespace qarn::test {
namespace {

// The build's pictures and cell catalogue, read once.
struct BuiltPictures {
    Figure fig;
    Catalogues cat;
};
const BuiltPictures& Built() {
    static const std::unique_ptr<BuiltPictures> d = [] {
        auto b = std::make_unique<BuiltPictures>();
        EXPECT_EQ(LoadFigure(b->fig), "");
        FakeHost host;
        RecordFiles files(host, QARN_PROGRAM_DIR, "QarnEdit");
        b->cat.LoadCellDim(files);
        return b;
    }();
    return *d;
}

// Seven by five boxes of 81: the palette's bar is 421 high, 15 icons a page.
const EditorLayout kLayout = LayoutFor({7, 5}, kFullBoxDot);
constexpr int kPage = 15;

struct Drag {
    BoxRec box;
    QPoint at;
};

// What the icon menu showed and whether the strip stayed open under it.
struct MenuSeen {
    bool shown = false;
    QString title;
    bool copyEnabled = false, pasteEnabled = false, stripOpen = false;
};

class PaletteTest : public ::testing::Test {
protected:
    PaletteTest() : cat(Built().cat) {}

    // Builds the palette on `shownCat` in a form of the layout's client size.
    void Build() {
        EnsureQtApp();
        form = std::make_unique<QWidget>();
        form->resize(kLayout.board.left + kLayout.board.width + kScrollBarWidth,
                     kLayout.board.height + kScrollBarWidth);
        PaletteHooks hooks{[this](BoxRec box, QPoint at) { drags.push_back({box, at}); },
                           [this] { ++pastes; }, [this] { return rectSelected; }, [this] { ++boardFocus; }};
        pal = new Palette(Built().fig, clip, form.get(), std::move(hooks));
        pal->Place(kLayout);
        pal->InitIconPalette(cat);
        form->show();
    }

    int SlotOf(int cell) const {
        for (int s = 0; s < pal->IconCount(); ++s)
            if (pal->IconCell(s) == cell) return s;
        ADD_FAILURE() << "no icon for cell " << cell;
        return 0;
    }
    void PressIcon(int slot, Qt::MouseButton button, int dy = 10) {
        QTest::mouseClick(&pal->IconPic(), button, {}, QPoint(14, IconTop(slot) + dy));
    }
    QRect Strip() const { return pal->ListPic().geometry(); }

    // Right-clicks frame i and answers the icon menu: picks the item of that
    // object name, or closes the menu when none is given.
    MenuSeen MenuOnFrame(int i, const char* pick) {
        MenuSeen seen;
        QTimer poll;
        poll.setInterval(0);
        QObject::connect(&poll, &QTimer::timeout, [&] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (menu == nullptr) return;
            poll.stop();
            seen = {true, menu->title(), menu->findChild<QAction*>("IconCopyMenu")->isEnabled(),
                    menu->findChild<QAction*>("IconPasteMenu")->isEnabled(), pal->ListPic().isVisible()};
            if (pick != nullptr) {
                menu->setActiveAction(menu->findChild<QAction*>(pick));
                QTest::keyClick(menu, Qt::Key_Return);
            } else {
                QTest::keyClick(menu, Qt::Key_Escape);
            }
        });
        poll.start();
        QTest::mouseClick(&pal->ShowPic(i), Qt::RightButton, {}, QPoint(40, 40));
        return seen;
    }

    Catalogues cat;
    BoxClipboard clip;
    std::vector<Drag> drags;
    int pastes = 0;
    int boardFocus = 0;
    bool rectSelected = false;
    std::unique_ptr<QWidget> form;
    Palette* pal = nullptr;  // owned by the form
};

// A picture's square equals the same-sized square of another.
bool SameSquare(const Surface& a, int ax, int ay, const Surface& b, int bx, int by, int size) {
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
            if (a.Pixel(ax + x, ay + y) != b.Pixel(bx + x, by + y)) return false;
    return true;
}

// The palette's own picture, as the view shows it.
Surface Shown(QWidget& view) {
    const QImage image = view.grab().toImage().convertToFormat(QImage::Format_RGB32);
    Surface s(image.width(), image.height());
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) s.SetPixel(x, y, image.pixel(x, y));
    return s;
}

TEST_F(PaletteTest, IconsFollowInRisingCellOrderWithTheSheetsSquares) {
    // Two cells taken out of the catalogue leave no empty slots.
    SetMagic(cat.CellDim[2].CellHdr, "    ");
    SetMagic(cat.CellDim[7].CellHdr, "    ");
    Build();
    const Surface shown = Shown(pal->IconPic());
    ASSERT_GT(pal->IconCount(), 10);
    for (int s = 0; s < pal->IconCount(); ++s) {
        const int16_t cell = pal->IconCell(s);
        EXPECT_NE(cat.IsCellValid(cell), 0) << s;
        if (s > 0) {
            EXPECT_GT(cell, pal->IconCell(s - 1)) << s;
        }
        const IconSource src = IconSourceOf(cell);
        EXPECT_TRUE(SameSquare(shown, kIconLeft, IconTop(s), Built().fig.BttnPic, src.x, src.y, kIconSize)) << s;
        EXPECT_EQ(shown.Pixel(0, IconTop(s)), PixelOf(0x808080)) << s;  // the gap left of it
    }
    EXPECT_EQ(pal->IconCell(1), 3);
    EXPECT_EQ(pal->IconCell(5), 8);
}

TEST_F(PaletteTest, LeftPressOnAnIconDragsTheCellUnrotatedFromOverTheIcon) {
    Build();
    PressIcon(4, Qt::LeftButton);
    ASSERT_EQ(drags.size(), 1u);
    EXPECT_EQ(drags[0].box, (BoxRec{pal->IconCell(4), 0, 0}));
    EXPECT_EQ(drags[0].at, QPoint(1, IconTop(4)));
    // Scrolled by three slots, the icon shows three slots higher on the form.
    pal->IconScr().setValue(3);
    PressIcon(7, Qt::LeftButton);
    ASSERT_EQ(drags.size(), 2u);
    EXPECT_EQ(drags[1].box, (BoxRec{pal->IconCell(7), 0, 0}));
    EXPECT_EQ(drags[1].at, QPoint(1, IconTop(4)));
    EXPECT_FALSE(pal->ListPic().isVisible());
}

TEST_F(PaletteTest, OtherButtonsOpenTheStripWithTheCellsFrames) {
    Build();
    struct Case {
        int cell;
        Qt::MouseButton button;
        int frames, width;
    };
    const Case cases[] = {{5, Qt::RightButton, 1, 97}, {8, Qt::RightButton, 2, 185}, {1, Qt::MiddleButton, 4, 361}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cell);
        ASSERT_EQ(Built().fig.CellPic[c.cell].Width(), c.frames * kBoxSize);
        const int s = SlotOf(c.cell);
        PressIcon(s, c.button, 12);
        EXPECT_TRUE(pal->ListPic().isVisible());
        EXPECT_EQ(pal->ListCell(), c.cell);
        EXPECT_EQ(Strip(), QRect(30, IconTop(s) + 12, c.width, 97));
        for (int i = 0; i < kMaxStripFrames; ++i) {
            EXPECT_EQ(pal->ShowPic(i).isVisibleTo(&pal->ListPic()), i < c.frames) << i;
            if (i < c.frames) {
                EXPECT_TRUE(SameSquare(Shown(pal->ShowPic(i)), 0, 0, Built().fig.CellPic[c.cell], kBoxSize * i, 0,
                                       kBoxSize)) << i;
            }
        }
        EXPECT_TRUE(drags.empty());
    }
}

TEST_F(PaletteTest, TheStripOpensAboveAPressNearTheBottom) {
    Build();
    PressIcon(kPage - 1, Qt::RightButton, 5);  // y 397 of a 421-high bar
    EXPECT_TRUE(pal->ListPic().isVisible());
    EXPECT_EQ(Strip().top(), IconTop(kPage - 1) + 5 - kStripHeight);
    // Scrolled, the press counts at its height on the form.
    pal->IconScr().setValue(10);
    PressIcon(12, Qt::RightButton, 5);
    EXPECT_EQ(Strip().top(), IconTop(2) + 5);
    PressIcon(10 + kPage - 1, Qt::RightButton, 5);
    EXPECT_EQ(Strip().top(), IconTop(kPage - 1) + 5 - kStripHeight);
}

TEST_F(PaletteTest, LeftPressOnAFrameDragsThatRotationFromThePress) {
    Build();
    PressIcon(SlotOf(1), Qt::RightButton);
    const QRect strip = Strip();
    for (int i : {2, 0, 3}) {
        pal->ShowListPic(true);
        QTest::mouseClick(&pal->ShowPic(i), Qt::LeftButton, {}, QPoint(20, 30));
        EXPECT_FALSE(pal->ListPic().isVisible());
        ASSERT_FALSE(drags.empty());
        EXPECT_EQ(drags.back().box, (BoxRec{1, static_cast<int16_t>(i), 0}));
        EXPECT_EQ(drags.back().at, strip.topLeft() + QPoint(FrameLeft(i) + 20, kStripMargin + 30));
    }
}

TEST_F(PaletteTest, TheIconMenuOffersPasteOnlyWithASelectedRectangle) {
    Build();
    PressIcon(SlotOf(1), Qt::RightButton);
    for (bool selected : {false, true}) {
        rectSelected = selected;
        const MenuSeen seen = MenuOnFrame(1, nullptr);
        ASSERT_TRUE(seen.shown);
        EXPECT_EQ(seen.title, QStringLiteral("アイコン操作"));
        EXPECT_TRUE(seen.copyEnabled);
        EXPECT_EQ(seen.pasteEnabled, selected);
        EXPECT_TRUE(seen.stripOpen);
    }
    // Closing the menu leaves the strip and the clipboard alone.
    EXPECT_TRUE(pal->ListPic().isVisible());
    EXPECT_FALSE(clip.ClipFull);
    EXPECT_EQ(pal->StripRot(), 1);
}

TEST_F(PaletteTest, CopyMakesAOneBoxClipboardAndPasteAlsoRunsTheEditPaste) {
    Build();
    clip.ClipCols = 3;
    clip.ClipRows = 2;
    PressIcon(SlotOf(1), Qt::RightButton);
    ASSERT_TRUE(MenuOnFrame(2, "IconCopyMenu").shown);
    EXPECT_EQ(clip.ClipBox[0][0], (BoxRec{1, 2, 0}));
    EXPECT_EQ(clip.ClipCols, 1);
    EXPECT_EQ(clip.ClipRows, 1);
    EXPECT_TRUE(clip.ClipFull);
    EXPECT_FALSE(pal->ListPic().isVisible());
    EXPECT_EQ(pastes, 0);

    rectSelected = true;
    PressIcon(SlotOf(8), Qt::RightButton);
    ASSERT_TRUE(MenuOnFrame(1, "IconPasteMenu").shown);
    EXPECT_EQ(clip.ClipBox[0][0], (BoxRec{8, 1, 0}));
    EXPECT_EQ(pastes, 1);
    EXPECT_TRUE(drags.empty());
}

TEST_F(PaletteTest, PressesBesideTheIconsOnlyHideTheStrip) {
    // Twelve cells: room below the last icon.
    for (int n = 13; n <= kMaxIcons; ++n) SetMagic(cat.CellDim[n].CellHdr, "    ");
    Build();
    const QPoint misses[] = {{14, 28}, {14, 28 * 3}, {0, 40}, {28, 40}, {14, IconTop(12) + 5}};
    for (const QPoint& at : misses) {
        for (Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton}) {
            pal->ShowListPic(true);
            QTest::mouseClick(&pal->IconPic(), button, {}, at);
            EXPECT_FALSE(pal->ListPic().isVisible()) << at.x() << "," << at.y();
        }
    }
    // The strip's own border and margins close it as well.
    PressIcon(SlotOf(1), Qt::RightButton);
    QTest::mouseClick(&pal->ListPic(), Qt::RightButton, {}, QPoint(3, 50));
    EXPECT_FALSE(pal->ListPic().isVisible());
    EXPECT_TRUE(drags.empty());
}

TEST_F(PaletteTest, TheScrollBarIsOffWhenAllIconsFit) {
    for (int n = 11; n <= kMaxIcons; ++n) SetMagic(cat.CellDim[n].CellHdr, "    ");
    Build();
    EXPECT_EQ(pal->IconCount(), 10);
    EXPECT_EQ(pal->IconsPerPage(), kPage);
    EXPECT_FALSE(pal->IconScr().isEnabled());
    EXPECT_EQ(pal->IconScr().maximum(), 0);
}

TEST_F(PaletteTest, ScrollingMovesThePaletteHidesTheStripAndFocusesTheBoard) {
    Build();
    ASSERT_GT(pal->IconCount(), kPage);
    EXPECT_TRUE(pal->IconScr().isEnabled());
    EXPECT_EQ(pal->IconScr().maximum(), pal->IconCount() - kPage);
    EXPECT_EQ(pal->IconScr().pageStep(), kPage);
    EXPECT_EQ(pal->IconScr().focusPolicy(), Qt::NoFocus);

    PressIcon(0, Qt::RightButton);
    pal->IconScr().triggerAction(QAbstractSlider::SliderPageStepAdd);
    EXPECT_EQ(pal->IconScrValue(), kPage);
    EXPECT_EQ(pal->IconPic().y(), -28 * kPage);
    EXPECT_FALSE(pal->ListPic().isVisible());
    EXPECT_EQ(boardFocus, 1);

    // The bar taking the focus hands it on to the board too.
    PressIcon(kPage, Qt::RightButton);
    QFocusEvent in(QEvent::FocusIn);
    QApplication::sendEvent(&pal->IconScr(), &in);
    EXPECT_FALSE(pal->ListPic().isVisible());
    EXPECT_EQ(boardFocus, 2);

    // A new layout starts at the first slot again.
    pal->SetIconScroll();
    EXPECT_EQ(pal->IconScrValue(), 0);
    EXPECT_EQ(pal->IconScr().value(), 0);
    EXPECT_EQ(pal->IconPic().y(), 0);
}

TEST_F(PaletteTest, CellsWithoutAPictureGetAPlainIconAndOneBlackFrame) {
    for (int n = 1; n <= kMaxIcons; ++n) SetMagic(cat.CellDim[n].CellHdr, "CeV1");
    cat.NumCellDim = kMaxIcons;
    Build();
    ASSERT_EQ(pal->IconCount(), kMaxIcons);
    // The last slot is reachable: scrolled to the end, it shows and opens.
    pal->IconScr().setValue(pal->IconScr().maximum());
    const int last = kMaxIcons - 1;
    const Surface shown = Shown(pal->IconPic());
    EXPECT_EQ(shown.Pixel(14, IconTop(last) + 13), PixelOf(0xC0C0C0));
    EXPECT_EQ(shown.Pixel(14, IconTop(last) - 1), PixelOf(0x808080));
    PressIcon(last, Qt::RightButton);
    EXPECT_EQ(pal->ListCell(), kMaxIcons);
    EXPECT_EQ(Strip().width(), 97);
    EXPECT_EQ(Shown(pal->ShowPic(0)).Pixel(40, 40), PixelOf(0));
}

TEST(PaletteDragIcon, IsABoxOnATransparentGround) {
    EnsureQtApp();
    const QImage icon = CellDragIcon().toImage();
    ASSERT_EQ(icon.size(), QSize(kDragIconSize, kDragIconSize));
    EXPECT_EQ(qAlpha(icon.pixel(0, 0)), 0);
    EXPECT_EQ(qAlpha(icon.pixel(CellDragHotSpot())), 255);
}

}  // namespace
}  // namespace qarn::test
