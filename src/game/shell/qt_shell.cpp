// qt_shell.cpp: the engine's ShellLink on the Qt window.
#include "game/shell/qt_shell.h"

#include <QDateTime>
#include <QLocale>
#include <QProcess>
#include <cstdlib>
#include <system_error>

#include "game/engine/clock.h"
#include "game/shell/dump.h"
#include "game/shell/game_files.h"
#include "game/shell/game_menu.h"
#include "game/shell/main_window.h"
#include "game/shell/restart.h"
#include "game/shell/score_dialog.h"
#include "game/shell/settings.h"
#include "platform/follow_links.h"
#include "platform/progdir.h"
#include "platform/utf8_path.h"
#include "shared/ui/help_link.h"
#include "shared/ui/qt_file_name.h"

namespace qarn {

namespace {

constexpr int kGameTimerMs = 1000;

}  // namespace

QtShell::QtShell() {
    gameTimer_.setInterval(kGameTimerMs);
    QObject::connect(&gameTimer_, &QTimer::timeout, &gameTimer_, [this] {
        if (g_ != nullptr) GameTimerTick(*g_);
    });
}

void QtShell::Attach(Game& g, GameWindow& window, const ShellFiles& files, bool testMode) {
    g_ = &g;
    window_ = &window;
    files_ = &files;
    testMode_ = testMode;
}

void QtShell::ExitProgram(const std::string& command) {
    g_->files.CloseGameFile();
    if (testMode_ && g_->opt.OptDebug != -1) {
        // Where the user linked it elsewhere, the file goes and the link stays.
        std::error_code ec;
        RemoveWhereLinksLead(InFolder(files_->ProgramDir, kTestFileName), ec);
    }
    if (help_ != nullptr) help_->HelpQuit();
    // Started directly with its own path and no arguments: never a shell.
    if (!command.empty() && !QProcess::startDetached(QtFileName(PathFromUtf8(command)), {})) {
        // The callers check the program first; this is the rare start that
        // fails all the same, and the player should know why nothing came.
        g_->host.MessageBox(command + "\r\n" + kEditorStartFailure, MsgIcon::Exclamation,
                            MsgButtons::Ok, "Qarn");
    }
    g_->host.ExitProcess(0);
    std::abort();  // not reached: the host has ended the process
}

void QtShell::SetCaption() { window_->setWindowTitle(QString::fromStdString(CaptionText(g_->st))); }

void QtShell::SaveRestart() { qarn::SaveRestart(*g_, files_->IniFileName); }

void QtShell::ShowScoreDialog() {
    ScoreDialog dialog(g_->st, files_->ScoFileName, unsavedScores_, g_->host, window_);
    dialog.DispScore(g_->st.NewScore, g_->st.NewClear);
    dialog.exec();
}

void QtShell::ReloadScores() { LoadShownScores(g_->st, files_->ScoFileName, unsavedScores_); }

void QtShell::ShowTitle() { window_->ShowTitle(); }

void QtShell::HideTitle() { window_->HideTitle(); }

void QtShell::RestartGameTimer() { gameTimer_.start(); }

void QtShell::StopGameTimer() { gameTimer_.stop(); }

void QtShell::DumpVariables(const std::string& title) {
    // The date and time as the system's short formats write them.
    const QLocale locale = QLocale::system();
    const QDateTime now = QDateTime::currentDateTime();
    const QString stamp = locale.toString(now.date(), QLocale::ShortFormat) + QLatin1Char(' ') +
                          locale.toString(now.time(), QLocale::ShortFormat);
    AppendDump(InFolder(files_->ProgramDir, kDumpFileName),
               DumpText(*g_, *files_, title, stamp.toStdString()));
}

}  // namespace qarn
