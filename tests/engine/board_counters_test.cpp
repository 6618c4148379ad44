// board_counters_test.cpp: the panel's counters and captions, the banners
// over the board and the speed-button frames.
#include <gtest/gtest.h>

#include <array>
#include <climits>

#include "game/engine/board.h"
#include "game/engine/counters.h"
#include "support/engine_fixture.h"

namespace qarn::test {
namespace {

// Glyph number 11 is the blank.
constexpr int B = 11;  // blank glyph
// Glyph number 10 is the minus.
constexpr int M = 10;  // minus glyph

// Reads counter digits back from NextPic by their pixel tags, rather than comparing whole
// pictures.
class Counters : public EngineFixture {
protected:
    // The glyph shown at place p (1..4 from the right) of a counter whose
    // digits start at row top; -1 when the cell holds no single glyph.
    int GlyphAt(int top, int place) const {
        const Surface& next = g.pics.NextPic;
        // Glyph cells are 18 pixels wide and end at x 77, so place 1 starts at x 60 and place 4 at
        // x 6.
        const int left = 78 - 18 * place;
        const uint32_t c = next.Pixel(left, top);
        // A cell counts as one glyph only when its top-left and bottom-right corners, 17 and 26
        // pixels apart, carry the same tag.
        if (next.Pixel(left + 17, top + 26) != c) return -1;
        // Bits 8 to 23 must match the digit picture's tag. The low byte is then read as the glyph
        // number, so 10 is the minus and 11 the blank.
        const bool digit = (c & 0xFFFF00u) == (Tag(Pic::Digit, 0, 0) & 0xFFFF00u);
        return digit ? static_cast<int>(c & 0xFF) : -1;
    }
    // Left to right, the order in which the cases list their glyphs.
    std::array<int, 4> Shown(int top) const {
        return {GlyphAt(top, 4), GlyphAt(top, 3), GlyphAt(top, 2), GlyphAt(top, 1)};
    }
};

TEST_F(Counters, NumbersStandRightAlignedWithTheMinusJustLeftOfThem) {
    struct Case {
        int32_t value;
        std::array<int, 4> glyphs;  // places 4, 3, 2, 1
    };
    // Only four places exist, so longer numbers keep their lowest four digits: 12345 shows 2345
    // and 70000 shows 0000. The minus needs a free place left of the digits, so -1234 and -32768
    // show no sign, and INT32_MIN, -2147483648, shows 3648.
    const Case cases[] = {
        {0, {B, B, B, 0}},          {7, {B, B, B, 7}},          {-5, {B, B, M, 5}},
        {105, {B, 1, 0, 5}},        {1234, {1, 2, 3, 4}},       {12345, {2, 3, 4, 5}},
        {-123, {M, 1, 2, 3}},       {-1234, {1, 2, 3, 4}},      {-10, {B, M, 1, 0}},
        {70000, {0, 0, 0, 0}},      {-32768, {2, 7, 6, 8}},     {INT32_MIN, {3, 6, 4, 8}},
    };
    for (const Case& c : cases) {
        // Counter row 1 has its digits at top 122, which is its caption top 91 plus 31.
        DrawCounter(g, 1, c.value);
        EXPECT_EQ(Shown(122), c.glyphs) << c.value;
    }
}

TEST_F(Counters, CountersAndCaptionsLineUpWithTheBoxRows) {
    // Caption tops of the four rows; each row's digits start 31 pixels lower.
    const int labelTops[4] = {10, 91, 257, 338};
    for (int16_t row = 0; row < 4; ++row) {
        DrawCounterLabel(g, row);
        DrawCounter(g, row, 8 - row);
        const int top = labelTops[row];
        // The caption fills x 1 to 81 over 27 rows from its top, while x 0 keeps the background.
        EXPECT_EQ(g.pics.NextPic.Pixel(1, top), Tag(Pic::DigText, row, 0)) << row;
        EXPECT_EQ(g.pics.NextPic.Pixel(81, top + 26), Tag(Pic::DigText, row, 0)) << row;
        EXPECT_EQ(g.pics.NextPic.Pixel(0, top), kOpaque) << row;
        // Each row shows 8 - row, so rows 0 to 3 show 8, 7, 6 and 5 in the last place.
        EXPECT_EQ(Shown(top + 31), (std::array<int, 4>{B, B, B, 8 - row})) << row;
    }
    EXPECT_TRUE(host.refreshes.empty()) << "counters are shown by ShowTimeScore";
}

TEST_F(Counters, TimeAndScoreAreShownTogether) {
    g.st.TimeOutCount = 93;
    g.st.ScoreTotal = 142;
    // TIME goes to counter row 0, with digits at top 41, and SCORE to row 1 at top 122. Both share
    // a single refresh of the Next picture.
    ShowTimeScore(g);
    EXPECT_EQ(Shown(41), (std::array<int, 4>{B, B, 9, 3}));
    EXPECT_EQ(Shown(122), (std::array<int, 4>{B, 1, 4, 2}));
    EXPECT_EQ(host.refreshes, std::vector<Picture>{Picture::Next});
}

// Banners are centred over the box area, and a half pixel goes to the even neighbour: 212.5 gives
// 212, 243.5 gives 244 and 0.5 gives 0.
TEST_F(Counters, BannersAreCentredOverTheBoxesHalvesToEven) {
    struct Case {
        int16_t cols, rows, banner;
        int x, y;  // top-left
    };
    const Case cases[] = {
        {8, 6, BannerGoal, 284, 212},     // (648 - 162) / 2 + 41; (506 - 81) / 2 = 212.5
        {8, 6, BannerFinish, 244, 212},   // 202.5 + 41 = 243.5
        {3, 3, BannerGameOver, 0, 91},    // wider than the boxes: -40.5 + 41 = 0.5
    };
    for (const Case& c : cases) {
        // The board is resized first in each case, since the centre follows the boxes' extent.
        SetBoardSize(c.cols, c.rows);
        const Surface& banner = g.fig.MsgText[c.banner];
        const uint32_t tag = Tag(Pic::MsgText, c.banner, 0);
        ShowMessage(g, c.banner);
        EXPECT_EQ(BasePixel(c.x, c.y), tag) << c.banner;
        // Outside the surface BasePixel reads 0, which is what the left neighbour gives when the
        // banner starts at x 0.
        EXPECT_EQ(BasePixel(c.x - 1, c.y), c.x > 0 ? kOpaque : 0u) << c.banner;
        EXPECT_EQ(BasePixel(c.x, c.y - 1), kOpaque) << c.banner;
        // A banner wider than the board picture is clipped at its right edge, so its last column
        // then reads 0.
        const bool inside = c.x + banner.Width() <= g.pics.BasePic.Width();
        EXPECT_EQ(BasePixel(c.x + banner.Width() - 1, c.y + 80), inside ? tag : 0u) << c.banner;
        // Banners are 81 rows tall: row c.y + 80 is still banner, and the row below it is
        // untouched.
        EXPECT_EQ(BasePixel(c.x, c.y + 81), kOpaque) << c.banner;
        EXPECT_EQ(host.refreshes.back(), Picture::Base);
    }
}

TEST_F(Counters, PressedButtonShowsDarkTopLeftAndLightBottomRight) {
    const uint32_t yellow = PixelOf(0x0000FFFF);
    // Copies the icon strip into box row 2 so each button carries its own Icon tag. Button 1
    // covers rows 199 to 225, which is 27 rows below BoxTop(2) at 172.
    BitBlt(g.pics.NextPic, 1, BoxTop(2), 81, 81, &g.fig.IconPic, 0, 0, SRCCOPY);
    // State 2 draws the pressed frame, with black top and left edges and yellow bottom and right.
    // State 1 swaps the two colours.
    for (int16_t state : {2, 1}) {
        DrawIconFrame(g, 1, state);  // button 1: rows 199 .. 225
        const uint32_t topLeft = state == 1 ? yellow : kOpaque;
        const uint32_t bottomRight = state == 1 ? kOpaque : yellow;
        const Surface& next = g.pics.NextPic;
        EXPECT_EQ(next.Pixel(1, 199), topLeft) << state;
        EXPECT_EQ(next.Pixel(1, 210), topLeft) << state;
        EXPECT_EQ(next.Pixel(80, 199), topLeft) << state;
        EXPECT_EQ(next.Pixel(1, 225), bottomRight) << state;
        EXPECT_EQ(next.Pixel(40, 225), bottomRight) << state;
        EXPECT_EQ(next.Pixel(81, 200), bottomRight) << state;
        EXPECT_EQ(next.Pixel(81, 199), Tag(Pic::Icon, 0, 1)) << "the end pixel is never painted";
        EXPECT_EQ(next.Pixel(40, 198), Tag(Pic::Icon, 0, 0)) << "button 0 untouched";
        EXPECT_EQ(next.Pixel(40, 226), Tag(Pic::Icon, 0, 2)) << "button 2 untouched";
        EXPECT_EQ(host.refreshes.back(), Picture::Next);
    }
}

TEST_F(Counters, FailingPenIsFatal14) {
    // Only CreatePen fails; the program then exits through ProgramExited, with the call's name in
    // the message.
    host.failingGdi = {GdiCall::CreatePen};
    EXPECT_THROW(DrawIconFrame(g, 0, 2), ProgramExited);
    EXPECT_EQ(host.messages.back().text, "CreatePen エラー ");
}

}  // namespace
}  // namespace qarn::test
