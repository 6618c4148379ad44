// sprites.cpp: the moving pictures: vehicle, rock, crash, plane and bomb.
//
// Black is the transparent colour of a sprite, so no opaque pixel is black.
#include <cmath>

#include "canvas.h"
#include "pictures.h"

namespace qarn::pictures {
namespace {

constexpr double kPi = 3.14159265358979323846;

// A rock of radius 7.5 with cracks that turn by 45 degrees between the two
// rolling phases.
QRgb RockShade(double u, double v, int phase) {
    const double r = std::hypot(u, v);
    if (r > 7.6) return 0;
    if (r > 6.6) return kGray;
    const double a = phase ? (u + v) / std::sqrt(2.0) : u;
    const double b = phase ? (v - u) / std::sqrt(2.0) : v;
    if (std::abs(a) < 0.75 && b > -5.0) return kGray;   // crack
    if (std::abs(b - 2.5) < 0.75 && a > 0.0) return kGray;
    if (u < -1.0 && v < -1.0 && r < 5.0) return kWhite;  // highlight, upper left
    return kSilver;
}

// Fragments of a bursting rock: n stones of radius rs at distance d.
QImage RockBurst(double d, double rs, int n) {
    QImage img = NewImage(21, 21);
    for (int i = 0; i < n; ++i) {
        const double a = 2 * kPi * i / n + 0.4;
        const double x = 10.5 + d * std::cos(a), y = 10.5 + d * std::sin(a);
        FillDisc(img, x, y, rs, kGray);
        FillDisc(img, x - 0.4, y - 0.4, rs - 1.0, kSilver);
    }
    return img;
}

// A star-shaped blast: radius R with `spikes` points, white core, yellow body,
// red rim; `smoke` turns it into grey and maroon smoke.
QRgb BlastShade(double u, double v, double R, int spikes, bool smoke) {
    const double r = std::hypot(u, v);
    const double a = std::atan2(v, u);
    const double edge = R * (0.72 + 0.28 * std::cos(spikes * a));
    if (r > edge) return 0;
    const double t = r / edge;
    if (smoke) return t < 0.5 ? kGray : (t < 0.8 ? kSilver : kMaroon);
    return t < 0.35 ? kWhite : (t < 0.7 ? kYellow : kRed);
}

QImage Blast(int size, double R, int spikes, bool smoke) {
    QImage img = NewImage(size, size);
    const double c = size / 2.0;
    PaintTurned(img, 0, 0, size, size, c, c, 0,
                [&](double u, double v) { return BlastShade(u, v, R, spikes, smoke); });
    return img;
}

// The plane from above, nose along +u: a white fuselage with a navy cockpit,
// silver wings with red roundels swept back from the middle, a tail plane.
QRgb PlaneShade(double u, double v) {
    const double av = std::abs(v);
    const bool nose = u > 10.0 && av <= 3.2 - (u - 10.0) * 0.55;
    const bool fuselage = (av <= 3.2 && u >= -15.5 && u <= 10.0) || nose;
    const double lead = 5.0 - av * 0.45, trail = -4.0 - av * 0.15;
    const bool wing = av <= 16.5 && u <= lead && u >= trail;
    const bool tail = av <= 7.5 && u <= -10.0 - av * 0.4 && u >= -15.0 - av * 0.1;
    if (fuselage) return (u > 5.0 && u < 10.0 && av < 2.0) ? kNavy : kWhite;
    if (wing) {
        const double du = u - (lead + trail) / 2.0, dv = av - 10.5;
        if (du * du + dv * dv <= 6.5) return kRed;
        return u > lead - 1.5 ? kWhite : kSilver;
    }
    if (tail) return kSilver;
    return 0;
}

// A scorched patch with ragged edges: ash around a burnt, darker middle.
QRgb ScorchShade(double u, double v) {
    const double r = std::hypot(u, v);
    const double a = std::atan2(v, u);
    const double edge = 10.5 + 1.2 * std::sin(5 * a) + 0.8 * std::cos(3 * a + 1.0);
    if (r > edge) return 0;
    if (r > edge - 2.5) return kGray;
    if (r > edge - 5.0) return std::sin(3 * a) > 0.6 ? kGray : kMaroon;
    return r < 2.5 ? kNavy : kMaroon;
}

}  // namespace

QRgb VehicleShade(double u, double v) {
    const double au = std::abs(u), av = std::abs(v);
    if (au > 8.6 || av > 5.1) return 0;
    if (au > 7.6 && av > 4.1) return 0;  // rounded corners
    if (u > 5.6) return av < 1.6 ? kWhite : kYellow;                 // nose with its lamp
    if (u < -2.4 && u > -7.4 && av < 3.6) return av > 2.6 ? kNavy : kSilver;  // cab roof
    if (av > 4.1) return kMaroon;                                    // side skirts
    return kRed;
}

QImage DrawVehicles() {
    std::vector<QImage> frames;
    for (int h = 0; h < 16; ++h) {
        QImage f = NewImage(21, 21);
        PaintTurned(f, 0, 0, 21, 21, 10.5, 10.5, h * 22.5, VehicleShade);
        frames.push_back(f);
    }
    return Strip(frames);
}

QImage DrawRocks() {
    std::vector<QImage> frames;
    for (int phase = 0; phase < 2; ++phase) {
        QImage f = NewImage(21, 21);
        PaintTurned(f, 0, 0, 21, 21, 10.5, 10.5, 0,
                    [phase](double u, double v) { return RockShade(u, v, phase); });
        frames.push_back(f);
    }
    frames.push_back(RockBurst(4.5, 3.6, 5));
    frames.push_back(RockBurst(6.5, 2.6, 6));
    frames.push_back(RockBurst(8.0, 1.6, 7));
    return Strip(frames);
}

QImage DrawCrash() {
    return Strip({Blast(31, 11.0, 7, false), Blast(31, 15.0, 9, false), Blast(31, 11.5, 7, true),
                  Blast(31, 7.0, 5, true)});
}

QImage DrawPlanes() {
    QImage right = NewImage(41, 41);
    // Flying right means flying down the board to the south-east.
    PaintTurned(right, 0, 0, 41, 41, 20.5, 20.5, 45.0, PlaneShade);
    return Strip({right, right.mirrored(true, false)});
}

QImage DrawBombs() {
    QImage burst = Blast(31, 6.5, 6, false);
    QImage blast = Blast(31, 11.0, 8, false);
    // Debris flying out of the explosion.
    for (int i = 0; i < 9; ++i) {
        const double a = 2 * kPi * i / 9 + 0.3, d = 12.5 + (i % 3);
        const double x = 15.5 + d * std::cos(a), y = 15.5 + d * std::sin(a);
        FillBox(blast, static_cast<int>(x) - 1, static_cast<int>(y) - 1, 2, 2,
                i % 2 ? kGray : kMaroon);
    }
    QImage scorch = NewImage(31, 31);
    PaintTurned(scorch, 0, 0, 31, 31, 15.5, 15.5, 0, ScorchShade);
    return Strip({burst, blast, scorch});
}

}  // namespace qarn::pictures
