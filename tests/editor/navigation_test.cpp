// navigation_test.cpp: the current game, new games past the last record, and
// the moves between games.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "editor/support/editor_fixture.h"

namespace qarn::test {
namespace {

using ::testing::HasSubstr;
using Navigation = EditorTest;

// The question asked when a game is left exactly as InitGame made it; the tests compare the whole
// text, line breaks included.
constexpr const char* kUntouched = "この面は初期化後の状態のままです。\r\n\nこの面を保存しますか？";

// An empty file starts on a new game 1, so only Next is offered. Leaving it untouched asks the
// Yes/No question: No stays put and writes nothing, while Yes writes record 1 and moves on. The
// caption keeps its star on both the unwritten game 1 and the new game 2.
TEST_F(Navigation, AnEmptyFileShowsANewGameAndAsksBeforeWritingItUntouched) {
    Start();
    EXPECT_FALSE(ed->GameMenu().prev);
    EXPECT_FALSE(ed->GameMenu().last);
    EXPECT_TRUE(ed->GameMenu().next);

    host.answers = {MsgResult::No};
    ed->NextGame();  // No: game 1 stays, nothing written
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0].text, kUntouched);
    EXPECT_EQ(host.messages[0].buttons, MsgButtons::YesNo);
    EXPECT_EQ(ed->Caption, "QarnEdit - 無題 ( 1* )");
    EXPECT_EQ(ed->GameRecCount(), 0);

    host.answers = {MsgResult::Yes};
    ed->NextGame();  // Yes: written as record 1, a new game 2 shown
    EXPECT_EQ(ed->GameRecCount(), 1);
    EXPECT_EQ(ed->Caption, "QarnEdit - 無題 ( 2* )");
    EXPECT_TRUE(ed->FileChanged);
    EXPECT_TRUE(ed->GameMenu().prev);
}

// Next past the last record makes game 3 without any message. Leaving that untouched game with No
// either way never adds a record, so the count stays at 2.
TEST_F(Navigation, NextFromTheLastRecordMakesANewGameThatNoKeeps) {
    Start(PutGames("g.QGM", {10, 20}));
    ed->LastGame();
    EXPECT_EQ(MarkOf(ed->WorkGame), 20);
    EXPECT_FALSE(ed->GameMenu().last);
    ed->NextGame();
    EXPECT_EQ(ed->WorkGame.GameId, 3);
    EXPECT_FALSE(ed->GameStored);
    EXPECT_TRUE(host.messages.empty());

    host.answers = {MsgResult::No};
    ed->NextGame();
    EXPECT_EQ(ed->WorkGame.GameId, 3);  // no gap: game 4 would need game 3 written
    host.answers = {MsgResult::No};
    ed->PrevGame();  // backwards, No leaves it unwritten
    EXPECT_EQ(ed->WorkGame.GameId, 2);
    EXPECT_EQ(ed->GameRecCount(), 2);
}

// Once Edit has changed a new game, Next writes it to the working file straight away and marks the
// file changed, without asking the untouched question.
TEST_F(Navigation, AnEditedNewGameIsWrittenWithoutTheUntouchedQuestion) {
    Start(PutGames("g.QGM", {10}));
    ed->NextGame();
    Edit(22);
    ed->NextGame();
    EXPECT_TRUE(host.messages.empty());
    EXPECT_EQ(MarksIn(WorkFile()), (std::vector<int32_t>{10, 22}));
    EXPECT_EQ(ed->WorkGame.GameId, 3);
    EXPECT_TRUE(ed->FileChanged);
}

// Moving among stored games writes each one back to the working file. Because the bytes are the
// same, FileChanged stays false.
TEST_F(Navigation, LeavingAStoredUnchangedGameRewritesItWithoutChangingTheFile) {
    Start(PutGames("g.QGM", {10, 20, 30}));
    ed->NextGame();
    ed->FirstGame();
    ed->LastGame();
    EXPECT_EQ(MarkOf(ed->WorkGame), 30);
    EXPECT_FALSE(ed->FileChanged);
    EXPECT_EQ(MarksIn(WorkFile()), (std::vector<int32_t>{10, 20, 30}));
}

// Box[0][0] set to Fixed makes the game fail validation. Forward from a game never written gives
// only an Ok notice and no move. Backward asks Yes/No instead: Yes keeps editing, and No drops the
// edit and moves.
TEST_F(Navigation, AnInvalidGameOffersKeepOrDropBackwardsAndOnlyFixForwardFromANewGame) {
    Start(PutGames("g.QGM", {10}));
    ed->NextGame();
    Edit(22);
    ed->WorkGame.Box[0][0] = BoxRec{Fixed, 0, 0};  // the entrance is blocked

    ed->NextGame();  // forward from a never-written game: fix it first
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_THAT(host.messages[0].text, HasSubstr("修正してから再度実行してください。"));
    EXPECT_EQ(host.messages[0].buttons, MsgButtons::Ok);
    EXPECT_EQ(ed->WorkGame.GameId, 2);

    host.answers = {MsgResult::Yes};  // keep editing
    ed->PrevGame();
    EXPECT_EQ(ed->WorkGame.GameId, 2);
    EXPECT_EQ(host.messages.back().buttons, MsgButtons::YesNo);

    host.answers = {MsgResult::No};  // drop the changes and move
    ed->PrevGame();
    EXPECT_EQ(ed->WorkGame.GameId, 1);
    EXPECT_EQ(MarksIn(WorkFile()), (std::vector<int32_t>{10}));
}

// The leading number is rounded with halves going to the even neighbour: 2.5 gives 2 and 3.5 gives
// 4. Values outside 1..4, or text with no number at all, give the range message. Empty input or
// Cancel does nothing.
TEST_F(Navigation, JumpTakesTheRoundedLeadingNumberWithinTheRecords) {
    Start(PutGames("g.QGM", {10, 20, 30, 40}));
    struct Case {
        std::optional<std::string> typed;
        int16_t shown;  // the game shown afterwards (from game 1)
        bool outOfRange;
    };
    const Case cases[] = {
        {"3", 3, false},  {"2.5", 2, false}, {"3.5", 4, false},    {" 4abc", 4, false},
        {"0", 1, true},   {"5", 1, true},    {"70000", 1, true},   {"abc", 1, true},
        {"", 1, false},   {std::nullopt, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed.value_or("<cancel>"));
        // Each case restarts from game 1 with cleared messages and inputs, so the counts checked
        // below belong to this case alone.
        ed->FirstGame();
        host.messages.clear();
        ui.inputs.clear();
        ui.typed = {c.typed};
        ed->JumpGame();
        ASSERT_EQ(ui.inputs.size(), 1u);
        EXPECT_EQ(ui.inputs[0].prompt, "ゲーム番号を入力してください。");
        EXPECT_EQ(ui.inputs[0].title, "ゲーム番号の指定");
        // The box is prefilled with the record count.
        EXPECT_EQ(ui.inputs[0].text, "4");
        EXPECT_EQ(ed->WorkGame.GameId, c.shown);
        EXPECT_EQ(host.messages.size(), c.outOfRange ? 1u : 0u);
        if (c.outOfRange) {
            EXPECT_EQ(host.messages[0].text, "ゲーム番号が範囲を超えています。");
        }
    }
}

// With no records the box still offers 1. Jumping to game 1 is then out of range, and no record is
// created by the jump.
TEST_F(Navigation, JumpOnAnEmptyFileOffersOneAndMakesNoNewGame) {
    Start();
    ui.typed = {"1"};
    ed->JumpGame();
    EXPECT_EQ(ui.inputs[0].text, "1");
    EXPECT_EQ(host.messages.size(), 1u);  // out of range: there is no record
    EXPECT_EQ(ed->GameRecCount(), 0);
}

// The stored GameId is ignored. A game takes its number from its record's position, and that
// number is written back when the game is saved.
TEST_F(Navigation, AGameIsNumberedByItsRecordWhateverItsStoredNumberSays) {
    std::vector<GameRec> games = {MarkedGame(1, 10), MarkedGame(7, 20)};
    games[1].GameId = -3;
    dir.Write("odd.QGM", GameFileBytes(games));
    Start((dir / "odd.QGM").string());
    ed->NextGame();
    EXPECT_EQ(ed->WorkGame.GameId, 2);
    Edit(21);
    ed->PrevGame();
    const auto stored = ReadGames(WorkFile());
    ASSERT_EQ(stored.size(), 2u);
    EXPECT_EQ(stored[1].GameId, 2);
    EXPECT_EQ(MarkOf(stored[1]), 21);
}

// A record whose header lacks the magic reads as a blank game with mark 0 and a starred caption.
// Since its number lies within the records, No leaves that record untouched on disk.
TEST_F(Navigation, ARecordWithoutTheMagicIsShownAsANewGameOfItsNumber) {
    std::vector<GameRec> games = {MarkedGame(1, 10), MarkedGame(2, 20), MarkedGame(3, 30)};
    SetMagic(games[1].GameHdr, "gav2");
    dir.Write("g.QGM", GameFileBytes(games));
    Start((dir / "g.QGM").string());
    ed->NextGame();
    EXPECT_EQ(ed->Caption, "QarnEdit - " + (dir / "g.QGM").string() + " ( 2* )");
    EXPECT_EQ(MarkOf(ed->WorkGame), 0);
    host.answers = {MsgResult::No};
    ed->NextGame();  // untouched, No: within the records, so left unwritten
    EXPECT_EQ(MarkOf(ed->WorkGame), 30);
}

// At INT16_MAX there is no next number, so Next is disabled and a call to NextGame quietly does
// nothing.
TEST_F(Navigation, ThereIsNoGameAfter32767) {
    Start();
    ed->WorkGame.GameId = INT16_MAX;
    EXPECT_FALSE(ed->GameMenu().next);
    ed->NextGame();
    EXPECT_EQ(ed->WorkGame.GameId, INT16_MAX);
    EXPECT_TRUE(host.messages.empty());
}

// A fresh game passes the check. With no configured sizes and MinRows beyond every size, InitGame
// still leaves the bottom box of column 0 empty.
TEST_F(Navigation, ANewGameIsSoundForEverySizeEvenWithoutConfiguredSizes) {
    Start();
    EXPECT_EQ(ed->CheckGameAsk(false), CheckAnswer::Valid);
    ed->cfg.ScreenSizeLine = 0;
    ed->MinRows = 100;  // no size lowers it
    ed->InitGame(1);
    EXPECT_EQ(ed->WorkGame.Box[0][kBoardRows - 1], BoxRec{});
}

}  // namespace
}  // namespace qarn::test
