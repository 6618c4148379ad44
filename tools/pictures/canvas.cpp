// canvas.cpp: the 16 colours and the small raster helpers every picture uses.
#include "canvas.h"

#include <algorithm>
#include <limits>

#include "shared/figure.h"
#include "shared/ui/surface_image.h"

namespace qarn::pictures {

QImage NewImage(int width, int height, QRgb fill) {
    // RGB32 holds one 32-bit QRgb per pixel, so Put can write into the scan line directly.
    QImage img(width, height, QImage::Format_RGB32);
    img.fill(fill);
    return img;
}

void Plain(QPainter& p) {
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setRenderHint(QPainter::TextAntialiasing, false);
    p.setRenderHint(QPainter::SmoothPixmapTransform, false);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::NoBrush);
}

void Put(QImage& img, int x, int y, QRgb c) {
    if (x >= 0 && y >= 0 && x < img.width() && y < img.height())
        reinterpret_cast<QRgb*>(img.scanLine(y))[x] = c;
}

void FillBox(QImage& img, int x, int y, int w, int h, QRgb c) {
    // Put clips each pixel, so boxes may overhang the image; a zero or negative width or height
    // draws nothing.
    for (int j = y; j < y + h; ++j)
        for (int i = x; i < x + w; ++i) Put(img, i, j, c);
}

void FillRing(QImage& img, double cx, double cy, double r0, double r1, QRgb c) {
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            const double dx = x + 0.5 - cx, dy = y + 0.5 - cy;
            const double d2 = dx * dx + dy * dy;
            // Pixel centres are tested, and every pixel of the image is visited; a negative r0
            // removes the inner bound, which is how FillDisc fills a full disc.
            if (d2 <= r1 * r1 && (r0 < 0 || d2 > r0 * r0)) Put(img, x, y, c);
        }
}

void FillDisc(QImage& img, double cx, double cy, double r, QRgb c) {
    FillRing(img, cx, cy, -1.0, r, c);
}

void Overlay(QImage& dst, int x, int y, const QImage& src) {
    for (int j = 0; j < src.height(); ++j)
        for (int i = 0; i < src.width(); ++i) {
            // Alpha is forced to 0xFF so a pixel compares equal to kBlack whatever alpha it holds;
            // black in src is never copied.
            const QRgb c = src.pixel(i, j) | 0xFF000000u;
            if (c != kBlack) Put(dst, x + i, y + j, c);
        }
}

void Recolour(QImage& img, QRgb from, QRgb to) {
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if ((img.pixel(x, y) | 0xFF000000u) == from) Put(img, x, y, to);
}

QImage TurnQuarter(const QImage& img, int k) {
    QImage out = img;
    // k is reduced to 0..3, so -1 makes three clockwise turns.
    for (int t = 0; t < ((k % 4) + 4) % 4; ++t) {
        const int n = out.width();
        // Each turn swaps width and height.
        QImage next = NewImage(out.height(), n);
        // (x, y) -> (n - 1 - y, x): a clockwise quarter turn on a y-down grid.
        for (int y = 0; y < out.height(); ++y)
            for (int x = 0; x < n; ++x) Put(next, out.height() - 1 - y, x, out.pixel(x, y));
        out = next;
    }
    return out;
}

static QRgb Nearest(QRgb c) {
    QRgb best = kBlack;
    int bestD = std::numeric_limits<int>::max();
    for (uint32_t p : kFigurePalette) {
        const int dr = qRed(c) - qRed(p), dg = qGreen(c) - qGreen(p), db = qBlue(c) - qBlue(p);
        const int d = dr * dr + dg * dg + db * db;
        // This uses squared RGB distance; a tie keeps the earlier palette entry.
        if (d < bestD) bestD = d, best = p;
    }
    return best;
}

Surface Snap(const QImage& img) {
    Surface s = SurfaceOf(img);
    for (int y = 0; y < s.Height(); ++y)
        for (int x = 0; x < s.Width(); ++x) s.Row(y)[x] = Nearest(s.Row(y)[x] | 0xFF000000u);
    return s;
}

QImage Strip(const std::vector<QImage>& frames) {
    int w = 0, h = 0;
    // The strip is as wide as all frames together and as tall as the tallest; shorter frames leave
    // black below them.
    for (const QImage& f : frames) w += f.width(), h = std::max(h, f.height());
    QImage out = NewImage(w, h);
    int x = 0;
    for (const QImage& f : frames) {
        for (int j = 0; j < f.height(); ++j)
            for (int i = 0; i < f.width(); ++i) Put(out, x + i, j, f.pixel(i, j));
        // Frames are placed left to right in the vector's order.
        x += f.width();
    }
    return out;
}

}  // namespace qarn::pictures
