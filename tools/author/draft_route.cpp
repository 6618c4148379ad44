// draft_route.cpp: a randomised depth-first walk over the boxes of the region.
#include "draft_route.h"

namespace qarn::author {

// Each call advances the state by a fixed constant, so the same seed always gives the same
// sequence.
uint64_t DraftRandom::Next() {  // splitmix64
    uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

// For n <= 1 the result is 0, and no number is drawn.
int DraftRandom::Below(int n) { return n <= 1 ? 0 : static_cast<int>(Next() % static_cast<uint64_t>(n)); }

namespace {

// These are the step offsets for sides 0 east, 1 south, 2 west and 3 north; y grows southwards.
// The opposite of side s is (s + 2) % 4.
constexpr int kDx[] = {1, 0, -1, 0};
constexpr int kDy[] = {0, 1, 0, -1};

// Works by backtracking. visits_ is the route so far, uses_ counts the passes through each box,
// and boxes_ counts the boxes with at least one pass. Every push is undone by a pop when a branch
// fails. budget_ limits the Enter calls over the whole walk.
class Walker {
public:
    Walker(const DraftPlan& plan, int cols, int rows, DraftRandom& rng)
        : plan_(plan), cols_(cols), rows_(rows), rng_(rng), uses_(static_cast<size_t>(cols * rows), 0) {}

    // With the "start" kind, every box is tried in random order, each with its sides shuffled.
    // Without it, the route enters (0, 0) from the west (side 2) as visit 1.
    bool Walk(std::vector<Visit>& route) {
        if (plan_.kinds.count("start")) {
            // A start cell anywhere, facing a neighbour inside the region.
            std::vector<int> boxes;
            for (int i = 0; i < cols_ * rows_; ++i) boxes.push_back(i);
            rng_.Shuffle(boxes);
            for (int b : boxes) {
                // Box index b splits into x = b / rows_ and y = b % rows_, the same column-major
                // layout that Uses relies on.
                const int x = b / rows_;
                const int y = b % rows_;
                std::vector<int> sides{0, 1, 2, 3};
                rng_.Shuffle(sides);
                for (int f : sides) {
                    if (!Inside(x + kDx[f], y + kDy[f])) continue;
                    Push({x, y, -1, f, VisitKind::Start});
                    // The start cell counts as visit 1, so the first track box is visit 2.
                    if (Enter(x + kDx[f], y + kDy[f], (f + 2) % 4, 2, false)) return Done(route);
                    Pop();
                }
                // When the budget runs out, no further start boxes are tried.
                if (budget_ <= 0) return false;
            }
            return false;
        }
        return Enter(0, 0, 2, 1, false) && Done(route);
    }

private:
    bool Inside(int x, int y) const { return x >= 0 && x < cols_ && y >= 0 && y < rows_; }
    int& Uses(int x, int y) { return uses_[static_cast<size_t>(x * rows_ + y)]; }

    void Push(const Visit& v) {
        visits_.push_back(v);
        // Only the first pass of a box raises boxes_. The second pass of a crossing does not.
        if (Uses(v.x, v.y)++ == 0) ++boxes_;
    }
    void Pop() {
        const Visit v = visits_.back();
        visits_.pop_back();
        if (--Uses(v.x, v.y) == 0) --boxes_;
    }
    bool Done(std::vector<Visit>& route) {
        route = visits_;
        return true;
    }
    // The route may end here only when it is long enough and one box of the
    // region is left for the empty box.
    bool MayEnd(int length) const { return length >= plan_.minLength && boxes_ < cols_ * rows_; }

    // A box crossed straight once already, across the new pass.
    bool Crossable(int x, int y, int out) {
        // The box must have exactly one pass, and that pass must be a straight Track. The new pass
        // must also run on the other axis. For example, a first pass with in 2 and out 0
        // (east-west) can be crossed by a move with out 1 (south), since 2 % 2 != 1 % 2.
        if (!plan_.kinds.count("cross") || Uses(x, y) != 1) return false;
        for (const Visit& v : visits_)
            if (v.x == x && v.y == y)
                return v.kind == VisitKind::Track && v.out == (v.in + 2) % 4 && v.in % 2 != out % 2;
        return false;
    }

    // The route has entered box (x, y) through side `in` as its length-th visit.
    bool Enter(int x, int y, int in, int length, bool straightOnly) {
        // Every call spends one unit of budget. Once it is gone, every pending call returns false.
        if (--budget_ <= 0) return false;
        Push({x, y, in, 0, VisitKind::Track});
        // Moves are relative to the entry side: out = (in + move) % 4, so move 2 goes straight
        // across and 1 and 3 turn. Move 4 means a warp. The second pass of a crossing may only go
        // straight.
        std::vector<int> moves = straightOnly ? std::vector<int>{2} : std::vector<int>{1, 2, 3, 4};
        rng_.Shuffle(moves);
        for (int move : moves) {
            if (move == 4) {
                if (Warp(length)) return true;
                continue;
            }
            const int out = (in + move) % 4;
            // The outgoing side is set on the current visit before each try. A later success keeps
            // the last value written.
            visits_.back().out = out;
            const int nx = x + kDx[out];
            const int ny = y + kDy[out];
            // Leaving box (0, rows_ - 1) westwards is the route's exit, unless the plan ends at a
            // goal cell instead.
            const bool tunnel = nx == -1 && ny == rows_ - 1 && !plan_.kinds.count("goal");
            if (tunnel) {
                if (MayEnd(length)) return true;
                continue;
            }
            if (!Inside(nx, ny) || length >= plan_.maxLength) continue;
            if (Uses(nx, ny) == 0) {
                // With "goal", an unused neighbour may become the goal once the route is long
                // enough. Even when it may end there, it is taken only half the time, so other
                // routes stay possible.
                if (plan_.kinds.count("goal") && length + 1 >= plan_.minLength) {
                    Push({nx, ny, (out + 2) % 4, -1, VisitKind::Goal});
                    if (MayEnd(length + 1) && rng_.Below(2) == 0) return true;
                    Pop();
                }
                if (Enter(nx, ny, (out + 2) % 4, length + 1, false)) return true;
            } else if (Crossable(nx, ny, out) && Enter(nx, ny, (out + 2) % 4, length + 1, true)) {
                return true;
            }
            // Once the budget is spent, no further moves are tried from this box.
            if (budget_ <= 0) break;
        }
        // Nothing worked from this box, so its pass is undone. This restores uses_ and boxes_ for
        // the caller's next move.
        Pop();
        return false;
    }

    // This box becomes a warp cell passed straight through; the route goes on
    // from another warp cell somewhere in the region.
    bool Warp(int length) {
        // Only one warp is allowed per route. It needs at least 3 visits already, and room for two
        // more: the warp target and the box after it.
        if (!plan_.kinds.count("warp") || warped_ || length < 3 || length + 2 > plan_.maxLength) return false;
        const size_t from = visits_.size() - 1;  // (pushes below may move the list)
        // The box the route warps from is passed straight through, so its out is the side opposite
        // its in.
        visits_[from].out = (visits_[from].in + 2) % 4;
        visits_[from].kind = VisitKind::WarpFrom;
        warped_ = true;
        std::vector<int> boxes;
        for (int i = 0; i < cols_ * rows_; ++i)
            if (uses_[static_cast<size_t>(i)] == 0) boxes.push_back(i);
        rng_.Shuffle(boxes);
        // Up to six unused boxes are tried, each with all four leaving sides. The warp target
        // counts as visit length + 1, and the box it leads into as length + 2.
        for (size_t k = 0; k < boxes.size() && k < 6; ++k) {
            const int bx = boxes[k] / rows_;
            const int by = boxes[k] % rows_;
            for (int b = 0; b < 4; ++b) {
                const int nx = bx + kDx[b];
                const int ny = by + kDy[b];
                Push({bx, by, (b + 2) % 4, b, VisitKind::WarpTo});
                const bool tunnel = nx == -1 && ny == rows_ - 1 && !plan_.kinds.count("goal");
                // If the warp target itself leaves through the tunnel, the route may end right
                // there.
                if (tunnel && MayEnd(length + 1)) return true;
                if (Inside(nx, ny) && Uses(nx, ny) == 0 && Enter(nx, ny, (b + 2) % 4, length + 2, false)) return true;
                Pop();
            }
        }
        // On failure the warp is undone, so the caller can try its other moves and a later warp
        // stays possible.
        warped_ = false;
        visits_[from].kind = VisitKind::Track;
        return false;
    }

    const DraftPlan& plan_;
    int cols_, rows_;
    DraftRandom& rng_;
    std::vector<int> uses_;
    std::vector<Visit> visits_;
    int boxes_ = 0;
    bool warped_ = false;
    // 400000 is the number of Enter calls one walk may make before it gives up.
    long budget_ = 400000;
};

}  // namespace

// Each call uses a fresh Walker. The generator is shared, so successive calls with the same rng
// walk differently.
bool WalkRoute(const DraftPlan& plan, int cols, int rows, DraftRandom& rng, std::vector<Visit>& route) {
    return Walker(plan, cols, rows, rng).Walk(route);
}

}  // namespace qarn::author
