// side.cpp: the pieces of the side panel left of the board: the start and
// goal tunnels with their tracks, and the plain pieces with a house or tree.
//
// The tracks follow the side-track dots the game runs on (a straight along
// x = 20, a quarter turn of 8 straight, 12 diagonal and 8 straight dots), so
// the vehicle always runs on the drawn track.
#include <vector>

#include "canvas.h"
#include "pictures.h"
#include "pixfont.h"
#include "track.h"

namespace qarn::pictures {
namespace {

// The quarter-turn template: 8 dots south from (20, 0), 12 on the diagonal to
// (8, 20), 8 west to (0, 20).
QPoint CurveDot(int j) { return {j <= 8 ? 20 : 28 - j, j <= 20 ? j : 20}; }

// The opening track on the start piece (the piece lies at the first box row,
// 10 pixels below the top of the board): up from the tunnel, then east.
TrackLine OpeningTrack() {
    TrackLine t;
    for (int k = 0; k <= 59; ++k) t.dots.push_back({20, 120 - k});
    for (int j = 0; j <= 28; ++j) t.dots.push_back({40 - CurveDot(j).x(), 60 - CurveDot(j).y()});
    return t;
}

// The closing track on the goal piece (the piece's second box row is the
// board's last): west out of the board, then north into the tunnel.
TrackLine ClosingTrack() {
    TrackLine t;
    for (int j = 0; j <= 28; ++j) t.dots.push_back({40 - CurveDot(j).y(), 101 + CurveDot(j).x()});
    for (int i = 0; i <= 59; ++i) t.dots.push_back({20, 100 - i});
    return t;
}

// A grassy hill over the tunnel, with light patches.
void Hill(QImage& img, double cx, double cy, double r) {
    FillDisc(img, cx, cy, r, kGreen);
    FillDisc(img, cx - r * 0.35, cy - r * 0.3, r * 0.35, kLime);
    FillDisc(img, cx + r * 0.4, cy + r * 0.25, r * 0.2, kLime);
}

void Tree(QImage& img, double cx, double cy) {
    FillDisc(img, cx + 2, cy + 2, 8.5, kGreen);  // its shadow side
    FillDisc(img, cx, cy, 8.5, kLime);
    FillDisc(img, cx + 2, cy + 2, 5.0, kGreen);
    FillDisc(img, cx - 3, cy - 3, 2.0, kYellow);
}

void House(QImage& img, int x, int y) {
    FillBox(img, x, y, 24, 18, kBlack);            // eaves' shadow
    FillBox(img, x, y, 23, 9, kRed);               // roof, lit half
    FillBox(img, x, y + 9, 23, 8, kMaroon);        // roof, shaded half
    FillBox(img, x, y + 8, 23, 1, kSilver);        // ridge
    FillBox(img, x + 16, y + 2, 4, 4, kGray);      // chimney
    FillBox(img, x + 16, y + 2, 4, 1, kSilver);
}

void Label(QImage& img, int y, const char* word, int sx, int sy, int gap) {
    TextStyle st;
    st.sx = sx, st.sy = sy, st.gap = gap, st.colour = kYellow;
    st.shadow = kBlack, st.shadowDx = 1, st.shadowDy = 1;
    DrawTextCentred(img, 0, y, 41, TextHeight(st), word, st);
}

QImage Cover(int frame) { return DrawWarpCovers().copy(23 * frame, 0, 23, 23); }

}  // namespace

QImage DrawSidePiece(int i) {
    QImage img = NewImage(41, i == 3 ? 81 : 162, kOlive);
    switch (i) {
        case 0:  // start tunnel: the mouth faces north, the cover lies at (10, 108)
            Hill(img, 21, 124, 18);
            DrawTracks(img, {OpeningTrack()});
            Overlay(img, 10, 108, Cover(6));
            Label(img, 143, "GO", 2, 2, 2);
            break;
        case 1:  // goal tunnel: the mouth faces south, the cover lies at (10, 30)
            Hill(img, 21, 36, 15);
            DrawTracks(img, {ClosingTrack()});
            Overlay(img, 10, 30, Cover(8));
            Label(img, 4, "GOAL", 1, 2, 2);
            break;
        case 2:
            House(img, 9, 36);
            Tree(img, 20, 112);
            Tree(img, 8, 140);
            break;
        default:
            Tree(img, 21, 40);
            break;
    }
    return img;
}

}  // namespace qarn::pictures
