// store.h: the whole picture store drawn into a Figure, and written as PNG files.
#pragma once

#include <QImage>
#include <QString>
#include <string>
#include <utility>
#include <vector>

#include "shared/catalogues.h"
#include "shared/figure.h"

namespace qarn::pictures {

// Draws every picture of the store; cell pictures from the catalogues' cells.
void DrawFigure(Figure& f, const Catalogues& cat);

// The program icons, by file stem ("GameIcon32", "EditIcon16", ...).
std::vector<std::pair<std::string, QImage>> ProgramIcons();

// A 27 x 27 palette icon from an 81 x 81 cell frame.
QImage ShrinkToIcon(const QImage& frame);

// Writes every picture as "<stem>.png" into folder, in 16 indexed colours.
// Returns "" or the reason of the failure.
std::string WriteStore(Figure& f, const QString& folder);

}  // namespace qarn::pictures
