// window_dialogs_test.cpp: the window's own input box and file chooser,
// answered as a user would.
#include <QApplication>
#include <QDialog>
#include <QInputDialog>
#include <QTimer>

#include "editwin_fixture.h"

namespace qarn::test {
namespace {

// Runs answer on the modal dialog once it is shown.
template <typename Dialog, typename Answer>
void AnswerDialog(Answer answer) {
    // A zero-delay timer fires only once an event loop runs. Here that is the loop of the modal
    // dialog the next call opens, so answer meets the dialog already shown.
    QTimer::singleShot(0, [answer] {
        auto* box = qobject_cast<Dialog*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        answer(*box);
    });
}

TEST_F(EditWindowTest, JumpTakesTheNumberTypedInTheInputBox) {
    Start(CopyGames("a.QGM"));
    // With realDialogs set, the window shows its own input box, which the answer fills with 3 and
    // accepts.
    win->realDialogs = true;
    AnswerDialog<QInputDialog>([](QInputDialog& box) {
        EXPECT_EQ(box.windowTitle().toStdString(), "ゲーム番号の指定");
        box.setTextValue(QStringLiteral("3"));
        box.accept();
    });
    win->Run(&Editor::JumpGame);
    EXPECT_EQ(win->Model().WorkGame.GameId, 3);
    // Cancelling the box leaves the game at 3.
    AnswerDialog<QInputDialog>([](QInputDialog& box) { box.reject(); });
    win->Run(&Editor::JumpGame);
    EXPECT_EQ(win->Model().WorkGame.GameId, 3);
}

TEST_F(EditWindowTest, OpenWithTheChooserCancelledKeepsTheGameShown) {
    const std::string path = CopyGames("a.QGM");
    Start(path);
    win->Run(&Editor::NextGame);
    win->realDialogs = true;
    AnswerDialog<QDialog>([](QDialog& box) {
        EXPECT_EQ(box.windowTitle().toStdString(), "ゲームファイルを開く");
        box.reject();
    });
    // With the chooser rejected, the caption still names the file and game 2 from before.
    win->Run(&Editor::OpenFile);
    EXPECT_EQ(Caption(), "QarnEdit - " + path + " ( 2 )");
}

}  // namespace
}  // namespace qarn::test
