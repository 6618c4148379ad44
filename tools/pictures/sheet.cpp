// sheet.cpp: the contact sheet: every picture of the store on one page.
#include "sheet.h"

#include <algorithm>

#include "canvas.h"
#include "pixfont.h"
#include "shared/ui/surface_image.h"
#include "store.h"

namespace qarn::pictures {
namespace {

constexpr QRgb kBackground = 0xFF6B8E9Fu;  // a neutral blue-grey, outside the 16 colours
constexpr int kPageWidth = 1500;
constexpr int kMargin = 12;
constexpr int kFrameGap = 4;
constexpr int kLabelHeight = 12;

struct Item {
    std::string name;
    QImage img;
    int frameWidth;
};

// The picture cut into frames, each enlarged by scale, set side by side with gaps.
QImage Spread(const Item& it, int scale) {
    const int frames = std::max(1, it.img.width() / it.frameWidth);
    const int w = frames * it.frameWidth * scale + (frames - 1) * kFrameGap;
    QImage out = NewImage(w, it.img.height() * scale, kBackground);
    for (int f = 0; f < frames; ++f) {
        const QImage frame = it.img.copy(f * it.frameWidth, 0, it.frameWidth, it.img.height())
                                 .scaled(it.frameWidth * scale, it.img.height() * scale);
        QPainter p(&out);
        p.drawImage(f * (it.frameWidth * scale + kFrameGap), 0, frame);
    }
    return out;
}

bool Wanted(const std::string& name, const std::string& only) {
    if (only.empty()) return true;
    size_t start = 0;
    while (start <= only.size()) {
        const size_t end = std::min(only.find(',', start), only.size());
        const std::string prefix = only.substr(start, end - start);
        if (!prefix.empty() && name.rfind(prefix, 0) == 0) return true;
        start = end + 1;
    }
    return false;
}

}  // namespace

QImage ContactSheet(Figure& f, int scale, const std::string& only) {
    std::vector<Item> items;
    for (const FigureSlot& s : FigureSlots(f))
        if (Wanted(s.name, only)) items.push_back({s.name, ImageOf(*s.pic), s.frameWidth});
    for (auto& [stem, img] : ProgramIcons())
        if (Wanted(stem, only)) items.push_back({stem, img, img.width()});

    // Lay out in rows, left to right.
    struct Placed {
        int x, y;
        QImage spread;
        std::string name;
    };
    std::vector<Placed> placed;
    int x = kMargin, y = kMargin, rowH = 0;
    for (const Item& it : items) {
        QImage sp = Spread(it, scale);
        const int w = std::max(sp.width(), TextWidth(it.name, TextStyle{}));
        if (x + w > kPageWidth - kMargin && x > kMargin) x = kMargin, y += rowH + kMargin, rowH = 0;
        placed.push_back({x, y, sp, it.name});
        x += w + 2 * kMargin;
        rowH = std::max(rowH, sp.height() + kLabelHeight);
    }
    QImage page = NewImage(kPageWidth, y + rowH + kMargin, kBackground);
    TextStyle label;
    label.colour = kWhite;
    for (const Placed& p : placed) {
        DrawText(page, p.x, p.y, p.name, label);
        QPainter painter(&page);
        painter.drawImage(p.x, p.y + kLabelHeight, p.spread);
    }
    return page;
}

}  // namespace qarn::pictures
