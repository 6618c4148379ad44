// cells_data_test.cpp: the built "CELL.DAT": every offered path, where tracks meet the edges, and the attributes.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

#include "built_data.h"
#include "cell_source.h"

namespace qarn {
namespace {

using test::BuiltData;
using test::EdgePoint;

const CellRec& C(int n) { return BuiltData::Get().Cell(n); }

std::set<int> PathsOf(const CellRec& c) {
    std::set<int> paths;
    for (const auto& side : c.PathType)
        for (int16_t p : side)
            if (p) paths.insert(p);
    return paths;
}

// The frame counts of the cell pictures.
int FramesOf(int cell) {
    for (int n : {5, 10, 24, 33, 42})
        if (n == cell) return 1;
    for (int n : {8, 15, 16, 19, 22, 38})
        if (n == cell) return 2;
    return 4;
}

TEST(CellFile, LoadsFiftyCellsEachDrawnByItsOwnPicture) {
    const auto& data = BuiltData::Get();
    EXPECT_EQ(data.files.CellRecCount, 50);
    EXPECT_EQ(data.cat.NumCellDim, 50);
    for (int n = 1; n <= 50; ++n) {
        EXPECT_EQ(data.cat.IsCellValid(n), -1) << n;
        EXPECT_EQ(C(n).CellId, n);
    }
}

// Every offered path exists; alternatives are packed from the first, so the
// engine's random choice never meets a gap; no side offers a path twice.
TEST(CellFile, EveryOfferedPathIsValidAndListedOnce) {
    const auto& data = BuiltData::Get();
    for (int n = 1; n <= 50; ++n)
        for (int side = 0; side < 4; ++side) {
            const auto& alts = C(n).PathType[side];
            std::set<int> seen;
            bool gap = false;
            for (int16_t p : alts) {
                if (p == 0) {
                    gap = true;
                    continue;
                }
                EXPECT_FALSE(gap) << "cell " << n << " side " << side;
                EXPECT_TRUE(data.cat.IsPathValid(p) && p <= 19) << "cell " << n << " path " << p;
                EXPECT_TRUE(seen.insert(p).second) << "cell " << n << " side " << side;
            }
        }
}

// A track that leaves through a side lands on that edge's middle, where the
// picture shows a track end: the cell offers a path back from that side to
// the side the track came from, over the same pixels.
TEST(CellFile, EveryExitMeetsATrackOfTheSamePictureComingBack) {
    const auto& data = BuiltData::Get();
    for (int n = 1; n <= 50; ++n) {
        const CellRec& c = C(n);
        for (int side = 0; side < 4; ++side)
            for (int16_t p : c.PathType[side]) {
                if (p == 0) continue;
                const PathRec& path = data.Path(p);
                if (path.PathDir < 0) continue;
                SCOPED_TRACE("cell " + std::to_string(n) + " side " + std::to_string(side) + " path " + std::to_string(p));
                const int exit = (side + path.PathDir) % 4;
                const DotRec last = RotateDot(path.Dot[path.PathLen - 1], side);
                EXPECT_EQ(std::make_pair(int(last.Xx), int(last.Yy)), EdgePoint(exit));

                std::set<std::pair<int, int>> there;
                for (int i = 0; i < path.PathLen; ++i) {
                    const DotRec d = RotateDot(path.Dot[i], side);
                    there.insert({d.Xx, d.Yy});
                }
                bool back = false;
                for (int16_t q : c.PathType[exit]) {
                    if (q == 0 || data.Path(q).PathDir < 0 || (exit + data.Path(q).PathDir) % 4 != side) continue;
                    std::set<std::pair<int, int>> returning;
                    for (int i = 0; i < data.Path(q).PathLen; ++i) {
                        const DotRec d = RotateDot(data.Path(q).Dot[i], exit);
                        returning.insert({d.Xx, d.Yy});
                    }
                    back = back || returning == there;
                }
                EXPECT_TRUE(back);
            }
    }
}

// A picture of one frame must serve every rotation, one of two frames both
// half turns: the tracks (and the axis bits) must look alike.
TEST(CellFile, TracksAgreeWithTheFrameCountOfTheirPicture) {
    for (int n = 1; n <= 50; ++n) {
        const int frames = FramesOf(n);
        if (frames < 4) { EXPECT_TRUE(author::LooksSameTurned(C(n), frames)) << n; }
    }
}

TEST(CellFile, TheSourcesGiveThePicturesTheirFrameCounts) {
    for (const auto& cell : author::LoadCellSources(QARN_DATA_DIR "/cells"))
        EXPECT_EQ(cell.frames, FramesOf(cell.rec.CellId)) << cell.rec.CellId;
}

struct Kind {
    std::vector<int> cells;
    int16_t attrs;            // all of these
    std::set<int> paths;      // the paths it may offer (none: it offers none)
};

TEST(CellFile, SpecialCellsCarryTheirAttributesAndOnlyTheirOwnPaths) {
    const Kind kinds[] = {
        {{25, 26, 27, 28, 43, 44}, AttrMarsh, {6, 7, 8, 9}},
        {{29}, AttrWarpEW, {3}},
        {{30}, AttrWarpEW | AttrWarpNS, {3}},
        {{31, 32, 33}, AttrRock, {13}},
        {{34, 35, 36}, 0, {10, 11, 12}},
        {{37}, AttrFallEW, {14}},
        {{38}, AttrFallEW | AttrFallNS, {14}},
        {{39, 40}, 0, {15, 16}},
        {{41, 42}, AttrFixed, {}},
        {{45}, AttrHook | AttrFixed, {17}},
        {{46}, AttrGoal | AttrFixed, {18}},
    };
    for (const Kind& k : kinds)
        for (int n : k.cells) {
            EXPECT_EQ(C(n).Cellattr & k.attrs, k.attrs) << n;
            const auto paths = PathsOf(C(n));
            EXPECT_TRUE(std::includes(k.paths.begin(), k.paths.end(), paths.begin(), paths.end())) << n;
            EXPECT_EQ(paths.empty(), k.paths.empty()) << n;
        }
    EXPECT_EQ(C(45).PathType[0][0], 17);
    // A new game is filled with cell 1, which must be neither fixed nor a start or goal.
    EXPECT_EQ(C(1).Cellattr & (AttrFixed | AttrHook | AttrGoal), 0);
}

// Which attribute goes with which path anywhere in the catalogue: the engine
// looks for path 3 only in warp cells, 13 only in rock cells, 17 in start
// cells, and a crumbling straight needs its axis bit.
TEST(CellFile, RolePathsAppearOnlyInCellsOfTheirKind) {
    for (int n = 1; n <= 50; ++n) {
        const CellRec& c = C(n);
        const auto paths = PathsOf(c);
        EXPECT_EQ(paths.count(3) > 0, (c.Cellattr & AttrWarp) != 0) << n;
        EXPECT_EQ(paths.count(13) > 0, (c.Cellattr & AttrRock) != 0) << n;
        EXPECT_EQ(paths.count(17) > 0, (c.Cellattr & AttrHook) != 0) << n;
        EXPECT_EQ(paths.count(18) > 0, (c.Cellattr & AttrGoal) != 0) << n;
        const bool marshPath = paths.count(6) || paths.count(7) || paths.count(8) || paths.count(9);
        EXPECT_EQ(marshPath, (c.Cellattr & AttrMarsh) != 0) << n;
        for (int side = 0; side < 4; ++side)
            for (int16_t p : c.PathType[side]) {
                if (p != 14 && p != 3) continue;
                const int16_t axis = p == 14 ? (side % 2 ? AttrFallNS : AttrFallEW) : (side % 2 ? AttrWarpNS : AttrWarpEW);
                EXPECT_TRUE(c.Cellattr & axis) << "cell " << n << " side " << side;
            }
    }
}

}  // namespace
}  // namespace qarn
