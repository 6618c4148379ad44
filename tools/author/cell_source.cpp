// cell_source.cpp: building cell records from their readable blocks.
#include "cell_source.h"

#include <algorithm>
#include <map>

namespace qarn::author {

namespace {

// Looks up the attribute words of a cell head and gives their bits. The map is a function-local
// static, so it is built once, on first use.
const std::map<std::string, int16_t>& AttrWords() {
    static const std::map<std::string, int16_t> words{
        {"fixed", AttrFixed},    {"marsh", AttrMarsh},     {"warp-ew", AttrWarpEW},
        {"warp-ns", AttrWarpNS}, {"rock", AttrRock},       {"fall-ew", AttrFallEW},
        {"fall-ns", AttrFallNS}, {"hook", AttrHook},       {"goal", AttrGoal},
    };
    return words;
}

// The side word must be exactly one letter, and its place in "ESWN" gives the side number (0 east,
// 1 south, 2 west, 3 north). For example, "W" gives 2. A longer word such as "EE", or an unknown
// letter, gives npos and reaches Fail.
int SideOf(const SourceLine& line) {
    static const std::string sides = "ESWN";
    const std::string& w = line.Word(0);
    const size_t s = w.size() == 1 ? sides.find(w[0]) : std::string::npos;
    if (s == std::string::npos) line.Fail("expected a side E, S, W or N");
    return static_cast<int>(s);
}

// The head's words are "cell", the number, "frames", the frame count, and then the attributes.
// Each body line gives one side and the paths offered on entry through it.
CellSource BuildCell(const SourceLine& head, const std::vector<const SourceLine*>& body) {
    CellSource cell;
    SetMagic(cell.rec.CellHdr, "CeV1");
    cell.rec.CellId = static_cast<int16_t>(head.Int(1, 1, kCellCount));
    if (head.Word(2) != "frames") head.Fail("expected 'frames'");
    cell.frames = head.Int(3, 1, 4);
    // The range check allows 1 to 4, so a count of 3 is turned away here.
    if (cell.frames == 3) head.Fail("a picture has 1, 2 or 4 frames");
    // An unknown word is taken only when it is the last word, and it becomes the description. For
    // example, `cell 7 frames 2 marsh "bog"` sets AttrMarsh and the description "bog". A repeated
    // attribute just ORs in the same bit again. If the last word is an attribute, the description
    // stays empty and the check below fails.
    for (size_t i = 4; i < head.words.size(); ++i) {
        const auto it = AttrWords().find(head.words[i]);
        if (it != AttrWords().end()) {
            cell.rec.Cellattr = static_cast<int16_t>(cell.rec.Cellattr | it->second);
        } else if (i + 1 == head.words.size()) {
            cell.description = head.words[i];
        } else {
            head.Fail("unknown attribute '" + head.words[i] + "'");
        }
    }
    if (cell.description.empty()) head.Fail("the cell needs a description in quotes");

    std::vector<bool> sideSeen(4, false);
    for (const SourceLine* line : body) {
        const int side = SideOf(*line);
        if (sideSeen[side]) line->Fail("this side is given twice");
        sideSeen[side] = true;
        // A side line has the side plus 1 to 4 paths. These fill alternatives 0 to 3 of that side,
        // and each path number must be 1 to 19.
        line->ExpectWords(2, 5);
        for (size_t alt = 1; alt < line->words.size(); ++alt)
            cell.rec.PathType[side][alt - 1] = static_cast<int16_t>(line->Int(alt, 1, 19));
    }
    // A 4-frame picture shows every turn, so only 1- and 2-frame cells must look alike when
    // turned.
    if (cell.frames < 4 && !LooksSameTurned(cell.rec, cell.frames))
        head.Fail("a picture of " + std::to_string(cell.frames) +
                  " frame(s) needs tracks that look the same after " + std::to_string(cell.frames) +
                  " quarter turn(s)");
    return cell;
}

// The tracks as a sorted list, so that the order of alternatives is no difference.
std::vector<std::pair<int, int>> TrackSet(const CellRec& cell, int turns) {
    std::vector<std::pair<int, int>> set;
    for (const CellTrack& t : TracksOfFrame(cell, turns)) set.emplace_back(t.side, t.path);
    // Sorting the (side, path) pairs makes two frames compare equal whatever their alternative
    // order.
    std::sort(set.begin(), set.end());
    return set;
}

}  // namespace

// Each nonzero path keeps its alternative order, and its side is turned by `frame`. For example, a
// path at side 3 (north) in frame 1 lands on side (3 + 1) % 4 = 0, east.
std::vector<CellTrack> TracksOfFrame(const CellRec& cell, int frame) {
    std::vector<CellTrack> tracks;
    for (int side = 0; side < 4; ++side)
        for (int alt = 0; alt < 4; ++alt)
            if (const int p = cell.PathType[side][alt]; p != 0) tracks.push_back({p, (side + frame) % 4});
    return tracks;
}

bool LooksSameTurned(const CellRec& cell, int turns) {
    // Frame 0 is the unturned cell. Its tracks must match those turned by `turns` before the
    // attributes matter.
    if (TrackSet(cell, 0) != TrackSet(cell, turns)) return false;
    // An even number of quarter turns leaves the east-west and north-south axes where they were.
    if (turns % 2 == 0) return true;
    // A quarter turn swaps the east-west and north-south axes of the warp and
    // crumbling bits; only a cell with both or neither of a pair stays alike.
    const auto both = [&](int16_t pair) { return (cell.Cellattr & pair) == 0 || (cell.Cellattr & pair) == pair; };
    return both(AttrWarp) && both(AttrFall);
}

// Each cell lands in slot CellId - 1. BuildCell has already range-checked CellId to 1..kCellCount,
// so the index is in range. A number given twice fails, and any number not given throws
// AuthorError after all blocks are read.
std::vector<CellSource> ParseCells(const std::vector<SourceLine>& lines) {
    std::vector<CellSource> cells(kCellCount);
    std::vector<bool> seen(kCellCount, false);
    for (const SourceBlock& block : SplitBlocks(lines, "cell")) {
        CellSource cell = BuildCell(*block.head, block.body);
        const int n = cell.rec.CellId;
        if (seen[n - 1]) block.head->Fail("cell " + std::to_string(n) + " is given twice");
        seen[n - 1] = true;
        cells[n - 1] = std::move(cell);
    }
    for (int n = 1; n <= kCellCount; ++n)
        if (!seen[n - 1]) throw AuthorError("cell " + std::to_string(n) + " is missing");
    return cells;
}

std::vector<CellSource> LoadCellSources(const std::filesystem::path& folder) {
    return ParseCells(ReadSourceFolder(folder));
}

}  // namespace qarn::author
