// games.cpp: the current game: made new, read from and written to the working
// copy, checked, and left for another game.
//
// A game's number is its record number. Games are written back in place, and
// a new game is only ever written as the record just past the last one, so a
// file never has gaps.
#include "editor/model/editor.h"

#include <algorithm>

namespace qarn {

namespace {

// Every box of a new game holds this cell, turned to 0, except one empty box.
constexpr int16_t kNewGameCell = 1;

constexpr const char* kUntouchedText = "この面は初期化後の状態のままです。\r\n\nこの面を保存しますか？";

}  // namespace

// The empty box lies in column 0 at half the smallest configured row count,
// so it is inside the region of every size. Without sizes (or with a strange
// one) it stays on the board.
void Editor::InitGame(int16_t id) {
    WorkGame = GameRec{};
    SetMagic(WorkGame.GameHdr, kGameMagic);
    WorkGame.GameId = id;
    for (auto& column : WorkGame.Box)
        for (BoxRec& box : column) box = BoxRec{kNewGameCell, 0, 0};
    WorkGame.Box[0][std::clamp(MinRows / 2, 0, kBoardRows - 1)] = BoxRec{};
}

void Editor::LoadGame(int16_t id) {
    files_->GetGameRec(id, WorkGame);
    GameChanged = false;
    GameStored = files_->GameMissing == 0;
    // The record's own number field is not trusted: a hand-edited file could
    // make the editor write the game to another record, or to none.
    if (GameStored) WorkGame.GameId = id;
    else InitGame(id);
    Caption = CaptionText + " ( " + std::to_string(WorkGame.GameId) + (GameStored ? "" : "*") + " )";
}

void Editor::SaveGame(int16_t id) {
    files_->PutGameRec(id, WorkGame);
    if (GameChanged || !GameStored) FileChanged = true;
    GameChanged = false;
    GameStored = true;
}

GameCheck Editor::Check() {
    return GameCheck{WorkGame, *cat, cfg, [this](int16_t cell) { ErrorExit(ErrorCell, cell); }};
}

CheckAnswer Editor::CheckGameAsk(bool ask) { return qarn::CheckGameAsk(Check(), ask, host_, kEditorCaption); }

int16_t Editor::CheckAndSaveGame() {
    if (!GameChanged) return 0;  // an unchanged game, an untouched new one too, is not written
    switch (CheckGameAsk(true)) {
    case CheckAnswer::KeepEditing:
        return 1;
    case CheckAnswer::DropChanges:
        return 0;
    case CheckAnswer::Valid:
        SaveGame(WorkGame.GameId);
        return 0;
    }
    return 0;
}

void Editor::GotoGame(int16_t id, bool report) {
    // Moving forward from a new game that was never written cannot drop it:
    // the user must fix it first.
    const bool ask = GameStored || id <= WorkGame.GameId;
    switch (CheckGameAsk(ask)) {
    case CheckAnswer::KeepEditing:
        return;
    case CheckAnswer::DropChanges:
        break;
    case CheckAnswer::Valid:
        if (!GameStored && !GameChanged &&
            host_.MessageBox(kUntouchedText, MsgIcon::Question, MsgButtons::YesNo, kEditorCaption) == MsgResult::No) {
            // Not written: moving past it would leave a gap in the file.
            if (id > files_->GameRecCount) return;
            break;
        }
        SaveGame(WorkGame.GameId);
        break;
    }
    LoadGame(id);
    if (report && !HasRecord(id)) ErrorExit(ErrorLogic, LogicMissingOnMove);
}

}  // namespace qarn
