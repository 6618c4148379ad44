// main_window.h: the game's main window: its menus, the panel and board
// pictures placed as the layout sizes them, the title picture, and the
// window's keys, mouse and close request turned into the engine's events.
#pragma once

#include <QMainWindow>
#include <array>
#include <functional>

#include "game/shell/game_menu.h"
#include "platform/host.h"
#include "shared/ui/host_window.h"

class QAction;
class QMenu;
class QRect;
class QSize;

namespace qarn {

struct Game;
struct ShellFiles;
class PictureView;
class DebugMenu;
class HelpLink;
class HelpMenu;
class OptionMenu;
class SizeMenu;

class GameWindow : public QMainWindow, public HostWindow {
    Q_OBJECT
public:
    // testMode: the program plays the editor's test file ("/T").
    GameWindow(Game& g, const ShellFiles& files, bool testMode);
    ~GameWindow() override;

    // The widget showing a picture.
    QWidget* PictureWidget(Picture pic) override;
    QWidget* BoxOwner() override { return this; }

    // The size of the window's screen in pixels.
    QSize ScreenPixels() const;
    // The layout for OptScreen on the window's screen (OptScreen lowered
    // while the screen is too small), the window sized and centred around it.
    void ApplyScreenSize();
    // Places the panel, board and night pictures at the sizes the engine gave
    // them, and sizes the window's client area around them.
    void SyncLayout();
    // Centres the window on its screen, counting the fixed frame allowance;
    // a window larger than the screen starts at the screen's top-left edge.
    void CentreOnScreen();
    // The title picture centred over the client area, in front of the board.
    void ShowTitle();
    void HideTitle();

    // Sets the Game menu's enabled and marked states from the game's state.
    void UpdateGameMenu();
    QMenu* GameMenu() const { return gameMenu_; }
    // The Game menu's items, for the shortcuts and the tests.
    QAction* StartAction() const { return start_; }
    QAction* OpenAction() const { return open_; }
    QAction* CloseAction() const { return close_; }
    QAction* EditAction() const { return edit_; }

    // Adds the Help menu, last in the bar, on the program's help viewer.
    void AttachHelp(HelpLink& help);
    HelpMenu* Help() const { return helpMenu_; }

    // Shows or hides the developer menus as the loaded OptDebug says.
    void ApplyDeveloperMode();
    OptionMenu& Setup() const { return *setupMenu_; }
    SizeMenu& Sizes() const { return *sizeMenu_; }
    OptionMenu& RhtClick() const { return *rhtClickMenu_; }
    DebugMenu& Debug() const { return *debugMenu_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void BuildGameMenu();
    // The geometry of the window's screen (of the primary one before the
    // window has a screen); empty without any screen.
    QRect ScreenArea() const;
    // Runs a Game menu item when the enabling, computed afresh, allows it.
    void RunItem(QAction* item, const std::function<void(Game&)>& work);
    // The chooser for a game file to play; nothing happens when cancelled.
    void OpenGameFile();
    // Hands over to the editor: the game ends and the editor starts. An
    // editor that cannot be started is reported and the game goes on.
    void EditGameFiles();
    void RunShortcut(int qtKey);
    // Opens the menu whose underlined letter is qtKey; false when none has it.
    bool OpenMenuByMnemonic(int qtKey);
    // The menu bar is being worked with the keyboard: a menu title is
    // highlighted and the bar holds the focus.
    bool MenuBarInUse() const;
    // Takes the keyboard to the menu bar, or back from it, as a lone Alt does.
    void ToggleMenuBarFocus();

    Game& g_;
    const ShellFiles& files_;
    bool testMode_;
    PictureView* next_ = nullptr;
    PictureView* base_ = nullptr;
    PictureView* dark_ = nullptr;
    PictureView* title_ = nullptr;
    QMenu* gameMenu_ = nullptr;
    QAction* start_ = nullptr;
    QAction* stop_ = nullptr;
    QAction* restart_ = nullptr;
    QAction* open_ = nullptr;
    QAction* close_ = nullptr;
    QAction* edit_ = nullptr;
    std::array<QAction*, 4> skills_{};
    QAction* score_ = nullptr;
    QAction* exit_ = nullptr;
    OptionMenu* setupMenu_ = nullptr;
    SizeMenu* sizeMenu_ = nullptr;
    OptionMenu* rhtClickMenu_ = nullptr;
    DebugMenu* debugMenu_ = nullptr;
    HelpMenu* helpMenu_ = nullptr;
};

}  // namespace qarn
