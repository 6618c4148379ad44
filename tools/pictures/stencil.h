// stencil.h: the banners' large stencil letters.
//
// The banners stand on squares of 81 with a frame, two letters to a square,
// so each letter needs to be whole inside half a square. A letter is a grid of
// 9 x 17 units of 3 x 3 pixels with strokes two units thick; the narrow gaps
// that part a stem from its arms, as a cut stencil leaves them, keep the
// letters apart from each other at banner size.
#pragma once

#include <QImage>
#include <QRgb>

namespace qarn::pictures {

constexpr int kStencilUnit = 3;
constexpr int kStencilWidth = 9 * kStencilUnit;    // 27 pixels
constexpr int kStencilHeight = 17 * kStencilUnit;  // 51 pixels

// Draws one capital letter with its top-left corner at (x, y). Only the
// letters of the banners are drawn; any other character leaves the place blank.
void DrawStencilLetter(QImage& img, int x, int y, char letter, QRgb colour);

}  // namespace qarn::pictures
