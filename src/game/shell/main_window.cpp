// main_window.cpp: the main window's widgets, Game menu, keys and mouse.
#include "game/shell/main_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFileInfo>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <algorithm>

#include "game/engine/game.h"
#include "game/engine/input.h"
#include "game/engine/layout.h"
#include "game/shell/game_files.h"
#include "game/shell/key_map.h"
#include "game/shell/qt_debug_menu.h"
#include "game/shell/qt_help_menu.h"
#include "game/shell/qt_menu_bar_style.h"
#include "game/shell/qt_option_menu.h"
#include "game/shell/qt_size_menu.h"
#include "game/shell/settings.h"
#include "shared/ui/picture_view.h"
#include "shared/ui/program_icons.h"
#include "shared/ui/qt_file_name.h"
#include "shared/ui/sel_file.h"

namespace qarn {

namespace {

constexpr const char* kSkillNames[4] = {"初級", "中級", "上級", "超級"};

void MenuExit(Game& g) { g.shell.ExitProgram(""); }

std::string Utf8Of(const std::filesystem::path& path) {
    const std::u8string text = path.u8string();
    return std::string(text.begin(), text.end());
}

}  // namespace

GameWindow::GameWindow(Game& g, const ShellFiles& files, bool testMode)
    : g_(g), files_(files), testMode_(testMode) {
    // A sizing border, but no minimise or maximise button.
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint);
    setWindowIcon(GameIcon());
    auto* client = new QWidget(this);
    client->setAutoFillBackground(true);
    QPalette black = client->palette();
    black.setColor(QPalette::Window, Qt::black);
    client->setPalette(black);
    setCentralWidget(client);
    // Keys go to the client until the engine hands the focus to the board;
    // a widget of the window holding the focus is also where the menu bar
    // gives it back when the keyboard leaves it.
    client->setFocus();

    next_ = new PictureView(g.pics.NextPic, client);
    base_ = new PictureView(g.pics.BasePic, client);
    dark_ = new PictureView(g.pics.DarkPic, client);
    title_ = new PictureView(g.fig.TitlePic, client);
    dark_->hide();
    title_->hide();
    for (PictureView* board : {base_, dark_}) {
        connect(board, &PictureView::pressed, this,
                [this](int16_t b, double x, double y) { BoardPress(g_, b, x, y); });
    }
    connect(next_, &PictureView::pressed, this,
            [this](int16_t b, double x, double y) { PanelPress(g_, b, x, y); });
    connect(next_, &PictureView::released, this, [this] { IconRelease(g_); });
    for (PictureView* view : {base_, dark_, next_})
        connect(view, &PictureView::doubleClicked, this, [this] { DblClickAction(g_); });

    auto* barStyle = new MenuBarStyle;
    barStyle->setParent(menuBar());
    menuBar()->setStyle(barStyle);
    BuildGameMenu();
    setupMenu_ = new OptionMenu(g, files, *menuBar(), QStringLiteral("セットアップ"), SetupItems(), this);
    sizeMenu_ = new SizeMenu(g, files, *menuBar(), *this);
    rhtClickMenu_ = new OptionMenu(g, files, *menuBar(), QStringLiteral("右クリック"), RhtClickItems(), this);
    ShowDeveloperMenu(*rhtClickMenu_->Menu(), 0);  // until the options say otherwise
    debugMenu_ = new DebugMenu(g, *menuBar(), *this);
    // The window sees every key before its widgets do.
    qApp->installEventFilter(this);
}

GameWindow::~GameWindow() { qApp->removeEventFilter(this); }

QWidget* GameWindow::PictureWidget(Picture pic) {
    switch (pic) {
        case Picture::Base: return base_;
        case Picture::Dark: return dark_;
        case Picture::Next: return next_;
        case Picture::Title: return title_;
    }
    return nullptr;
}

void GameWindow::BuildGameMenu() {
    gameMenu_ = menuBar()->addMenu(QStringLiteral("ゲーム(&F)"));
    // The shortcuts are shown in the items but handled with the keys, so
    // that the enabling is computed afresh before one acts (a disabled
    // action would not see its shortcut at all).
    start_ = gameMenu_->addAction(QStringLiteral("スタート(&G)\tCtrl+G"));
    stop_ = gameMenu_->addAction(QStringLiteral("ストップ(&S)\tCtrl+S"));
    gameMenu_->addSeparator();
    restart_ = gameMenu_->addAction(QStringLiteral("リスタート(&R)\tCtrl+R"));
    gameMenu_->addSeparator();
    open_ = gameMenu_->addAction(QStringLiteral("ゲームファイルを開く(&O)"));
    close_ = gameMenu_->addAction(QStringLiteral("ゲームファイルを閉じる(&C)"));
    gameMenu_->addSeparator();
    edit_ = gameMenu_->addAction(QStringLiteral("ゲームファイルの編集"));
    gameMenu_->addSeparator();
    for (int i = 0; i < 4; ++i) {
        skills_[i] = gameMenu_->addAction(QString::fromUtf8(kSkillNames[i]));
        skills_[i]->setCheckable(true);
        connect(skills_[i], &QAction::triggered, this, [this, i] {
            UpdateGameMenu();
            MenuSkill(g_, files_, i);
        });
    }
    gameMenu_->addSeparator();
    score_ = gameMenu_->addAction(QStringLiteral("スコア"));
    gameMenu_->addSeparator();
    exit_ = gameMenu_->addAction(QStringLiteral("おわり(&E)\tCtrl+E"));

    connect(gameMenu_, &QMenu::aboutToShow, this, &GameWindow::UpdateGameMenu);
    connect(start_, &QAction::triggered, this, [this] { RunItem(start_, MenuStart); });
    connect(stop_, &QAction::triggered, this, [this] { RunItem(stop_, MenuStop); });
    connect(restart_, &QAction::triggered, this, [this] { RunItem(restart_, MenuRestart); });
    connect(open_, &QAction::triggered, this, [this] { RunItem(open_, [this](Game&) { OpenGameFile(); }); });
    connect(close_, &QAction::triggered, this, [this] {
        RunItem(close_, [this](Game& g) { ChangeGameFile(g, files_, "", [this] { ApplyScreenSize(); }); });
    });
    connect(edit_, &QAction::triggered, this, [this] { RunItem(edit_, [this](Game&) { EditGameFiles(); }); });
    connect(score_, &QAction::triggered, this, [this] { MenuScore(g_); });
    connect(exit_, &QAction::triggered, this, [this] { MenuExit(g_); });
}

void GameWindow::UpdateGameMenu() {
    const GameMenuState s = GameMenuStates(g_, testMode_);
    start_->setEnabled(s.start);
    stop_->setEnabled(s.stop);
    restart_->setEnabled(s.restart);
    for (QAction* item : {open_, close_, edit_}) item->setEnabled(s.open);
    for (int i = 0; i < 4; ++i) {
        skills_[i]->setChecked(s.skillChecked[i]);
        skills_[i]->setEnabled(s.skillEnabled[i]);
    }
}

void GameWindow::ApplyDeveloperMode() {
    ShowDeveloperMenu(*rhtClickMenu_->Menu(), g_.opt.OptDebug);
    debugMenu_->ShowFor(g_.opt.OptDebug);
}

void GameWindow::RunItem(QAction* item, const std::function<void(Game&)>& work) {
    // The game may have moved on since the menu opened.
    UpdateGameMenu();
    if (item->isEnabled()) work(g_);
}

void GameWindow::OpenGameFile() {
    SelFileInputs in;
    in.SelPattern = QStringLiteral("*.QGM");
    in.SelMode = SelModeOpen;  // the file must exist
    in.SelInitPath = QString::fromStdString(g_.opt.OptGameFile);
    in.SelCaption = QStringLiteral("ゲームファイルを開く");
    const QString chosen = SelFile::Choose(in, this);
    if (chosen.isEmpty() || !AcceptGameFile(g_.host, chosen.toStdString())) return;
    ChangeGameFile(g_, files_, chosen.toStdString(), [this] { ApplyScreenSize(); });
}

void GameWindow::EditGameFiles() {
    const std::string editor = Utf8Of(EditorPath(files_));
    // Asked before the game ends, so a missing editor does not cost the
    // player the game as well.
    const QFileInfo program(QtFileName(EditorPath(files_)));
    if (!program.isFile() || !program.isExecutable()) {
        g_.host.MessageBox(editor + "\r\n" + kEditorStartFailure, MsgIcon::Exclamation,
                           MsgButtons::Ok, "Qarn");
        return;
    }
    g_.shell.ExitProgram(editor);
}

void GameWindow::AttachHelp(HelpLink& help) {
    helpMenu_ = new HelpMenu(g_, help, *menuBar(), *this);
}

void GameWindow::RunShortcut(int qtKey) {
    switch (MenuShortcutOf(qtKey, true)) {
        case MenuShortcut::Start: RunItem(start_, MenuStart); break;
        case MenuShortcut::Stop: RunItem(stop_, MenuStop); break;
        case MenuShortcut::Restart: RunItem(restart_, MenuRestart); break;
        case MenuShortcut::Exit: MenuExit(g_); break;
        case MenuShortcut::None: break;
    }
}

bool GameWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress) return false;
    auto* widget = qobject_cast<QWidget*>(watched);
    if (widget == nullptr || widget->window() != this) return false;
    auto* key = static_cast<QKeyEvent*>(event);
    if (FocusesMenuBar(key->key(), key->modifiers() != Qt::NoModifier)) {
        ToggleMenuBarFocus();
        return true;
    }
    // While the keyboard works the menu bar the keys are the bar's: arrows
    // move between its menus and Esc leaves it instead of ending the game.
    if (MenuBarInUse()) return false;
    // Consumed here, so no widget of the window sees the key as well.
    key->accept();
    const bool ctrl = key->modifiers().testFlag(Qt::ControlModifier);
    if (MenuShortcutOf(key->key(), ctrl) != MenuShortcut::None) {
        RunShortcut(key->key());
        return true;
    }
    if (key->modifiers().testFlag(Qt::AltModifier) && OpenMenuByMnemonic(key->key())) return true;
    if (const int16_t vk = VirtualKeyOf(key->key()); vk != 0) KeyAction(g_, vk);
    return true;
}

bool GameWindow::OpenMenuByMnemonic(int qtKey) {
    // Qt's shortcut map opens a menu on Alt and its underlined letter before
    // the key is delivered; when the window is not the active one for it
    // (no window manager) the key arrives here instead.
    const QKeySequence pressed(QKeyCombination(Qt::AltModifier, Qt::Key(qtKey)));
    for (QAction* menu : menuBar()->actions()) {
        if (QKeySequence::mnemonic(menu->text()) != pressed) continue;
        menuBar()->setActiveAction(menu);
        return true;
    }
    return false;
}

bool GameWindow::MenuBarInUse() const {
    // A title highlighted by the mouse alone leaves the focus where it was.
    return menuBar()->hasFocus() && menuBar()->activeAction() != nullptr;
}

void GameWindow::ToggleMenuBarFocus() {
    // Qt's menu bar offers no call that enters its keyboard mode; it enters
    // (and leaves) that mode on a lone Alt: Alt's shortcut check, its press
    // and its release with no key between. F10 plays that Alt to it.
    QKeyEvent check(QEvent::ShortcutOverride, Qt::Key_Alt, Qt::AltModifier);
    check.ignore();
    QCoreApplication::sendEvent(this, &check);
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Alt, Qt::AltModifier);
    QCoreApplication::sendEvent(this, &press);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Alt, Qt::NoModifier);
    QCoreApplication::sendEvent(this, &release);
}

void GameWindow::closeEvent(QCloseEvent* event) {
    // The close box ends the program, and nothing cancels it.
    event->ignore();
    g_.shell.ExitProgram("");
}

QRect GameWindow::ScreenArea() const {
    const QScreen* s = screen() != nullptr ? screen() : QGuiApplication::primaryScreen();
    return s != nullptr ? s->geometry() : QRect();
}

QSize GameWindow::ScreenPixels() const { return ScreenArea().size(); }

void GameWindow::ApplyScreenSize() {
    const QSize s = ScreenPixels();
    qarn::ApplyScreenSize(g_, s.width(), s.height());
    SyncLayout();
    CentreOnScreen();
}

void GameWindow::SyncLayout() {
    const int w = g_.pics.BasePic.Width();
    const int h = g_.pics.BasePic.Height();
    next_->setGeometry(0, 0, kPanelWidth, h);
    base_->setGeometry(kPanelWidth, 0, w, h);
    dark_->setGeometry(kPanelWidth, 0, w, h);
    resize(kPanelWidth + w, h + menuBar()->sizeHint().height());
}

void GameWindow::CentreOnScreen() {
    const QRect area = ScreenArea();
    if (area.isEmpty()) return;
    const int outerW = g_.pics.BasePic.Width() + kPanelWidth + kFrameAllowanceX;
    const int outerH = g_.pics.BasePic.Height() + kFrameAllowanceY;
    // A window larger than the screen keeps its top-left corner on it, so
    // the caption and the menu bar stay within reach.
    move(std::max(area.x(), area.x() + (area.width() - outerW) / 2),
         std::max(area.y(), area.y() + (area.height() - outerH) / 2));
}

void GameWindow::ShowTitle() {
    // The start-up lays the window out before it loads the picture store, so
    // the first layout has no title to show: the title first appears when
    // the first demo ends.
    if (g_.fig.TitlePic.Empty()) return;
    // Centred over the client area as the layout sizes it.
    const int clientW = g_.pics.BasePic.Width() + kPanelWidth;
    const int clientH = g_.pics.BasePic.Height();
    const int w = g_.fig.TitlePic.Width();
    const int h = g_.fig.TitlePic.Height();
    title_->setGeometry((clientW - w) / 2 + 1, (clientH - h) / 2, w, h);
    title_->show();
    title_->raise();
}

void GameWindow::HideTitle() { title_->hide(); }

}  // namespace qarn
