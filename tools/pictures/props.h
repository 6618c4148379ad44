// props.h: the small things that stand on the ground in the pictures: trees,
// bushes, stones, houses, ponds and grassy mounds, all seen from above with
// the light from the upper left.
#pragma once

#include <QImage>

namespace qarn::pictures {

void Tree(QImage& img, double cx, double cy, double r);
void Bush(QImage& img, double cx, double cy);
void Stone(QImage& img, double cx, double cy, double r);
// A house of w x h: a red roof, lit half above the ridge, with a chimney.
void House(QImage& img, int x, int y, int w, int h);
void Pond(QImage& img, double cx, double cy, double r);
// A grassy mound over a tunnel.
void Mound(QImage& img, double cx, double cy, double r);

}  // namespace qarn::pictures
