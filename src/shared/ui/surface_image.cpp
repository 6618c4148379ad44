// surface_image.cpp: conversions between Surface and QImage.
#include "shared/ui/surface_image.h"

#include <cstring>

namespace qarn {

// Copies Stride bytes per row from each Surface row into the matching scanline of a fresh RGB32
// image, so neither buffer's line length is assumed for the whole block.
QImage ImageOf(const Surface& surface) {
    QImage image(surface.Width(), surface.Height(), QImage::Format_RGB32);
    for (int y = 0; y < surface.Height(); ++y)
        std::memcpy(image.scanLine(y), surface.Row(y), static_cast<size_t>(surface.Stride()));
    return image;
}

Surface SurfaceOf(const QImage& image) {
    // Converting first lets indexed or alpha images be copied as plain 32-bit rows.
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    Surface surface(rgb.width(), rgb.height());
    for (int y = 0; y < rgb.height(); ++y)
        std::memcpy(surface.Row(y), rgb.constScanLine(y), static_cast<size_t>(surface.Stride()));
    return surface;
}

}  // namespace qarn
