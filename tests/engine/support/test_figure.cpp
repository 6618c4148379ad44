// test_figure.cpp: the tagged picture store of the engine tests.
#include "test_figure.h"

namespace qarn::test {

namespace {

// frames of w x h side by side, frame f filled with Tag(pic, index, f).
Surface Strip(Pic pic, int index, int frames, int w, int h) {
    Surface s(w * frames, h);
    for (int f = 0; f < frames; ++f)
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) s.SetPixel(f * w + x, y, Tag(pic, index, f));
    return s;
}

// A sprite strip and its mask: opaque inset squares on black, white around.
void SpriteStrip(Surface& sprite, Surface* mask, Pic pic, int frames, int size) {
    sprite = Surface(size * frames, size, 0);
    if (mask) *mask = Surface(size * frames, size, 0xFFFFFFu);
    for (int f = 0; f < frames; ++f)
        for (int y = kSpriteInset; y < size - kSpriteInset; ++y)
            for (int x = kSpriteInset; x < size - kSpriteInset; ++x) {
                sprite.SetPixel(f * size + x, y, Tag(pic, 0, f));
                if (mask) mask->SetPixel(f * size + x, y, 0);
            }
}

// A light spot: a white disc filling the n x n square, black around it.
Surface Disc(int n) {
    Surface s(n, n, 0);
    const int c = n / 2;
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x)
            if ((x - c) * (x - c) + (y - c) * (y - c) <= c * c) s.SetPixel(x, y, 0xFFFFFFu);
    return s;
}

Figure Build() {
    Figure fig;
    for (int i = 1; i <= kCellPicCount; ++i)
        fig.CellPic[i] = Strip(Pic::Cell, i, CellFrames(i), kBoxSize, kBoxSize);
    SpriteStrip(fig.VehiPic, &fig.VmskPic, Pic::Vehi, 16, 21);
    SpriteStrip(fig.RockPic, &fig.RmskPic, Pic::Rock, 5, 21);
    SpriteStrip(fig.CrashPic, &fig.CmaskPic, Pic::Crash, 4, 31);
    SpriteStrip(fig.PlanePic, &fig.PmaskPic, Pic::Plane, 2, 41);
    SpriteStrip(fig.BombPic, &fig.BmskPic, Pic::Bomb, 3, 31);
    SpriteStrip(fig.FallPic, &fig.FmskPic, Pic::Fall, 7, 40);
    SpriteStrip(fig.MarshPic, nullptr, Pic::Marsh, 8, 21);
    Surface marshMasks;
    SpriteStrip(marshMasks, &fig.MmaskPic, Pic::Marsh, 1, 21);
    SpriteStrip(fig.DemoPic, &fig.DmskPic, Pic::Demo, 1, 81);
    fig.WarpPic = Strip(Pic::Warp, 0, 11, 23, 23);
    fig.DigitPic = Strip(Pic::Digit, 0, 12, 18, 27);
    for (int i = 0; i < 4; ++i) fig.DigText[i] = Strip(Pic::DigText, i, 1, 81, 27);
    constexpr int kMsgWidths[5] = {162, 324, 243, 243, 162};
    for (int i = 0; i < 5; ++i) fig.MsgText[i] = Strip(Pic::MsgText, i, 1, kMsgWidths[i], 81);
    // The three speed buttons are stacked: part k fills rows 27k .. 27k + 26.
    fig.IconPic = Surface(81, 81);
    for (int y = 0; y < 81; ++y)
        for (int x = 0; x < 81; ++x) fig.IconPic.SetPixel(x, y, Tag(Pic::Icon, 0, y / 27));
    for (int i = 0; i < 4; ++i) fig.SidePic[i] = Strip(Pic::Side, i, 1, 41, i == 3 ? 81 : 162);
    constexpr int kSpotSizes[3] = {245, 163, 81};
    for (int i = 0; i < 3; ++i) fig.SpotPic[i] = Disc(kSpotSizes[i]);
    fig.BttnPic = Strip(Pic::Bttn, 0, 1, 270, 135);
    fig.TitlePic = Strip(Pic::Title, 0, 1, 240, 120);
    return fig;
}

}  // namespace

const Figure& TestFigure() {
    static const Figure fig = Build();
    return fig;
}

}  // namespace qarn::test
