// sheet.h: the contact sheet: every picture of the store on one page.
#pragma once

#include <QImage>
#include <string>

#include "shared/figure.h"

namespace qarn::pictures {

// Every picture, labelled with its name, on a neutral background, its frames
// set apart by a gap; the program icons and a piece of board with marks and
// sprites drawn as the game draws them at the end. scale enlarges the
// pictures (not the layout's gaps) by whole pixels. A non-empty `only` keeps
// the pictures whose names start with one of its comma-separated prefixes.
QImage ContactSheet(Figure& f, int scale, const std::string& only = "");

}  // namespace qarn::pictures
