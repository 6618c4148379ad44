// edit_window.h: the editor's main window: the File, Game, size and Help
// menus, the board picture with its scroll bars, and the window's side of
// the model (file chooser, input box, process start, working-copy lock,
// help window).
#pragma once

#include <QMainWindow>
#include <array>
#include <memory>

#include "editor/model/box_clipboard.h"
#include "editor/model/editor.h"
#include "editor/model/selection.h"
#include "editor/window/board_view.h"
#include "editor/window/qt_labels.h"
#include "platform/exclusive_lock.h"
#include "shared/figure.h"
#include "shared/ui/host_window.h"

class QAction;
class QMenu;
class QScrollBar;
class QTimer;

namespace qarn {

class BoardPicture;
class HelpWindow;
class Palette;
class QtHost;

class EditWindow : public QMainWindow, public HostWindow, public EditorUi {
    Q_OBJECT
public:
    EditWindow(QtHost& host, const std::filesystem::path& programFolder, const std::string& programStem);
    ~EditWindow() override;

    // The start-up in its order: data, pictures, zoom 1/1 and the layout,
    // the editor's start state, then the file of the command line.
    void StartUp(const std::string& commandLine);

    // Runs a model command and shows the state it leaves.
    void Run(void (Editor::*command)());
    // A zoom level 1..3: layout, view at the origin, board drawn again.
    void SetZoom(int sizeMode);
    // Sizes the view for a screen of that many pixels and places the parts.
    void LayoutForm(QSize screen);

    Editor& Model() { return editor_; }
    BoardView& View() { return view_; }
    QScrollBar& HorzScr() const { return *horz_; }
    QScrollBar& VertScr() const { return *vert_; }
    QAction* Item(const char* name) const;
    BoardPicture& Board() const { return *base_; }
    QMenu& RectMenu() const { return *rectMenu_; }
    QMenu& CellMenu() const { return *cellMenu_; }
    QTimer& OutTimer() const { return *outTimer_; }
    Palette& IconPalette() const { return *palette_; }
    const Selection& Sel() const { return sel_; }
    const BoxClipboard& Clip() const { return clip_; }

    // The board's mouse: the press dispatch, the band following the
    // pointer, its end, and the auto-scroll tick while it is dragged.
    void BoardPress(Qt::MouseButton button, Qt::KeyboardModifiers keys, QPointF at);
    void BoardMove(QPointF at);
    void BoardRelease(QPointF at);
    void OutTick();
    // A drag of ours let go over the board.
    void BoxDrop(QPointF at);

    // Removes the band when one is shown; refreshes the board when asked.
    void ClearSelection(bool refresh);
    // The Edit menu's commands; each does nothing unless the menu's rule
    // enables it now, so a shortcut obeys the rule too.
    void RectCommand(RectOp op);
    void SelectAllBoxes();

    // HostWindow.
    QWidget* PictureWidget(Picture pic) override;
    QWidget* BoxOwner() override { return this; }
    // The working copy's lock, however the editor ends (a refused start
    // among them): its file would stay behind.
    void BeforeExit() override { UnlockWorkFile(); }

    // EditorUi.
    std::string ChooseFile(const FileChoice& choice) override;
    std::optional<std::string> InputText(std::string_view prompt, std::string_view title,
                                         std::string_view text) override;
    bool StartProgram(const std::filesystem::path& program, const std::vector<std::string>& args) override;
    std::error_code LockWorkFile(const std::filesystem::path& workFile) override;
    void UnlockWorkFile() override;
    void CloseHelp() override;

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    // Runs a drag of DragBox to its end with this picture under the
    // pointer; a drop on the board arrives through BoxDrop meanwhile.
    virtual void RunDrag(const QPixmap& picture, QPoint hotSpot);

private:
    // The start-up's steps, in order; StartUp runs them guarded.
    void RunStartUp(const std::string& commandLine);
    void BuildMenus();
    QMenu* AddMenu(const char* title);
    QAction* AddItem(QMenu* menu, const char* name, const char* caption, void (Editor::*command)(),
                     const QKeySequence& shortcut = {});
    void BuildSizeMenu();
    void BuildHelpMenu();
    // Menu enabling and checks from the model's state.
    void UpdateMenus();
    // The caption and the board as the model left them.
    void ShowModel();
    void ResetScroll();
    void Scrolled(int value, bool horizontal);
    void HideStrip();
    void TrackSelRect(int x, int y);
    void EndSelRect(int x, int y);
    void BuildEditMenu();
    void UpdateEditMenu();
    QAction* AddRectItem(QMenu* menu, const char* name, RectOp op);
    void BuildCellMenu();
    void PopUpMenus(int x, int y);
    void CellRotate(int k);
    void StartBoxDrag(QPointF at);
    // A left press on a palette icon or a strip frame: that cell is dragged.
    void StartCellDrag(BoxRec box);
    void CentreOnScreen(int outerWidth, int outerHeight);
    void LoadPictures();

    QtHost& host_;
    std::filesystem::path folder_;
    Figure fig_;
    QtLabels labels_;
    Editor editor_;
    BoardView view_;
    HelpWindow* help_ = nullptr;
    BoardPicture* base_ = nullptr;
    Palette* palette_ = nullptr;
    QWidget* client_ = nullptr;
    QScrollBar* horz_ = nullptr;
    QScrollBar* vert_ = nullptr;
    std::array<QAction*, kZoomLevels + 1> sizeItems_{};
    ExclusiveLock lock_;

    Selection sel_;
    BoxClipboard clip_;
    BoxPos click_;  // ClickBoxX, ClickBoxY: the box under the last press
    BoxRec DragBox;
    DragKind DragSource = DragKind::Copy;
    QTimer* outTimer_ = nullptr;  // OutTimer: auto-scroll while the band is outside
    // Scroll-bar changes of one auto-scroll tick still to come: the board is
    // refreshed once, after the last of them.
    int scrollPending_ = 0;
    QMenu* rectMenu_ = nullptr;
    QMenu* cellMenu_ = nullptr;
    std::array<QAction*, kCellRotations> cellRot_{};
};

}  // namespace qarn
