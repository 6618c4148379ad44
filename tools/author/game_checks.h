// game_checks.h: what every authored game must pass before it is written.
#pragma once

#include <string>
#include <vector>

#include "cell_source.h"
#include "shared/catalogues.h"
#include "shared/config.h"
#include "shared/records.h"

namespace qarn::author {

// The catalogues as the game holds them after loading, built from the sources.
Catalogues CataloguesOf(const std::vector<PathRec>& paths, const std::vector<CellSource>& cells);

// The region every configured size contains: the smallest width by the smallest height.
std::pair<int, int> SmallestRegion(const Config& cfg);

// The problems of one game: the editor's check for every configured size,
// and the route through the smallest region. Empty when it is sound.
std::vector<std::string> CheckAuthoredGame(const GameRec& game, const Catalogues& cat, const Config& cfg);

}  // namespace qarn::author
