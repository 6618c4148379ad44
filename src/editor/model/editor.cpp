// editor.cpp: the editor's start-up, the file name and caption, and the
// working copy's life: taken, filled, opened, closed and deleted.
#include "editor/model/editor.h"

#include <algorithm>
#include <cstdlib>
#include <system_error>
#include <utility>

#include "editor/model/open_check.h"
#include "editor/model/work_names.h"
#include "platform/follow_links.h"
#include "platform/open_file.h"
#include "platform/progdir.h"
#include "platform/replace_file.h"
#include "platform/system_error.h"
#include "platform/system_reason.h"
#include "platform/utf8_path.h"

namespace qarn {

namespace fs = std::filesystem;

namespace {

// Makes a file that is missing and leaves one that is there as it is; the
// system's reason when it cannot.
std::error_code MakeMissingFile(const fs::path& file) {
    std::error_code why;
    std::FILE* made = OpenOrMakeFile(file, "ab", &why);
    if (made == nullptr) return why;
    std::fclose(made);
    return {};
}

}  // namespace

Editor::Editor(Host& host, EditorUi& ui, fs::path programFolder)
    : cat(std::make_unique<Catalogues>()),
      host_(host),
      ui_(ui),
      folder_(std::move(programFolder)),
      files_(std::make_unique<RecordFiles>(host, folder_, kEditorCaption)) {}

Editor::~Editor() = default;

void Editor::LoadData() {
    if (const int16_t r = cfg.LoadCfgFile(folder_); r != 0) ErrorExit(ErrorConfig, r);
    MinRows = 100;
    const int rows = std::clamp<int>(cfg.ScreenSizeLine, 0, static_cast<int>(cfg.ScreenSize.size()));
    for (int k = 0; k < rows; ++k) MinRows = std::min(MinRows, cfg.ScreenSize[k][ScreenNumBoxY]);
    cat->LoadCellDim(*files_);
}

void Editor::InitEditor() {
    SetFileName("");
    FileChanged = false;
    GameChanged = false;
    GameStored = false;
    WorkFileName.clear();
    for (int n = 0; n < kWorkCopies && WorkFileName.empty(); ++n) {
        const fs::path candidate = InFolder(folder_, WorkFileNameOf(n));
        const std::error_code locked = ui_.LockWorkFile(candidate);
        if (locked == kLockHeldElsewhere) continue;
        if (locked) WorkCopyFailure(candidate, "のロック", locked);
        if (const std::error_code made = MakeMissingFile(candidate)) WorkCopyFailure(candidate, "", made);
        WorkFileName = candidate;
    }
    // Only editors running in every slot bring this message.
    if (WorkFileName.empty()) {
        host_.MessageBox("このフォルダーでは QarnEdit がすでに " + std::to_string(kWorkCopies) +
                             " 個動いています。\r\nどれかを終わらせてから起動してください。",
                         MsgIcon::Critical, MsgButtons::Ok, kEditorCaption);
        host_.ExitProcess(1);
    }
}

void Editor::WorkCopyFailure(const fs::path& workFile, std::string_view part, std::error_code reason) {
    host_.MessageBox("このフォルダーに作業ファイル " + Utf8FromPath(workFile.filename()) + " " + std::string(part) +
                         "を作れません。\r\n" + Utf8FromPath(folder_) + "\r\n" + SystemReasonText(reason),
                     MsgIcon::Critical, MsgButtons::Ok, kEditorCaption);
    host_.ExitProcess(1);
    std::abort();  // not reached: ExitProcess never returns
}

void Editor::OpenCommandFile(std::string_view commandLine) {
    // Whatever an earlier run of this editor left behind is discarded.
    KillWorkFile();
    std::string_view path = commandLine;
    if (!path.empty() && path.front() == '"') path.remove_prefix(1);
    if (!path.empty() && path.back() == '"') path.remove_suffix(1);
    // Named in full from here on, as a file chosen in the chooser is.
    const std::string name = path.empty() ? "" : Utf8FromPath(FullPath(PathFromUtf8(path)));
    SetFileName(!name.empty() && CopyIn(name, true) ? name : "");
    OpenWorkFile(1, false);
}

void Editor::SetFileName(const std::string& name) {
    FileName = name;
    CaptionText = std::string("QarnEdit - ") + (name.empty() ? "無題" : name);
    Caption = CaptionText;
}

// Reopening keeps FileChanged: only a copy between the working copy and the
// named file (or an emptied working copy) makes the two agree again.
void Editor::OpenWorkFile(int16_t id, bool report) {
    files_->OpenGameFile(1, WorkFileName.string());
    LoadGame(id == 0 ? int16_t{1} : id);
    if (id != 0 && report && !HasRecord(id)) ErrorExit(ErrorLogic, LogicMissingOnReopen);
}

void Editor::CloseWorkFile() { files_->CloseGameFile(); }

// A working copy that the user linked elsewhere is removed there; the link
// is the user's and stays.
void Editor::KillWorkFile() {
    if (WorkFileName.empty()) return;
    std::error_code ec;
    RemoveWhereLinksLead(WorkFileName, ec);
}

// Copies a game file the user named over the working copy. A file that is
// missing (quietly, at start-up), no game file or unreadable is reported and
// leaves the working copy as it was.
bool Editor::CopyIn(const std::string& source, bool quietWhenMissing) {
    const fs::path file = PathFromUtf8(source);
    const OpenProblem problem = CheckOpenFile(file, folder_);
    if (problem.Any()) {
        if (problem.file.problem != GameFileProblem::Missing || !quietWhenMissing)
            host_.MessageBox(OpenProblemText(problem, source), MsgIcon::Exclamation, MsgButtons::Ok, kEditorCaption);
        return false;
    }
    // The check has just read the file, so a copy that fails most likely
    // failed at the working copy (a full disk, the file-size limit): the
    // system's reason says which.
    std::error_code why;
    if (!CopyFileOver(file, WorkFileName, &why)) {
        host_.MessageBox(source + "\r\nこのファイルを作業ファイル " + Utf8FromPath(WorkFileName.filename()) +
                             " に写せません。\r\n" + SystemReasonText(why),
                         MsgIcon::Exclamation, MsgButtons::Ok, kEditorCaption);
        return false;
    }
    FileChanged = false;
    RememberNamedFile();
    return true;
}

}  // namespace qarn
