// pictures.h: the drawing of every picture of the store except the cells.
//
// Each function returns the whole picture (a strip where the picture has
// frames) in the 16 colours; sprites are black where they are transparent.
#pragma once

#include <QImage>
#include <QRgb>

namespace qarn::pictures {

// sprites.cpp
// The vehicle seen from above in turned coordinates (u along its heading, v
// to its right, pixels from its centre): a red body with a yellow nose and
// lamp, a silver cab roof with navy windows at the back; 0 outside it.
QRgb VehicleShade(double u, double v);
QImage DrawVehicles();   // 16 headings of 21 x 21
QImage DrawRocks();      // 2 rolling, 3 bursting frames of 21 x 21
QImage DrawCrash();      // 4 explosion stages of 31 x 31
QImage DrawPlanes();     // flying right, flying left, 41 x 41
QImage DrawBombs();      // burst, explosion, scorched patch, 31 x 31

// marks.cpp
QImage DrawFallMarks();  // 7 collapse marks of 40 x 40
QImage DrawWarpCovers(); // 11 covers of 23 x 23
QImage DrawMarshDiscs(); // 8 discs of 21 x 21
QImage DrawDemoMark();   // 81 x 81
QImage DrawSpot(int size);

// panel.cpp
QImage DrawDigits();              // 12 glyphs of 18 x 27
QImage DrawCounterLabel(int i);   // TIME, SCORE, STAGE, LEVEL
QImage DrawBanner(int i);         // GOAL, GAME OVER, TIME UP, FINISH, STOP
QImage DrawSpeedButtons();        // 81 x 81

// side.cpp
QImage DrawSidePiece(int i);      // start tunnel, goal tunnel, house, tree

// title.cpp
QImage DrawTitle();                          // 240 x 120
QImage DrawProgramIcon(bool editor, int size);

}  // namespace qarn::pictures
