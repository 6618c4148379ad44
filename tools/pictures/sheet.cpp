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

// frameWidth is the width of one frame; a single picture uses its whole width.
struct Item {
    std::string name;
    QImage img;
    int frameWidth;
};

// The picture cut into frames, each enlarged by scale, set side by side with gaps.
QImage Spread(const Item& it, int scale) {
    // Integer division drops any leftover columns, and a picture narrower than one frame still
    // counts as one. A 336-wide strip of 21-pixel frames at scale 2 gives 16 frames, 16 x 42 + 15
    // x 4 = 732 pixels wide.
    const int frames = std::max(1, it.img.width() / it.frameWidth);
    const int w = frames * it.frameWidth * scale + (frames - 1) * kFrameGap;
    QImage out = NewImage(w, it.img.height() * scale, kBackground);
    for (int f = 0; f < frames; ++f) {
        const QImage frame = it.img.copy(f * it.frameWidth, 0, it.frameWidth, it.img.height())
                                 .scaled(it.frameWidth * scale, it.img.height() * scale);
        // The painter is made and destroyed within each pass, so every frame is finished on out
        // before it is returned.
        QPainter p(&out);
        p.drawImage(f * (it.frameWidth * scale + kFrameGap), 0, frame);
    }
    return out;
}

// A piece of board drawn the way the game draws it (cell frames copied,
// marks and sprites through their masks with SRCAND then SRCINVERT), to see
// that marks and sprites sit on the tracks.
QImage BoardPreview(Figure& f) {
    // A 41-pixel side column plus four 81-pixel cells across, and two cell rows down.
    Surface board(41 + 4 * 81, 162, 0xFF000000u);
    BitBlt(board, 0, 0, 41, 162, &f.SidePic[0], 0, 0, SRCCOPY);
    // The cells are filled in this order, four to a row, by left and top.
    const int cells[8] = {37, 39, 40, 25, 29, 2, 6, 31};
    auto left = [](int i) { return 41 + 81 * (i % 4); };
    auto top = [](int i) { return 81 * (i / 4); };
    for (int i = 0; i < 8; ++i) BitBlt(board, left(i), top(i), 81, 81, &f.CellPic[cells[i]], 0, 0, SRCCOPY);
    // The mask ANDed first clears the ground where the sprite is opaque, then the picture XORed in
    // gives its colours there and leaves the ground elsewhere. The frame picks the x offset frame
    // x w in each strip.
    auto sprite = [&board](const Surface& mask, const Surface& pic, int x, int y, int w, int h, int frame) {
        BitBlt(board, x, y, w, h, &mask, frame * w, 0, SRCAND);
        BitBlt(board, x, y, w, h, &pic, frame * w, 0, SRCINVERT);
    };
    sprite(f.FmskPic, f.FallPic, left(0) + 22, top(0) + 22, 40, 40, 1);
    sprite(f.FmskPic, f.FallPic, left(1) + 35, top(1) + 35, 40, 40, 3);
    sprite(f.FmskPic, f.FallPic, left(2) + 35, top(2) + 35, 40, 40, 3);
    sprite(f.FmskPic, f.FallPic, left(2) + 6, top(2) + 6, 40, 40, 5);
    // The same AND-then-XOR pair, the mask taken from x = 0 and the disc from the second 21-pixel
    // frame.
    BitBlt(board, left(3) + 30, top(3) + 30, 21, 21, &f.MmaskPic, 0, 0, SRCAND);
    BitBlt(board, left(3) + 30, top(3) + 30, 21, 21, &f.MarshPic, 21, 0, SRCINVERT);
    sprite(f.VmskPic, f.VehiPic, left(4) + 60, top(4) + 30, 21, 21, 8);
    // Subtracting 15 centres the 31-pixel bomb, here on the cell's centre and then on its west
    // edge.
    sprite(f.BmskPic, f.BombPic, left(5) + 40 - 15, top(5) + 40 - 15, 31, 31, 2);
    sprite(f.BmskPic, f.BombPic, left(5) + 0 - 15, top(5) + 40 - 15, 31, 31, 2);
    sprite(f.RmskPic, f.RockPic, left(6) + 62, top(6) + 20, 21, 21, 0);
    sprite(f.CmaskPic, f.CrashPic, left(6) + 20, top(6) + 50, 31, 31, 1);
    sprite(f.DmskPic, f.DemoPic, left(7), top(7), 81, 81, 0);
    sprite(f.PmaskPic, f.PlanePic, left(5) + 60, top(5) - 10, 41, 41, 0);
    sprite(f.VmskPic, f.VehiPic, 10, 120 - 10, 21, 21, 12);
    return ImageOf(board);
}

// Splits only on commas and tests each piece as a case-sensitive prefix; empty pieces, such as the
// one after a trailing comma, match nothing. Clamping find's result to the size handles the last
// piece. With "veh,rock", "vehicles" is kept.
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
    if (Wanted("board preview", only)) {
        const QImage preview = BoardPreview(f);
        items.push_back({"board preview", preview, preview.width()});
    }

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
        // An item takes the wider of its picture and its label.
        const int w = std::max(sp.width(), TextWidth(it.name, TextStyle{}));
        // A new row starts only when the item would cross the right margin and is not first in its
        // row, so an over-wide item stands alone on its own row.
        if (x + w > kPageWidth - kMargin && x > kMargin) x = kMargin, y += rowH + kMargin, rowH = 0;
        placed.push_back({x, y, sp, it.name});
        x += w + 2 * kMargin;
        // The row's height includes the label strip above each picture.
        rowH = std::max(rowH, sp.height() + kLabelHeight);
    }
    // The page ends one margin below the tallest item of the last row.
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
