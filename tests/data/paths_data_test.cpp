// paths_data_test.cpp: the built "PATH.DAT": shapes, headings and the flags the engine relies on.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <vector>

#include "built_data.h"

namespace qarn {
namespace {

using test::BuiltData;
using test::EdgePoint;

const PathRec& P(int n) { return BuiltData::Get().Path(n); }

std::vector<int> FlagIndices(const PathRec& p, std::set<int> flags) {
    std::vector<int> at;
    for (int i = 0; i < p.PathLen; ++i)
        if (flags.count(p.Dot[i].Flag)) at.push_back(i);
    return at;
}

bool Hidden(const DotRec& d) { return d.Flag == 3 || d.Flag == 14; }
bool UnderCentreMark(const DotRec& d) { return d.Xx >= 30 && d.Xx <= 52 && d.Yy >= 30 && d.Yy <= 52; }

// Where a rock that reads dots from `from` on stops: the index of a dot with
// flag 1, 3 or 10, or PathLen when it runs off the end. Skip runs are followed
// as the rocks do; -1 means a skip run ran off the end (an internal error).
int RockStop(const PathRec& p, int from) {
    for (int i = from; i < p.PathLen; ++i) {
        const int f = p.Dot[i].Flag;
        if (f == 1 || f == 3 || f == 10) return i;
        if (f == 6 || f == 7 || f == 8 || f == 11) {
            while (p.Dot[i].Flag != 0)
                if (++i >= p.PathLen) return -1;
        }
    }
    return p.PathLen;
}

TEST(PathFile, LoadsAllNineteenPathsWithTheirNumbers) {
    const auto& data = BuiltData::Get();
    EXPECT_EQ(data.files.PathRecCount, 19);
    EXPECT_EQ(data.cat.NumPathDim, 19);
    for (int n = 1; n <= 19; ++n) {
        EXPECT_TRUE(data.cat.IsPathValid(n)) << n;
        EXPECT_EQ(P(n).PathId, n);
    }
}

// Dot 0 on the east edge, one pixel per step, the last dot on the exit edge
// where the next box's first dot continues; 4..120 dots; the middle inside.
TEST(PathFile, EveryPathIsAnUnbrokenChainFromTheEastEdgeToItsExit) {
    for (int n = 1; n <= 19; ++n) {
        const PathRec& p = P(n);
        SCOPED_TRACE(n);
        ASSERT_GE(p.PathLen, 4);
        ASSERT_LE(p.PathLen, kMaxDots);
        EXPECT_GE(p.PathMid, 0);
        EXPECT_LT(p.PathMid, p.PathLen);
        EXPECT_EQ(p.Dot[0].Xx, 80);
        EXPECT_EQ(p.Dot[0].Yy, 40);
        for (int i = 1; i < p.PathLen; ++i) {
            const int gap = std::max(std::abs(p.Dot[i].Xx - p.Dot[i - 1].Xx), std::abs(p.Dot[i].Yy - p.Dot[i - 1].Yy));
            EXPECT_EQ(gap, 1) << "dot " << i;
        }
        for (int i = 0; i < p.PathLen; ++i) {
            EXPECT_LE(p.Dot[i].Xx, 80);
            EXPECT_LE(p.Dot[i].Yy, 80);
            EXPECT_LE(p.Dot[i].Angle, 15);
        }
        if (p.PathDir >= 0) {
            const auto [x, y] = EdgePoint(p.PathDir);  // entered from the east: exit side = dir
            EXPECT_EQ(p.Dot[p.PathLen - 1].Xx, x);
            EXPECT_EQ(p.Dot[p.PathLen - 1].Yy, y);
        }
    }
}

// The heading of a visible dot points along the track: within one 22.5 degree
// step of the chord through the dots three before and after it.
TEST(PathFile, HeadingsFollowTheDirectionOfTravel) {
    for (int n = 1; n <= 19; ++n) {
        const PathRec& p = P(n);
        for (int i = 0; i < p.PathLen; ++i) {
            if (Hidden(p.Dot[i])) continue;
            const auto& a = p.Dot[std::max(i - 3, 0)];
            const auto& b = p.Dot[std::min(i + 3, p.PathLen - 1)];
            const double dx = b.Xx - a.Xx;
            const double dy = b.Yy - a.Yy;
            if (std::hypot(dx, dy) < 3) continue;  // turning on the spot
            const double chord = std::atan2(dy, dx) * 180 / 3.141592653589793;
            double diff = std::fmod(std::abs(chord - p.Dot[i].Angle * 22.5), 360.0);
            if (diff > 180) diff = 360 - diff;
            EXPECT_LE(diff, 22.5 + 1e-9) << "path " << n << " dot " << i;
        }
    }
}

struct Role {
    int path;
    int dir;
};
class PathDirs : public ::testing::TestWithParam<Role> {};

TEST_P(PathDirs, HasTheExitTurnItsRoleNeeds) { EXPECT_EQ(P(GetParam().path).PathDir, GetParam().dir); }

INSTANTIATE_TEST_SUITE_P(Roles, PathDirs,
                         ::testing::Values(Role{1, 2}, Role{2, 2}, Role{3, 2}, Role{4, 3}, Role{5, 1},
                                           Role{6, 2}, Role{9, 2}, Role{10, -1}, Role{11, -1}, Role{12, -1},
                                           Role{13, 0}, Role{14, 2}, Role{15, 3}, Role{16, 1}, Role{17, 0},
                                           Role{18, -1}));

TEST(PathFile, CentrePathsCrossTheCentreAndTheLoopKeepsAwayFromIt) {
    auto nearest = [](const PathRec& p) {
        double best = 1e9;
        for (int i = 0; i < p.PathLen; ++i) best = std::min(best, std::hypot(p.Dot[i].Xx - 40.0, p.Dot[i].Yy - 40.0));
        return best;
    };
    for (int n : {1, 2, 3, 6, 7, 8, 9, 14, 17, 18}) EXPECT_LE(nearest(P(n)), 5) << n;
    for (int n : {4, 5, 15, 16, 19}) EXPECT_GE(nearest(P(n)), 8) << n;
    EXPECT_NE(P(19).PathDir, -1);
}

TEST(PathFile, WarpPassageWarpsBeforeItsMiddleAndHidesTheTunnel) {
    const PathRec& p = P(3);
    const auto warps = FlagIndices(p, {2});
    ASSERT_EQ(warps.size(), 1u);
    EXPECT_LT(warps[0], p.PathMid);
    EXPECT_EQ(p.Dot[p.PathMid].Xx, 40);
    EXPECT_EQ(p.Dot[p.PathMid].Yy, 40);
    for (int i = 0; i < p.PathLen; ++i)
        if (UnderCentreMark(p.Dot[i])) { EXPECT_TRUE(Hidden(p.Dot[i])) << i; }
    EXPECT_TRUE(FlagIndices(p, {1, 9}).empty());
}

TEST(PathFile, StartPathTurnsInTheTunnelAndLeavesWhereItCameIn) {
    const PathRec& p = P(17);
    EXPECT_EQ(p.Dot[p.PathMid].Xx, 40);
    EXPECT_TRUE(Hidden(p.Dot[p.PathMid]));
    EXPECT_EQ(p.Dot[p.PathMid].Angle, 0);  // standing in the tunnel facing out
    for (int i = 0; i < p.PathLen; ++i)
        if (UnderCentreMark(p.Dot[i])) { EXPECT_TRUE(Hidden(p.Dot[i])) << i; }
    EXPECT_TRUE(FlagIndices(p, {1, 9, 15}).empty());
}

TEST(PathFile, GoalPathEndsInTheTunnelWithTheGoalBeforeAnyCrash) {
    const PathRec& p = P(18);
    const auto goals = FlagIndices(p, {15});
    ASSERT_FALSE(goals.empty());
    const auto crashes = FlagIndices(p, {1, 9});
    if (!crashes.empty()) { EXPECT_LT(goals[0], crashes[0]); }
    for (int i = 0; i < goals[0]; ++i)
        if (UnderCentreMark(p.Dot[i])) { EXPECT_TRUE(Hidden(p.Dot[i])) << i; }
}

// Broken paths follow their whole form up to a crash dot at their end.
TEST(PathFile, BrokenPathsAreTheStartOfTheirWholeFormEndingInACrash) {
    const std::pair<int, int> forms[] = {{10, 1}, {11, 4}, {12, 5}};
    for (auto [broken, whole] : forms) {
        const PathRec& b = P(broken);
        const PathRec& w = P(whole);
        SCOPED_TRACE(broken);
        ASSERT_LT(b.PathLen, w.PathLen);
        for (int i = 0; i < b.PathLen; ++i) {
            EXPECT_EQ(b.Dot[i].Xx, w.Dot[i].Xx);
            EXPECT_EQ(b.Dot[i].Yy, w.Dot[i].Yy);
        }
        EXPECT_EQ(b.Dot[b.PathLen - 1].Flag, 1);
        // A vehicle switched to the broken path in the first quarter of its
        // whole form meets the crash further on, before the middle.
        EXPECT_GE(b.PathLen - 1, w.PathLen / 4);
        EXPECT_LT(b.PathLen - 1, w.PathMid + 1);
    }
}

// A bomb in the first quarter of a path switches the vehicle to the broken
// path at the same dot index: every path a break map sends there must share
// its track, and the crash dot must lie beyond the first quarter, or the
// vehicle would run off a path without exit.
TEST(PathFile, EveryPathABombBreaksMeetsTheCrashOnItsOwnTrack) {
    const struct {
        int broken;
        std::vector<int> whole;
    } maps[] = {{10, {1, 2, 3, 6, 7, 8, 9, 14, 17, 18}}, {11, {4, 15}}, {12, {5, 16}}};
    for (const auto& map : maps) {
        const PathRec& b = P(map.broken);
        for (int n : map.whole) {
            const PathRec& w = P(n);
            SCOPED_TRACE(n);
            EXPECT_GE(b.PathLen - 1, w.PathLen / 4);
            for (int i = 0; i < std::min<int>(b.PathLen, w.PathLen); ++i) {
                EXPECT_EQ(b.Dot[i].Xx, w.Dot[i].Xx) << "dot " << i;
                EXPECT_EQ(b.Dot[i].Yy, w.Dot[i].Yy) << "dot " << i;
            }
        }
    }
}

// The game makes a dead-end twin of every path with an exit: no exit and a
// crash flag five dots before the end. A rock that rolls onto a twin must
// meet that crash, not skip it inside a run of skip flags.
TEST(PathFile, DeadEndTwinsStopEveryRockBeforeTheirEnd) {
    for (int n = 1; n <= 19; ++n) {
        PathRec twin = P(n);
        if (twin.PathDir == -1) continue;
        twin.PathDir = -1;
        twin.Dot[std::max(twin.PathLen - 5, 0)].Flag = 1;
        const int stop = RockStop(twin, 1);
        EXPECT_NE(stop, -1) << n;
        EXPECT_LT(stop, twin.PathLen) << n;
    }
}

TEST(PathFile, CrumblingPathsCollapseOnceAfterTheirMiddle) {
    const std::pair<int, int> forms[] = {{14, 1}, {15, 4}, {16, 5}};
    for (auto [crumbling, whole] : forms) {
        const PathRec& c = P(crumbling);
        const auto falls = FlagIndices(c, {13});
        ASSERT_EQ(falls.size(), 1u) << crumbling;
        EXPECT_GT(falls[0], c.PathMid) << crumbling;
        ASSERT_EQ(c.PathLen, P(whole).PathLen);
        for (int i = 0; i < c.PathLen; ++i) EXPECT_EQ(c.Dot[i].Xx, P(whole).Dot[i].Xx) << crumbling;
    }
    for (int n = 1; n <= 19; ++n)
        if (n < 14 || n > 16) { EXPECT_TRUE(FlagIndices(P(n), {13}).empty()) << n; }
}

TEST(PathFile, CraterIsACrashForWhatDrivesInAndAFreeRunForTheRockAtItsMiddle) {
    const PathRec& p = P(13);
    const auto crashes = FlagIndices(p, {1, 3, 9});
    ASSERT_FALSE(crashes.empty());
    EXPECT_LT(crashes.back(), p.PathMid);
    EXPECT_EQ(RockStop(p, p.PathMid + 1), p.PathLen);
    EXPECT_EQ(RockStop(p, 1), crashes.front());
}

TEST(PathFile, MarshPathsCheckBeforeTheDiscAndSwitchAfterIt) {
    for (int n : {6, 7, 8, 9}) {
        const PathRec& p = P(n);
        const auto checks = FlagIndices(p, {4});
        const auto switches = FlagIndices(p, {7});
        ASSERT_EQ(checks.size(), 1u) << n;
        ASSERT_EQ(switches.size(), 1u) << n;
        EXPECT_LT(checks[0], p.PathMid) << n;
        EXPECT_GT(switches[0], p.PathMid) << n;
        EXPECT_FALSE(FlagIndices(p, {6}).empty()) << n;
        EXPECT_FALSE(FlagIndices(p, {8}).empty()) << n;
    }
    for (int n = 1; n <= 19; ++n)
        if (n < 6 || n > 9) { EXPECT_TRUE(FlagIndices(P(n), {4, 6, 7, 8}).empty()) << n; }
}

// A rock reads flags from dot 1 on (and from the middle on after a start):
// skip runs end on a plain dot, and a path without exit stops every rock.
TEST(PathFile, RocksNeverRunOffAPathInsideASkipRunOrPastADeadEnd) {
    for (int n = 1; n <= 19; ++n) {
        const PathRec& p = P(n);
        for (int from = 1; from < p.PathLen; ++from) EXPECT_NE(RockStop(p, from), -1) << n << " from " << from;
        if (p.PathDir == -1) { EXPECT_LT(RockStop(p, 1), p.PathLen) << n; }
    }
}

// Whatever the vehicle runs on never ends without an exit unless a crash or
// the goal stops it first.
TEST(PathFile, VehicleNeverRunsOffTheEndOfAPathWithoutExit) {
    for (int n = 1; n <= 19; ++n) {
        const PathRec& p = P(n);
        if (p.PathDir != -1) continue;
        EXPECT_FALSE(FlagIndices(p, {1, 9, 15}).empty()) << n;
    }
}

}  // namespace
}  // namespace qarn
