// cell_source.h: the readable source of the cell catalogue (data/cells).
//
//   cell <number> frames <1|2|4> [attributes] "what the picture shows"
//     <side> <path> [<path> ...]    side E, S, W or N of the unturned cell:
//                                   the paths offered on entry through it
//
// Attributes: fixed marsh warp-ew warp-ns rock fall-ew fall-ns hook goal.
// The frame count is that of the cell's picture; the tracks must look the
// same after a quarter turn (1 frame) or a half turn (2 frames).
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "shared/records.h"
#include "text_source.h"

namespace qarn::author {

constexpr int kCellCount = 50;

struct CellSource {
    CellRec rec;
    int frames = 4;
    std::string description;
};

// Cells 1..50 in order (element i is cell i + 1); CellId is the cell number.
std::vector<CellSource> ParseCells(const std::vector<SourceLine>& lines);
std::vector<CellSource> LoadCellSources(const std::filesystem::path& folder);

// A track a picture frame shows: path `path` entered through absolute side
// `side`, its dots turned by RotateDot(dot, side).
struct CellTrack {
    int path = 0;
    int side = 0;
    bool operator==(const CellTrack&) const = default;
};
// The tracks of frame `frame` (the cell turned `frame` quarter turns), in
// side order and then alternative order.
std::vector<CellTrack> TracksOfFrame(const CellRec& cell, int frame);

// True when the cell's tracks and attributes look the same after `turns`
// quarter turns (warp and crumbling axes swap on odd turns).
bool LooksSameTurned(const CellRec& cell, int turns);

}  // namespace qarn::author
