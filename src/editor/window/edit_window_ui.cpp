// edit_window_ui.cpp: the editor window's side of the model: the file
// chooser, the input box, the start of the game program, the working-copy
// lock and the help window.
#include <QDir>
#include <QInputDialog>
#include <QProcess>

#include "editor/window/edit_window.h"
#include "shared/ui/help_window.h"
#include "shared/ui/qt_file_name.h"
#include "shared/ui/sel_file.h"

namespace qarn {

namespace {

QString Q(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

}  // namespace

std::string EditWindow::ChooseFile(const FileChoice& choice) {
    SelFileInputs inputs;
    inputs.SelPattern = Q(choice.SelPattern);
    inputs.SelMode = static_cast<int16_t>(choice.Mode);
    inputs.SelInitPath = Q(choice.SelInitPath);
    inputs.SelInitName = Q(choice.SelInitName);
    inputs.SelCaption = Q(choice.SelCaption);
    // The chooser works with '/' separators; the model with native paths.
    return QDir::toNativeSeparators(SelFile::Choose(inputs, this)).toStdString();
}

std::optional<std::string> EditWindow::InputText(std::string_view prompt, std::string_view title,
                                                 std::string_view text) {
    bool ok = false;
    const QString typed = QInputDialog::getText(this, Q(title), Q(prompt), QLineEdit::Normal, Q(text), &ok);
    if (!ok) return std::nullopt;
    return typed.toStdString();
}

// An argument list, never a command line for a shell: a program folder with
// blanks or quotes in its name cannot change what is started.
bool EditWindow::StartProgram(const std::filesystem::path& program, const std::vector<std::string>& args) {
    QStringList arguments;
    for (const std::string& a : args) arguments << Q(a);
    return QProcess::startDetached(QtFileName(program), arguments, QtFileName(folder_));
}

// The lock is a file of its own beside the working copy; the system gives it
// up with the editor that held it, so one left by a crash is free again.
std::error_code EditWindow::LockWorkFile(const std::filesystem::path& workFile) {
    std::filesystem::path lockFile = workFile;
    lockFile += ".lock";
    return lock_.TryLock(lockFile);
}

void EditWindow::UnlockWorkFile() { lock_.Unlock(); }

void EditWindow::CloseHelp() { help_->HelpQuit(); }

}  // namespace qarn
