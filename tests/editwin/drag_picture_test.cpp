// drag_picture_test.cpp: the pictures that follow the pointer in a drag and
// the shape their window takes, so that a screen without a compositor shows
// only their drawn pixels.
#include <gtest/gtest.h>

#include <QImage>
#include <QRegion>
#include <QWindow>

#include "editor/window/board_geometry.h"
#include "editor/window/drag_icon.h"
#include "shared/qt_app.h"

namespace qarn::test {
namespace {

// The pixels of a picture that are drawn at all, found pixel by pixel.
QRegion Drawn(const QPixmap& picture) {
    const QImage image = picture.toImage();
    QRegion drawn;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) != 0) drawn += QRect(x, y, 1, 1);
    return drawn;
}

// A window of the kind the toolkit shows a drag's picture in: it takes no input.
void MakeLikeADragWindow(QWindow& window, QSize size) {
    window.setFlags(Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowTransparentForInput |
                    Qt::WindowDoesNotAcceptFocus);
    window.resize(size);
}

struct PictureCase {
    const char* name;
    QPixmap picture;
    QPoint clear, drawn;  // a pixel left clear, one drawn
};

TEST(DragPicture, ItsWindowShowsOnlyThePicturesDrawnPixels) {
    EnsureQtApp();
    const PictureCase cases[] = {
        {"palette cell", CellDragIcon(), {0, 0}, CellDragHotSpot()},
        {"board box", BoxDragOutline(kFullBoxDot), {kFullBoxDot / 2, kFullBoxDot / 2}, {1, 0}},
    };
    for (const PictureCase& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_EQ(qAlpha(c.picture.toImage().pixel(c.clear)), 0);
        ASSERT_NE(qAlpha(c.picture.toImage().pixel(c.drawn)), 0);
        QWindow dragWindow;
        MakeLikeADragWindow(dragWindow, c.picture.size());
        QWindow inputWindow;  // the editor's own windows keep their shape
        inputWindow.resize(c.picture.size());
        {
            const DragPictureShape shape(c.picture);
            dragWindow.show();
            inputWindow.show();
        }
        EXPECT_EQ(dragWindow.mask(), Drawn(c.picture));
        EXPECT_FALSE(dragWindow.mask().contains(c.clear));
        EXPECT_TRUE(dragWindow.mask().contains(c.drawn));
        EXPECT_TRUE(inputWindow.mask().isEmpty());
    }
}

TEST(DragPicture, AWindowShownAfterTheDragKeepsItsShape) {
    EnsureQtApp();
    const QPixmap picture = CellDragIcon();
    { const DragPictureShape shape(picture); }
    QWindow later;
    MakeLikeADragWindow(later, picture.size());
    later.show();
    EXPECT_TRUE(later.mask().isEmpty());
}

}  // namespace
}  // namespace qarn::test
