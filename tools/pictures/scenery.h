// scenery.h: what a cell picture shows around its tracks.
#pragma once

#include <QImage>
#include <vector>

#include "track.h"

namespace qarn::pictures {

// The 81 x 81 ground of picture `pic` in frame `frame`, before the tracks.
// Scenery that belongs to the cell turns with the frame; open land and ground
// colourings (1, 41) show a different version in every frame.
QImage DrawScenery(int pic, int frame, const std::vector<TrackLine>& tracks);

// What lies over the tracks: the crater floor of the rock cells (31..33);
// the tunnel cover that the game puts on warp, start and goal cells (chosen
// from the cell attributes `attr` for rotation `frame`, as the game does);
// upright lettering (45 GO, 46 GOAL) in the corner farthest from every track.
void DrawSceneryOver(QImage& img, int pic, int frame, int attr,
                     const std::vector<TrackLine>& tracks);

// Distance from the centre of pixel (x, y) to the nearest dot of any track.
double TrackDistance(const std::vector<TrackLine>& tracks, int x, int y);

}  // namespace qarn::pictures
