// editor.h: the editor's model: the working copy, the current game and the
// file, game and test-run commands, free of any widget.
//
// The editor never edits the file the user named. Everything is read from
// and written to a working copy in the program folder; a game is written back
// into it when the user leaves the game, and only a save copies the working
// copy over the named file. The window calls the commands below and shows
// the state they leave (caption, current game); questions reach the user
// through the host's message boxes and the EditorUi.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "editor/model/editor_ui.h"
#include "editor/model/error_exit.h"
#include "editor/model/validate.h"
#include "platform/host.h"
#include "shared/catalogues.h"
#include "shared/config.h"
#include "shared/records.h"

namespace qarn {

inline constexpr const char* kEditorCaption = "QarnEdit";

// How a save prompt ended.
enum class SaveOutcome {
    KeepEditing,  // cancelled, or the user keeps editing an invalid game; the working copy is still open
    Done,         // saved as wished, or nothing to save; the working copy is closed
    NotSaved,     // a wished save did not happen (chooser cancelled, copy failed); the working copy is closed
};

// Which Game menu items are enabled for the current game.
struct GameMenuState {
    bool prev = false;  // also First
    bool next = false;
    bool last = false;
};

class Editor {
public:
    Editor(Host& host, EditorUi& ui, std::filesystem::path programFolder);
    ~Editor();
    Editor(const Editor&) = delete;
    Editor& operator=(const Editor&) = delete;

    // Start-up, the model's steps in order: LoadData (configuration, MinRows,
    // cell catalogue), InitEditor, then OpenCommandFile with the program's
    // command line (its arguments joined by blanks).
    void LoadData();
    void InitEditor();
    void OpenCommandFile(std::string_view commandLine);

    // File menu. Exit returns only when the user chose to go on editing;
    // otherwise it ends the process through the host.
    void NewFile();
    void OpenFile();
    void SaveFile();  // offered only while CanSave()
    void SaveFileAs();
    void CloseFile();
    void Exit();
    bool CanSave() const { return !FileName.empty(); }

    // Game menu.
    GameMenuState GameMenu() const;
    void PrevGame();
    void NextGame();
    void FirstGame();
    void LastGame();
    void JumpGame();
    void TestRun();

    // The fatal report: the coded message, then Exit with its save prompt.
    // Returns when the user cancelled that exit.
    void ErrorExit(int16_t code, int16_t value);

    // Working copy and current game (used by the commands above and by the
    // editing commands).
    void OpenWorkFile(int16_t id, bool report);
    void CloseWorkFile();
    void KillWorkFile();
    void SetFileName(const std::string& name);
    SaveOutcome AskSaveFile(const std::string& target, bool force);
    void InitGame(int16_t id);
    void LoadGame(int16_t id);
    void SaveGame(int16_t id);
    // 0: go on; 1: the user keeps editing an invalid game.
    int16_t CheckAndSaveGame();
    void GotoGame(int16_t id, bool report);
    CheckAnswer CheckGameAsk(bool ask);

    int16_t GameRecCount() const { return files_->GameRecCount; }
    const std::filesystem::path& ProgramFolder() const { return folder_; }

    // Read by the validation and the board; tests and fuzzing fill them
    // directly instead of calling LoadData.
    Config cfg;
    std::unique_ptr<Catalogues> cat;

    std::string FileName;                // the named file (UTF-8); empty = untitled
    std::filesystem::path WorkFileName;  // this editor's working copy
    std::string CaptionText;             // "QarnEdit - " and the file name or "無題"
    std::string Caption;                 // the window caption: CaptionText and the game part
    // Games were written into the working copy that the named file lacks.
    bool FileChanged = false;
    int16_t ReopenGameId = 0;  // game shown again after a save prompt
    int16_t MinRows = 100;     // the smallest configured row count

    GameRec WorkGame;
    bool GameChanged = false;  // edited since loaded or written
    bool GameStored = false;   // its record is in the working copy

private:
    // A working copy (part "": the file; "のロック": its lock) that cannot be
    // made: told with the folder and the system's reason; the editor ends.
    [[noreturn]] void WorkCopyFailure(const std::filesystem::path& workFile, std::string_view part,
                                      std::error_code reason);
    GameCheck Check();
    // Copies the working copy over destination; what to tell the user when
    // that failed, or nothing.
    std::string CopyOut(const std::string& destination);
    bool CopyIn(const std::string& source, bool quietWhenMissing);
    bool MayLeaveFile();
    // Saves the working copy as destination. When destination is the named
    // file and changed on disk since this editor copied it in or out (or
    // since the user last agreed to replace it), asks first; No keeps the
    // file, and the games count as unsaved. False when nothing was saved.
    bool SaveTo(const std::string& destination);
    // The digest of destination when it is the named file and differs from
    // accepted; none when a save may replace it without asking.
    std::optional<uint64_t> ChangedOutside(const std::string& destination, std::optional<uint64_t> accepted) const;
    void RememberNamedFile();
    FileChoice SaveChoice() const;
    // Record id is in the working copy, whatever its header says. A record
    // whose header is bad is data from a file, shown as a new game: only a
    // number past the last record breaks the editor's own rules.
    bool HasRecord(int16_t id) const { return id >= 1 && id <= files_->GameRecCount; }

    Host& host_;
    EditorUi& ui_;
    std::filesystem::path folder_;
    std::unique_ptr<RecordFiles> files_;
    bool exiting_ = false;  // an Exit is asking its questions
    std::optional<uint64_t> namedDigest_;  // the named file as last copied in or out
};

}  // namespace qarn
