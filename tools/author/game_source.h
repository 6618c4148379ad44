// game_source.h: the readable source of the games (data/games, one file per game).
//
//   game <number> "<title>"          the title is at most 40 bytes in Shift-JIS
//   row <box> x 18                   13 rows, top to bottom; boxes left to right
//
// A box is "<cell>.<rotation>", "." for the empty box, and may end in
// "+<hex>" for box attribute bits (authored games carry none).
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "shared/records.h"
#include "text_source.h"

namespace qarn::author {

GameRec ParseGame(const std::vector<SourceLine>& lines);
// The games of every "*.txt" file of the folder, one game per file, sorted
// by number; the numbers must run 1, 2, 3, ... without a gap.
std::vector<GameRec> LoadGameSources(const std::filesystem::path& folder);

// The source text of a game; ParseGame reads it back to the same record.
std::string GameSourceText(const GameRec& game);
// "game-07.txt" for game 7 (three digits from 100 on).
std::string GameSourceName(int number);

// The games of a game file's bytes, record n as game n. Records without the
// game magic (and a cut-off last record) are left out; their numbers go to
// `skipped`.
std::vector<GameRec> GamesOfFile(const std::string& bytes, std::vector<int>& skipped);

}  // namespace qarn::author
