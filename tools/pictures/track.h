// track.h: tracks drawn along a list of dots, for the cells and side pieces.
//
// A track is a band 7 pixels wide centred on its dots (rows 37..43 where it
// meets a box edge at the middle), gray ballast with maroon sleepers every 5
// pixels and two silver rails 2 pixels either side of the centre. Every pixel
// within 3.5 of a dot line is track, so the dots themselves always lie on
// track colours.
#pragma once

#include <QImage>
#include <QPoint>
#include <vector>

namespace qarn::pictures {

struct TrackLine {
    std::vector<QPoint> dots;  // pixel positions in running order
    bool bufferStop = false;   // the line ends in a buffer stop at its last dot
};

// Draws all lines in layers (ballast of all, then sleepers, then rails), so
// that junctions and crossings look joined.
void DrawTracks(QImage& img, const std::vector<TrackLine>& lines);

// The colours a track is made of.
bool IsTrackColour(QRgb c);

}  // namespace qarn::pictures
