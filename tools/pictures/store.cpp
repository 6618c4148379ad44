// store.cpp: the whole picture store drawn into a Figure, and written as PNG files.
#include "store.h"

#include <QDir>
#include <QImageWriter>
#include <map>

#include "canvas.h"
#include "cells.h"
#include "pictures.h"
#include "shared/ui/surface_image.h"

namespace qarn::pictures {

// Counts are keyed by colour with alpha forced opaque, so pixels that differ only in alpha are
// counted together and compare equal to the palette constants. The frame must be at least 81 x 81,
// since icon pixel (x, y) reads frame pixels 3x..3x+2 and 3y..3y+2.
QImage ShrinkToIcon(const QImage& frame) {
    // Each icon pixel takes the commonest colour of its 3 x 3 block, so the
    // icon keeps the 16 colours and the tracks stay as crisp as they can;
    // a tie goes to the rail colours, which carry the shape of the track.
    QImage icon = NewImage(27, 27);
    for (int y = 0; y < 27; ++y)
        for (int x = 0; x < 27; ++x) {
            std::map<QRgb, int> count;
            for (int j = 0; j < 3; ++j)
                for (int i = 0; i < 3; ++i) ++count[frame.pixel(3 * x + i, 3 * y + j) | 0xFF000000u];
            QRgb best = kBlack;
            int bestN = -1;
            for (auto [c, n] : count) {
                // Doubling the count and adding 1 for silver or gray lets a rail colour win only
                // on an equal count. For example, silver 4 and olive 4 score 9 against 8, but
                // olive 5 beats silver 4 by 10 to 9.
                const int score = 2 * n + (c == kSilver || c == kGray ? 1 : 0);
                // The strict comparison keeps the first of equal scores, which is the lowest QRgb,
                // because std::map iterates in key order.
                if (score > bestN) bestN = score, best = c;
            }
            Put(icon, x, y, best);
        }
    return icon;
}

void DrawFigure(Figure& f, const Catalogues& cat) {
    for (int i = 1; i <= kCellPicCount; ++i) f.CellPic[i] = Snap(DrawCellPicture(cat, i));
    f.VehiPic = Snap(DrawVehicles());
    f.RockPic = Snap(DrawRocks());
    f.CrashPic = Snap(DrawCrash());
    f.PlanePic = Snap(DrawPlanes());
    f.BombPic = Snap(DrawBombs());
    f.FallPic = Snap(DrawFallMarks());
    f.WarpPic = Snap(DrawWarpCovers());
    f.MarshPic = Snap(DrawMarshDiscs());
    f.DemoPic = Snap(DrawDemoMark());
    // Masks are built from sprites already drawn above, so this line must stay after every Snap of
    // a masked picture.
    for (const SpritePair& p : SpritePairs(f)) *p.mask = MaskOf(*p.sprite);
    // Every marsh frame covers the same disc, so frame 0 gives the one mask.
    Surface disc(21, 21);
    BitBlt(disc, 0, 0, 21, 21, &f.MarshPic, 0, 0, SRCCOPY);
    f.MmaskPic = MaskOf(disc);
    f.DigitPic = Snap(DrawDigits());
    for (int i = 0; i < 4; ++i) f.DigText[i] = Snap(DrawCounterLabel(i));
    for (int i = 0; i < 5; ++i) f.MsgText[i] = Snap(DrawBanner(i));
    f.IconPic = Snap(DrawSpeedButtons());
    for (int i = 0; i < 4; ++i) f.SidePic[i] = Snap(DrawSidePiece(i));
    constexpr int kSpots[3] = {245, 163, 81};
    for (int i = 0; i < 3; ++i) f.SpotPic[i] = Snap(DrawSpot(kSpots[i]));
    // The sheet is 10 icons of 27 pixels across and 5 down, room for 50 cell icons.
    QImage buttons = NewImage(270, 135);
    for (int n = 1; n <= kCellPicCount; ++n) {
        // This reads the CellPic entries drawn at the start, so it depends on that loop running
        // first. Only the top-left 81 x 81 frame of each cell picture is shrunk.
        const QImage icon = ShrinkToIcon(ImageOf(f.CellPic[n]).copy(0, 0, 81, 81));
        // Cell n goes to column (n-1) % 10 and row (n-1) / 10. For example, n = 13 lands at ox 54,
        // oy 27.
        const int ox = ((n - 1) % 10) * 27, oy = ((n - 1) / 10) * 27;
        for (int y = 0; y < 27; ++y)
            for (int x = 0; x < 27; ++x) Put(buttons, ox + x, oy + y, icon.pixel(x, y));
    }
    f.BttnPic = Snap(buttons);
    f.TitlePic = Snap(DrawTitle());
}

std::vector<std::pair<std::string, QImage>> ProgramIcons() {
    std::vector<std::pair<std::string, QImage>> icons;
    for (int size : {16, 32, 48}) {
        // The pairs come out as game then editor for each of the sizes 16, 32 and 48, each icon
        // drawn at its own size.
        icons.push_back({"GameIcon" + std::to_string(size), ImageOf(Snap(DrawProgramIcon(false, size)))});
        icons.push_back({"EditIcon" + std::to_string(size), ImageOf(Snap(DrawProgramIcon(true, size)))});
    }
    return icons;
}

static bool WritePng(const QImage& img, const QString& path) {
    QList<QRgb> table;
    for (uint32_t c : kFigurePalette) table.push_back(c);
    // Each pixel is mapped to its nearest palette entry without dithering, so drawn colours keep
    // their exact indices.
    const QImage indexed = img.convertToFormat(QImage::Format_Indexed8, table,
                                               Qt::ThresholdDither | Qt::AvoidDither);
    QImageWriter writer(path, "png");
    return writer.write(indexed);
}

std::string WriteStore(Figure& f, const QString& folder) {
    // mkpath also succeeds when the folder already exists.
    if (!QDir().mkpath(folder)) return "cannot create " + folder.toStdString();
    for (const FigureSlot& s : FigureSlots(f)) {
        // The size is checked before each file is written. A mismatch stops the run, and files
        // written for earlier slots stay on disk.
        if (s.pic->Width() != s.width || s.pic->Height() != s.height)
            return s.name + " is drawn at the wrong size";
        const QString path = folder + "/" + QString::fromStdString(s.file) + ".png";
        if (!WritePng(ImageOf(*s.pic), path)) return "cannot write " + path.toStdString();
    }
    // Program icons are written only after every store slot has succeeded. Their names come from
    // the stems, with no size check.
    for (const auto& [stem, img] : ProgramIcons()) {
        const QString path = folder + "/" + QString::fromStdString(stem) + ".png";
        if (!WritePng(img, path)) return "cannot write " + path.toStdString();
    }
    return "";
}

}  // namespace qarn::pictures
