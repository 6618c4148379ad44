// board_test.cpp: the board's geometry, its drawing (black boxes, yellow
// grid, cell pictures by number and rotation, labels) and, in the window,
// the zoom levels with their scroll bars.
#include <QGuiApplication>
#include <QScreen>
#include <QScrollBar>
#include <algorithm>

#include "editor/window/board_view.h"
#include "editwin_fixture.h"
#include "shared/ui/figure_loader.h"

namespace qarn::test {
namespace {

struct LayoutCase {
    int screenW, screenH, zoom, cols, rows;
};

// Each row gives a screen size in dots, a zoom and the columns and rows of boxes ViewSizeFor must
// fit. Several larger rows all give 18 by 13, and 100 by 100 at zoom 1 still gives one box.
TEST(BoardGeometry, ViewSizeForScreensAndZooms) {
    const LayoutCase cases[] = {
        {640, 480, 1, 7, 5},   {640, 480, 2, 14, 10}, {640, 480, 3, 18, 13}, {800, 600, 1, 9, 6},
        {800, 600, 2, 18, 13}, {800, 600, 3, 18, 13}, {1024, 768, 1, 11, 8}, {100, 100, 1, 1, 1},
    };
    for (const LayoutCase& c : cases) {
        // The trace names the screen and zoom, so a failing assertion shows which row of the table
        // it came from.
        SCOPED_TRACE(std::to_string(c.screenW) + "x" + std::to_string(c.screenH) + " zoom " + std::to_string(c.zoom));
        const ViewSize v = ViewSizeFor(c.screenW, c.screenH, BoxDotOf(c.zoom));
        EXPECT_EQ(v.cols, c.cols);
        EXPECT_EQ(v.rows, c.rows);
    }
    // Zoom 1 boxes are 81 dots, as LayoutFor below is given; zooms 2 and 3 shrink them to 40 and
    // 27.
    EXPECT_EQ(BoxDotOf(2), 40);
    EXPECT_EQ(BoxDotOf(3), 27);
}

TEST(BoardGeometry, LayoutPlacesBoardAndBars) {
    // The board starts 45 dots in and is 7*81 by 5*81. The vertical bar, 16 wide, sits at x 612 =
    // 45 + 567, and the horizontal bar at y 405 under the board. The outer size adds 8 more dots
    // across and 46 down.
    const EditorLayout l = LayoutFor({7, 5}, 81);
    EXPECT_EQ(l.board, (Rect{45, 0, 567, 405}));
    EXPECT_EQ(l.vertScroll, (Rect{612, 0, 16, 405}));
    EXPECT_EQ(l.horzScroll, (Rect{45, 405, 567, 16}));
    EXPECT_EQ(l.outerWidth, 45 + 567 + 16 + 8);
    EXPECT_EQ(l.outerHeight, 405 + 16 + 46);
}

TEST(BoardGeometry, ScrollAndFramesAndLabels) {
    // Showing 7 of 18 columns gives an enabled bar with maximum 11 = 18 - 7 and a page of 7; when
    // all 18 fit, the bar is off with maximum 0.
    EXPECT_EQ(ScrollFor(7, 18), (ScrollSetup{true, 11, 7}));
    EXPECT_EQ(ScrollFor(18, 18), (ScrollSetup{false, 0, 18}));
    // The first argument is the rotation and the second the picture's width. These cases agree
    // with the rotation taken modulo the frame count: 3 of two frames (162) is frame 1, of one
    // frame is 0, of four is 3, and 2 of two frames is 0.
    EXPECT_EQ(CellFrame(3, 162), 1);
    EXPECT_EQ(CellFrame(3, 81), 0);
    EXPECT_EQ(CellFrame(3, 324), 3);
    EXPECT_EQ(CellFrame(2, 162), 0);
    // A column label sits at the right of its box: box 2 of 40 starts at 80, so text 10 wide with
    // margin 4 lands at x 106, y 4. A row label sits at the bottom: row 1 of 27 with text 11 high
    // and margin 3 lands at y 40.
    EXPECT_EQ(ColumnLabelAt(2, 40, 10, 4), (Point{2 * 40 + 40 - 10 - 4, 4}));
    EXPECT_EQ(RowLabelAt(1, 27, 11, 3), (Point{3, 27 + 27 - 11 - 3}));
}

// Records the labels instead of drawing them.
class RecordedLabels : public LabelPainter {
public:
    // Fixed metrics of 6 dots per character and 10 high let the tests compute label positions
    // exactly.
    Point TextSize(const std::string& text, int) override { return {static_cast<int>(text.size()) * 6, 10}; }
    void DrawText(Surface&, Point at, const std::string& text, int) override { drawn.push_back({at, text}); }
    struct Label {
        Point at;
        std::string text;
    };
    std::vector<Label> drawn;
};

class BoardDrawing : public ::testing::Test {
protected:
    // Drawing errors reach the test through the callback as codes in errors. The constructor body
    // then checks that the pictures loaded and empties every box.
    BoardDrawing() : view(host, fig, labels, [this](int16_t code) { errors.push_back(code); }) {
        EXPECT_EQ(LoadFigure(fig), "");
        for (auto& column : game.Box)
            for (BoxRec& box : column) box = {};
    }
    // The zoom is set before the view size, then the scroll offsets in boxes.
    void Show(int zoom, ViewSize size, int left = 0, int top = 0) {
        view.SetZoom(zoom);
        view.SetViewSize(size);
        view.ViewLeft = left;
        view.ViewTop = top;
    }

    FakeHost host;
    Figure fig;
    RecordedLabels labels;
    std::vector<int16_t> errors;
    // Members are built in declaration order, so host, fig, labels and errors already exist when
    // view is constructed with them.
    BoardView view;
    GameRec game;
};

// At zoom 1 boxes are 81 dots. The top-left box's left and top edges stay black, box (1, 0)'s left
// edge at x 81 and box (0, 1)'s top edge at y 81 are yellow, and (120, 120) inside box (1, 1) is
// black.
TEST_F(BoardDrawing, EmptyBoxesHaveTheYellowGridButTheTopLeftOne) {
    Show(1, {3, 2});
    view.DrawBoard(game);
    const uint32_t yellow = PixelOf(kGridYellow);
    const uint32_t black = PixelOf(kBoardBlack);
    EXPECT_EQ(view.BasePic.Pixel(0, 40), black);   // left edge of the top-left box
    EXPECT_EQ(view.BasePic.Pixel(40, 0), black);   // top edge of the top-left box
    EXPECT_EQ(view.BasePic.Pixel(81, 40), yellow);  // left edge of box (1, 0)
    EXPECT_EQ(view.BasePic.Pixel(40, 81), yellow);  // top edge of box (0, 1)
    EXPECT_EQ(view.BasePic.Pixel(120, 120), black);
    EXPECT_TRUE(errors.empty());
}

TEST_F(BoardDrawing, CellIsDrawnByItsNumbersPictureShrunkAtItsFrame) {
    // This finds the first cell whose picture holds two frames. Rotation 3 picks frame 1, so the
    // expected square is copied from source x kFullBoxDot and shrunk to 40 dots, the zoom 2 box.
    // Box [1][0] is drawn at x 40, and every 7th pixel is compared.
    int two = 0;
    for (int n = 1; n <= kCellPicCount && two == 0; ++n)
        if (fig.CellPic[n].Width() == 2 * kFullBoxDot) two = n;
    ASSERT_NE(two, 0);
    game.Box[1][0] = {static_cast<int16_t>(two), 3, 0};
    Show(2, {3, 2});
    view.DrawBoard(game);
    Surface expected(40, 40);
    StretchBlt(expected, 0, 0, 40, 40, fig.CellPic[two], kFullBoxDot, 0, kFullBoxDot, kFullBoxDot, SRCCOPY);
    for (int y = 0; y < 40; y += 7)
        for (int x = 0; x < 40; x += 7) ASSERT_EQ(view.BasePic.Pixel(40 + x, y), expected.Pixel(x, y)) << x << "," << y;
}

TEST_F(BoardDrawing, LabelsFollowTheScrolledView) {
    // The view is scrolled 2 columns right and 1 row down. Top labels sit at the margin, y 5.
    // Labels equal board indexes, so columns 2 to 4 are shown, and board row 2 on screen row 1 is
    // labelled at y 81 + 81 - 10 - 5.
    Show(1, {3, 2}, 2, 1);
    view.DrawBoard(game);
    std::vector<std::string> top;
    for (const auto& l : labels.drawn)
        if (l.at.y == 5) top.push_back(l.text);
    // Every box of the top row labels its column; the left column its rows.
    EXPECT_NE(std::find(top.begin(), top.end(), "2"), top.end());
    EXPECT_NE(std::find(top.begin(), top.end(), "4"), top.end());
    bool row2 = false;
    for (const auto& l : labels.drawn) row2 = row2 || (l.text == "2" && l.at == (Point{5, 81 + 81 - 10 - 5}));
    EXPECT_TRUE(row2);
}

TEST_F(BoardDrawing, FailedBrushIsReportedWithItsCode) {
    // This makes the host fail brush creation; clearing the board must report ErrorBrush as its
    // first error.
    host.failingGdi = {GdiCall::CreateSolidBrush};
    Show(1, {2, 2});
    view.ClearBoard();
    ASSERT_FALSE(errors.empty());
    EXPECT_EQ(errors[0], ErrorBrush);
}

TEST_F(EditWindowTest, ZoomLevelsSizeTheBoardAndTheScrollBars) {
    Start();
    for (int zoom : {2, 3, 1}) {
        SCOPED_TRACE(zoom);
        // The bar is moved to 1 before each zoom change, so the checks below see SetZoom reset
        // both the bar and ViewLeft to 0.
        win->HorzScr().setValue(1);
        win->SetZoom(zoom);
        const BoardView& v = win->View();
        const QSize screen = QGuiApplication::primaryScreen()->size();
        // The expected size comes from the real primary screen, matching what the window uses.
        const ViewSize expect = ViewSizeFor(screen.width(), screen.height(), BoxDotOf(zoom));
        EXPECT_EQ(v.ViewCols, expect.cols);
        EXPECT_EQ(v.ViewRows, expect.rows);
        EXPECT_EQ(v.BasePic.Width(), expect.cols * BoxDotOf(zoom));
        EXPECT_EQ(v.ViewLeft, 0);
        EXPECT_EQ(win->HorzScr().value(), 0);
        EXPECT_EQ(win->HorzScr().maximum(), ScrollFor(expect.cols, kBoardCols).maximum);
        // The horizontal bar is enabled only when fewer columns than the board's are shown.
        EXPECT_EQ(win->HorzScr().isEnabled(), expect.cols < kBoardCols);
        EXPECT_EQ(win->VertScr().maximum(), ScrollFor(expect.rows, kBoardRows).maximum);
        EXPECT_TRUE(win->Item(("SizeMenu" + std::to_string(zoom)).c_str())->isChecked());
    }
}

TEST_F(EditWindowTest, ScrollBarMovesTheView) {
    Start();
    win->SetZoom(1);
    // At zoom 1 not all columns fit, so the bar is enabled. Its values become ViewLeft and ViewTop
    // directly, in boxes.
    ASSERT_TRUE(win->HorzScr().isEnabled());
    win->HorzScr().setValue(2);
    win->VertScr().setValue(1);
    EXPECT_EQ(win->View().ViewLeft, 2);
    EXPECT_EQ(win->View().ViewTop, 1);
}

}  // namespace
}  // namespace qarn::test
