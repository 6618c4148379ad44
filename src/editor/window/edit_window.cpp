// edit_window.cpp: the editor window's start-up, layout, board and scroll bars.
#include "editor/window/edit_window.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QMenuBar>
#include <QScreen>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTimer>

#include "editor/window/board_picture.h"
#include "editor/window/palette.h"
#include "platform/progdir.h"
#include "platform/start_up.h"
#include "shared/ui/figure_loader.h"
#include "shared/ui/help_window.h"
#include "shared/ui/picture_view.h"
#include "shared/ui/qt_file_name.h"
#include "shared/ui/program_icons.h"
#include "shared/ui/qt_host.h"

namespace qarn {

namespace {

// SetZoom here is a method of the view. The timer stays idle until it is started, and each tick
// calls OutTick.
constexpr int kOutTimerMs = 200;  // one box of auto-scroll per tick

// Rect keeps its left, top, width and height in the same order as QRect's constructor takes them,
// so the fields map across unchanged.
QRect QRectOf(const Rect& r) { return {r.left, r.top, r.width, r.height}; }

// The screen's size in pixels; the smallest screen the layout knows without one.
QSize ScreenPixels() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen != nullptr ? screen->size() : QSize(640, 480);
}

}  // namespace

// Members are initialised in their declared order, and fig_ and labels_ are declared before view_,
// so the references view_ receives already point at built objects. View errors go to the editor's
// ErrorExit with 0 as the second argument. The widgets built here get no size until LayoutForm
// runs at start-up.
EditWindow::EditWindow(QtHost& host, const std::filesystem::path& programFolder, const std::string& programStem)
    : host_(host),
      folder_(programFolder),
      editor_(host, *this, programFolder),
      view_(host, fig_, labels_, [this](int16_t code) { editor_.ErrorExit(code, 0); }) {
    // CustomizeWindowHint keeps only the hints listed, so the window has no maximise button;
    // LayoutForm fixes its size in any case.
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint);
    setWindowIcon(EditorIcon());
    client_ = new QWidget(this);
    client_->setAutoFillBackground(true);
    QPalette black = client_->palette();
    black.setColor(QPalette::Window, Qt::black);
    client_->setPalette(black);
    setCentralWidget(client_);

    base_ = new BoardPicture(view_.BasePic, client_);
    // StrongFocus lets the board hold keyboard focus, and the palette's focusBoard hook gives
    // focus back to it.
    base_->setFocusPolicy(Qt::StrongFocus);
    connect(base_, &BoardPicture::mouseDown, this, &EditWindow::BoardPress);
    connect(base_, &BoardPicture::mouseMove, this, &EditWindow::BoardMove);
    // A release ends the band the same way whichever button is let go.
    connect(base_, &BoardPicture::mouseUp, this, [this](Qt::MouseButton, QPointF at) { BoardRelease(at); });
    connect(base_, &BoardPicture::boxDropped, this, &EditWindow::BoxDrop);
    outTimer_ = new QTimer(this);
    outTimer_->setInterval(kOutTimerMs);
    connect(outTimer_, &QTimer::timeout, this, &EditWindow::OutTick);
    // The hooks connect the palette to the window. An icon press starts a cell drag and the point
    // is ignored. A paste from the icon menu goes through the Edit menu's command and its rule.
    // Paste is offered only while a band is selected.
    PaletteHooks hooks;
    hooks.startDrag = [this](BoxRec box, QPoint) { StartCellDrag(box); };
    hooks.paste = [this] { RectCommand(RectOp::Paste); };
    hooks.rectSelected = [this] { return sel_.SelState == BandState::Selected; };
    hooks.focusBoard = [this] { base_->setFocus(); };
    palette_ = new Palette(fig_, clip_, client_, std::move(hooks));
    horz_ = new QScrollBar(Qt::Horizontal, client_);
    vert_ = new QScrollBar(Qt::Vertical, client_);
    // The bars never keep the keyboard: the board's keys must reach it.
    for (QScrollBar* bar : {horz_, vert_}) {
        bar->setFocusPolicy(Qt::NoFocus);
        // One step of either bar scrolls the view by one box.
        bar->setSingleStep(1);
        palette_->HideStripOnPress(*bar);
    }
    connect(horz_, &QScrollBar::valueChanged, this, [this](int v) { Scrolled(v, true); });
    connect(vert_, &QScrollBar::valueChanged, this, [this](int v) { Scrolled(v, false); });

    // The help page is named after the program file, like its other files.
    const std::string helpFile = programStem + ".html";
    help_ = new HelpWindow(QtFileName(InFolder(folder_, helpFile)), this);
    // The destructor detaches the window from the host again.
    host_.AttachWindow(this);
    host_.AttachHelp(help_);
    // The menus are built last, because their handlers use help_ and the palette, which must
    // already exist.
    BuildMenus();
}

EditWindow::~EditWindow() { host_.AttachWindow(nullptr); }

void EditWindow::StartUp(const std::string& commandLine) {
    GuardStartUp(host_, kEditorCaption, [&] { RunStartUp(commandLine); });
}

void EditWindow::RunStartUp(const std::string& commandLine) {
    // The order matters. Zoom 1/1 sets BoxDot, which LayoutForm uses. The palette is filled only
    // after Place has sized its bar, because SetIconScroll reads that height. ResetScroll needs
    // the ViewCols and ViewRows that the layout has just set.
    editor_.LoadData();
    LoadPictures();
    view_.SetZoom(1);
    LayoutForm(ScreenPixels());
    palette_->InitIconPalette(*editor_.cat);
    ResetScroll();
    editor_.InitEditor();
    editor_.OpenCommandFile(commandLine);
    ShowModel();
}

void EditWindow::LoadPictures() {
    const std::string failure = LoadFigure(fig_);
    // LoadFigure reports success with an empty message; any other text is shown as a critical box,
    // and the process then ends with code 1.
    if (failure.empty()) return;
    host_.MessageBox(failure, MsgIcon::Critical, MsgButtons::Ok, kEditorCaption);
    host_.ExitProcess(1);
}

// The file, game and test commands leave the game shown or show another:
// the band goes first.
void EditWindow::Run(void (Editor::*command)()) {
    HideStrip();
    // No refresh is asked for here, because ShowModel draws the board again once the command has
    // run.
    ClearSelection(false);
    (editor_.*command)();
    ShowModel();
}

void EditWindow::ShowModel() {
    setWindowTitle(QString::fromStdString(editor_.Caption));
    view_.DrawBoard(editor_.WorkGame);
    base_->update();
    UpdateMenus();
}

void EditWindow::LayoutForm(QSize screen) {
    // ViewSizeFor fits the number of columns and rows to the screen at the current box size;
    // LayoutFor then places every part from that view size.
    view_.SetViewSize(ViewSizeFor(screen.width(), screen.height(), view_.BoxDot));
    const EditorLayout layout = LayoutFor({view_.ViewCols, view_.ViewRows}, view_.BoxDot);
    base_->setGeometry(QRectOf(layout.board));
    palette_->Place(layout);
    vert_->setGeometry(QRectOf(layout.vertScroll));
    horz_->setGeometry(QRectOf(layout.horzScroll));
    // The client reaches from x = 0 to the board's right edge plus one vertical bar. For example,
    // a board at left 40 that is 400 wide gives a width of 440 + kScrollBarWidth, and the height
    // is the board plus one horizontal bar.
    client_->setFixedSize(layout.board.left + layout.board.width + kScrollBarWidth,
                          layout.board.height + kScrollBarWidth);
    setFixedSize(client_->width(), client_->height() + menuBar()->sizeHint().height());
    // Centring uses the layout's outer size, not the widget's own size, which may not be settled
    // before the window is shown.
    CentreOnScreen(layout.outerWidth, layout.outerHeight);
}

void EditWindow::CentreOnScreen(int outerWidth, int outerHeight) {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (screen == nullptr) return;
    const QRect area = screen->geometry();
    // When the window is larger than the screen, max keeps its corner on the screen. A screen 640
    // wide with an outer width of 800 gives (640 − 800) / 2 = −80, which becomes 0.
    move(area.left() + std::max(0, (area.width() - outerWidth) / 2),
         area.top() + std::max(0, (area.height() - outerHeight) / 2));
}

// The view goes back to the board's origin; setting the bars raises no
// scroll of their own, since the board is cleared here anyway.
void EditWindow::ResetScroll() {
    view_.ViewLeft = 0;
    view_.ViewTop = 0;
    view_.ClearBoard();
    base_->update();
    // ScrollFor turns a view size and a board size into the bar's maximum, its page step and
    // whether the bar is enabled.
    const std::pair<QScrollBar*, ScrollSetup> bars[] = {{horz_, ScrollFor(view_.ViewCols, kBoardCols)},
                                                        {vert_, ScrollFor(view_.ViewRows, kBoardRows)}};
    for (const auto& [bar, setup] : bars) {
        // The blocker keeps valueChanged from reaching Scrolled while the bar is reset; the
        // blocking lasts until the end of the loop body.
        const QSignalBlocker quiet(bar);
        bar->setRange(0, setup.maximum);
        bar->setPageStep(setup.pageStep);
        bar->setValue(0);
        bar->setEnabled(setup.enabled);
    }
    sel_.SelState = BandState::None;  // the band went with the cleared board
}

void EditWindow::SetZoom(int sizeMode) {
    // The band goes first because its position was taken at the old box size. The layout comes
    // next, then the palette bar, which has a new height, and then the scroll reset, which needs
    // the new view size.
    ClearSelection(false);
    view_.SetZoom(sizeMode);
    LayoutForm(ScreenPixels());
    palette_->SetIconScroll();
    ResetScroll();
    view_.DrawBoard(editor_.WorkGame);
    base_->update();
    UpdateMenus();
}

void EditWindow::HideStrip() { palette_->ShowListPic(false); }

// Only the board has a widget of its own; any other picture gives null.
QWidget* EditWindow::PictureWidget(Picture pic) { return pic == Picture::Base ? base_ : nullptr; }

// Every way of closing the window asks first; a cancelled exit keeps it open.
void EditWindow::closeEvent(QCloseEvent* event) {
    // The close event is always ignored, so the window closes only if Editor::Exit ends the
    // program itself; a cancelled exit leaves everything as it was.
    Run(&Editor::Exit);
    event->ignore();
}

}  // namespace qarn
