// canvas.h: the 16 colours and the small raster helpers every picture uses.
//
// All pictures are drawn without antialiasing, in the 16 colours only: either
// pixel by pixel here or with a QPainter from Plain(). Shapes that must look
// the same after a quarter turn (discs, tracks) are drawn pixel by pixel from
// distances, so they are exactly symmetric.
#pragma once

#include <QImage>
#include <QPainter>
#include <QRgb>
#include <cmath>
#include <vector>

#include "platform/surface.h"

namespace qarn::pictures {

constexpr QRgb kBlack = 0xFF000000, kMaroon = 0xFF800000, kGreen = 0xFF008000,
               kOlive = 0xFF808000, kNavy = 0xFF000080, kPurple = 0xFF800080,
               kTeal = 0xFF008080, kSilver = 0xFFC0C0C0, kGray = 0xFF808080,
               kRed = 0xFFFF0000, kLime = 0xFF00FF00, kYellow = 0xFFFFFF00,
               kBlue = 0xFF0000FF, kFuchsia = 0xFFFF00FF, kAqua = 0xFF00FFFF,
               kWhite = 0xFFFFFFFF;

QImage NewImage(int width, int height, QRgb fill = kBlack);

// A painter on img with antialiasing off, pen and brush unset.
void Plain(QPainter& p);

// Sets one pixel, ignoring points outside the image.
void Put(QImage& img, int x, int y, QRgb c);
void FillBox(QImage& img, int x, int y, int w, int h, QRgb c);
// Fills every pixel whose centre lies within r of (cx, cy).
void FillDisc(QImage& img, double cx, double cy, double r, QRgb c);
// Fills every pixel whose centre lies within the ring r0 < d <= r1 of (cx, cy).
void FillRing(QImage& img, double cx, double cy, double r0, double r1, QRgb c);
// Copies src into dst at (x, y), leaving dst alone where src is black.
void Overlay(QImage& dst, int x, int y, const QImage& src);
// Replaces every pixel of colour from inside the rectangle by to.
void Recolour(QImage& img, QRgb from, QRgb to);

// A quarter turn clockwise of a square image, k times.
QImage TurnQuarter(const QImage& img, int k);

// The image as a Surface, every pixel snapped to the nearest of the 16 colours.
Surface Snap(const QImage& img);

// Paints the w x h block at (ox, oy) through a shading function in turned
// coordinates: each pixel centre is turned back by angleDeg (clockwise on a
// y-down grid) about (cx, cy) in block coordinates, giving u (along the
// heading) and v (to its right); shade(u, v) returns a colour, or 0 to leave
// the pixel alone. Drawing a shape this way at every heading keeps its
// quarter turns exact.
template <class Shade>
void PaintTurned(QImage& img, int ox, int oy, int w, int h, double cx, double cy,
                 double angleDeg, Shade shade) {
    const double a = angleDeg * 3.14159265358979323846 / 180.0;
    const double c = std::cos(a), s = std::sin(a);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const double dx = x + 0.5 - cx, dy = y + 0.5 - cy;
            // Round away the last bits so quarter turns map exactly.
            const double u = std::round((dx * c + dy * s) * 1e9) / 1e9;
            const double v = std::round((-dx * s + dy * c) * 1e9) / 1e9;
            const QRgb col = shade(u, v);
            if (col != 0) Put(img, ox + x, oy + y, col);
        }
}

// Frames side by side in one strip.
QImage Strip(const std::vector<QImage>& frames);

}  // namespace qarn::pictures
