// figure_loader.cpp: loading the picture store compiled into the program.
#include "shared/ui/figure_loader.h"

#include <QImage>
#include <QString>

#include "shared/ui/surface_image.h"

namespace qarn {

std::string LoadFigure(Figure& f) { return LoadFigureFrom(f, ":/figure"); }

// Each slot loads folder/file.png and must match its width and height exactly. The first picture
// that is absent or of another size ends the loop with its message, leaving earlier slots already
// filled; "" means every slot was filled.
std::string LoadFigureFrom(Figure& f, const std::string& folder) {
    const QString base = QString::fromStdString(folder) + QLatin1Char('/');
    for (const FigureSlot& slot : FigureSlots(f)) {
        const QImage img(base + QString::fromStdString(slot.file) + QStringLiteral(".png"));
        if (img.isNull()) return "画像 " + slot.name + " がありません";
        if (img.width() != slot.width || img.height() != slot.height)
            return "画像 " + slot.name + " の大きさが違います (" + std::to_string(img.width()) +
                   " × " + std::to_string(img.height()) + ")";
        *slot.pic = SurfaceOf(img);
    }
    return "";
}

}  // namespace qarn
