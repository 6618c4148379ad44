// board_drawing_test.cpp: board geometry, box pictures, blank box, centre
// marks, marsh discs, demo marks, tunnel covers and the brush rule.
#include <gtest/gtest.h>

#include "game/engine/board.h"
#include "support/engine_fixture.h"

namespace qarn::test {
namespace {

// Board drawing checks read single pixels of BasePic and compare them with the tags of the
// pictures expected there.
class BoardDrawing : public EngineFixture {
protected:
    // Pixel (dx, dy) inside box (x, y) on BasePic.
    uint32_t BoxPixel(int x, int y, int dx, int dy) const {
        return BasePixel(BoxLeft(x) + dx, BoxTop(y) + dy);
    }
    // The fatal path shows a critical message before exiting. ASSERT stops the test when no
    // message was shown at all.
    void ExpectFatal(const char* text) {
        ASSERT_FALSE(host.messages.empty());
        EXPECT_EQ(host.messages.back().text, text);
        EXPECT_EQ(host.messages.back().icon, MsgIcon::Critical);
    }
};

TEST_F(BoardDrawing, BoxCornersFollowTheGridOf81PixelsAfterTheSidePanel) {
    // BoxLeft(x) is 41 + 81 x and BoxTop(y) is 10 + 81 y, so box 0 starts right after the 41-pixel
    // side panel.
    EXPECT_EQ(BoxLeft(0), 41);
    EXPECT_EQ(BoxTop(0), 10);
    EXPECT_EQ(BoxLeft(17), 41 + 81 * 17);
    EXPECT_EQ(BoxTop(12), 10 + 81 * 12);
    EXPECT_EQ(BoxLeft(-1), -40);  // the plane and the side tracks reach beyond the board
}

// Cell pictures 5 (1 frame), 8 (2 frames) and 2 (4 frames) at every rotation.
TEST_F(BoardDrawing, BoxShowsFrameRotModItsFrameCount) {
    struct Case {
        int16_t cellId;
        int16_t rot;
        int frame;
    };
    // The frame is rot mod the picture's frame count: cell picture 8 at rot 3 shows frame 3 mod 2
    // = 1, and cell picture 5 always shows frame 0.
    const Case cases[] = {{5, 0, 0}, {5, 3, 0}, {8, 1, 1}, {8, 2, 0}, {8, 3, 1},
                          {2, 0, 0}, {2, 1, 1}, {2, 2, 2}, {2, 3, 3}};
    for (const Case& c : cases) {
        // Cell number 1 is registered again in each case with another picture, so one box serves
        // every case.
        AddCell(1, c.cellId, 0, {});
        PutBox(2, 1, 1, c.rot);
        DrawBox(g, 2, 1);
        const uint32_t want = Tag(Pic::Cell, c.cellId, c.frame);
        EXPECT_EQ(BoxPixel(2, 1, 0, 0), want) << c.cellId << " rot " << c.rot;
        EXPECT_EQ(BoxPixel(2, 1, 80, 80), want) << c.cellId << " rot " << c.rot;
        // The box covers 81 by 81 pixels, offsets 0 to 80, and both neighbours must stay as they
        // were.
        EXPECT_EQ(BoxPixel(2, 1, 81, 40), kOpaque) << "the next box stays untouched";
        EXPECT_EQ(BoxPixel(2, 1, -1, 40), kOpaque);
    }
}

TEST_F(BoardDrawing, BlankBoxIsBlackByDayGreyAtNightAndBecomesTheBlankBox) {
    // The board is filled white first, so the black day fill can be told apart from what was there
    // before.
    g.pics.BasePic.Fill(0xFFFFFFFF);
    PutBox(1, 1, 0);
    PutBox(3, 2, 0);
    DrawBox(g, 1, 1);
    EXPECT_EQ(BoxPixel(1, 1, 0, 0), kOpaque);
    EXPECT_EQ(BoxPixel(1, 1, 80, 80), kOpaque);
    // Drawing stops at offset 80, which leaves offset 81 white.
    EXPECT_EQ(BoxPixel(1, 1, 81, 80), 0xFFFFFFFFu);
    EXPECT_EQ(g.board.BlankX, 1);
    EXPECT_EQ(g.board.BlankY, 1);

    // Night mode fills the blank box with grey 0x404040 instead of black.
    g.hz.NightMode = 1;
    DrawBox(g, 3, 2);  // the last blank drawn wins
    EXPECT_EQ(BoxPixel(3, 2, 40, 40), PixelOf(0x00404040));
    EXPECT_EQ(g.board.BlankX, 3);
    EXPECT_EQ(g.board.BlankY, 2);
}

TEST_F(BoardDrawing, InvalidCellNumberIsFatalCode2WithTheNumber) {
    PutBox(0, 0, 7);  // cell 7 was never loaded
    // Cell 7 has no AddCell, so DrawBox ends the program, and the message carries the number.
    EXPECT_THROW(DrawBox(g, 0, 0), ProgramExited);
    ExpectFatal("セル番号エラー 7");
}

TEST_F(BoardDrawing, EachFailingBrushCallIsFatalWithItsCode) {
    const std::pair<GdiCall, const char*> cases[] = {
        {GdiCall::CreateSolidBrush, "CreateSolidBrush エラー "},
        {GdiCall::SelectObject, "SelectObject エラー "},
        {GdiCall::DeleteObject, "DeleteObject エラー "},
    };
    // Each case makes exactly one call fail, and the host records the message before the exit is
    // thrown.
    for (const auto& [call, text] : cases) {
        host.failingGdi = {call};
        EXPECT_THROW(PaintBlank(g, 41, 10), ProgramExited);
        ExpectFatal(text);
    }
}

TEST_F(BoardDrawing, CentreMarkFrameFollowsWarpHookAndGoalBits) {
    struct Case {
        int16_t attr;
        int16_t rot;
        int frame;  // -1: no mark
    };
    // Both warp bits give frame 0 at any turn. WarpEW gives 1 at rot 0 and 2 at rot 1, and WarpNS
    // gives 2 at rot 2 and 1 at rot 3. Hook gives 5, or 4 together with a warp bit. Goal gives 8
    // with hook and 10 alone. Fixed with marsh draws no mark.
    const Case cases[] = {
        {AttrWarpEW | AttrWarpNS, 3, 0}, {AttrWarpEW, 0, 1},           {AttrWarpEW, 1, 2},
        {AttrWarpNS, 2, 2},              {AttrWarpNS, 3, 1},           {AttrHook, 2, 5},
        {AttrHook | AttrWarpEW, 1, 4},   {AttrGoal | AttrHook, 1, 8},  {AttrGoal, 3, 10},
        {AttrFixed | AttrMarsh, 0, -1},
    };
    for (const Case& c : cases) {
        AddCell(1, 2, c.attr, {});
        PutBox(1, 0, 1, c.rot);
        DrawBox(g, 1, 0);
        DrawBoxMark(g, 1, 0);
        // Cell picture 2 has four frames, so the frame drawn equals the rotation.
        const uint32_t cell = Tag(Pic::Cell, 2, c.rot);
        const uint32_t mark = c.frame < 0 ? cell : Tag(Pic::Warp, 0, c.frame);
        // The mark covers offsets 30 to 52, a 23-pixel square, and the pixels just left and right
        // of it still show the cell.
        EXPECT_EQ(BoxPixel(1, 0, 30, 30), mark) << c.attr << " rot " << c.rot;
        EXPECT_EQ(BoxPixel(1, 0, 52, 52), mark) << c.attr << " rot " << c.rot;
        EXPECT_EQ(BoxPixel(1, 0, 29, 30), cell);
        EXPECT_EQ(BoxPixel(1, 0, 53, 52), cell);
    }
}

TEST_F(BoardDrawing, MarshStartsAtRandomAndSwapsItsAxisOnATurn) {
    struct Case {
        int16_t mode;
        float draw;  // the random draw of mode 0
        int16_t rot;
        int32_t before;
        int32_t after;
    };
    // In mode 0 a draw of 0.2 gives state 0 and 0.7 gives 1, or 2 at rot 3. Mode 1 swaps 1 and 2,
    // keeps 0, and turns any other value, such as 5, into 0.
    const Case cases[] = {
        {0, 0.2f, 0, 0, 0}, {0, 0.7f, 0, 0, 1}, {0, 0.7f, 2, 0, 1}, {0, 0.7f, 3, 0, 2},
        {1, 0, 0, 0, 0},    {1, 0, 0, 1, 2},    {1, 0, 1, 2, 1},    {1, 0, 0, 5, 0},
    };
    AddCell(1, 2, AttrMarsh, {});
    for (const Case& c : cases) {
        const int32_t otherBits = 0x800;  // a collapse mark stays
        PutBox(0, 1, 1, c.rot, otherBits | c.before);
        DrawBox(g, 0, 1);
        if (c.mode == 0) host.scriptedRandom = {c.draw};
        SetMarshState(g, 0, 1, c.mode);
        // Mode 0 must take exactly its one draw, and mode 1 none.
        EXPECT_TRUE(host.scriptedRandom.empty());
        EXPECT_EQ(Box(0, 1).BoxAttr, otherBits | c.after) << c.mode << " " << c.before;
        // The disc is drawn through a mask: a pixel kSpriteInset inside its corner shows the disc
        // frame for the new state, while the corner itself still shows the cell.
        const int inside = 30 + kSpriteInset;
        EXPECT_EQ(BoxPixel(0, 1, inside, inside), Tag(Pic::Marsh, 0, c.after));
        EXPECT_EQ(BoxPixel(0, 1, 30, 30), Tag(Pic::Cell, 2, c.rot)) << "the mask keeps the rim";
    }
}

TEST_F(BoardDrawing, MarshStateLeavesOtherCellsAlone) {
    AddCell(1, 2, AttrWarpEW, {});
    // Box (0, 0) has 2 in its state bits but its cell lacks AttrMarsh, and box (1, 0) is blank.
    // Neither may change its record, take a random draw or touch the picture.
    PutBox(0, 0, 1, 0, 2);
    PutBox(1, 0, 0);
    const Surface before = g.pics.BasePic;
    host.scriptedRandom = {0.9f};
    SetMarshState(g, 0, 0, 0);
    SetMarshState(g, 1, 0, 1);
    EXPECT_EQ(Box(0, 0).BoxAttr, 2);
    EXPECT_EQ(host.scriptedRandom.size(), 1u) << "no draw for a cell without marsh";
    EXPECT_TRUE(g.pics.BasePic == before);
}

TEST_F(BoardDrawing, DemoMarkCoversTheBoxThenItsCentreMarkAndMarshDisc) {
    AddCell(1, 2, AttrWarpEW | AttrMarsh, {});
    PutBox(2, 2, 1, 0, 2);
    PutBox(3, 2, 0);
    DrawBox(g, 2, 2);
    DrawBox(g, 3, 2);
    // The demo mark goes over the box first, then the centre mark and the marsh disc are drawn
    // over it again, so both stay visible at the centre.
    DrawDemoMark(g, 2, 2);
    DrawDemoMark(g, 3, 2);
    EXPECT_EQ(BoxPixel(2, 2, 10, 10), Tag(Pic::Demo, 0, 0));
    EXPECT_EQ(BoxPixel(2, 2, 0, 0), Tag(Pic::Cell, 2, 0)) << "outside the mark's shape";
    EXPECT_EQ(BoxPixel(2, 2, 30, 30), Tag(Pic::Warp, 0, 1));
    EXPECT_EQ(BoxPixel(2, 2, 40, 40), Tag(Pic::Marsh, 0, 2));
    EXPECT_EQ(BoxPixel(3, 2, 40, 40), Tag(Pic::Demo, 0, 0)) << "the blank box gets the mark alone";
}

TEST_F(BoardDrawing, TunnelCoversLieOverTheTracksEnds) {
    // The side 1 cover stays at x 10 to 32, y 118 to 140, for any height. The side 3 cover lies 51
    // pixels above the last row's top, for example at 202 with 4 rows (253 - 51).
    for (int16_t rows : {4, 6, 13}) {
        SetBoardSize(5, rows);
        DrawTunnelCover(g, 1);
        DrawTunnelCover(g, 3);
        const int goalTop = BoxTop(rows - 1) - 51;
        EXPECT_EQ(BasePixel(10, 118), Tag(Pic::Warp, 0, 6));
        EXPECT_EQ(BasePixel(32, 140), Tag(Pic::Warp, 0, 6));
        EXPECT_EQ(BasePixel(33, 140), kOpaque);
        EXPECT_EQ(BasePixel(10, goalTop), Tag(Pic::Warp, 0, 8)) << rows;
        EXPECT_EQ(BasePixel(32, goalTop + 22), Tag(Pic::Warp, 0, 8)) << rows;
        EXPECT_EQ(BasePixel(10, goalTop - 1), kOpaque);
    }
}

}  // namespace
}  // namespace qarn::test
