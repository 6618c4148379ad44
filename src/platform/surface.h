// surface.h: off-screen pictures and the block-transfer raster operations.
//
// A Surface is a 32-bit picture laid out like QImage::Format_RGB32
// (0xffRRGGBB), so the shell can show one without a copy. Callers pass colours
// as Windows COLORREF values (0x00BBGGRR); they are converted at the call.
// All transfers clip to both surfaces the way GDI does and never write outside
// a surface. Every pixel keeps its alpha byte at 0xFF: the constructor, Fill,
// SetPixel and the transfers ensure it, and code writing through Bits() or
// Row() must keep it (SRCCOPY moves pixels unchanged).
#pragma once

#include <cstdint>
#include <vector>

#include "host.h"

namespace qarn {

using COLORREF = uint32_t;

constexpr uint32_t kOpaque = 0xFF000000u;

// COLORREF 0x00BBGGRR -> pixel 0xffRRGGBB.
constexpr uint32_t PixelOf(COLORREF c) {
    return kOpaque | ((c & 0xFFu) << 16) | (c & 0xFF00u) | ((c >> 16) & 0xFFu);
}
// Pixel 0x??RRGGBB -> COLORREF 0x00BBGGRR.
constexpr COLORREF ColorOf(uint32_t pixel) {
    return ((pixel >> 16) & 0xFFu) | (pixel & 0xFF00u) | ((pixel & 0xFFu) << 16);
}

// A drawing object: a solid brush or a one-pixel pen. A default-constructed
// object (kind None) stands for the zero handle that a failed call returns.
struct GdiObject {
    enum class Kind : uint8_t { None, Brush, Pen };
    Kind kind = Kind::None;
    uint32_t pixel = kOpaque;  // colour as a pixel value
    explicit operator bool() const { return kind != Kind::None; }
};

class Surface {
public:
    Surface() = default;
    Surface(int width, int height, uint32_t fill = kOpaque);

    int Width() const { return width_; }
    int Height() const { return height_; }
    bool Empty() const { return width_ <= 0 || height_ <= 0; }

    uint32_t* Row(int y) { return pixels_.data() + static_cast<size_t>(y) * width_; }
    const uint32_t* Row(int y) const { return pixels_.data() + static_cast<size_t>(y) * width_; }
    uint32_t* Bits() { return pixels_.data(); }
    const uint32_t* Bits() const { return pixels_.data(); }
    // Bytes per row (always width * 4).
    int Stride() const { return width_ * 4; }

    // Checked single-pixel access; outside reads give 0, outside writes do nothing.
    uint32_t Pixel(int x, int y) const;
    void SetPixel(int x, int y, uint32_t pixel);
    void Fill(uint32_t pixel);

    bool operator==(const Surface& o) const {
        return width_ == o.width_ && height_ == o.height_ && pixels_ == o.pixels_;
    }

    // Device-context state: the selected brush and pen and the pen position.
    GdiObject brush{GdiObject::Kind::Brush, 0xFFFFFFFFu};
    GdiObject pen{GdiObject::Kind::Pen, kOpaque};
    int penX = 0;
    int penY = 0;

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<uint32_t> pixels_;
};

// Ternary raster-operation codes in use.
enum : uint32_t {
    SRCCOPY = 0x00CC0020,
    SRCAND = 0x008800C6,
    SRCINVERT = 0x00660046,
    SRCPAINT = 0x00EE0086,
    MERGECOPY = 0x00C000CA,  // source AND brush
    PATCOPY = 0x00F00021,
    PATINVERT = 0x005A0049,
    DSTANDNOTSRC = 0x00220326,  // destination AND NOT source
    BLACKNESS = 0x00000042,
    WHITENESS = 0x00FF0062,
};

// Copies a w x h block from src (sx, sy) to dst (x, y) combined by rop. src
// may be dst itself, also overlapping. Returns false for an unsupported rop or
// a missing source (a source-less rop accepts src == nullptr). A block with
// w <= 0 or h <= 0 draws nothing.
bool BitBlt(Surface& dst, int x, int y, int w, int h, const Surface* src, int sx, int sy,
            uint32_t rop);
// Fills a block with the selected brush (PATCOPY, PATINVERT); negative sizes
// extend left or up from (x, y) as GDI does.
bool PatBlt(Surface& dst, int x, int y, int w, int h, uint32_t rop);
// Scales a source block into a destination block. Shrinking averages the
// source area of each destination pixel; enlarging repeats pixels. Mirroring
// (negative sizes) is not supported: it draws nothing and returns false.
bool StretchBlt(Surface& dst, int x, int y, int w, int h, const Surface& src, int sx, int sy,
                int sw, int sh, uint32_t rop);

// Drawing objects. The calls go through the host so a test can make them fail;
// a failure returns the zero object (or false).
GdiObject CreateSolidBrush(Host& host, COLORREF color);
GdiObject CreatePen(Host& host, int width, COLORREF color);  // solid, one pixel wide
// Selects a brush or pen into the surface and returns the one it replaces.
GdiObject SelectObject(Host& host, Surface& dc, GdiObject obj);
bool DeleteObject(Host& host, GdiObject obj);

// Pen moves and lines; LineTo paints from the pen position up to, but not
// including, (x, y) and then moves the pen there. Like GDI, it takes only
// coordinates within +-(2^27 - 1); beyond that it fails and paints nothing.
bool MoveToEx(Surface& dc, int x, int y);
bool LineTo(Surface& dc, int x, int y);

}  // namespace qarn
