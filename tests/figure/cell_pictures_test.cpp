// cell_pictures_test.cpp: the cell pictures agree with the cells' paths in
// "CELL.DAT" and "PATH.DAT", turn with the frames, and shrink into the
// editor's palette icons.
#include <gtest/gtest.h>

#include <memory>
#include <tuple>
#include <utility>

#include "fakes/fake_host.h"
#include "shared/catalogues.h"
#include "shared/figure.h"
#include "shared/ui/figure_loader.h"
#include "track_colours.h"

namespace qarn {
namespace {

struct Loaded {
    Figure figure;
    Catalogues cat;
};

const Loaded& Data() {
    static std::unique_ptr<Loaded> d = [] {
        auto l = std::make_unique<Loaded>();
        EXPECT_EQ(LoadFigure(l->figure), "");
        test::FakeHost host;
        RecordFiles files(host, QARN_PROGRAM_DIR, "test");
        l->cat.LoadPathDim(files);
        l->cat.LoadCellDim(files);
        return l;
    }();
    return *d;
}

using test::OnTrack;

TEST(CellPictures, EveryCellOfTheStoreIsInTheCatalogue) {
    for (int n = 1; n <= kCellPicCount; ++n) {
        ASSERT_TRUE(Data().cat.IsCellValid(n)) << n;
        EXPECT_EQ(Data().cat.CellDim[n].CellId, n);  // the game and the editor show the same picture
    }
}

// Warp, start and goal cells carry the 23 x 23 tunnel cover over pixels
// 30..52 of the box, in the picture as in the game.
bool HasCentreMark(const CellRec& cell) { return (cell.Cellattr & (AttrWarp | AttrHook | AttrGoal)) != 0; }
bool UnderCentreMark(int x, int y) { return x >= 30 && x <= 52 && y >= 30 && y <= 52; }

// Frame k shows the cell turned k quarter turns: the vehicle entering through
// side s runs the path's dots turned by RotateDot(dot, s + k), and each of
// those dots must lie on the drawn track, unless the tunnel cover hides it.
TEST(CellPictures, EveryPathRunsOnDrawnTrackInEveryFrame) {
    const Catalogues& cat = Data().cat;
    int checked = 0;
    for (int n = 1; n <= kCellPicCount; ++n) {
        const CellRec& cell = cat.CellDim[n];
        const Surface& pic = Data().figure.CellPic[cell.CellId];
        for (int k = 0; k < pic.Width() / 81; ++k)
            for (int side = 0; side < 4; ++side)
                for (int alt = 0; alt < 4; ++alt) {
                    const int p = cell.PathType[side][alt];
                    if (p == 0) continue;
                    ASSERT_TRUE(cat.IsPathValid(p)) << "cell " << n << " path " << p;
                    const PathRec& path = cat.PathDim[p];
                    for (int d = 0; d < path.PathLen; ++d) {
                        const DotRec t = RotateDot(path.Dot[d], (side + k) % 4);
                        if (HasCentreMark(cell) && UnderCentreMark(t.Xx, t.Yy)) continue;
                        ASSERT_TRUE(OnTrack(pic.Pixel(81 * k + t.Xx, t.Yy)))
                            << "cell " << n << " frame " << k << " side " << side << " path " << p
                            << " dot " << d << " at " << int(t.Xx) << "," << int(t.Yy);
                        ++checked;
                    }
                }
    }
    EXPECT_GT(checked, 10000);
}

// The sides of frame k where a track meets the edge: every path's entry side
// and the side of its last dot, when that lies on an edge.
int SidesWithTrack(const CellRec& cell, int k) {
    int sides = 0;
    for (int s = 0; s < 4; ++s)
        for (int a = 0; a < 4; ++a) {
            const int p = cell.PathType[s][a];
            if (p == 0) continue;
            const PathRec& path = Data().cat.PathDim[p];
            const DotRec last = RotateDot(path.Dot[path.PathLen - 1], (s + k) % 4);
            sides |= 1 << ((s + k) % 4);
            if (last.Xx == 80) sides |= 1;
            if (last.Yy == 80) sides |= 2;
            if (last.Xx == 0) sides |= 4;
            if (last.Yy == 0) sides |= 8;
        }
    return sides;
}

// A side that no path reaches shows no track at its middle.
TEST(CellPictures, SidesWithoutPathsShowNoTrack) {
    constexpr int kMiddle[4][2] = {{80, 40}, {40, 80}, {0, 40}, {40, 0}};
    for (int n = 1; n <= kCellPicCount; ++n) {
        const Surface& pic = Data().figure.CellPic[n];
        for (int k = 0; k < pic.Width() / 81; ++k) {
            const int sides = SidesWithTrack(Data().cat.CellDim[n], k);
            for (int side = 0; side < 4; ++side)
                EXPECT_EQ(OnTrack(pic.Pixel(81 * k + kMiddle[side][0], kMiddle[side][1])),
                          (sides >> side & 1) != 0)
                    << "cell " << n << " frame " << k << " side " << side;
        }
    }
}

// Where a track crosses a box edge it is the band of rows (or columns) 37..43,
// the same band in which the side tracks meet the board (figure_test.cpp).
TEST(CellPictures, TracksCrossTheEdgesInTheMiddleBand) {
    const Surface& straight = Data().figure.CellPic[2];  // frame 0 runs east-west
    for (int x : {0, 80}) {
        for (int y = 37; y <= 43; ++y) EXPECT_TRUE(OnTrack(straight.Pixel(x, y))) << x << "," << y;
        EXPECT_FALSE(OnTrack(straight.Pixel(x, 36)));
        EXPECT_FALSE(OnTrack(straight.Pixel(x, 44)));
    }
}

// Frame k is frame 0 turned k quarter turns, scenery and all, except where
// the scenery differs on purpose: the four versions of open land (1) and of
// open ground (41), and the upright words GO (45) and GOAL (46). The tunnel
// cover lies one pixel off the box's centre (pixels 30..52), so around it
// a turned frame cannot match.
TEST(CellPictures, FramesAreQuarterTurnsOfTheFirst) {
    for (int n = 1; n <= kCellPicCount; ++n) {
        if (n == 1 || n == 41 || n == 45 || n == 46) continue;
        const Surface& pic = Data().figure.CellPic[n];
        const bool cover = HasCentreMark(Data().cat.CellDim[n]);
        for (int k = 1; k < pic.Width() / 81; ++k) {
            int differ = 0;
            for (int y = 0; y <= 80; ++y)
                for (int x = 0; x <= 80; ++x) {
                    // (x, y) of frame 0 lies at (80 - y, x) after one quarter turn.
                    int tx = x, ty = y;
                    for (int t = 0; t < k; ++t) std::tie(tx, ty) = std::pair(80 - ty, tx);
                    if (cover && (UnderCentreMark(x, y) || UnderCentreMark(tx, ty))) continue;
                    differ += pic.Pixel(x, y) != pic.Pixel(81 * k + tx, ty);
                }
            EXPECT_EQ(differ, 0) << "cell " << n << " frame " << k;
        }
    }
}

// Each palette icon is frame 0 shrunk to a third: every icon pixel takes a
// colour of its 3 x 3 block of the frame.
TEST(CellPictures, PaletteIconsAreShrunkFirstFrames) {
    const Surface& icons = Data().figure.BttnPic;
    for (int n = 1; n <= kCellPicCount; ++n) {
        const Surface& pic = Data().figure.CellPic[n];
        const int ox = (n - 1) % 10 * 27, oy = (n - 1) / 10 * 27;
        int foreign = 0;
        for (int y = 0; y < 27; ++y)
            for (int x = 0; x < 27; ++x) {
                bool found = false;
                for (int j = 0; j < 3; ++j)
                    for (int i = 0; i < 3; ++i) found |= icons.Pixel(ox + x, oy + y) == pic.Pixel(3 * x + i, 3 * y + j);
                foreign += !found;
            }
        EXPECT_EQ(foreign, 0) << "icon of cell " << n;
    }
}

}  // namespace
}  // namespace qarn
