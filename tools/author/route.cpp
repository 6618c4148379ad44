// route.cpp: a search over the vehicle's runs through a stored board.
#include "route.h"

#include <map>
#include <set>

namespace qarn::author {

namespace {

using PathTable = std::array<std::array<int16_t, 4>, 4>;

// What running over the board has changed: collapsed cells and the marsh
// states each marsh box may still be in (bit s for state s).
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
                if (Paths(x, y, {})[0][0] != 17 || !cat_.IsPathValid(17)) {
                    result.problem = "the start cell at " + Place(x, y) + " has no path 17 first";
                    return result;
                }
                Run start{x, y, ((box.Rot % 4) + 4) % 4, 17, cat_.PathDim[17].PathMid + 1, false, {}, -1};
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
        if (!(Attr(x, y) & AttrMarsh)) return 1;  // never set: open both ways
        // At the start a marsh is open, or one-way along its rotation's axis.
        return 1 | (game_.Box[x][y].Rot % 2 == 0 ? 2 : 4);
    }

    // The runs into box (x, y) through absolute side ent, one per path offered.
    std::vector<Run> EnterBox(int x, int y, int ent, const World& w, int parent) const {
        std::vector<Run> runs;
        if (!OnBoard(x, y) || game_.Box[x][y].Cell == 0) return runs;
        const int r = ((ent - game_.Box[x][y].Rot) % 4 + 4) % 4;
        const PathTable table = Paths(x, y, w);
        for (int16_t p : table[r])
            if (p != 0 && cat_.IsPathValid(p)) runs.push_back({x, y, ent, p, 0, true, w, parent});
        return runs;
    }

    static int Base(int p) { return p > 19 ? p - 19 : p; }

    // The collapse of a crumbling path under the vehicle, as the game makes it.
    bool Collapse(const Run& run, World& w) const {
        const BoxRec& box = game_.Box[run.x][run.y];
        const int a = Attr(run.x, run.y) & AttrFall;
        const int q = ((box.Rot % 2) + 2) % 2;
        const PathRec& path = cat_.PathDim[run.path];
        const int exit = path.PathDir < 0 ? -1 : (run.ent + path.PathDir) % 4;
        int m = -1;
        switch (Base(run.path)) {
            case 14: m = a == AttrFall ? 0 : a == AttrFallEW ? 1 + q : a == AttrFallNS ? 2 - q : -1; break;
            case 15: m = 3 + (run.ent + 3) % 4; break;
            case 16: m = 3 + run.ent; break;
            default: break;
        }
        if (m < 0) return false;
        PathTable t = Paths(run.x, run.y, w);
        auto rel = [&](int side) { return ((side - box.Rot) % 4 + 8) % 4; };
        auto map = [&](int side, int from, int to) {
            for (int16_t& p : t[rel(side)])
                if (p != 0 && Base(p) == from) p = static_cast<int16_t>(to);
        };
        if (m == 0) {
            for (int s = 0; s < 4; ++s) map(s, 14, 10);
        } else if (m <= 2) {
            map(run.ent, 14, 10);
            if (exit >= 0) map(exit, 14, 10);
        } else {
            map(m - 3, 16, 12);
            map((m - 2) % 4, 15, 11);
        }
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
                case 1:
                case 9:
                    if (looked) return End::Crash;
                    break;
                case 2: {
                    for (int x = 0; x < cols_; ++x)
                        for (int y = 0; y < rows_; ++y) {
                            if (game_.Box[x][y].Cell == 0 || !(Attr(x, y) & AttrWarp)) continue;
                            const PathTable t = Paths(x, y, run.world);
                            for (int s = 0; s < 4; ++s)
                                for (int16_t p : t[s])
                                    if (p == 3)
                                        next.push_back({x, y, (s + game_.Box[x][y].Rot % 4 + 4) % 4, 3,
                                                        cat_.PathDim[3].PathMid + 1, false, run.world, self});
                        }
                    if (!next.empty()) return End::Warp;
                    break;
                }
                case 4: {
                    const int states = MarshStates(run.x, run.y, run.world);
                    const bool across = ((states & 2) && run.ent % 2 == 1) || ((states & 4) && run.ent % 2 == 0);
                    if (looked && across) return End::Crash;
                    break;
                }
                case 7: {
                    const int states = MarshStates(run.x, run.y, run.world);
                    if (states & 6) {
                        const int h = (d.Angle + 4 * run.ent) % 16;
                        const int t = h == 0 || h == 8 ? 1 : h == 4 || h == 12 ? 2 : 0;
                        run.world.marsh[key] = (states & 1) | (1 << t);
                    }
                    break;
                }
                case 13:
                    if (!Collapse(run, run.world)) {
                        problem = "a collapse dot on path " + std::to_string(run.path) + " in " + Place(run.x, run.y);
                        return End::Error;
                    }
                    break;
                case 15:
                    return End::Goal;
                default:
                    break;
            }
        }
        if (path.PathDir < 0) {
            problem = "path " + std::to_string(run.path) + " runs out without exit in " + Place(run.x, run.y);
            return End::Error;
        }
        const int e = (run.ent + path.PathDir) % 4;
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
