// night_window_test.cpp: a night game in the real window: the night view
// stands in the board picture's place, shows the engine's night picture and
// answers the mouse as the board picture does.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QImage>
#include <QMouseEvent>
#include <memory>

#include "game/engine/board.h"
#include "game/engine/game.h"
#include "game/engine/setup.h"
#include "game/shell/main_window.h"
#include "game/shell/program.h"
#include "support/program_fixture.h"

namespace qarn::test {
namespace {

class NightWindow : public ProgramFixture {
protected:
    NightWindow() { Start(); }
    QWidget* View(Picture p) { return program->Window().PictureWidget(p); }
    // A night game of the file's first board, as the developer menu starts one.
    void StartNightGame() {
        GameParam p;
        p.GameId = 1;
        p.NightMode = 1;
        p.LightLevel = 0;
        p.Interval = p.MinInterval = p.MaxInterval = 100;
        p.TimeOut = 300;
        G().st.DemoMode = 0;
        StartGame(G(), p);
    }
    // A neighbour of the blank box that may slide, or (-1, -1).
    QPoint MovableNeighbour() {
        const Game& g = G();
        for (const QPoint d : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)}) {
            const QPoint at = QPoint(g.board.BlankX, g.board.BlankY) + d;
            if (at.x() < 0 || at.y() < 0 || at.x() >= g.board.NumBoxX || at.y() >= g.board.NumBoxY)
                continue;
            const int16_t cell = g.board.WorkGame.Box[at.x()][at.y()].Cell;
            if ((g.cat.CellDim[cell].Cellattr & AttrFixed) == 0) return at;
        }
        return {-1, -1};
    }
    uint32_t Shown(Picture p, int x, int y) {
        const QImage shown = View(p)->grab().toImage().convertToFormat(QImage::Format_RGB32);
        return shown.pixel(x, y) | kOpaque;
    }
};

TEST_F(NightWindow, TheNightViewTakesTheBoardsPlaceAndAClickOnItSlidesABox) {
    StartNightGame();
    ASSERT_EQ(G().hz.NightMode, 1);
    EXPECT_TRUE(View(Picture::Dark)->isVisible());
    EXPECT_FALSE(View(Picture::Base)->isVisible());
    EXPECT_EQ(View(Picture::Dark)->geometry(), View(Picture::Base)->geometry());

    const QPoint box = MovableNeighbour();
    ASSERT_GE(box.x(), 0) << "the blank box has no movable neighbour";
    const QPointF centre(BoxLeft(box.x()) + 40.5, BoxTop(box.y()) + 40.5);
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        QMouseEvent e(type, centre, centre, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(View(Picture::Dark), &e);
    }
    EXPECT_EQ(G().board.BlankX, box.x());
    EXPECT_EQ(G().board.BlankY, box.y());
    // The box left blank is painted the night's grey (lit or not), and the
    // window shows it.
    const int x = BoxLeft(box.x()) + 40, y = BoxTop(box.y()) + 40;
    const uint32_t night = G().pics.DarkPic.Pixel(x, y);
    EXPECT_EQ(night & 0xFF202020u, 0xFF202020u);
    EXPECT_EQ(Shown(Picture::Dark, x, y), night);
}

}  // namespace
}  // namespace qarn::test
