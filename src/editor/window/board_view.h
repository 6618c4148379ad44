// board_view.h: the editor's board picture: the view's place on the board at
// its zoom, and the drawing of the black boxes, the yellow grid, the cell
// pictures and the green coordinate labels into an off-screen surface.
//
// Only the labels need a font; they go through a LabelPainter, so the rest
// of the drawing is checked without any toolkit.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "editor/model/selection.h"
#include "editor/window/board_geometry.h"
#include "platform/host.h"
#include "platform/surface.h"
#include "shared/figure.h"
#include "shared/records.h"

namespace qarn {

// Draws a label's text into the board picture at a zoom level.
class LabelPainter {
public:
    virtual ~LabelPainter() = default;
    // Size of the text in pixels at the zoom level's font.
    virtual Point TextSize(const std::string& text, int sizeMode) = 0;
    virtual void DrawText(Surface& pic, Point at, const std::string& text, int sizeMode) = 0;
};

inline constexpr COLORREF kBoardBlack = 0x000000;
inline constexpr COLORREF kGridYellow = 0x00FFFF;
inline constexpr COLORREF kLabelGreen = 0x00C000;
inline constexpr COLORREF kBandBlue = 0xC00000;  // XOR-ed over the selected boxes

class BoardView {
public:
    // onError reports a failed drawing call with the editor's error code;
    // the drawing goes on with its next step when it returns.
    BoardView(Host& host, const Figure& fig, LabelPainter& labels, std::function<void(int16_t)> onError);

    // Zoom level 1..3; the box size follows.
    void SetZoom(int sizeMode);
    // The boxes shown; the picture is sized to them.
    void SetViewSize(ViewSize view);

    bool IsColVisible(int x) const { return x >= ViewLeft && x < ViewLeft + ViewCols; }
    bool IsRowVisible(int y) const { return y >= ViewTop && y < ViewTop + ViewRows; }
    int BoxToDot(int n) const { return n * BoxDot; }

    void DrawBoard(const GameRec& game);
    void DrawViewBox(const GameRec& game, int x, int y, bool blankToo);
    void DrawEmptyBox(int x, int y);
    void ClearBoard();
    void DrawBoxLabel(int x, int y);
    // XOR-draws the band between the selection's corners: drawn twice, it
    // is gone. The picture is not refreshed.
    void InvertSelRect(const Selection& sel);
    // The view's zoom and place, as the selection's arithmetic takes them.
    ViewPlace Place() const;

    Surface BasePic;
    int SizeMode = 1;
    int BoxDot = kFullBoxDot;
    int ViewCols = 1;
    int ViewRows = 1;
    int ViewLeft = 0;
    int ViewTop = 0;

private:
    // Fills a block black with a brush made for it.
    void FillBlack(int x, int y, int w, int h);
    // Makes the yellow pen and selects it; restores and deletes it after lines.
    GdiObject TakeGridPen(GdiObject& made);
    void DropGridPen(GdiObject made, GdiObject old);
    void Line(int x1, int y1, int x2, int y2);
    bool Check(bool ok, int16_t code);

    Host& host_;
    const Figure& fig_;
    LabelPainter& labels_;
    std::function<void(int16_t)> onError_;
};

}  // namespace qarn
