// pixfont.h: the lettering of the pictures, a 5 x 7 pixel font of our own.
//
// Our own font keeps the pictures the same on every machine. Letters are
// drawn as blocks of sx x sy pixels per font pixel, so the same glyphs serve
// the small labels and the large banners.
#pragma once

#include <QImage>
#include <QRgb>
#include <string_view>

namespace qarn::pictures {

struct TextStyle {
    int sx = 1;      // pixels per font pixel, across
    int sy = 1;      // pixels per font pixel, down
    int gap = 1;     // pixels between letters
    QRgb colour = 0xFFFFFFFF;
    QRgb shadow = 0;  // 0: none; otherwise the text again, shifted, underneath
    int shadowDx = 0;
    int shadowDy = 0;
};

constexpr int kGlyphW = 5;
constexpr int kGlyphH = 7;

int TextWidth(std::string_view text, const TextStyle& st);
int TextHeight(const TextStyle& st);
// Draws text with its top-left corner at (x, y).
void DrawText(QImage& img, int x, int y, std::string_view text, const TextStyle& st);
// Draws text centred on the rectangle (x, y, w, h).
void DrawTextCentred(QImage& img, int x, int y, int w, int h, std::string_view text,
                     const TextStyle& st);

}  // namespace qarn::pictures
