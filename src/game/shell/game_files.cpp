// game_files.cpp: the switch to another game file.
#include "game/shell/game_files.h"

#include "game/engine/game.h"
#include "game/engine/series.h"
#include "game/shell/restart.h"
#include "game/shell/settings.h"
#include "game/shell/size_menu.h"
#include "platform/folder_lock.h"
#include "platform/host.h"
#include "shared/game_file_rule.h"
#include "shared/program_files.h"

namespace qarn {

// Building the path from a u8string makes it read the bytes as UTF-8 rather than in the narrow
// code page.
std::filesystem::path PathOfUtf8(const std::string& utf8) {
    return std::filesystem::path(std::u8string(utf8.begin(), utf8.end()));
}

// "games/a.dat" gives "a.dat"; filename() drops everything up to the last separator.
std::string GameFileTitleOf(const std::string& name) {
    const std::u8string title = PathOfUtf8(name).filename().u8string();
    return std::string(title.begin(), title.end());
}

// Nothing is opened here; only CheckGameFile's verdict decides whether a message box is shown.
bool AcceptGameFile(Host& host, const std::string& name) {
    const GameFileCheck found = CheckGameFile(PathOfUtf8(name));
    if (found.problem == GameFileProblem::None) return true;
    host.MessageBox(GameFileProblemText(found, name), MsgIcon::Exclamation, MsgButtons::Ok, "Qarn");
    return false;
}

void ChangeGameFile(Game& g, const ShellFiles& files, const std::string& name,
                    const std::function<void()>& layOut) {
    const ActionWait oneWait;  // for the options and the restart point together
    g.files.CloseGameFile();
    g.files.OpenGameFile(0, name);
    g.opt.OptGameFile = name;
    // GameFileTitle is set before SetCaption, so the refreshed caption can show the new file's
    // name; an empty name leaves it empty.
    g.st.GameFileTitle = name.empty() ? std::string() : GameFileTitleOf(name);
    g.shell.SetCaption();
    SaveOptions(g.opt, files);  // the next start plays the new file
    ClearRestart(g);
    g.shell.SaveRestart();
    // A running demo is stopped before LayOutBoard rebuilds the board from the new file.
    if (g.st.DemoMode != 0) StopGame(g);
    LayOutBoard(g, layOut);
}

// The editor is looked for beside the program, not on the search path.
std::filesystem::path EditorPath(const ShellFiles& files) {
    return ProgramFile(files.ProgramDir, kEditorProgramName);
}

}  // namespace qarn
