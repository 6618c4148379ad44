// qt_labels.h: the board's coordinate labels drawn with Qt's text drawing.
#pragma once

#include "editor/window/board_view.h"

namespace qarn {

// Green bold italic Gothic figures, sized by the zoom level.
class QtLabels : public LabelPainter {
public:
    Point TextSize(const std::string& text, int sizeMode) override;
    void DrawText(Surface& pic, Point at, const std::string& text, int sizeMode) override;
};

}  // namespace qarn
