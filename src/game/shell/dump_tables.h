// dump_tables.h: the dump's long sections: the configuration tables, the
// board of the running game and both catalogues.
#pragma once

#include <string>

namespace qarn {

struct Catalogues;
struct Config;
struct GameRec;

namespace dumpfmt {

// From "GameConfigLine = " to the screen sizes, with a separator between tables.
void ConfigTables(std::string& out, const Config& cfg);
// "WorkGame", its header, title and every box of the full 18 x 13 board.
void WorkGameLines(std::string& out, const GameRec& game);
// Every cell entry 1..300, then every path entry 1..38: the header, and for a
// valid entry its fields (a path's first and last dot).
void CatalogueLines(std::string& out, const Catalogues& cat);

}  // namespace dumpfmt
}  // namespace qarn
