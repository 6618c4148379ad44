// error_exit.h: the editor's report of an error it cannot go on from.
//
// Unlike the game's report, the editor's leaves through its normal exit, so
// the user is still offered to save; cancelling that prompt lets the editor
// go on.
#pragma once

#include <cstdint>
#include <string>

namespace qarn {

// The report's codes.
enum : int16_t {
    ErrorCell = 2,     // a box's cell number is not in the catalogue
    ErrorLogic = 9,    // a broken internal rule (values below)
    ErrorBrush = 11,   // making a brush failed
    ErrorSelect = 12,  // selecting a drawing object failed
    ErrorDelete = 13,  // deleting a drawing object failed
    ErrorPen = 14,     // making a pen failed
    ErrorConfig = 21,  // the configuration did not load (value: the loader's result)
};

// Values of ErrorLogic: where the rule broke.
enum : int16_t {
    LogicPrevBelowFirst = 11,  // Previous from game 1
    LogicMissingOnMove = 21,   // a move that expects a record went past the last one
    LogicMissingOnReopen = 31, // the reopened working copy ends before the game shown before
};

// The message: the code's fixed text, which ends in a blank, followed by the
// value in decimal where the code shows one.
std::string ErrorExitText(int16_t code, int16_t value);

}  // namespace qarn
