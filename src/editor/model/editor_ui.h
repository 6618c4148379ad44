// editor_ui.h: what the editor's model asks of its window, beyond the host.
//
// The model runs every file and game command itself and reaches the user
// only through two narrow interfaces: the host (message boxes, the end of the
// process) and this one (file chooser, input box, process start, the lock on
// the working copy, the help window). The Qt window implements both; tests
// script them.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "platform/exclusive_lock.h"  // kLockHeldElsewhere

namespace qarn {

// The file chooser's modes: an opened file must exist, an existing file
// chosen for saving must be confirmed.
enum class SelMode : int16_t { Open = 0, Save = 2 };

// The chooser's inputs (pattern, mode, preselection, caption).
struct FileChoice {
    std::string SelPattern;
    SelMode Mode = SelMode::Open;
    std::string SelInitPath;  // a file to preselect, or with SelInitName the folder to start in
    std::string SelInitName;  // text for the name box
    std::string SelCaption;
};

class EditorUi {
public:
    virtual ~EditorUi() = default;

    // Shows the file chooser modally; the chosen full path (UTF-8), or ""
    // when the user cancelled.
    virtual std::string ChooseFile(const FileChoice& choice) = 0;

    // Shows an input box with a default text; nothing when the user cancelled.
    virtual std::optional<std::string> InputText(std::string_view prompt, std::string_view title,
                                                 std::string_view text) = 0;

    // Starts program with these arguments, detached and never through a
    // shell; false when it could not be started.
    virtual bool StartProgram(const std::filesystem::path& program, const std::vector<std::string>& args) = 0;

    // Takes the lock on a working copy for this editor: an empty code when
    // taken, kLockHeldElsewhere while another running editor holds it, else
    // the system's reason the lock could not be made. A lock left by an
    // editor that no longer runs is taken over.
    virtual std::error_code LockWorkFile(const std::filesystem::path& workFile) = 0;
    // Gives the lock up again (the working copy is gone).
    virtual void UnlockWorkFile() = 0;

    // Closes the help window when it is open.
    virtual void CloseHelp() = 0;
};

}  // namespace qarn
