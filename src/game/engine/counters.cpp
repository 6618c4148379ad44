// counters.cpp: digits, counters, captions, banners and speed-button frames.
#include "game/engine/counters.h"

#include <cstdlib>

#include "game/engine/board.h"
#include "game/engine/fatal.h"
#include "game/engine/game.h"
#include "platform/numbers.h"

namespace qarn {

namespace {

constexpr int kGlyphW = 18;
constexpr int kGlyphH = 27;
constexpr int kMinusGlyph = 10;
constexpr int kBlankGlyph = 11;
constexpr COLORREF kYellow = 0x0000FFFF;
constexpr COLORREF kBlack = 0x00000000;

// Top of counter row's caption; its digits lie 31 rows lower. Counters 0
// and 1 sit at the top of box rows 0 and 1, counters 2 and 3 four pixels
// below the top of box rows 3 and 4 (row 2 holds the speed buttons).
int LabelTop(int16_t row) {
    switch (row) {
        case 0: return BoxTop(0);
        case 1: return BoxTop(1);
        case 2: return BoxTop(3) + 4;
        case 3: return BoxTop(4) + 4;
        default: return 0;
    }
}

int DigitTop(int16_t row) { return row >= 0 && row <= 3 ? LabelTop(row) + 31 : 0; }

// One line pair of a button frame with a one-pixel pen, by the pen rule:
// create (fatal 14), select (12), draw, select back (12), delete (13).
void FrameLines(Game& g, COLORREF colour, int x0, int y0, int x1, int y1, int x2, int y2) {
    Surface& pic = g.pics.NextPic;
    GdiObject pen = CreatePen(g.host, 1, colour);
    if (!pen) return FatalError(g, FatalPen, 0);
    GdiObject old = SelectObject(g.host, pic, pen);
    if (!old) return FatalError(g, FatalSelect, 0);
    MoveToEx(pic, x0, y0);
    LineTo(pic, x1, y1);
    LineTo(pic, x2, y2);
    GdiObject back = SelectObject(g.host, pic, old);
    if (!back) return FatalError(g, FatalSelect, 0);
    if (!DeleteObject(g.host, back)) FatalError(g, FatalDelete, 0);
}

}  // namespace

void DrawDigit(Game& g, int16_t row, int16_t glyph, int16_t place) {
    BitBlt(g.pics.NextPic, 78 - kGlyphW * place, DigitTop(row), kGlyphW, kGlyphH, &g.fig.DigitPic,
           kGlyphW * glyph, 0, SRCCOPY);
}

void DrawCounter(Game& g, int16_t row, int32_t value) {
    bool minusPending = value < 0;
    // Beyond the 16-bit range the four places show the last four digits of
    // the full value; 64 bits keep the magnitude of any 32-bit value.
    int64_t v = std::llabs(static_cast<int64_t>(value));
    for (int16_t place = 1; place <= 4; ++place) {
        const int d = static_cast<int>(v % 10);
        v /= 10;
        int16_t glyph = static_cast<int16_t>(d);
        if (d == 0 && v == 0) {
            if (place == 1) {
                glyph = 0;
            } else if (minusPending) {
                glyph = kMinusGlyph;
                minusPending = false;
            } else {
                glyph = kBlankGlyph;
            }
        }
        DrawDigit(g, row, glyph, place);
    }
}

void DrawCounterLabel(Game& g, int16_t row) {
    if (row < 0 || row > 3) return;  // there are four captions
    const Surface& label = g.fig.DigText[row];
    BitBlt(g.pics.NextPic, 1, LabelTop(row), label.Width(), label.Height(), &label, 0, 0,
           SRCCOPY);
}

void ShowTimeScore(Game& g) {
    DrawCounter(g, 0, g.st.TimeOutCount);
    DrawCounter(g, 1, g.st.ScoreTotal);
    g.host.Refresh(Picture::Next);
}

void ShowMessage(Game& g, int16_t n) {
    if (n < 0 || n > 4) return;  // there are five banners
    const Surface& banner = g.fig.MsgText[n];
    const int w = banner.Width();
    const int h = banner.Height();
    const float boxes = static_cast<float>(BoxLeft(g.board.NumBoxX) - BoxLeft(0));
    const int x = RoundI2((boxes - static_cast<float>(w)) / 2.0f + static_cast<float>(BoxLeft(0)));
    const int y = RoundI2(static_cast<float>(g.pics.BasePic.Height() - h) / 2.0f);
    // A night game shows the night view, so the banner goes there.
    const bool night = g.hz.NightMode != 0;
    BitBlt(night ? g.pics.DarkPic : g.pics.BasePic, x, y, w, h, &banner, 0, 0, SRCCOPY);
    g.host.Refresh(night ? Picture::Dark : Picture::Base);
}

void DrawIconFrame(Game& g, int16_t button, int16_t state) {
    const int y0 = BoxTop(2) + RoundI2(81.0 / 3.0) * button;
    const bool raised = state == 1;
    // Left and top edges, then bottom and right; LineTo leaves its end pixel,
    // so (81, y0) keeps the button picture's colour.
    FrameLines(g, raised ? kYellow : kBlack, 1, y0 + 26, 1, y0, 81, y0);
    FrameLines(g, raised ? kBlack : kYellow, 1, y0 + 26, 81, y0 + 26, 81, y0);
    g.host.Refresh(Picture::Next);
}

}  // namespace qarn
