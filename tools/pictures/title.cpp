// title.cpp: the title picture shown after a demo, and the programs' icons.
#include <cmath>

#include "canvas.h"
#include "pictures.h"
#include "pixfont.h"
#include "track.h"

namespace qarn::pictures {
namespace {

constexpr double kPi = 3.14159265358979323846;

void Tree(QImage& img, double cx, double cy, double r) {
    FillDisc(img, cx + 1.5, cy + 1.5, r, kGreen);
    FillDisc(img, cx, cy, r, kLime);
    FillDisc(img, cx + r * 0.25, cy + r * 0.25, r * 0.55, kGreen);
}

void Frame(QImage& img) {
    const int w = img.width(), h = img.height();
    FillBox(img, 0, 0, w, 2, kYellow);
    FillBox(img, 0, 0, 2, h, kYellow);
    FillBox(img, 0, h - 2, w, 2, kMaroon);
    FillBox(img, w - 2, 0, 2, h, kMaroon);
}

// A quarter-circle track from the middle of the west edge to the middle of the
// south edge of a square of size n, its centre at the south-west corner.
TrackLine CornerTrack(int n) {
    TrackLine t;
    const double r = n / 2.0;
    for (int i = 0; i <= 4 * n; ++i) {
        const double a = -kPi / 2 + (kPi / 2) * i / (4.0 * n);
        t.dots.push_back({static_cast<int>(std::lround(r * std::cos(a))),
                          static_cast<int>(std::lround(n + r * std::sin(a)))});
    }
    return t;
}

QImage IconArt(bool editor) {
    constexpr int n = 48;
    QImage img = NewImage(n, n, kOlive);
    Tree(img, 34, 12, 7);
    DrawTracks(img, {CornerTrack(n)});
    Overlay(img, 7, 21, DrawVehicles().copy(21 * 2, 0, 21, 21));
    if (editor) {
        // A pencil across the upper right corner, point down to the left.
        PaintTurned(img, 0, 0, n, n, 33.5, 16.5, 135.0, [](double u, double v) -> QRgb {
            if (std::abs(v) > 3.6 || u < -14 || u > 14) return 0;
            if (u > 10) return std::abs(v) < 1.2 + (14 - u) * 0.6 ? (u > 12.5 ? kBlack : kSilver) : 0;
            if (u < -10) return kRed;
            return v < -1.2 ? kWhite : (v > 1.2 ? kMaroon : kYellow);
        });
    }
    Frame(img);
    return img;
}

}  // namespace

QImage DrawTitle() {
    QImage img = NewImage(240, 120, kOlive);
    for (int x = 12; x < 240; x += 38) Tree(img, x, 104 - (x % 3) * 2, 6);
    TrackLine line;
    for (int x = 0; x < 240; ++x) line.dots.push_back({x, 88});
    DrawTracks(img, {line});
    Overlay(img, 150, 78, DrawVehicles().copy(0, 0, 21, 21));
    TextStyle st;
    st.sx = 8, st.sy = 9, st.gap = 8, st.colour = kYellow;
    st.shadow = kMaroon, st.shadowDx = 4, st.shadowDy = 4;
    DrawText(img, (240 - TextWidth("QARN", st)) / 2, 12, "QARN", st);
    Frame(img);
    return img;
}

QImage DrawProgramIcon(bool editor, int size) {
    QImage art = IconArt(editor);
    if (size == art.width()) return art;
    return art.scaled(size, size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

}  // namespace qarn::pictures
