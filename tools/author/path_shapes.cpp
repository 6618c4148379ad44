// path_shapes.cpp: sampling shapes into pixel chains.
#include "path_shapes.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <numbers>

namespace qarn::author {

namespace {

constexpr double kSamplesPerPixel = 16;

// Halves round towards positive infinity, negatives included: -0.5 becomes 0 and -1.5 becomes -1.
int RoundPixel(double v) { return static_cast<int>(std::floor(v + 0.5)); }

// Samples point(t), t in [0, 1], at least kSamplesPerPixel times per pixel of
// length, keeps each new pixel once, then drops corner pixels whose
// neighbours touch each other directly.
std::vector<TracedDot> Trace(double length, const std::function<TracedDot(double, double&, double&)>& at) {
    // The loop runs samples + 1 times, so t reaches both 0 and 1 exactly. For a length of 2,
    // samples is 33, which gives 34 points.
    const int samples = static_cast<int>(std::ceil(length * kSamplesPerPixel)) + 1;
    std::vector<TracedDot> dots;
    for (int i = 0; i <= samples; ++i) {
        double fx = 0;
        double fy = 0;
        TracedDot d = at(static_cast<double>(i) / samples, fx, fy);
        d.x = RoundPixel(fx);
        d.y = RoundPixel(fy);
        // Only repeats of the previous pixel are dropped; a later return to an earlier pixel is
        // kept.
        if (dots.empty() || dots.back().x != d.x || dots.back().y != d.y) dots.push_back(d);
    }
    // The index is not advanced after an erase, so the next dot is tested against the same
    // predecessor. For example, (0,0), (1,0), (1,1) thins to (0,0), (1,1).
    for (size_t i = 1; i + 1 < dots.size();) {
        if (PixelGap(dots[i - 1].x, dots[i - 1].y, dots[i + 1].x, dots[i + 1].y) <= 1)
            dots.erase(dots.begin() + static_cast<std::ptrdiff_t>(i));
        else
            ++i;
    }
    return dots;
}

double Radians(double degrees) { return degrees * std::numbers::pi / 180.0; }

}  // namespace

int PixelGap(int x0, int y0, int x1, int y1) { return std::max(std::abs(x1 - x0), std::abs(y1 - y0)); }

std::vector<TracedDot> TraceLine(double x0, double y0, double x1, double y1) {
    const double dx = x1 - x0;
    const double dy = y1 - y0;
    const double angle = std::atan2(dy, dx) * 180.0 / std::numbers::pi;
    return Trace(std::hypot(dx, dy), [&](double t, double& fx, double& fy) {
        fx = x0 + dx * t;
        fy = y0 + dy * t;
        return TracedDot{0, 0, angle};
    });
}

std::vector<TracedDot> TraceArc(double cx, double cy, double r, double a0, double a1) {
    const double turn = a1 > a0 ? 90.0 : -90.0;  // the tangent lies a quarter turn ahead
    // The arc length is the swept angle in radians times the radius.
    return Trace(std::abs(Radians(a1 - a0)) * r, [&](double t, double& fx, double& fy) {
        const double a = a0 + (a1 - a0) * t;
        fx = cx + r * std::cos(Radians(a));
        fy = cy + r * std::sin(Radians(a));
        return TracedDot{0, 0, a + turn};
    });
}

bool AppendShape(std::vector<TracedDot>& chain, const std::vector<TracedDot>& shape) {
    size_t first = 0;
    if (!chain.empty() && !shape.empty()) {
        const TracedDot& last = chain.back();
        if (last.x == shape[0].x && last.y == shape[0].y) first = 1;
        // When the shape's first dot repeats the chain's end, its second dot must touch that end.
        // Otherwise its first dot must. An empty chain or shape is always accepted.
        if (first < shape.size() && PixelGap(last.x, last.y, shape[first].x, shape[first].y) != 1)
            return false;
    }
    chain.insert(chain.end(), shape.begin() + static_cast<std::ptrdiff_t>(first), shape.end());
    return true;
}

int HeadingOf(double angleDegrees) {
    // lround rounds halves away from zero, and % keeps the sign. So -22.5 degrees gives -1, which
    // becomes 15, and 100 degrees gives 4.44, which becomes 4.
    const int h = static_cast<int>(std::lround(angleDegrees / 22.5)) % 16;
    return h < 0 ? h + 16 : h;
}

}  // namespace qarn::author
