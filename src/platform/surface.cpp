// surface.cpp: Surface pixels, the clipped block transfers and the drawing objects.
#include "surface.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <utility>

namespace qarn {

Surface::Surface(int width, int height, uint32_t fill)
    : width_(std::max(width, 0)),
      height_(std::max(height, 0)),
      pixels_(static_cast<size_t>(width_) * static_cast<size_t>(height_), fill | kOpaque) {}

uint32_t Surface::Pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return 0;
    return Row(y)[x];
}

void Surface::SetPixel(int x, int y, uint32_t pixel) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    Row(y)[x] = pixel | kOpaque;
}

void Surface::Fill(uint32_t pixel) { std::fill(pixels_.begin(), pixels_.end(), pixel | kOpaque); }

namespace {

// The rop code's middle byte is its truth table, bit (P·4 + S·2 + D) giving
// the result for pattern, source and destination bits; the rop reads the
// source exactly when flipping S changes some entry.
bool UsesSource(uint32_t rop) {
    const uint32_t table = (rop >> 16) & 0xFFu;
    return ((table >> 2) & 0x33u) != (table & 0x33u);
}

// Calls run(op) with the pixel function op(source, destination) of rop, or
// returns false when the rop is not one this module implements. Each rop gets
// its own instantiation of run, so the row loops inline the operation.
template <class Run>
bool WithRop(uint32_t rop, uint32_t pat, Run&& run) {
    switch (rop) {
    case SRCCOPY: run([](uint32_t s, uint32_t) { return s; }); return true;
    case SRCAND: run([](uint32_t s, uint32_t d) { return s & d; }); return true;
    case SRCINVERT: run([](uint32_t s, uint32_t d) { return s ^ d; }); return true;
    case SRCPAINT: run([](uint32_t s, uint32_t d) { return s | d; }); return true;
    case MERGECOPY: run([pat](uint32_t s, uint32_t) { return s & pat; }); return true;
    case DSTANDNOTSRC: run([](uint32_t s, uint32_t d) { return d & ~s; }); return true;
    case PATCOPY: run([pat](uint32_t, uint32_t) { return pat; }); return true;
    case PATINVERT: run([pat](uint32_t, uint32_t d) { return pat ^ d; }); return true;
    case BLACKNESS: run([](uint32_t, uint32_t) { return 0u; }); return true;
    case WHITENESS: run([](uint32_t, uint32_t) { return 0xFFFFFFFFu; }); return true;
    default: return false;
    }
}

bool Supported(uint32_t rop) {
    return WithRop(rop, 0, [](auto) {});
}

// One row: d[i] = op(s[i], d[i]), opaque. The rows never overlap (callers copy
// an overlapping source first), and the fixed inner block of eight lets the
// compiler vectorise the loop even at -O2.
template <class Op>
void CombineRow(uint32_t* __restrict d, const uint32_t* __restrict s, size_t n, Op op) {
    size_t i = 0;
    for (; i + 8 <= n; i += 8)
        for (size_t k = 0; k < 8; ++k) d[i + k] = op(s[i + k], d[i + k]) | kOpaque;
    for (; i < n; ++i) d[i] = op(s[i], d[i]) | kOpaque;
}

template <class Op>
void PatternRow(uint32_t* __restrict d, size_t n, Op op) {
    size_t i = 0;
    for (; i + 8 <= n; i += 8)
        for (size_t k = 0; k < 8; ++k) d[i + k] = op(0u, d[i + k]) | kOpaque;
    for (; i < n; ++i) d[i] = op(0u, d[i]) | kOpaque;
}

// A clipped block: w x h pixels at (x, y) of the destination, read from
// (sx, sy) of the source.
struct Block {
    int x, y, w, h, sx, sy;
};

// Combines the rows of a clipped block. s points at the source block's first
// pixel (nullptr for a source-less rop), sStride is its row pitch in pixels;
// source and destination do not overlap.
void CombineBlock(Surface& dst, const Block& b, const uint32_t* s, ptrdiff_t sStride,
                  uint32_t rop) {
    const size_t n = static_cast<size_t>(b.w);
    if (rop == SRCCOPY) {  // the common copy: plain memcpy per row
        for (int r = 0; r < b.h; ++r)
            std::memcpy(dst.Row(b.y + r) + b.x, s + r * sStride, n * sizeof(uint32_t));
        return;
    }
    WithRop(rop, dst.brush.pixel, [&](auto op) {
        for (int r = 0; r < b.h; ++r) {
            uint32_t* d = dst.Row(b.y + r) + b.x;
            if (s)
                CombineRow(d, s + r * sStride, n, op);
            else
                PatternRow(d, n, op);
        }
    });
}

// Clips one axis of a transfer the way GDI does: the destination span
// [pos, pos + len) to [0, dstLimit) and the source span [src, src + len) to
// [0, srcLimit), each cut moving the other side by the same amount. 64-bit
// arithmetic keeps extreme int arguments from overflowing.
bool ClipAxis(int64_t pos, int64_t len, int64_t src, int64_t dstLimit, int64_t srcLimit,
              bool withSource, int& outPos, int& outLen, int& outSrc) {
    int64_t lo = std::max<int64_t>(pos, 0);
    int64_t hi = std::min<int64_t>(pos + len, dstLimit);
    if (withSource) {
        lo = std::max(lo, pos - src);
        hi = std::min(hi, pos - src + srcLimit);
    }
    if (hi <= lo) return false;
    outPos = static_cast<int>(lo);
    outLen = static_cast<int>(hi - lo);
    outSrc = withSource ? static_cast<int>(src + (lo - pos)) : 0;
    return true;
}

bool Overlaps(const Block& b) {
    return b.x < b.sx + b.w && b.sx < b.x + b.w && b.y < b.sy + b.h && b.sy < b.y + b.h;
}

// Copies a block within one surface with memmove, taking the rows in the
// order that reads each source row before it is overwritten.
void MoveWithin(Surface& s, const Block& b) {
    const size_t bytes = static_cast<size_t>(b.w) * sizeof(uint32_t);
    const bool upwards = b.y > b.sy;
    for (int i = 0; i < b.h; ++i) {
        const int r = upwards ? b.h - 1 - i : i;
        std::memmove(s.Row(b.y + r) + b.x, s.Row(b.sy + r) + b.sx, bytes);
    }
}

// The common body of BitBlt and PatBlt, with sizes already non-negative.
bool Transfer(Surface& dst, int64_t x, int64_t y, int64_t w, int64_t h, const Surface* src,
              int64_t sx, int64_t sy, uint32_t rop) {
    if (!Supported(rop)) return false;
    const bool withSource = UsesSource(rop);
    if (withSource && !src) return false;
    Block b{};
    const int srcW = withSource ? src->Width() : 0;
    const int srcH = withSource ? src->Height() : 0;
    if (w <= 0 || h <= 0 ||
        !ClipAxis(x, w, sx, dst.Width(), srcW, withSource, b.x, b.w, b.sx) ||
        !ClipAxis(y, h, sy, dst.Height(), srcH, withSource, b.y, b.h, b.sy))
        return true;  // nothing visible: done, as GDI reports it
    if (!withSource) {
        CombineBlock(dst, b, nullptr, 0, rop);
        return true;
    }
    if (src == &dst && Overlaps(b)) {
        if (rop == SRCCOPY) {
            MoveWithin(dst, b);
            return true;
        }
        // Other rops combine with the destination, so read a copy of the source.
        std::vector<uint32_t> copy(static_cast<size_t>(b.w) * static_cast<size_t>(b.h));
        for (int r = 0; r < b.h; ++r)
            std::memcpy(copy.data() + static_cast<size_t>(r) * b.w, src->Row(b.sy + r) + b.sx,
                        static_cast<size_t>(b.w) * sizeof(uint32_t));
        CombineBlock(dst, b, copy.data(), b.w, rop);
        return true;
    }
    CombineBlock(dst, b, src->Row(b.sy) + b.sx, src->Width(), rop);
    return true;
}

}  // namespace

bool BitBlt(Surface& dst, int x, int y, int w, int h, const Surface* src, int sx, int sy,
            uint32_t rop) {
    return Transfer(dst, x, y, w, h, src, sx, sy, rop);
}

bool PatBlt(Surface& dst, int x, int y, int w, int h, uint32_t rop) {
    if (UsesSource(rop)) return false;
    // A negative extent reaches left or up from (x, y): the block x + w .. x - 1.
    int64_t x0 = x, y0 = y, w0 = w, h0 = h;
    if (w0 < 0) {
        x0 += w0;
        w0 = -w0;
    }
    if (h0 < 0) {
        y0 += h0;
        h0 = -h0;
    }
    return Transfer(dst, x0, y0, w0, h0, nullptr, 0, 0, rop);
}

namespace {

// The source pixels [first, last) that one destination pixel stands for.
struct Span {
    int first, last;
};

// Maps one axis of a stretch: destination pixel pos + i (0 <= i < len) stands
// for source pixels src + floor(i·srcLen/len) up to src + floor((i+1)·srcLen/len),
// at least one. Only destination pixels inside [0, dstLimit) are visited,
// each span is cut to [0, srcLimit) and pixels left with no source are not
// drawn. The spans only move forward, so the pixels kept are contiguous; the
// first of them is returned in first.
std::vector<Span> ScaleAxis(int64_t pos, int64_t len, int64_t src, int64_t srcLen,
                            int64_t dstLimit, int64_t srcLimit, int& first) {
    std::vector<Span> spans;
    const int64_t hi = std::min(len, dstLimit - pos);
    for (int64_t i = std::max<int64_t>(0, -pos); i < hi; ++i) {
        const int64_t a = i * srcLen / len;
        const int64_t b = std::max((i + 1) * srcLen / len, a + 1);
        const int64_t s0 = std::max<int64_t>(src + a, 0);
        const int64_t s1 = std::min(src + b, srcLimit);
        if (s0 >= s1) {
            if (spans.empty()) continue;
            break;
        }
        if (spans.empty()) first = static_cast<int>(pos + i);
        spans.push_back({static_cast<int>(s0), static_cast<int>(s1)});
    }
    return spans;
}

// The rounded mean of each colour channel over a block of source pixels.
uint32_t Average(const Surface& src, Span cols, Span rows) {
    if (cols.last - cols.first == 1 && rows.last - rows.first == 1)
        return src.Row(rows.first)[cols.first];
    uint64_t r = 0, g = 0, b = 0;
    for (int y = rows.first; y < rows.last; ++y) {
        const uint32_t* p = src.Row(y);
        for (int x = cols.first; x < cols.last; ++x) {
            r += (p[x] >> 16) & 0xFFu;
            g += (p[x] >> 8) & 0xFFu;
            b += p[x] & 0xFFu;
        }
    }
    const uint64_t n = static_cast<uint64_t>(cols.last - cols.first) *
                       static_cast<uint64_t>(rows.last - rows.first);
    auto mean = [n](uint64_t sum) { return static_cast<uint32_t>((sum + n / 2) / n); };
    return kOpaque | mean(r) << 16 | mean(g) << 8 | mean(b);
}

}  // namespace

bool StretchBlt(Surface& dst, int x, int y, int w, int h, const Surface& src, int sx, int sy,
                int sw, int sh, uint32_t rop) {
    if (!Supported(rop) || w < 0 || h < 0 || sw < 0 || sh < 0) return false;
    if (w == 0 || h == 0 || sw == 0 || sh == 0) return true;
    if (w == sw && h == sh) return BitBlt(dst, x, y, w, h, &src, sx, sy, rop);
    if (!UsesSource(rop)) return Transfer(dst, x, y, w, h, nullptr, 0, 0, rop);
    if (&src == &dst) {  // scaling reads the source unevenly: work from a copy
        const Surface copy = src;
        return StretchBlt(dst, x, y, w, h, copy, sx, sy, sw, sh, rop);
    }
    int x0 = 0, y0 = 0;
    const std::vector<Span> cols = ScaleAxis(x, w, sx, sw, dst.Width(), src.Width(), x0);
    const std::vector<Span> rows = ScaleAxis(y, h, sy, sh, dst.Height(), src.Height(), y0);
    if (cols.empty() || rows.empty()) return true;
    std::vector<uint32_t> line(cols.size());
    for (size_t r = 0; r < rows.size(); ++r) {
        for (size_t c = 0; c < cols.size(); ++c) line[c] = Average(src, cols[c], rows[r]);
        const Block row{x0, y0 + static_cast<int>(r), static_cast<int>(cols.size()), 1, 0, 0};
        CombineBlock(dst, row, line.data(), 0, rop);
    }
    return true;
}

GdiObject CreateSolidBrush(Host& host, COLORREF color) {
    if (host.GdiFails(GdiCall::CreateSolidBrush)) return {};
    return {GdiObject::Kind::Brush, PixelOf(color)};
}

// Every pen draws one pixel wide; the programs ask for nothing else.
GdiObject CreatePen(Host& host, int /*width*/, COLORREF color) {
    if (host.GdiFails(GdiCall::CreatePen)) return {};
    return {GdiObject::Kind::Pen, PixelOf(color)};
}

GdiObject SelectObject(Host& host, Surface& dc, GdiObject obj) {
    if (host.GdiFails(GdiCall::SelectObject) || !obj) return {};
    GdiObject& slot = obj.kind == GdiObject::Kind::Brush ? dc.brush : dc.pen;
    return std::exchange(slot, obj);
}

// Objects are plain values, so deleting one only reports whether it was one.
bool DeleteObject(Host& host, GdiObject obj) {
    if (host.GdiFails(GdiCall::DeleteObject)) return false;
    return static_cast<bool>(obj);
}

bool MoveToEx(Surface& dc, int x, int y) {
    dc.penX = x;
    dc.penY = y;
    return true;
}

namespace {

constexpr int64_t kCoordLimit = (int64_t{1} << 27) - 1;

bool InCoordRange(int64_t v) { return v >= -kCoordLimit && v <= kCoordLimit; }

// Paints the line from (x0, y0) towards (x1, y1) without its end point. Step
// t along the major axis puts the minor coordinate at t·minor/major rounded,
// halves towards the end point: Bresenham's choice of pixels. Computing it per
// step lets the walk start where the line enters the surface, so a long line
// costs no more than the surface is wide.
void PaintLine(Surface& s, int64_t x0, int64_t y0, int64_t x1, int64_t y1, uint32_t pixel) {
    const int64_t dx = x1 - x0, dy = y1 - y0;
    const int64_t adx = dx < 0 ? -dx : dx, ady = dy < 0 ? -dy : dy;
    const bool xMajor = adx >= ady;
    const int64_t n = xMajor ? adx : ady, minor = xMajor ? ady : adx;
    if (n == 0) return;
    const int64_t m0 = xMajor ? x0 : y0, n0 = xMajor ? y0 : x0;
    const int64_t mStep = (xMajor ? dx : dy) < 0 ? -1 : 1;
    const int64_t nStep = (xMajor ? dy : dx) < 0 ? -1 : 1;
    const int64_t mLimit = xMajor ? s.Width() : s.Height();
    // Steps whose major coordinate m0 + mStep·t lies in [0, mLimit).
    const int64_t tLo = std::max<int64_t>(0, mStep > 0 ? -m0 : m0 - mLimit + 1);
    const int64_t tHi = std::min(n, mStep > 0 ? mLimit - m0 : m0 + 1);
    for (int64_t t = tLo; t < tHi; ++t) {
        const int64_t m = m0 + mStep * t;
        const int64_t k = n0 + nStep * ((2 * t * minor + n) / (2 * n));
        // Both fit in int: the inputs are within 2^27, so |k| stays below 2^29.
        if (xMajor)
            s.SetPixel(static_cast<int>(m), static_cast<int>(k), pixel);
        else
            s.SetPixel(static_cast<int>(k), static_cast<int>(m), pixel);
    }
}

}  // namespace

bool LineTo(Surface& dc, int x, int y) {
    if (!InCoordRange(dc.penX) || !InCoordRange(dc.penY) || !InCoordRange(x) || !InCoordRange(y))
        return false;
    PaintLine(dc, dc.penX, dc.penY, x, y, dc.pen.pixel);
    dc.penX = x;
    dc.penY = y;
    return true;
}

}  // namespace qarn
