// cells.h: the cell pictures, drawn from the cells' own paths.
//
// Picture i shows the tracks of every catalogue cell whose CellId is i: in
// frame k each path offered for entry side s is drawn along its dots turned
// by RotateDot into the entry side s + k, exactly as the vehicle will run
// them. The scenery under the tracks depends on the picture's index.
#pragma once

#include <QImage>
#include <vector>

#include "shared/catalogues.h"
#include "track.h"

namespace qarn::pictures {

// The tracks of picture `pic` in frame `frame`, one line per offered path
// (a path offered from two sides along the same dots is one line).
std::vector<TrackLine> CellTracks(const Catalogues& cat, int pic, int frame);

// The whole strip of CellPic(pic): CellFrames(pic) frames of 81 x 81.
QImage DrawCellPicture(const Catalogues& cat, int pic);

// The attribute bits of the cells shown by picture `pic`, all together.
int CellAttributes(const Catalogues& cat, int pic);

// One frame: the scenery of picture `pic` for frame `frame` with the tracks
// over it, and what lies over the tracks (attr: the cells' attribute bits).
QImage DrawCellFrame(int pic, int frame, int attr, const std::vector<TrackLine>& tracks);

}  // namespace qarn::pictures
