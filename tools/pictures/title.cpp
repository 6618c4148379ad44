// title.cpp: the title picture shown after a demo, and the programs' icons.
#include <algorithm>
#include <cmath>

#include "canvas.h"
#include "pictures.h"
#include "pixfont.h"
#include "props.h"
#include "track.h"

namespace qarn::pictures {
namespace {

void Frame(QImage& img, int t) {
    const int w = img.width(), h = img.height();
    FillBox(img, 0, 0, w, t, kYellow);
    FillBox(img, 0, 0, t, h, kYellow);
    FillBox(img, 0, h - t, w, t, kMaroon);
    FillBox(img, w - t, 0, t, h, kMaroon);
}

// The icon drawn at its own size n: a vehicle on a straight track under a
// tree; the editor's icon adds a pencil.
QImage IconArt(bool editor, int n) {
    QImage img = NewImage(n, n, kOlive);
    const double k = n / 48.0;
    Tree(img, editor ? 12 * k : 36 * k, 13 * k, 8 * k);
    const int mid = static_cast<int>(30 * k), half = std::max(2, static_cast<int>(std::lround(6 * k)));
    FillBox(img, 0, mid - half, n, 2 * half + 1, kGray);
    for (int x = 1; x < n; x += std::max(3, static_cast<int>(5 * k))) FillBox(img, x, mid - half, std::max(1, n / 24), 2 * half + 1, kMaroon);
    FillBox(img, 0, mid - half + std::max(1, half / 3), n, 1, kSilver);
    FillBox(img, 0, mid + half - std::max(1, half / 3), n, 1, kSilver);
    const double s = 1.5 * k;  // the vehicle half as large again on the 48-pixel icon
    PaintTurned(img, 0, 0, n, n, 20 * k, mid + 0.5, 0.0,
                [s](double u, double v) { return VehicleShade(u / s, v / s); });
    if (editor) {
        // A pencil down to the left, its point on the track.
        PaintTurned(img, 0, 0, n, n, 35 * k, 16 * k, 125.0, [k](double u, double v) -> QRgb {
            u /= k, v /= k;
            if (std::abs(v) > 3.6 || u < -15 || u > 15) return 0;
            if (u > 10) return std::abs(v) < (15 - u) * 0.75 ? (u > 13 ? kBlack : kSilver) : 0;
            if (u < -11) return kRed;
            return v < -1.2 ? kWhite : (v > 1.2 ? kMaroon : kYellow);
        });
    }
    Frame(img, n >= 32 ? 2 : 1);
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
    Frame(img, 2);
    return img;
}

QImage DrawProgramIcon(bool editor, int size) { return IconArt(editor, size); }

}  // namespace qarn::pictures
