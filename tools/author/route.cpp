// route.cpp: a search over the vehicle's runs through a stored board.
#include "route.h"

#include <map>
#include <set>

#include "shared/collapse.h"
#include "shared/dot_flags.h"
#include "shared/path_roles.h"
#include "shared/sides.h"

namespace qarn::author {

namespace {

// A set of marsh states, bit s for state s.
constexpr int StateBit(int32_t state) { return 1 << state; }
constexpr int32_t kMarshStates[] = {MarshOpen, MarshEastWest, MarshNorthSouth};

// True when a marsh in one of `states` may be set against a vehicle entering
// through absolute side `entry`.
bool MayBlock(int states, int entry) {
    for (int32_t s : kMarshStates)
        if ((states & StateBit(s)) && MarshBlocks(s, entry)) return true;
    return false;
}

// The states a marsh in one of `states` may be in after a marsh switch under
// the vehicle's heading.
int AfterSwitch(int states, int heading) {
    int after = 0;
    for (int32_t s : kMarshStates)
        if (states & StateBit(s)) after |= StateBit(MarshAfterSwitch(s, heading));
    return after;
}

// What running over the board has changed: collapsed cells and the marsh
// states each marsh box may still be in.
struct World {
    std::map<int, PathTable> copies;
    std::map<int, int> marsh;
};

struct Run {
    int x = 0, y = 0, ent = 0, path = 0, dot = 0;
    bool entering = false;  // dot 0 of a newly entered box: a crash there is not looked at
    World world;
    int parent = -1;        // index into the search's node list, for the route found
};

class Follower {
public:
    Follower(const GameRec& game, const Catalogues& cat, int cols, int rows)
        : game_(game), cat_(cat), cols_(cols), rows_(rows) {
        for (int x = 0; x < cols_; ++x)
            for (int y = 0; y < rows_; ++y) {
                hook_ = hook_ || (Attr(x, y) & AttrHook);
                goal_ = goal_ || (Attr(x, y) & AttrGoal);
            }
    }

    RouteResult Search() {
        RouteResult result;
        if (!hook_) return FromStart(EnterBox(0, 0, 2, {}, -1), "entering box (0, 0) from the west");
        for (int x = 0; x < cols_; ++x)
            for (int y = 0; y < rows_; ++y) {
                if (!(Attr(x, y) & AttrHook)) continue;
                const BoxRec& box = game_.Box[x][y];
                if (Paths(x, y, {})[0][0] != PathStart || !cat_.IsPathValid(PathStart)) {
                    result.problem = "the start cell at " + Place(x, y) + " has no path 17 first";
                    return result;
                }
                Run start{x, y, AbsoluteSide(0, box.Rot), PathStart, cat_.PathDim[PathStart].PathMid + 1, false, {}, -1};
                RouteResult one = FromStart({start}, "the start cell at " + Place(x, y));
                if (!one.found) return one;
                result = one;
            }
        return result;
    }

private:
    static std::string Place(int x, int y) { return "(" + std::to_string(x) + ", " + std::to_string(y) + ")"; }

    bool OnBoard(int x, int y) const { return x >= 0 && x < cols_ && y >= 0 && y < rows_; }

    int16_t Attr(int x, int y) const {
        const int c = game_.Box[x][y].Cell;
        return c != 0 && cat_.IsCellValid(c) ? cat_.CellDim[c].Cellattr : 0;
    }

    PathTable Paths(int x, int y, const World& w) const {
        if (const auto it = w.copies.find(x * 100 + y); it != w.copies.end()) return it->second;
        const int c = game_.Box[x][y].Cell;
        return c != 0 && cat_.IsCellValid(c) ? cat_.CellDim[c].PathType : PathTable{};
    }

    int MarshStates(int x, int y, const World& w) const {
        if (const auto it = w.marsh.find(x * 100 + y); it != w.marsh.end()) return it->second;
        if (!(Attr(x, y) & AttrMarsh)) return StateBit(MarshOpen);  // never set: open both ways
        // At the start a marsh is open, or one-way along its rotation's axis.
        return StateBit(MarshOpen) | StateBit(MarshStartOneWay(game_.Box[x][y].Rot));
    }

    // The runs into box (x, y) through absolute side ent, one per path offered.
    std::vector<Run> EnterBox(int x, int y, int ent, const World& w, int parent) const {
        std::vector<Run> runs;
        if (!OnBoard(x, y) || game_.Box[x][y].Cell == 0) return runs;
        const PathTable table = Paths(x, y, w);
        for (int16_t p : table[RelativeSide(ent, game_.Box[x][y].Rot)])
            if (p != 0 && cat_.IsPathValid(p)) runs.push_back({x, y, ent, p, 0, true, w, parent});
        return runs;
    }

    // The collapse of a crumbling path under the vehicle, as the game makes it.
    bool Collapse(const Run& run, World& w) const {
        const BoxRec& box = game_.Box[run.x][run.y];
        int16_t check = 0;
        const auto entry = static_cast<int16_t>(run.ent);
        const int16_t m = FallMarkOf(static_cast<int16_t>(run.path), Attr(run.x, run.y), box.Rot, entry, check);
        if (m < 0) return false;
        PathTable t = Paths(run.x, run.y, w);
        CollapsePaths(t, m, box.Rot, entry, ExitSide(entry, cat_.PathDim[run.path].PathDir));
        w.copies[run.x * 100 + run.y] = t;
        return true;
    }

    enum class End { Goal, Crash, Exit, Warp, Error };

    // Runs the dots of one path from run.dot on; on Exit or Warp, next holds the branches.
    End RunPath(Run run, std::vector<Run>& next, int self, std::string& problem) const {
        const PathRec& path = cat_.PathDim[run.path];
        for (int i = run.dot; i < path.PathLen; ++i) {
            const DotRec& d = path.Dot[i];
            const bool looked = !(run.entering && i == 0);
            const int key = run.x * 100 + run.y;
            switch (d.Flag) {
                case DotCrash:
                case DotCrashVehicle:
                    if (looked) return End::Crash;
                    break;
                case DotWarp: {
                    for (int x = 0; x < cols_; ++x)
                        for (int y = 0; y < rows_; ++y) {
                            if (game_.Box[x][y].Cell == 0 || !(Attr(x, y) & AttrWarp)) continue;
                            const PathTable t = Paths(x, y, run.world);
                            for (int s = 0; s < 4; ++s)
                                for (int16_t p : t[s])
                                    if (p == PathWarp)
                                        next.push_back({x, y, AbsoluteSide(s, game_.Box[x][y].Rot), PathWarp,
                                                        cat_.PathDim[PathWarp].PathMid + 1, false, run.world, self});
                        }
                    if (!next.empty()) return End::Warp;
                    break;
                }
                case DotMarshCheck:
                    if (looked && MayBlock(MarshStates(run.x, run.y, run.world), run.ent)) return End::Crash;
                    break;
                case DotMarshSwitch: {
                    // Only a marsh that may be one-way changes: an open one stays open.
                    const int states = MarshStates(run.x, run.y, run.world);
                    if (states & ~StateBit(MarshOpen))
                        run.world.marsh[key] = AfterSwitch(states, RotateDot(d, run.ent).Angle);
                    break;
                }
                case DotCollapse:
                    if (!Collapse(run, run.world)) {
                        problem = "a collapse dot on path " + std::to_string(run.path) + " in " + Place(run.x, run.y);
                        return End::Error;
                    }
                    break;
                case DotGoal:
                    return End::Goal;
                default:
                    break;
            }
        }
        const int e = ExitSide(run.ent, path.PathDir);
        if (e < 0) {
            problem = "path " + std::to_string(run.path) + " runs out without exit in " + Place(run.x, run.y);
            return End::Error;
        }
        const int nx = run.x + (e == 0) - (e == 2);
        const int ny = run.y + (e == 1) - (e == 3);
        if (nx == -1 && ny == rows_ - 1 && !goal_) return End::Goal;  // onto the closing track
        if (nx == -1 && ny == 0 && !hook_) {
            next = EnterBox(0, 0, 2, run.world, self);  // back into the start tunnel and out again
            return End::Exit;
        }
        next = EnterBox(nx, ny, (e + 2) % 4, run.world, self);
        return End::Exit;
    }

    static std::string Key(const Run& r) {
        std::string k = std::to_string(r.x) + "," + std::to_string(r.y) + "," + std::to_string(r.ent) + "," +
                        std::to_string(r.path) + "," + std::to_string(r.dot);
        for (const auto& [box, t] : r.world.copies) {
            k += "|c" + std::to_string(box);
            for (const auto& side : t)
                for (int16_t p : side) k += "," + std::to_string(p);
        }
        for (const auto& [box, s] : r.world.marsh) k += "|m" + std::to_string(box) + ":" + std::to_string(s);
        return k;
    }

    RouteResult FromStart(std::vector<Run> first, const std::string& where) const {
        RouteResult result;
        std::vector<Run> nodes;
        std::vector<int> stack;
        std::set<std::string> seen;
        for (Run& r : first) {
            if (!seen.insert(Key(r)).second) continue;
            nodes.push_back(std::move(r));
            stack.push_back(static_cast<int>(nodes.size()) - 1);
        }
        while (!stack.empty()) {
            const int i = stack.back();
            stack.pop_back();
            std::vector<Run> next;
            std::string problem;
            const End end = RunPath(nodes[i], next, i, problem);
            if (end == End::Error) {
                result.problem = problem;
                return result;
            }
            if (end == End::Goal) {
                result.found = true;
                for (int n = i; n >= 0; n = nodes[n].parent) result.boxes.insert(result.boxes.begin(), {nodes[n].x, nodes[n].y});
                return result;
            }
            for (Run& r : next) {
                if (!seen.insert(Key(r)).second) continue;
                nodes.push_back(std::move(r));
                stack.push_back(static_cast<int>(nodes.size()) - 1);
            }
        }
        result.problem = "no run from " + where + " reaches the goal";
        return result;
    }

    const GameRec& game_;
    const Catalogues& cat_;
    int cols_, rows_;
    bool hook_ = false;
    bool goal_ = false;
};

}  // namespace

RouteResult FollowRoute(const GameRec& game, const Catalogues& cat, int cols, int rows) {
    return Follower(game, cat, cols, rows).Search();
}

}  // namespace qarn::author
