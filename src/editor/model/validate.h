// validate.h: the editor's test of a game against the rules the game relies on.
//
// The game plays the top-left W x H boxes of the stored 18 x 13 board, W and H
// from the configured window sizes, so one stored game must be sound for every
// configured size: one empty box, start and goal cells that face into the
// region, and an open entrance and exit where there is no start or goal cell.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "platform/host.h"
#include "shared/catalogues.h"
#include "shared/config.h"
#include "shared/records.h"

namespace qarn {

// Reports a box's cell number that the catalogue does not hold (the editor's
// fatal report, code 2). When it returns, the user chose to carry on.
using InvalidCellReport = std::function<void(int16_t cell)>;

struct GameCheck {
    const GameRec& game;
    const Catalogues& cat;
    const Config& cfg;
    InvalidCellReport invalidCell;
};

// The first violation found, as the message the editor shows, or "" when the
// game is sound for every configured size. Sizes are taken in row order; a
// configured width or height beyond the board is checked as the board's own.
std::string CheckGame(const GameCheck& check);

// True when box (x, y) holds a fixed cell. An invalid cell is reported and
// then counts as not fixed; a box off the board is not fixed.
bool IsFixedBox(const GameCheck& check, int x, int y);

enum class CheckAnswer : int16_t { Valid = 0, KeepEditing = 1, DropChanges = 2 };

// Runs CheckGame and, on a violation, asks (ask: keep editing or drop the
// changes) or tells (fix first) through a message box with `caption`.
CheckAnswer CheckGameAsk(const GameCheck& check, bool ask, Host& host, std::string_view caption);

}  // namespace qarn
