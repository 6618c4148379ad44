// game_checks.cpp: the editor's check and the route, game by game.
#include "game_checks.h"

#include <algorithm>

#include "editor/model/validate.h"
#include "route.h"

namespace qarn::author {

// Records are stored under their own id, so PathDim[p.PathId] and CellDim[CellId] index by number.
// The counts are the sizes of the given lists.
Catalogues CataloguesOf(const std::vector<PathRec>& paths, const std::vector<CellSource>& cells) {
    Catalogues cat;
    for (const PathRec& p : paths) cat.PathDim[p.PathId] = p;
    for (const CellSource& c : cells) cat.CellDim[c.rec.CellId] = c.rec;
    cat.NumPathDim = static_cast<int16_t>(paths.size());
    cat.NumCellDim = static_cast<int16_t>(cells.size());
    return cat;
}

// Starts from the full board and takes the minimum over the ScreenSizeLine configured sizes. For
// example, sizes 10x8 and 12x6 give 10x6 (on a board at least that large).
std::pair<int, int> SmallestRegion(const Config& cfg) {
    int w = kBoardCols;
    int h = kBoardRows;
    for (int k = 0; k < cfg.ScreenSizeLine; ++k) {
        w = std::min<int>(w, cfg.ScreenSize[k][ScreenNumBoxX]);
        h = std::min<int>(h, cfg.ScreenSize[k][ScreenNumBoxY]);
    }
    return {w, h};
}

// Both checks always run, so a game can report up to two problems. The callback records each cell
// CheckGame finds outside the catalogue. The route is followed in the smallest region, because
// every configured size contains it.
std::vector<std::string> CheckAuthoredGame(const GameRec& game, const Catalogues& cat, const Config& cfg) {
    std::vector<std::string> problems;
    auto invalid = [&](int16_t cell) { problems.push_back("cell " + std::to_string(cell) + " is not in the catalogue"); };
    if (std::string violation = CheckGame({game, cat, cfg, invalid}); !violation.empty())
        problems.push_back(violation);
    const auto [w, h] = SmallestRegion(cfg);
    if (const RouteResult route = FollowRoute(game, cat, w, h); !route.found)
        problems.push_back("no route in the " + std::to_string(w) + " x " + std::to_string(h) + " region: " +
                           route.problem);
    return problems;
}

}  // namespace qarn::author
