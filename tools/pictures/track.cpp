// track.cpp: tracks drawn along a list of dots.
#include "track.h"

#include <cmath>
#include <limits>

#include "canvas.h"

namespace qarn::pictures {
namespace {

// Pixels within 3.5 of the centre line form the band of ballast, 7 pixels wide.
constexpr double kHalfWidth = 3.5;
// Sleepers cover the first 2 of every 5 units of running length, measured from the first dot.
constexpr double kSleeperPitch = 5.0;
constexpr double kSleeperWidth = 2.0;

// For every pixel: distance to the line's centre and the running length of
// the nearest point of the line.
struct Field {
    int w, h;
    std::vector<double> dist, along;
    double& D(int x, int y) { return dist[static_cast<size_t>(y) * w + x]; }
    double& S(int x, int y) { return along[static_cast<size_t>(y) * w + x]; }
};

// Each dot is paired with the next to form a segment, and the last dot is paired with itself. That
// zero-length segment gives t = 0 and a plain distance to the point, so a single dot yields a
// round patch.
Field Measure(const TrackLine& line, int w, int h) {
    Field f{w, h, std::vector<double>(static_cast<size_t>(w) * h, std::numeric_limits<double>::max()),
            std::vector<double>(static_cast<size_t>(w) * h, 0.0)};
    double run = 0.0;
    const auto& d = line.dots;
    for (size_t i = 0; i < d.size(); ++i) {
        const double ax = d[i].x() + 0.5, ay = d[i].y() + 0.5;
        const double bx = (i + 1 < d.size() ? d[i + 1].x() : d[i].x()) + 0.5;
        const double by = (i + 1 < d.size() ? d[i + 1].y() : d[i].y()) + 0.5;
        const double vx = bx - ax, vy = by - ay, len2 = vx * vx + vy * vy, len = std::sqrt(len2);
        // The box around the segment is padded by 5, which is more than the 2 + 3.5 reach of rails
        // and ballast, so no band pixel is missed.
        const int x0 = static_cast<int>(std::floor(std::min(ax, bx) - 5)),
                  x1 = static_cast<int>(std::ceil(std::max(ax, bx) + 5));
        const int y0 = static_cast<int>(std::floor(std::min(ay, by) - 5)),
                  y1 = static_cast<int>(std::ceil(std::max(ay, by) + 5));
        for (int y = std::max(0, y0); y <= std::min(h - 1, y1); ++y)
            for (int x = std::max(0, x0); x <= std::min(w - 1, x1); ++x) {
                const double px = x + 0.5 - ax, py = y + 0.5 - ay;
                // The pixel centre is projected onto the segment and clamped to its ends. For dots
                // (0,10) and (10,10), pixel (4,12) gives t 0.4, distance 2 and along 4, which
                // makes it a rail pixel that is not a sleeper.
                double t = len2 > 0 ? (px * vx + py * vy) / len2 : 0.0;
                t = std::clamp(t, 0.0, 1.0);
                const double dist = std::hypot(px - t * vx, py - t * vy);
                // On equal distance the earlier segment keeps the pixel. At a shared joint both
                // segments give the same running length anyway.
                if (dist < f.D(x, y) - 1e-9) {
                    f.D(x, y) = dist;
                    f.S(x, y) = run + t * len;
                }
            }
        run += len;
    }
    return f;
}

}  // namespace

bool IsTrackColour(QRgb c) {
    c |= 0xFF000000u;
    return c == kGray || c == kMaroon || c == kSilver || c == kRed;
}

void DrawTracks(QImage& img, const std::vector<TrackLine>& lines) {
    std::vector<Field> fields;
    for (const TrackLine& line : lines) fields.push_back(Measure(line, img.width(), img.height()));
    // Each layer is painted for all lines before the next layer begins, so one line's ballast
    // never covers another line's sleepers or rails.
    for (Field& f : fields)
        for (int y = 0; y < f.h; ++y)
            for (int x = 0; x < f.w; ++x)
                if (f.D(x, y) <= kHalfWidth) Put(img, x, y, kGray);
    for (Field& f : fields)
        for (int y = 0; y < f.h; ++y)
            for (int x = 0; x < f.w; ++x)
                if (f.D(x, y) <= kHalfWidth && std::fmod(f.S(x, y), kSleeperPitch) < kSleeperWidth)
                    Put(img, x, y, kMaroon);
    // Rails are the pixels at distances greater than 1.5 and up to 2.5, painted over the sleepers.
    for (Field& f : fields)
        for (int y = 0; y < f.h; ++y)
            for (int x = 0; x < f.w; ++x)
                if (f.D(x, y) > 1.5 && f.D(x, y) <= 2.5) Put(img, x, y, kSilver);
    // Buffer stops: a red beam across the end of a dead-end line.
    for (size_t i = 0; i < lines.size(); ++i) {
        const auto& d = lines[i].dots;
        if (!lines[i].bufferStop || d.size() < 2) continue;
        // The heading runs from up to three dots before the end to the end. With 10 dots that is
        // d[6], and with 2 dots it is d[0].
        const QPoint end = d.back(), prev = d[d.size() - std::min<size_t>(d.size(), 4)];
        double tx = end.x() - prev.x(), ty = end.y() - prev.y();
        const double tl = std::hypot(tx, ty);
        // If those two dots coincide there is no heading, so no stop is drawn.
        if (tl == 0) continue;
        tx /= tl, ty /= tl;
        PaintTurned(img, 0, 0, img.width(), img.height(), end.x() + 0.5, end.y() + 0.5,
                    std::atan2(ty, tx) * 180.0 / 3.14159265358979323846,
                    [](double u, double v) -> QRgb {
                        // The beam spans u from -1.5 to 0.5 and |v| up to 4, in the frame
                        // PaintTurned sets at the end dot with the heading in degrees. The width
                        // of 4 reaches past the 3.5 half-width of the band.
                        return (u >= -1.5 && u <= 0.5 && std::abs(v) <= 4.0) ? kRed : 0;
                    });
    }
}

}  // namespace qarn::pictures
