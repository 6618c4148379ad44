// panel.cpp: the left panel's pictures (counter digits, captions, speed
// buttons) and the banners shown over the board.
#include <string_view>

#include "canvas.h"
#include "pictures.h"
#include "pixfont.h"
#include "stencil.h"

namespace qarn::pictures {
namespace {

constexpr int kSquare = 81;  // a banner's squares, as the board's boxes

// Seven-segment digits in an 18 x 27 cell. Segments are 3 pixels thick with
// bevelled ends; they meet only corner to corner, so each stays apart.
void HorizontalSegment(QImage& img, int ox, int y) {
    FillBox(img, ox + 6, y, 6, 1, kYellow);
    FillBox(img, ox + 5, y + 1, 8, 1, kYellow);
    FillBox(img, ox + 6, y + 2, 6, 1, kYellow);
}

void VerticalSegment(QImage& img, int x, int y0) {
    FillBox(img, x, y0 + 1, 1, 8, kYellow);
    FillBox(img, x + 1, y0, 1, 10, kYellow);
    FillBox(img, x + 2, y0 + 1, 1, 8, kYellow);
}

// Segments a..g of a glyph as bits 0..6: top, upper right, lower right,
// bottom, lower left, upper left, middle.
void Segments(QImage& img, int ox, int bits) {
    constexpr int kLeft = 3, kRight = 12, kUpper = 3, kLower = 14;
    if (bits & 0x01) HorizontalSegment(img, ox, 1);
    if (bits & 0x02) VerticalSegment(img, ox + kRight, kUpper);
    if (bits & 0x04) VerticalSegment(img, ox + kRight, kLower);
    if (bits & 0x08) HorizontalSegment(img, ox, 23);
    if (bits & 0x10) VerticalSegment(img, ox + kLeft, kLower);
    if (bits & 0x20) VerticalSegment(img, ox + kLeft, kUpper);
    if (bits & 0x40) HorizontalSegment(img, ox, 12);
}

// A bevelled square of 81: a black seam, a lighter upper left edge and a
// darker lower right edge around olive.
void OliveSquare(QImage& img, int x) {
    FillBox(img, x, 0, 81, 81, kBlack);
    FillBox(img, x + 1, 1, 79, 79, kOlive);
    FillBox(img, x + 1, 1, 79, 2, kYellow);
    FillBox(img, x + 1, 1, 2, 79, kYellow);
    FillBox(img, x + 1, 78, 79, 2, kGreen);
    FillBox(img, x + 78, 1, 2, 79, kGreen);
}

// One speed button: a raised frame (light upper left, black lower right, as
// the game draws it released), a silver inner frame and olive face.
void ButtonFace(QImage& img, int y) {
    FillBox(img, 0, y, 81, 27, kSilver);
    FillBox(img, 0, y, 81, 1, kYellow);
    FillBox(img, 0, y, 1, 27, kYellow);
    FillBox(img, 0, y + 26, 81, 1, kBlack);
    FillBox(img, 80, y + 1, 1, 26, kBlack);
    FillBox(img, 3, y + 3, 75, 21, kOlive);
}

}  // namespace

QImage DrawDigits() {
    constexpr int kBits[12] = {0x3F, 0x06, 0x5B, 0x4F, 0x66, 0x6D,
                               0x7D, 0x07, 0x7F, 0x6F, 0x40, 0x00};
    QImage img = NewImage(216, 27);
    for (int g = 0; g < 12; ++g) Segments(img, 18 * g, kBits[g]);
    return img;
}

QImage DrawCounterLabel(int i) {
    static const char* const kWords[4] = {"TIME", "SCORE", "STAGE", "LEVEL"};
    QImage img = NewImage(81, 27);
    TextStyle st;
    st.sx = 2, st.sy = 3, st.gap = 2, st.colour = kYellow;
    DrawTextCentred(img, 0, 0, 81, 27, kWords[i], st);
    return img;
}

// Each square holds two letters, centred, with a black shadow down and to the
// right; the words are spelt without their blank so that they pair up
// (GA ME OV ER), and the squares follow from the letters.
QImage DrawBanner(int i) {
    static const std::string_view kWords[5] = {"GOAL", "GAMEOVER", "TIMEUP", "FINISH", "STOP"};
    constexpr int kGap = 6, kShadow = 3;
    constexpr int kPairWidth = 2 * kStencilWidth + kGap;
    const std::string_view word = kWords[i];
    const int squares = static_cast<int>(word.size() + 1) / 2;
    QImage img = NewImage(kSquare * squares, kSquare);
    for (int s = 0; s < squares; ++s) {
        OliveSquare(img, kSquare * s);
        const int left = kSquare * s + (kSquare - kPairWidth) / 2;
        const int top = (kSquare - kStencilHeight) / 2;
        const std::string_view pair = word.substr(2 * s, 2);
        for (QRgb colour : {kBlack, kYellow}) {
            const int shift = colour == kBlack ? kShadow : 0;
            for (size_t k = 0; k < pair.size(); ++k)
                DrawStencilLetter(img, left + shift + static_cast<int>(k) * (kStencilWidth + kGap),
                                  top + shift, pair[k], colour);
        }
    }
    return img;
}

QImage DrawSpeedButtons() {
    QImage img = NewImage(81, 81);
    for (int b = 0; b < 3; ++b) ButtonFace(img, 27 * b);
    const int cx = 40, cy = 13;
    // 0: a left-pointing arrow (spurt)
    for (int k = 0; k <= 8; ++k) FillBox(img, cx - 14 + k, cy - k, 1, 2 * k + 1, kYellow);
    FillBox(img, cx - 5, cy - 3, 20, 7, kYellow);
    // 1: a plus sign (accelerate)
    FillBox(img, cx - 9, 27 + cy - 2, 19, 5, kYellow);
    FillBox(img, cx - 2, 27 + cy - 9, 5, 19, kYellow);
    // 2: a minus sign (brake)
    FillBox(img, cx - 9, 54 + cy - 2, 19, 5, kYellow);
    return img;
}

}  // namespace qarn::pictures
