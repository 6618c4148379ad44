// program.cpp: the game's start-up, in its fixed order, and its main loop.
#include "game/shell/program.h"

#include <QCoreApplication>
#include <QDateTime>
#include <system_error>

#include "game/engine/data_loader.h"
#include "game/engine/loop.h"
#include "game/shell/game_files.h"
#include "game/shell/main_window.h"
#include "game/shell/qt_shell.h"
#include "platform/progdir.h"
#include "platform/start_up.h"
#include "shared/ui/figure_loader.h"
#include "shared/ui/help_window.h"
#include "shared/ui/qt_file_name.h"
#include "shared/ui/qt_host.h"

namespace qarn {

namespace {

constexpr const char* kCaption = "Qarn";

}  // namespace

GameProgram::GameProgram(QtHost& host, std::filesystem::path folder, std::string stem,
                         const QStringList& args)
    : host_(host),
      sounds_([&host] { host.Beep(); }),
      shell_(std::make_unique<QtShell>()),
      cat_(std::make_unique<Catalogues>()),
      records_(std::make_unique<RecordFiles>(host, folder, kCaption)),
      fig_(std::make_unique<Figure>()),
      // Exactly one argument "/T": anything more or different is no test run.
      testMode_(args.size() == 1 && args.front() == QStringLiteral("/T")) {
    g_ = std::make_unique<Game>(host, *shell_, cfg_, *cat_, *records_, *fig_);
    files_.ProgramDir = std::move(folder);
    files_.Stem = std::move(stem);
    window_ = std::make_unique<GameWindow>(*g_, files_, testMode_);
    shell_->Attach(*g_, *window_, files_, testMode_);
    host_.AttachWindow(window_.get());
    host_.AttachSounds(&sounds_);
    wake_.setSingleShot(true);
    wake_.setTimerType(Qt::PreciseTimer);
}

GameProgram::~GameProgram() {
    shell_->StopGameTimer();
    shell_->AttachHelp(nullptr);
    host_.AttachHelp(nullptr);
    host_.AttachWindow(nullptr);
    host_.AttachSounds(nullptr);
}

void GameProgram::StartUp() {
    GuardStartUp(host_, kCaption, [this] { RunStartUp(); });
}

void GameProgram::RunStartUp() {
    Game& g = *g_;
    const int16_t device = SoundBank::DeviceFlag();
    InitProgramState(g, files_, files_.ProgramDir, files_.Stem, device);
    if (device != 0) sounds_.Load(files_.WaveFiles);
    AttachHelp();
    LoadOptions(g, files_);
    window_->ApplyDeveloperMode();
    const std::string gameFile = ChooseGameFile();
    shell_->SetCaption();
    window_->ApplyScreenSize();
    records_->OpenGameFile(0, gameFile);
    LoadPictures();
    LoadEngineTables(g);
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    host_.Seed(static_cast<uint32_t>(now) ^ static_cast<uint32_t>(now >> 32));
    EnterIdle(g);
    window_->show();
    // Without a window manager to do it, a window shown is not yet the
    // active one, and Alt with a menu's letter would not reach its menu.
    window_->activateWindow();
    g.st.GameRequest = RequestNone;
}

void GameProgram::AttachHelp() {
    // The help file's name is known from the program state on.
    help_ = new HelpWindow(QtFileName(files_.HelpFileName), window_.get());
    host_.AttachHelp(help_);
    shell_->AttachHelp(help_);
    window_->AttachHelp(*help_);
}

std::string GameProgram::ChooseGameFile() {
    Game& g = *g_;
    if (testMode_) {
        g.st.GameFileTitle = "*TEST*";
        const std::u8string test = InFolder(files_.ProgramDir, kTestFileName).u8string();
        return std::string(test.begin(), test.end());
    }
    const std::string name = g.opt.OptGameFile;
    g.st.GameFileTitle.clear();
    if (name.empty()) return "";
    if (AcceptGameFile(host_, name)) {
        g.st.GameFileTitle = GameFileTitleOf(name);
        return name;
    }
    // A file gone or spoilt since the last run has been told of: play the
    // default file. The settings keep the old name until the options are
    // saved again.
    g.opt.OptGameFile.clear();
    return "";
}

void GameProgram::LoadPictures() {
    const std::string failure = LoadFigure(*fig_);
    if (failure.empty()) return;
    host_.MessageBox(failure, MsgIcon::Critical, MsgButtons::Ok, kCaption);
    shell_->ExitProgram("");
}

void GameProgram::LoopPass(int maxWaitMs) {
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    // Without an event loop of Qt's own running, objects that Qt (or a
    // widget) gave up with deleteLater() are deleted here.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    RunLoopPass(*g_);
    // Never spin: sleep until an event comes or the next step is due.
    int32_t wait = MsUntilNextMove(*g_);
    if (maxWaitMs >= 0 && (wait < 0 || wait > maxWaitMs)) wait = maxWaitMs;
    if (wait == 0) return;
    if (wait > 0) wake_.start(wait);
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    wake_.stop();
}

void GameProgram::RunForever() {
    for (;;) LoopPass(-1);
}

}  // namespace qarn
