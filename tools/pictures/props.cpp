// props.cpp: the small things that stand on the ground in the pictures.
#include "props.h"

#include "canvas.h"

namespace qarn::pictures {

// Discs are painted in order, each covering the last: green shifted down-right by 0.22 r, the lime
// crown, a smaller green patch on the same shift, then a yellow highlight up-left. For r = 10 the
// shift is 2.2 pixels.
void Tree(QImage& img, double cx, double cy, double r) {
    const double shade = r * 0.22;
    FillDisc(img, cx + shade, cy + shade, r, kGreen);  // its shadow side
    FillDisc(img, cx, cy, r, kLime);
    FillDisc(img, cx + shade, cy + shade, r * 0.6, kGreen);
    FillDisc(img, cx - r * 0.35, cy - r * 0.35, r * 0.24, kYellow);
}

void Bush(QImage& img, double cx, double cy) {
    FillDisc(img, cx, cy, 3.5, kGreen);
    FillDisc(img, cx - 1, cy - 1, 1.5, kLime);
}

void Stone(QImage& img, double cx, double cy, double r) {
    FillDisc(img, cx, cy, r, kGray);
    FillDisc(img, cx - r * 0.3, cy - r * 0.3, r * 0.5, kSilver);
}

void House(QImage& img, int x, int y, int w, int h) {
    // Drawn first and one pixel lower and to the right, so the roof leaves a one-pixel black edge
    // only along its right and bottom.
    FillBox(img, x + 1, y + 1, w, h, kBlack);          // eaves' shadow
    FillBox(img, x, y, w, h / 2, kRed);                // roof, lit half
    // For odd h the shaded half takes the extra row: h = 17 gives 8 lit and 9 shaded rows, and the
    // ridge overwrites the last lit row.
    FillBox(img, x, y + h / 2, w, h - h / 2, kMaroon);  // roof, shaded half
    FillBox(img, x, y + h / 2 - 1, w, 1, kSilver);     // ridge
    FillBox(img, x + w * 2 / 3, y + 2, 4, 4, kGray);   // chimney
    FillBox(img, x + w * 2 / 3, y + 2, 4, 1, kSilver);
}

void Pond(QImage& img, double cx, double cy, double r) {
    FillDisc(img, cx, cy, r + 1.5, kGreen);
    FillDisc(img, cx, cy, r, kBlue);
    FillBox(img, static_cast<int>(cx - r / 2), static_cast<int>(cy - 1), 4, 1, kAqua);
    FillBox(img, static_cast<int>(cx), static_cast<int>(cy + r / 2), 3, 1, kAqua);
}

void Mound(QImage& img, double cx, double cy, double r) {
    FillDisc(img, cx, cy, r, kGreen);
    FillDisc(img, cx - r * 0.35, cy - r * 0.35, r * 0.3, kLime);
}

}  // namespace qarn::pictures
