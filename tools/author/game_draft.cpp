// game_draft.cpp: cells for the drafted route, the filler around it, and the plan.
#include "game_draft.h"

#include <algorithm>
#include <map>
#include <tuple>

#include "draft_route.h"
#include "game_checks.h"
#include "shared/dot_flags.h"
#include "shared/path_roles.h"
#include "shared/sides.h"

namespace qarn::author {

namespace {

// One candidate for a box: a cell number, its quarter turns, and its weight in Pick. Cell 0 means
// no candidate was found.
struct Choice {
    int cell = 0;
    int rot = 0;
    int weight = 0;
};

bool Has(const DraftPlan& plan, const char* kind) { return plan.kinds.count(kind) > 0; }

// How much a drafted route likes each track cell for the plan's kinds (0: never).
int RouteWeight(const DraftPlan& plan, int cell) {
    switch (cell) {
        case 2: case 6: return 6;
        case 3: case 4: case 8: case 10: return 2;
        case 5: return Has(plan, "fixed") ? 4 : 0;
        case 25: case 26: case 43: return Has(plan, "marsh") ? 5 : 0;
        case 37: case 39: case 40: return Has(plan, "crumble") ? 5 : 0;
        default: break;
    }
    // Cells 7, 9 and 11 to 24 count as junctions. They are used only when the plan names
    // "junctions".
    const bool junction = cell == 7 || cell == 9 || (cell >= 11 && cell <= 24);
    return junction && Has(plan, "junctions") ? 2 : 0;
}

// Cells of the filler, by weight: the plain land and track of every game and
// the kinds of this one. Fixed cells stay out of column 0, so the entrance
// and every configured exit stay open.
int FillWeight(const DraftPlan& plan, int cell, int x) {
    switch (cell) {
        case 1: return 3;
        case 2: case 6: return 5;
        case 3: case 8: return 2;
        case 4: case 10: return 1;
        case 47: case 48: case 49: case 50: return 1;
        // Fixed cells get weight 0 in column 0. This keeps the entrance and the exits free of
        // them.
        case 5: case 41: case 42: return Has(plan, "fixed") && x > 0 ? 2 : 0;
        case 25: case 26: case 27: case 28: case 43: case 44: return Has(plan, "marsh") ? 1 : 0;
        case 37: case 38: case 39: case 40: return Has(plan, "crumble") ? 1 : 0;
        case 34: case 35: case 36: return Has(plan, "broken") ? 1 : 0;
        default: break;
    }
    const bool junction = cell == 7 || cell == 9 || (cell >= 11 && cell <= 24);
    return junction && Has(plan, "junctions") ? 1 : 0;
}

// True when every path the cell offers on entry through `in` leaves through
// `out`, is an ordinary track (no warp, crater, start or goal) and, on a
// marsh, crosses along the axis the marsh may be set to at the start.
bool Serves(const Catalogues& cat, int cell, int rot, int in, int out) {
    // The absolute sides are turned into the cell's own sides using rot. Every nonzero path on the
    // entry side must then meet the rule. A cell with no path on that side returns false.
    const int r = RelativeSide(in, rot);
    bool any = false;
    for (int16_t p : cat.CellDim[cell].PathType[r]) {
        if (p == 0) continue;
        any = true;
        if (p == PathWarp || p == PathRock || p == PathStart || p == PathGoal) return false;
        const PathRec& path = cat.PathDim[p];
        if (ExitSide(r, path.PathDir) != RelativeSide(out, rot)) return false;
        for (int i = 0; i < path.PathLen; ++i) {
            const uint8_t f = path.Dot[i].Flag;
            // A dot that crashes the vehicle rules the cell out. So does a marsh check that blocks
            // travel from `in` when the marsh is in its starting direction for this rotation.
            if (IsVehicleCrashFlag(f) || (f == DotMarshCheck && MarshBlocks(MarshStartOneWay(rot), in))) return false;
        }
    }
    return any;
}

// The pick is weighted. For example, with weights 6, 2, 2 the total is 10; if k = 7, the first
// entry is passed (k becomes 1) and the second is chosen. With no weight at all, the result is
// cell 0.
Choice Pick(std::vector<Choice> choices, DraftRandom& rng) {
    int total = 0;
    for (const Choice& c : choices) total += c.weight;
    if (total == 0) return {};
    int k = rng.Below(total);
    for (const Choice& c : choices) {
        if (k < c.weight) return c;
        k -= c.weight;
    }
    return {};
}

// Makes one drafting attempt from one seed. Draft builds game_ step by step, and every step can
// fail the attempt.
class Drafter {
public:
    Drafter(const DraftPlan& plan, const Catalogues& cat, const Config& cfg, uint64_t seed)
        : plan_(plan), cat_(cat), cfg_(cfg), rng_(seed) {
        // The route and the craters are kept inside the smallest configured region, so every
        // screen size shows them.
        std::tie(cols_, rows_) = SmallestRegion(cfg);
        game_.GameId = static_cast<int16_t>(plan.number);
        game_.GameTitle = plan.title;
        SetMagic(game_.GameHdr, kGameMagic);
    }

    // The order is: walk a route, place its boxes, make sure each kind shows, keep one free box
    // empty, fill the rest, then run the full check. Any failure returns false, and DraftGame then
    // tries the next seed.
    bool Draft(GameRec& out) {
        std::vector<Visit> route;
        if (!WalkRoute(plan_, cols_, rows_, rng_, route)) return false;
        std::map<std::pair<int, int>, std::vector<Visit>> passes;
        // Passes are grouped per box, so a crossing box holds both of its visits. The map's (x, y)
        // order makes the use of the generator repeatable.
        for (const Visit& v : route) passes[{v.x, v.y}].push_back(v);
        for (const auto& [box, visits] : passes)
            if (!PlaceRouteBox(box.first, box.second, visits)) return false;
        if (!ShowKinds(passes)) return false;
        if (!PlaceEmptyBox(passes)) return false;
        Fill(passes);
        if (!CheckAuthoredGame(game_, cat_, cfg_).empty()) return false;
        out = game_;
        return true;
    }

private:
    void Put(int x, int y, int cell, int rot) { game_.Box[x][y] = BoxRec{static_cast<int16_t>(cell), static_cast<int16_t>(rot), 0}; }

    // Collects every catalogue cell and rotation that serves every pass through the box. Each one
    // carries the cell's route weight.
    std::vector<Choice> TrackChoices(const std::vector<Visit>& visits) const {
        std::vector<Choice> choices;
        for (int cell = 1; cell <= cat_.NumCellDim; ++cell) {
            const int weight = RouteWeight(plan_, cell);
            const int16_t attr = cat_.CellDim[cell].Cellattr;
            // A crossing is passed twice: a crumbling one would be gone the
            // second time. A fixed cell in column 0 could close the entrance or an exit.
            if (weight == 0 || (visits.size() > 1 && (attr & AttrFall)) || (visits[0].x == 0 && (attr & AttrFixed)))
                continue;
            for (int rot = 0; rot < 4; ++rot) {
                bool all = true;
                for (const Visit& v : visits) all = all && Serves(cat_, cell, rot, v.in, v.out);
                if (all) choices.push_back({cell, rot, weight});
            }
        }
        return choices;
    }

    bool PlaceRouteBox(int x, int y, const std::vector<Visit>& visits) {
        const Visit& v = visits[0];
        switch (v.kind) {
            // The start cell (45) is turned by its leaving side. The goal cell (46) is turned by
            // its entry side.
            case VisitKind::Start: Put(x, y, 45, v.out); return true;
            case VisitKind::Goal: Put(x, y, 46, v.in); return true;
            case VisitKind::WarpFrom:
            case VisitKind::WarpTo: {
                // One passage along the route, now and then two crossing ones.
                const int axis = (v.kind == VisitKind::WarpFrom ? v.in : v.out) % 2;
                Put(x, y, rng_.Below(4) == 0 ? 30 : 29, axis + 2 * rng_.Below(2));
                return true;
            }
            case VisitKind::Track: break;
        }
        // If no cell serves this box's passes, the attempt fails.
        const Choice c = Pick(TrackChoices(visits), rng_);
        if (c.cell == 0) return false;
        Put(x, y, c.cell, c.rot);
        return true;
    }

    // Each kind the plan names shows on the route at least once.
    bool ShowKinds(const std::map<std::pair<int, int>, std::vector<Visit>>& passes) {
        // These are the route cells that make each kind visible, the same sets RouteWeight
        // favours.
        const std::pair<const char*, std::vector<int>> kinds[] = {
            {"marsh", {25, 26, 43}}, {"crumble", {37, 39, 40}}, {"fixed", {5}},
            {"junctions", {7, 9, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24}}};
        for (const auto& [kind, cells] : kinds) {
            if (!Has(plan_, kind)) continue;
            std::vector<std::pair<std::pair<int, int>, Choice>> options;
            bool shown = false;
            for (const auto& [box, visits] : passes) {
                // If a kind's cell is already anywhere on the route, nothing is replaced for that
                // kind.
                shown = shown || std::find(cells.begin(), cells.end(), game_.Box[box.first][box.second].Cell) != cells.end();
                if (visits[0].kind != VisitKind::Track) continue;
                for (const Choice& c : TrackChoices(visits))
                    if (std::find(cells.begin(), cells.end(), c.cell) != cells.end()) options.push_back({box, c});
            }
            if (shown) continue;
            if (options.empty()) return false;
            // Otherwise a random Track box gets one of that kind's cells. The options came from
            // TrackChoices, so the passes there are still served.
            const auto& [box, c] = options[rng_.Below(static_cast<int>(options.size()))];
            Put(box.first, box.second, c.cell, c.rot);
        }
        return true;
    }

    // The empty box is chosen among region boxes the route does not touch. MayEnd keeps at least
    // one such box, but if none is left the attempt fails.
    bool PlaceEmptyBox(const std::map<std::pair<int, int>, std::vector<Visit>>& passes) {
        std::vector<std::pair<int, int>> free;
        for (int x = 0; x < cols_; ++x)
            for (int y = 0; y < rows_; ++y)
                if (!passes.count({x, y})) free.push_back({x, y});
        if (free.empty()) return false;
        empty_ = free[rng_.Below(static_cast<int>(free.size()))];
        return true;
    }

    // Covers the whole board, not only the region. Route boxes stay as placed, the empty box gets
    // a default BoxRec, and every other box gets a weighted filler cell in a random rotation.
    void Fill(const std::map<std::pair<int, int>, std::vector<Visit>>& passes) {
        std::vector<std::pair<int, int>> craters;
        for (int x = 0; x < kBoardCols; ++x)
            for (int y = 0; y < kBoardRows; ++y) {
                if (passes.count({x, y})) continue;
                if (std::make_pair(x, y) == empty_) {
                    game_.Box[x][y] = BoxRec{};
                    continue;
                }
                // Crater candidates lie inside the region and outside column 0.
                if (x > 0 && x < cols_ && y < rows_) craters.push_back({x, y});
                std::vector<Choice> choices;
                for (int cell = 1; cell <= cat_.NumCellDim; ++cell)
                    if (const int w = FillWeight(plan_, cell, x); w > 0) choices.push_back({cell, 0, w});
                const Choice c = Pick(choices, rng_);
                Put(x, y, c.cell, rng_.Below(4));
            }
        // Rock craters: one or two in the region, where rocks can reach the vehicle.
        if (Has(plan_, "rocks") && !craters.empty()) {
            rng_.Shuffle(craters);
            // One or two craters are placed, never more than there are candidates. Each is one of
            // cells 31 to 33, turned at random.
            const int count = std::min<int>(1 + rng_.Below(2), static_cast<int>(craters.size()));
            for (int i = 0; i < count; ++i) Put(craters[i].first, craters[i].second, 31 + rng_.Below(3), rng_.Below(4));
        }
    }

    const DraftPlan& plan_;
    const Catalogues& cat_;
    const Config& cfg_;
    DraftRandom rng_;
    int cols_ = 0;
    int rows_ = 0;
    GameRec game_;
    std::pair<int, int> empty_{0, 0};
};

}  // namespace

// Each line has the form `game <n> seed <n> route <min> <max> kinds... title`. The last word is
// always the title, and the words between word 6 and it are kinds. A repeated kind collapses in
// the set. The seed must be 0 to INT32_MAX, and maxLength must be at least minLength.
std::vector<DraftPlan> ParsePlan(const std::vector<SourceLine>& lines) {
    static const std::set<std::string> kinds{"junctions", "fixed", "marsh", "warp",  "crumble",
                                             "rocks",     "broken", "cross", "start", "goal"};
    std::vector<DraftPlan> plans;
    for (const SourceLine& line : lines) {
        if (line.Word(0) != "game" || line.Word(2) != "seed" || line.Word(4) != "route") line.Fail("expected 'game <n> seed <n> route <min> <max> ...'");
        DraftPlan plan;
        plan.number = line.Int(1, 1, INT16_MAX);
        plan.seed = static_cast<uint64_t>(line.Int(3, 0, INT32_MAX));
        plan.minLength = line.Int(5, 2, 200);
        plan.maxLength = line.Int(6, plan.minLength, 200);
        // At least 8 words guarantees a title. With exactly 8 words the plan has no kinds.
        if (line.words.size() < 8) line.Fail("the title is missing");
        for (size_t i = 7; i + 1 < line.words.size(); ++i) {
            if (!kinds.count(line.words[i])) line.Fail("unknown kind '" + line.words[i] + "'");
            plan.kinds.insert(line.words[i]);
        }
        plan.title = line.words.back();
        plans.push_back(plan);
    }
    return plans;
}

// Makes up to 200 attempts, with seeds seed * 1000 + attempt; for example, seed 7 tries 7000 to
// 7199. A plan therefore always yields the same board, or the same AuthorError.
GameRec DraftGame(const DraftPlan& plan, const Catalogues& cat, const Config& cfg) {
    for (uint64_t attempt = 0; attempt < 200; ++attempt) {
        GameRec game;
        if (Drafter(plan, cat, cfg, plan.seed * 1000 + attempt).Draft(game)) return game;
    }
    throw AuthorError("no sound board found for game " + std::to_string(plan.number));
}

}  // namespace qarn::author
