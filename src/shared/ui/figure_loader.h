// figure_loader.h: loading the picture store compiled into the program.
#pragma once

#include <string>

#include "shared/figure.h"

namespace qarn {

// Fills every picture of f from the compiled store. Returns "" when all are
// there at their sizes; otherwise a message naming the first picture that is
// missing or has the wrong size, which the caller shows as a fatal message.
// Pictures already read stay in f; nothing else is touched.
std::string LoadFigure(Figure& f);

// The same from the PNG files "<stem>.png" of a folder (or a resource path
// such as ":/figure"), for tests and for looking at other picture sets.
std::string LoadFigureFrom(Figure& f, const std::string& folder);

}  // namespace qarn
