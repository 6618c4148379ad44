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
#include "props.h"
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

void Label(QImage& img, int y, const char* word, int sx, int sy, int gap) {
    TextStyle st;
    st.sx = sx, st.sy = sy, st.gap = gap, st.colour = kYellow;
    st.shadow = kBlack, st.shadowDx = 1, st.shadowDy = 1;
    DrawTextCentred(img, 0, y, 41, TextHeight(st), word, st);
}

// A tunnel under a mound, its track, and the cover the game draws again over
// the mouth: WarpPic frame `frame` at (10, coverY).
void TunnelPiece(QImage& img, const TrackLine& track, int coverY, int frame) {
    Mound(img, 21, coverY + 11, 17);
    DrawTracks(img, {track});
    Overlay(img, 10, coverY, DrawWarpCovers().copy(23 * frame, 0, 23, 23));
}

}  // namespace

QImage DrawSidePiece(int i) {
    QImage img = NewImage(41, i == 3 ? 81 : 162, kOlive);
    switch (i) {
        case 0:  // start tunnel: the mouth faces north
            TunnelPiece(img, OpeningTrack(), 108, 6);
            Label(img, 143, "GO", 2, 2, 2);
            break;
        case 1:  // goal tunnel: the mouth faces south
            TunnelPiece(img, ClosingTrack(), 30, 8);
            Label(img, 4, "GOAL", 1, 2, 2);
            break;
        case 2:
            House(img, 9, 36, 23, 17);
            Tree(img, 20, 112, 8.5);
            Bush(img, 9, 142);
            Bush(img, 30, 70);
            break;
        default:
            Tree(img, 21, 40, 8.5);
            break;
    }
    return img;
}

}  // namespace qarn::pictures
