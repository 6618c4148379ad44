// file_commands.cpp: the save prompt and the File menu's commands.
//
// Every command that could lose work runs the save prompt first. A save that
// the user wished for but that did not happen (chooser cancelled, target
// read-only or gone, an outside change not to be overwritten) stops the
// command: the working copy is reopened with the changes still counted as
// unsaved, so a later Exit asks again.
#include "editor/model/editor.h"

#include "editor/model/save_failure.h"
#include "editor/model/save_prompt.h"
#include "editor/model/work_names.h"
#include "platform/replace_file.h"
#include "platform/utf8_path.h"

namespace qarn {

namespace {

constexpr const char* kGamePattern = "*.QGM";
constexpr const char* kOpenCaption = "ゲームファイルを開く";
constexpr const char* kSaveCaption = "ゲームファイルの保存";
constexpr const char* kUntitledName = "無題";

}  // namespace

FileChoice Editor::SaveChoice() const {
    FileChoice c{kGamePattern, SelMode::Save, FileName, "", kSaveCaption};
    if (FileName.empty()) {
        c.SelInitPath = Utf8FromPath(folder_);
        c.SelInitName = std::string(kUntitledName) + ".QGM";
    }
    return c;
}

// The old file stays whole when the copy fails.
std::string Editor::CopyOut(const std::string& destination) {
    const std::filesystem::path target = PathFromUtf8(destination);
    std::error_code why;
    if (IsWorkFile(target, folder_)) return "これは QarnEdit の作業ファイルです。ここには保存できません。";
    if (!CopyFileOver(WorkFileName, target, &why)) return SaveFailureText(why);
    return "";
}

SaveOutcome Editor::AskSaveFile(const std::string& target, bool force) {
    if (CheckAndSaveGame() == 1) return SaveOutcome::KeepEditing;
    ReopenGameId = WorkGame.GameId;
    if (ReopenGameId > files_->GameRecCount) ReopenGameId = 1;  // a new game that was not written
    if (files_->GameRecCount == 0) ReopenGameId = 0;
    MsgResult answer = MsgResult::Cancel;
    if (SavePromptAsks(force, FileChanged))
        answer = host_.MessageBox(kSavePromptText, MsgIcon::Question, MsgButtons::YesNoCancel, kEditorCaption);
    const SaveWish wish = DecideSaveWish(force, FileChanged, answer);
    if (wish == SaveWish::Cancel) return SaveOutcome::KeepEditing;
    CloseWorkFile();
    if (wish == SaveWish::Skip) return SaveOutcome::Done;
    const std::string destination = target.empty() ? ui_.ChooseFile(SaveChoice()) : target;
    if (destination.empty() || !SaveTo(destination)) return SaveOutcome::NotSaved;
    SetFileName(destination);
    FileChanged = false;
    return SaveOutcome::Done;
}

// The prompt of a command that leaves the file (Open, Close, New, Exit): true when
// the command may go on; otherwise editing goes on with the working copy open.
bool Editor::MayLeaveFile() {
    const SaveOutcome r = AskSaveFile(FileName, false);
    if (r == SaveOutcome::NotSaved) OpenWorkFile(ReopenGameId, true);
    return r == SaveOutcome::Done;
}

void Editor::NewFile() { CloseFile(); }

void Editor::OpenFile() {
    ui_.CloseHelp();
    if (!MayLeaveFile()) return;
    const std::string chosen = ui_.ChooseFile({kGamePattern, SelMode::Open, "", "", kOpenCaption});
    if (!chosen.empty() && CopyIn(chosen, false)) {
        SetFileName(chosen);
        ReopenGameId = 1;
        OpenWorkFile(1, false);
        return;
    }
    // Nothing was copied in: the file and game shown before stay.
    OpenWorkFile(ReopenGameId, true);
}

void Editor::SaveFile() {
    if (!CanSave()) return;
    ui_.CloseHelp();
    if (AskSaveFile(FileName, true) != SaveOutcome::KeepEditing) OpenWorkFile(ReopenGameId, true);
}

void Editor::SaveFileAs() {
    ui_.CloseHelp();
    if (AskSaveFile("", true) != SaveOutcome::KeepEditing) OpenWorkFile(ReopenGameId, true);
}

void Editor::CloseFile() {
    ui_.CloseHelp();
    if (!MayLeaveFile()) return;
    KillWorkFile();
    SetFileName("");
    FileChanged = false;
    OpenWorkFile(1, false);
}

void Editor::Exit() {
    // Set while the exit asks, so an error report raised meanwhile does not
    // start a second exit (restored when this one returns or unwinds).
    struct Asking {
        bool& flag;
        bool before;
        ~Asking() { flag = before; }
    } asking{exiting_, exiting_};
    exiting_ = true;
    ui_.CloseHelp();
    if (!MayLeaveFile()) return;
    KillWorkFile();
    ui_.UnlockWorkFile();
    host_.ExitProcess(0);
}

}  // namespace qarn
