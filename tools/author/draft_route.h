// draft_route.h: the random route walk behind a drafted game.
#pragma once

#include <cstdint>
#include <vector>

#include "game_draft.h"

namespace qarn::author {

// A small generator of its own, so a plan drafts the same boards everywhere.
class DraftRandom {
public:
    explicit DraftRandom(uint64_t seed) : state_(seed) {}
    uint64_t Next();
    int Below(int n);  // 0 .. n-1
    template <typename T>
    void Shuffle(std::vector<T>& v) {
        for (size_t i = v.size(); i > 1; --i) std::swap(v[i - 1], v[Below(static_cast<int>(i))]);
    }

private:
    uint64_t state_;
};

enum class VisitKind { Track, Start, Goal, WarpFrom, WarpTo };

// One pass of the route through a box. Sides are absolute (0 east .. 3
// north); `in` is -1 for a start cell and `out` -1 for a goal cell.
struct Visit {
    int x = 0;
    int y = 0;
    int in = 0;
    int out = 0;
    VisitKind kind = VisitKind::Track;
};

// A route through the cols x rows region: from box (0, 0) entered from the
// west (or a start cell) to leaving box (0, rows - 1) westwards (or a goal
// cell), with plan.minLength .. plan.maxLength visits. A box is passed twice
// only as a crossing of two straight passes. Returns false when the walk
// found none within its budget.
bool WalkRoute(const DraftPlan& plan, int cols, int rows, DraftRandom& rng, std::vector<Visit>& route);

}  // namespace qarn::author
