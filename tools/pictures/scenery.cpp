// scenery.cpp: what a cell picture shows around its tracks.
#include "scenery.h"

#include <cmath>
#include <limits>
#include <tuple>
#include <utility>

#include "canvas.h"
#include "pictures.h"
#include "pixfont.h"
#include "props.h"
#include "shared/records.h"

namespace qarn::pictures {
namespace {

constexpr double kC = 40.5;  // centre of a box, in pixel-centre coordinates

// Small grass tufts at fixed places, different for every picture.
void Tufts(QImage& img, int seed, QRgb colour) {
    uint32_t s = 2654435761u * static_cast<uint32_t>(seed + 1);
    for (int i = 0; i < 7; ++i) {
        s = s * 1664525u + 1013904223u;
        const int x = 4 + static_cast<int>((s >> 8) % 73), y = 4 + static_cast<int>((s >> 20) % 73);
        Put(img, x, y, colour);
        Put(img, x + 1, y - 1, colour);
        Put(img, x + 2, y, colour);
    }
}

// Water: blue with light and dark glints. The glints are placed by the
// smallest of a pixel's four quarter-turn positions, so the pattern looks the
// same in every frame and the frames stay exact quarter turns.
QRgb WaterAt(int x, int y) {
    int bx = x, by = y;
    for (int t = 0, tx = x, ty = y; t < 3; ++t) {
        std::tie(tx, ty) = std::pair(80 - ty, tx);
        if (std::pair(tx, ty) < std::pair(bx, by)) bx = tx, by = ty;
    }
    const uint32_t h = (static_cast<uint32_t>(bx) * 73856093u) ^ (static_cast<uint32_t>(by) * 19349663u);
    const uint32_t k = (h ^ (h >> 13)) * 0x5bd1e995u;
    return (k >> 24) % 31 == 0 ? kAqua : ((k >> 24) % 31 == 1 ? kNavy : kBlue);
}

void Water(QImage& img) {
    for (int y = 0; y < 81; ++y)
        for (int x = 0; x < 81; ++x) Put(img, x, y, WaterAt(x, y));
}

// The yellow disc at the centre, where the marsh mark goes (21 pixels wide).
void YellowDisc(QImage& img) {
    FillDisc(img, kC, kC, 10.5, kGray);
    FillDisc(img, kC, kC, 8.6, kYellow);
}

// A tunnel mouth at the centre: a grassy mound with a dark opening.
void TunnelMound(QImage& img) {
    Mound(img, kC, kC, 17.0);
    FillDisc(img, kC, kC, 11.5, kMaroon);
    FillDisc(img, kC, kC, 9.0, kBlack);
}

// The crater: the tracks run over its maroon rim and down to its floor,
// which begins just inside the crash dot of the rock path (14 pixels out).
void CraterRim(QImage& img) { FillDisc(img, kC, kC, 16.5, kMaroon); }
void CraterFloor(QImage& img) {
    FillDisc(img, kC, kC, 13.6, kRed);
    FillDisc(img, kC + 2, kC + 2, 7.0, kMaroon);
    FillDisc(img, kC - 4, kC - 4, 2.5, kYellow);
}

// The WarpPic frame the game draws over the centre of a cell at rotation rot.
int CoverFrame(int attr, int rot) {
    int f = 0;
    if ((attr & AttrWarp) == AttrWarpEW) f = rot % 2 ? 2 : 1;
    if ((attr & AttrWarp) == AttrWarpNS) f = rot % 2 ? 1 : 2;
    if (attr & AttrHook) f = 3 + rot;
    if (attr & AttrGoal) f = 7 + rot;
    return f;
}

// Open land: four versions, one per frame.
void OpenLand(QImage& img, int frame) {
    switch (frame) {
        case 0:
            Tree(img, 24, 26, 9);
            Tree(img, 56, 52, 11);
            Bush(img, 20, 62);
            break;
        case 1:
            Pond(img, 40, 42, 15);
            Bush(img, 14, 14);
            Bush(img, 68, 70);
            break;
        case 2:
            for (int y = 8; y < 76; y += 7)
                for (int x = 6 + (y % 2) * 3; x < 76; x += 8) Put(img, x, y, (x + y) % 3 ? kYellow : kRed);
            break;
        default:
            Stone(img, 22, 56, 6);
            Stone(img, 58, 24, 4);
            Bush(img, 60, 60);
            Bush(img, 26, 20);
            break;
    }
}

// Open ground: four colourings.
void Colouring(QImage& img, int frame) {
    switch (frame) {
        case 0: Tufts(img, 41, kGreen); break;
        case 1:
            img.fill(kGreen);
            Tufts(img, 42, kLime);
            break;
        case 2:
            for (int y = 2; y < 81; y += 4) FillBox(img, 0, y, 81, 1, kYellow);
            break;
        default:
            for (int y = 1; y < 81; y += 4) FillBox(img, 0, y, 81, 2, kMaroon);
            break;
    }
}

// The scenery of frame 0 of the pictures whose scenery turns with the frame.
QImage TurningScenery(int pic) {
    QImage img = NewImage(81, 81, kOlive);
    Tufts(img, pic, kGreen);
    switch (pic) {
        case 4:  // station building and platform south of the east-west track
            FillBox(img, 8, 46, 65, 5, kSilver);
            FillBox(img, 8, 50, 65, 1, kGray);
            House(img, 20, 54, 40, 16);
            FillBox(img, 36, 54, 8, 3, kNavy);  // clock
            break;
        case 5:  // a signal north-east of the crossing
            FillBox(img, 63, 12, 2, 12, kGray);
            FillDisc(img, 64, 11, 4.5, kBlack);
            FillDisc(img, 64, 11, 2.5, kRed);
            FillDisc(img, 64, 18, 2.5, kLime);
            break;
        case 25: case 26: case 27: case 28:
            YellowDisc(img);
            break;
        case 29: case 30: case 45: case 46:
            TunnelMound(img);
            break;
        case 31: case 32: case 33:
            CraterRim(img);
            break;
        case 34: case 35: case 36:
            Stone(img, 16, 64, 3);
            Stone(img, 64, 16, 2.5);
            break;
        case 37: case 38: case 39: case 40: case 42:
            Water(img);
            break;
        case 47: Tree(img, 22, 22, 10); Tree(img, 56, 30, 8); Tree(img, 34, 58, 12); break;
        case 48: House(img, 16, 18, 30, 20); Tree(img, 58, 58, 9); Bush(img, 20, 62); break;
        case 49: Pond(img, 44, 40, 18); Bush(img, 12, 70); break;
        case 50: Stone(img, 24, 24, 8); Stone(img, 54, 50, 10); Bush(img, 60, 20); Bush(img, 20, 60); break;
        default: break;
    }
    return img;
}

}  // namespace

double TrackDistance(const std::vector<TrackLine>& tracks, int x, int y) {
    double best = std::numeric_limits<double>::max();
    for (const TrackLine& t : tracks)
        for (const QPoint& d : t.dots) best = std::min(best, std::hypot(x - d.x(), y - d.y()));
    return best;
}

QImage DrawScenery(int pic, int frame, const std::vector<TrackLine>& tracks) {
    QImage img;
    if (pic == 1) {
        img = NewImage(81, 81, kOlive);
        OpenLand(img, frame);
    } else if (pic == 41) {
        img = NewImage(81, 81, kOlive);
        Colouring(img, frame);
    } else {
        img = TurnQuarter(TurningScenery(pic), frame);
    }
    if (pic == 37 || pic == 38 || pic == 39 || pic == 40 || pic == 43 || pic == 44) {
        // Water away from the track, a bank and a bridge deck beside it.
        for (int y = 0; y < 81; ++y)
            for (int x = 0; x < 81; ++x) {
                const double d = TrackDistance(tracks, x, y);
                if (pic >= 43 && d > 14.0) Put(img, x, y, WaterAt(x, y));
                if (pic < 43 && d <= 5.5) Put(img, x, y, kNavy);
            }
    }
    if (pic == 43 || pic == 44) YellowDisc(img);
    return img;
}

void DrawSceneryOver(QImage& img, int pic, int frame, int attr,
                     const std::vector<TrackLine>& tracks) {
    if (pic >= 31 && pic <= 33) {
        QImage floor = NewImage(81, 81);
        CraterFloor(floor);
        Overlay(img, 0, 0, TurnQuarter(floor, frame));
    }
    if (attr & (AttrWarp | AttrHook | AttrGoal)) {
        const int f = CoverFrame(attr, frame);
        Overlay(img, 30, 30, DrawWarpCovers().copy(23 * f, 0, 23, 23));
    }
    if (pic != 45 && pic != 46) return;
    const char* word = pic == 45 ? "GO" : "GOAL";
    TextStyle st;
    st.sx = pic == 45 ? 2 : 1, st.sy = 2, st.gap = 2, st.colour = kYellow;
    st.shadow = kBlack, st.shadowDx = 1, st.shadowDy = 1;
    const int w = TextWidth(word, st) + 1, h = TextHeight(st) + 1;
    // The corner farthest from every track keeps the word clear of them.
    const int places[4][2] = {{4, 4}, {77 - w, 4}, {77 - w, 77 - h}, {4, 77 - h}};
    int best = 0;
    double bestD = -1;
    for (int i = 0; i < 4; ++i) {
        double d = std::numeric_limits<double>::max();
        for (int y = places[i][1]; y < places[i][1] + h; ++y)
            for (int x = places[i][0]; x < places[i][0] + w; ++x) d = std::min(d, TrackDistance(tracks, x, y));
        if (d > bestD) bestD = d, best = i;
    }
    DrawText(img, places[best][0], places[best][1], word, st);
}

}  // namespace qarn::pictures
