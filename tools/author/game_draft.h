// game_draft.h: drafting game boards from a plan (data/games/plan/plan.txt).
//
// A draft lays a random route through the smallest region, from the start
// tunnel or a start cell to the goal tunnel or a goal cell, puts on it cells
// whose every offered path leads along the route, and fills the rest of the
// board with cells of the game's kinds. The drafts are written as game
// sources for an author to keep, edit or draft again; the build only reads
// the sources.
//
//   game <number> seed <n> route <min> <max> [kinds...] "<title>"
//
// Kinds: junctions fixed marsh warp crumble rocks broken cross start goal.
#pragma once

#include <cstdint>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "shared/catalogues.h"
#include "shared/config.h"
#include "shared/records.h"
#include "text_source.h"

namespace qarn::author {

struct DraftPlan {
    int number = 0;
    uint64_t seed = 0;
    int minLength = 0;
    int maxLength = 0;
    std::set<std::string> kinds;
    std::string title;
};

std::vector<DraftPlan> ParsePlan(const std::vector<SourceLine>& lines);

// A board that passes CheckAuthoredGame; fails when none is found.
GameRec DraftGame(const DraftPlan& plan, const Catalogues& cat, const Config& cfg);

}  // namespace qarn::author
