// bad_record_test.cpp: a record without a game header inside the working copy
// is a new game of its number on every path that reaches it, never an error.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <functional>

#include "editor/support/editor_fixture.h"

namespace qarn::test {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;
using ::testing::Not;
using BadRecord = EditorTest;

// Overwrites record n of a game file with bytes that hold no game header. It
// is done in the working copy, where every path reads, so the record is there
// whatever a file must pass to be opened.
void SpoilRecord(const fs::path& file, int n) {
    std::fstream f(file, std::ios::in | std::ios::out | std::ios::binary);
    f.seekp(static_cast<std::streamoff>(n - 1) * kGameRecLen);
    const std::string junk(kGameRecLen, '\xA5');
    f.write(junk.data(), static_cast<std::streamsize>(junk.size()));
    ASSERT_TRUE(f.good());
}

TEST_F(BadRecord, EveryPathOntoOrFromABadRecordShowsItAsANewGame) {
    fs::create_directories(dir / "sub");
    const std::string file = PutGames("sub/g.QGM", {10, 20, 30});
    const std::string other = (dir / "other.QGM").string();
    struct Case {
        const char* path;
        int bad;        // the spoiled record
        int from;       // the game shown before the command (reached with Next)
        bool changed;   // game 1 was edited and written, so the file has unsaved changes
        std::function<void()> command;
        int16_t shown;  // the game shown afterwards, a new game
    };
    const Case cases[] = {
        {"Previous onto the middle", 2, 3, false, [&] { ed->PrevGame(); }, 2},
        {"Previous onto the first", 1, 2, false, [&] { ed->PrevGame(); }, 1},
        {"Next onto the middle", 2, 1, false, [&] { ed->NextGame(); }, 2},
        {"First onto the first", 1, 3, false, [&] { ed->FirstGame(); }, 1},
        {"Last onto the last", 3, 1, false, [&] { ed->LastGame(); }, 3},
        {"Jump onto the middle", 2, 1, false, [&] { ui.typed = {"2"}; ed->JumpGame(); }, 2},
        {"Jump onto the last", 3, 1, false, [&] { ui.typed = {"3"}; ed->JumpGame(); }, 3},
        {"Open cancelled on the middle", 2, 2, false, [&] { ed->OpenFile(); }, 2},
        {"Open saved, then cancelled", 2, 2, true, [&] { ed->OpenFile(); }, 2},
        {"Save on the middle", 2, 2, false, [&] { ed->SaveFile(); }, 2},
        {"Save on the last", 3, 3, false, [&] { ed->SaveFile(); }, 3},
        {"Save as the same file", 2, 2, false, [&] { ui.chosen = {file}; ed->SaveFileAs(); }, 2},
        {"Save as another file", 2, 2, false, [&] { ui.chosen = {other}; ed->SaveFileAs(); }, 2},
        {"Save as cancelled", 2, 2, false, [&] { ed->SaveFileAs(); }, 2},
        {"Test run, then Save", 2, 2, false, [&] { ed->TestRun(); ed->SaveFile(); }, 2},
        {"Exit whose save fails", 2, 2, true,
         [&] {
             fs::remove_all(dir / "sub");
             ed->Exit();
         },
         2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        fs::create_directories(dir / "sub");
        PutGames("sub/g.QGM", {10, 20, 30});
        ed = NewEditor(host, ui, dir.path);
        ui.UnlockWorkFile();
        Start(file);
        // Leaving a stored game writes it back, so a record passed on the way
        // to the starting game is spoiled only after the way.
        if (c.bad >= c.from) SpoilRecord(WorkFile(), c.bad);
        if (c.changed) Edit(11);
        // The untouched question of leaving the bad record: No leaves it as it is.
        host.answers.assign(3, MsgResult::No);
        while (ed->WorkGame.GameId < c.from) ed->NextGame();
        if (c.bad < c.from) SpoilRecord(WorkFile(), c.bad);
        ASSERT_EQ(ed->WorkGame.GameId, c.from);
        ASSERT_EQ(ed->FileChanged, c.changed);
        host.answers.clear();
        host.messages.clear();

        EXPECT_NO_THROW(c.command());
        for (const std::string& text : TakeMessages()) EXPECT_THAT(text, Not(HasSubstr("内部ロジックエラー")));
        EXPECT_EQ(ed->WorkGame.GameId, c.shown);
        EXPECT_FALSE(ed->GameStored);
        EXPECT_THAT(ed->Caption, HasSubstr("( " + std::to_string(c.shown) + "* )"));
        ed->CloseWorkFile();
    }
}

}  // namespace
}  // namespace qarn::test
