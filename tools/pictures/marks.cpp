// marks.cpp: marks that stay on the board (collapse holes, tunnel covers,
// marsh discs, the demo mark) and the night light spots.
#include <algorithm>
#include <cmath>
#include <string>

#include "canvas.h"
#include "pictures.h"
#include "pixfont.h"

namespace qarn::pictures {
namespace {

// A hole in the track with water showing, long across the track (along v)
// and short along it (along u); a crossing's hole is a cross, cut across both
// tracks.
QRgb HoleShade(double u, double v, bool cross) {
    const double a = std::atan2(v, u);
    const double ragged = 1.0 + 0.12 * std::sin(7 * a) + 0.08 * std::cos(4 * a + 0.7);
    const double ru = 7.0 * ragged, rv = 12.0 * ragged;
    double t = std::hypot(u / ru, v / rv);
    if (cross) t = std::min(t, std::hypot(v / ru, u / rv));
    if (t > 1.0) return 0;
    if (t > 0.78) return std::fmod(std::abs(a) * 5.0, 2.0) < 1.0 ? kGray : kMaroon;  // broken edge
    if (t > 0.6) return kNavy;
    return (std::sin(u * 1.3 + v * 0.6) > 0.6) ? kAqua : kBlue;  // water with glints
}

// Where each collapse mark's hole lies in its 40 x 40 frame, and which way
// the track runs there. The frames sit at fixed offsets in the box (22, 22),
// (35, 35), (6, 35), (6, 6), (35, 6); the curves are the quarter circles of
// radius 40 about the box corners, cut at their middles.
struct HolePlace {
    double x, y, angle;  // angle: direction of the track, degrees
    bool cross;
};

HolePlace PlaceOf(int m) {
    const double c = 40.5, off = 40.0 / std::sqrt(2.0);
    switch (m) {
        case 0: return {c - 22, c - 22, 0, true};
        case 1: return {c - 22, c - 22, 0, false};
        case 2: return {c - 22, c - 22, 90, false};
        case 3: return {80.5 - off - 35, 80.5 - off - 35, 135, false};   // east-south
        case 4: return {0.5 + off - 6, 80.5 - off - 35, 45, false};      // south-west
        case 5: return {0.5 + off - 6, 0.5 + off - 6, 135, false};       // west-north
        default: return {80.5 - off - 35, 0.5 + off - 6, 45, false};     // north-east
    }
}

// The marsh disc: a yellow disc with a grey rim; lines cross it according to
// the frame. A grid of two lines each way, turned by `turn` degrees.
QRgb MarshShade(double u, double v, bool linesU, bool linesV) {
    const double r = std::hypot(u, v);
    if (r > 10.5) return 0;
    if (r > 8.6) return kGray;
    if (linesU && (std::abs(v - 3.0) <= 0.5 || std::abs(v + 3.0) <= 0.5)) return kMaroon;
    if (linesV && (std::abs(u - 3.0) <= 0.5 || std::abs(u + 3.0) <= 0.5)) return kMaroon;
    return kYellow;
}

QImage MarshFrame(double turn, bool linesU, bool linesV) {
    QImage f = NewImage(21, 21);
    PaintTurned(f, 0, 0, 21, 21, 10.5, 10.5, turn,
                [=](double u, double v) { return MarshShade(u, v, linesU, linesV); });
    return f;
}

}  // namespace

QImage DrawFallMarks() {
    std::vector<QImage> frames;
    for (int m = 0; m < 7; ++m) {
        const HolePlace h = PlaceOf(m);
        QImage f = NewImage(40, 40);
        PaintTurned(f, 0, 0, 40, 40, h.x, h.y, h.angle,
                    [&h](double u, double v) { return HoleShade(u, v, h.cross); });
        frames.push_back(f);
    }
    return Strip(frames);
}

QImage DrawWarpCovers() {
    // Sides with a bar, per frame: bit s for side s (0 east, 1 south, 2 west, 3 north).
    constexpr int kBars[11] = {0xF, 0x5, 0xA, 0x1, 0x2, 0x4, 0x8, 0x1, 0x2, 0x4, 0x8};
    std::vector<QImage> frames;
    for (int bars : kBars) {
        QImage f = NewImage(23, 23, kOlive);
        if (bars & 1) FillBox(f, 20, 0, 3, 23, kMaroon);
        if (bars & 2) FillBox(f, 0, 20, 23, 3, kMaroon);
        if (bars & 4) FillBox(f, 0, 0, 3, 23, kMaroon);
        if (bars & 8) FillBox(f, 0, 0, 23, 3, kMaroon);
        frames.push_back(f);
    }
    return Strip(frames);
}

QImage DrawMarshDiscs() {
    // 0 grid, 1 east-west lines, 2 north-south lines, 3 none, 4 grid again,
    // 5..7 the grid turned by 22.5, 45 and 67.5 degrees (the crossing frames).
    return Strip({MarshFrame(0, true, true), MarshFrame(0, true, false),
                  MarshFrame(0, false, true), MarshFrame(0, false, false),
                  MarshFrame(0, true, true), MarshFrame(22.5, true, true),
                  MarshFrame(45, true, true), MarshFrame(67.5, true, true)});
}

QImage DrawDemoMark() {
    QImage img = NewImage(81, 81);
    TextStyle st;
    st.sx = 3, st.sy = 4, st.gap = 3;
    const int w = TextWidth("Demo", st), h = TextHeight(st);
    const int x = (81 - w) / 2, y = (81 - h) / 2;
    // A white outline keeps the red word legible on any cell.
    st.colour = kWhite;
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) DrawText(img, x + dx, y + dy, "Demo", st);
    st.colour = kRed;
    DrawText(img, x, y, "Demo", st);
    return img;
}

QImage DrawSpot(int size) {
    QImage img = NewImage(size, size);
    FillDisc(img, size / 2.0, size / 2.0, size / 2.0, kWhite);
    return img;
}

}  // namespace qarn::pictures
