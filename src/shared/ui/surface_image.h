// surface_image.h: conversions between Surface and QImage.
#pragma once

#include <QImage>

#include "platform/surface.h"

namespace qarn {

// A copy of the surface as a QImage of Format_RGB32.
QImage ImageOf(const Surface& surface);
// A copy of any QImage as a Surface (converted through Format_RGB32).
Surface SurfaceOf(const QImage& image);

}  // namespace qarn
