// path_shapes.h: tracing lines and arcs into the one-pixel dot chains of paths.
//
// A path is a chain of pixels, consecutive ones touching (diagonals count),
// each with the direction of travel there. Shapes are sampled finely, rounded
// to pixels and thinned, so an arc never takes a corner step where a diagonal
// step would do and the vehicle's pace stays even.
#pragma once

#include <vector>

namespace qarn::author {

struct TracedDot {
    int x = 0;
    int y = 0;
    double angle = 0;  // direction of travel in degrees: 0 east, 90 south (y downwards)
};

// From (x0, y0) to (x1, y1), both ends included.
std::vector<TracedDot> TraceLine(double x0, double y0, double x1, double y1);
// About (cx, cy) with radius r from angle a0 to angle a1 (degrees, 0 east, 90
// south); a1 > a0 runs clockwise on screen, a1 < a0 counter-clockwise.
std::vector<TracedDot> TraceArc(double cx, double cy, double r, double a0, double a1);

// Appends a traced shape to a chain. A first dot equal to the chain's last is
// dropped; returns false when the shape does not start next to the chain's end.
bool AppendShape(std::vector<TracedDot>& chain, const std::vector<TracedDot>& shape);

// The nearest of the 16 headings (22.5 degree steps, 0 east, 4 south).
int HeadingOf(double angleDegrees);

// Chebyshev distance: 1 for touching pixels, diagonals included.
int PixelGap(int x0, int y0, int x1, int y1);

}  // namespace qarn::author
