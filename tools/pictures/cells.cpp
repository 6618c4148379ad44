// cells.cpp: the cell pictures, drawn from the cells' own paths.
#include "cells.h"

#include <algorithm>
#include <set>

#include "canvas.h"
#include "scenery.h"
#include "shared/figure.h"

namespace qarn::pictures {

std::vector<TrackLine> CellTracks(const Catalogues& cat, int pic, int frame) {
    std::vector<TrackLine> lines;
    std::set<std::vector<std::pair<int, int>>> seen;  // dot sets already drawn
    // Cells are numbered from 1; every valid cell with this CellId adds its paths.
    for (int n = 1; n <= cat.NumCellDim; ++n) {
        if (!cat.IsCellValid(n) || cat.CellDim[n].CellId != pic) continue;
        const CellRec& cell = cat.CellDim[n];
        for (int side = 0; side < 4; ++side)
            for (int alt = 0; alt < 4; ++alt) {
                const int p = cell.PathType[side][alt];
                if (!cat.IsPathValid(p)) continue;
                const PathRec& path = cat.PathDim[p];
                TrackLine line;
                std::vector<std::pair<int, int>> key;
                // PathLen is clamped to 0..kMaxDots, so a bad length cannot read past Dot.
                for (int d = 0; d < std::clamp<int>(path.PathLen, 0, kMaxDots); ++d) {
                    // For example, side 3 in frame 2 turns the dots by 1.
                    const DotRec t = RotateDot(path.Dot[d], (side + frame) % 4);
                    line.dots.push_back({t.Xx, t.Yy});
                    key.push_back({t.Xx, t.Yy});
                }
                // Sorting and dropping repeats makes the key independent of dot order, so the same
                // dots traced from either end give one key.
                std::sort(key.begin(), key.end());
                key.erase(std::unique(key.begin(), key.end()), key.end());
                // An empty path is skipped before it reaches seen, so it never blocks another
                // line.
                if (line.dots.empty() || !seen.insert(key).second) continue;
                // A path direction of -1 marks the line as ending in a buffer stop.
                line.bufferStop = path.PathDir == -1;
                lines.push_back(std::move(line));
            }
    }
    return lines;
}

int CellAttributes(const Catalogues& cat, int pic) {
    int attr = 0;
    for (int n = 1; n <= cat.NumCellDim; ++n)
        if (cat.IsCellValid(n) && cat.CellDim[n].CellId == pic) attr |= cat.CellDim[n].Cellattr;
    return attr;
}

QImage DrawCellFrame(int pic, int frame, int attr, const std::vector<TrackLine>& tracks) {
    QImage img = DrawScenery(pic, frame, tracks);
    // Order matters: the tracks cover the scenery, and DrawSceneryOver then paints on top of them.
    DrawTracks(img, tracks);
    DrawSceneryOver(img, pic, frame, attr, tracks);
    return img;
}

QImage DrawCellPicture(const Catalogues& cat, int pic) {
    std::vector<QImage> frames;
    const int attr = CellAttributes(cat, pic);
    for (int k = 0; k < CellFrames(pic); ++k)
        frames.push_back(DrawCellFrame(pic, k, attr, CellTracks(cat, pic, k)));
    return Strip(frames);
}

}  // namespace qarn::pictures
