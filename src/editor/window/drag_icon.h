// drag_icon.h: the pictures that follow the pointer in a drag, and the shape
// their window takes so that only their drawn pixels show.
#pragma once

#include <QObject>
#include <QPixmap>
#include <QPoint>
#include <QRegion>

namespace qarn {

inline constexpr int kDragIconSize = 32;

// A small box with a track across it on a transparent ground, drawn here so
// the editor carries no cursor file.
QPixmap CellDragIcon();
// The pixel of the icon that points: its centre, where the box would land.
inline QPoint CellDragHotSpot() { return {kDragIconSize / 2, kDragIconSize / 2}; }
// The dotted outline of a box of that many pixels, on a transparent ground.
QPixmap BoxDragOutline(int boxDot);

// While one lives, a window shown that takes no input (the toolkit's window
// for a drag's picture) is shaped to the picture's drawn pixels. Without a
// compositor such a window shows its transparent pixels opaque, and Qt 6.4
// sizes its own shape to the window before the window has a size, which
// leaves it with none.
class DragPictureShape : public QObject {
public:
    explicit DragPictureShape(const QPixmap& picture);
    ~DragPictureShape() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QRegion drawn_;
};

}  // namespace qarn
