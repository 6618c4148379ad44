// window_files_test.cpp: the File menu through the window: open, save, save
// as, close and exit (at the system's request too), with each answer of the
// save prompt, and the caption after each step.
#include <csignal>

#include "editwin_fixture.h"
#include "platform/utf8_path.h"
#include "shared/records.h"
#include "shared/ui/system_close.h"

namespace qarn::test {
namespace {

// The save prompt's whole text, compared as one message; its line breaks are part of it.
constexpr const char* kPrompt = "ファイルが更新されています。\r\n\n保存しますか？";

// Reads game id straight from the file on disk. Ids start at 1, so game id lies at (id - 1) *
// kGameRecLen, and the offset is widened to streamoff before the multiply. Bytes that a short file
// cannot supply stay zero.
GameRec GameOf(const std::filesystem::path& file, int16_t id) {
    std::ifstream in(file, std::ios::binary);
    in.seekg(static_cast<std::streamoff>(id - 1) * kGameRecLen);
    std::array<uint8_t, kGameRecLen> bytes{};
    in.read(reinterpret_cast<char*>(bytes.data()), kGameRecLen);
    GameRec rec;
    DecodeGame(bytes.data(), rec);
    return rec;
}

TEST_F(EditWindowTest, OpenEditSaveAndSaveAs) {
    const std::string path = CopyGames("a.QGM");
    Start();
    // chosen gives the file chooser its answer, and choices records the caption the chooser was
    // shown with.
    win->chosen.push_back(path);
    win->Run(&Editor::OpenFile);
    EXPECT_EQ(Caption(), "QarnEdit - " + path + " ( 1 )");
    EXPECT_EQ(win->choices.back().SelCaption, "ゲームファイルを開く");

    win->Run(&Editor::NextGame);
    EXPECT_EQ(Caption(), "QarnEdit - " + path + " ( 2 )");
    // Edit then Save writes game 2 into a.QGM itself, as GameOf reads back.
    Edit("changed");
    win->Run(&Editor::SaveFile);
    EXPECT_EQ(GameOf(dir / "a.QGM", 2).GameTitle.substr(0, 7), "changed");
    EXPECT_EQ(Caption(), "QarnEdit - " + path + " ( 2 )");
    EXPECT_TRUE(host.messages.empty()) << host.messages.front();

    const std::string other = Utf8FromPath(dir / "b.QGM");
    win->chosen.push_back(other);
    // Save as writes the whole file to b.QGM, and the caption follows the new name.
    win->Run(&Editor::SaveFileAs);
    EXPECT_EQ(Caption(), "QarnEdit - " + other + " ( 2 )");
    EXPECT_EQ(dir.Read("b.QGM"), dir.Read("a.QGM"));
}

TEST_F(EditWindowTest, SaveAsCancelledKeepsTheChangesUnsaved) {
    const std::string path = CopyGames("a.QGM");
    Start(path);
    Edit("kept");
    win->Run(&Editor::NextGame);  // writes game 1 into the working copy
    // No path is queued in chosen, so the chooser yields none and Save as ends without writing.
    win->Run(&Editor::SaveFileAs);
    EXPECT_EQ(Caption(), "QarnEdit - " + path + " ( 2 )");
    // The next Close still asks; Cancel keeps everything.
    host.answers = {MsgResult::Cancel};
    win->Run(&Editor::CloseFile);
    ASSERT_EQ(host.messages, std::vector<std::string>{kPrompt});
    EXPECT_EQ(Caption(), "QarnEdit - " + path + " ( 2 )");
}

struct PromptCase {
    const char* name;
    MsgResult answer;
    bool saved;
    bool closed;
};

// saved says whether game 1's edited title reaches a.QGM. closed says whether the file, or the
// program, ends.
class CloseAnswers : public EditWindowTest, public ::testing::WithParamInterface<PromptCase> {};

TEST_P(CloseAnswers, CloseAsksAndDoesWhatTheAnswerSays) {
    const std::string path = CopyGames("a.QGM");
    Start(path);
    Edit("edited");
    // Moving to game 2 writes the edited game 1 into the working copy, so the file counts as
    // changed and Close asks.
    win->Run(&Editor::NextGame);
    host.answers = {GetParam().answer};
    win->Run(&Editor::CloseFile);
    EXPECT_EQ(host.messages, std::vector<std::string>{kPrompt});
    EXPECT_EQ(GameOf(dir / "a.QGM", 1).GameTitle.substr(0, 6) == "edited", GetParam().saved);
    // A closed file leaves the untitled new game 1; otherwise the caption still shows the file at
    // game 2.
    EXPECT_EQ(Caption(), GetParam().closed ? "QarnEdit - 無題 ( 1* )" : "QarnEdit - " + path + " ( 2 )");
}

TEST_P(CloseAnswers, ExitAsksAndEndsUnlessCancelled) {
    const std::string path = CopyGames("a.QGM");
    Start(path);
    Edit("edited");
    win->Run(&Editor::NextGame);
    host.answers = {GetParam().answer};
    if (GetParam().closed) {
        // The end of the program shows here as ProcessExited, and by then the working copy must be
        // gone.
        EXPECT_THROW(win->Run(&Editor::Exit), ProcessExited);
        EXPECT_FALSE(std::filesystem::exists(win->Model().WorkFileName));
    } else {
        win->Run(&Editor::Exit);
        EXPECT_EQ(Caption(), "QarnEdit - " + path + " ( 2 )");
    }
    EXPECT_EQ(host.messages, std::vector<std::string>{kPrompt});
    EXPECT_EQ(GameOf(dir / "a.QGM", 1).GameTitle.substr(0, 6) == "edited", GetParam().saved);
}

// The name generator turns each case into a test name: Yes, No or Cancel.
INSTANTIATE_TEST_SUITE_P(Answers, CloseAnswers,
                         ::testing::Values(PromptCase{"Yes", MsgResult::Yes, true, true},
                                           PromptCase{"No", MsgResult::No, false, true},
                                           PromptCase{"Cancel", MsgResult::Cancel, false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(EditWindowTest, CloseBoxCancelledKeepsTheWindowOpen) {
    const std::string path = CopyGames("a.QGM");
    Start(path);
    win->show();
    Edit("edited");
    win->Run(&Editor::NextGame);
    host.answers = {MsgResult::Cancel};
    // close returns false when the window refuses to close, which Cancel at the prompt brings
    // about.
    EXPECT_FALSE(win->close());
    EXPECT_TRUE(win->isVisible());
    EXPECT_EQ(host.messages, std::vector<std::string>{kPrompt});
}

// SIGTERM (a shutdown, say) asks as the close box does, from the event
// loop; cancelled, the editor goes on with its changes.
TEST_F(EditWindowTest, TheSystemsCloseRequestAsksBeforeEnding) {
    Start(CopyGames("a.QGM"));
    win->show();
    Edit("edited");
    win->Run(&Editor::NextGame);
    host.answers = {MsgResult::Cancel};
    // The router calls win->close when a close request such as SIGTERM arrives; it lives for the
    // rest of the test.
    SystemCloseRequests router([this] { win->close(); });
    std::raise(SIGTERM);
    // Waits up to 100 turns of at most 50 ms each for the prompt to appear.
    for (int i = 0; i < 100 && host.messages.empty(); ++i) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    }
    EXPECT_EQ(host.messages, std::vector<std::string>{kPrompt});
    EXPECT_TRUE(win->isVisible());
    EXPECT_TRUE(win->Model().FileChanged);
}

TEST_F(EditWindowTest, ExitWithNothingWrittenAsksNothing) {
    Start(CopyGames("a.QGM"));
    // Moving on without an edit writes nothing, so Exit ends without the prompt.
    win->Run(&Editor::NextGame);
    EXPECT_THROW(win->Run(&Editor::Exit), ProcessExited);
    EXPECT_TRUE(host.messages.empty());
}

}  // namespace
}  // namespace qarn::test
