// drag_icon.h: the pointer shown while a cell from the palette is dragged.
#pragma once

#include <QPixmap>
#include <QPoint>

namespace qarn {

inline constexpr int kDragIconSize = 32;

// A small box with a track across it on a transparent ground, drawn here so
// the editor carries no cursor file.
QPixmap CellDragIcon();
// The pixel of the icon that points: its centre, where the box would land.
inline QPoint CellDragHotSpot() { return {kDragIconSize / 2, kDragIconSize / 2}; }

}  // namespace qarn
