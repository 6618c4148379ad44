// edit_menus.cpp: the editor window's File, Game, size and Help menus.
#include <QActionGroup>
#include <QMenu>
#include <QMenuBar>

#include "editor/window/edit_window.h"
#include "shared/ui/about_box.h"
#include "shared/ui/help_window.h"
#include "shared/ui/program_icons.h"

namespace qarn {

namespace {

// Indexed by zoom level, so slot 0 stays empty and BuildSizeMenu can take level i's caption as
// kSizeCaptions[i]; level 2, for instance, gets "1/2(&2)".
constexpr const char* kSizeCaptions[kZoomLevels + 1] = {"", "1/1(&1)", "1/2(&2)", "1/3(&3)"};

}  // namespace

QMenu* EditWindow::AddMenu(const char* title) { return menuBar()->addMenu(QString::fromUtf8(title)); }

// Every item made here runs its command through Run, so the strip is hidden and the band cleared
// before the model acts, and the caption, board and menus are refreshed after it. The object name
// is the key that Item finds it by later, and the default empty key sequence leaves the item with
// no shortcut.
QAction* EditWindow::AddItem(QMenu* menu, const char* name, const char* caption, void (Editor::*command)(),
                             const QKeySequence& shortcut) {
    QAction* item = menu->addAction(QString::fromUtf8(caption));
    item->setObjectName(QString::fromLatin1(name));
    item->setShortcut(shortcut);
    connect(item, &QAction::triggered, this, [this, command] { Run(command); });
    return item;
}

// Searches all of the window's descendants by object name and gives null for a name no item was
// given, so each name used here must match one set when the items were built.
QAction* EditWindow::Item(const char* name) const { return findChild<QAction*>(QString::fromLatin1(name)); }

void EditWindow::BuildMenus() {
    QMenu* file = AddMenu("ファイル(&F)");
    file->setObjectName(QStringLiteral("FileMenu"));
    AddItem(file, "NewMenu", "新規ファイル(&N)", &Editor::NewFile);
    AddItem(file, "OpenMenu", "ファイルを開く(&O)", &Editor::OpenFile);
    file->addSeparator();
    AddItem(file, "OverMenu", "ファイルの上書き保存(&W)", &Editor::SaveFile);
    AddItem(file, "NameMenu", "名前を付けて保存(&N)", &Editor::SaveFileAs);
    file->addSeparator();
    AddItem(file, "CloseMenu", "ファイルを閉じる(&Z)", &Editor::CloseFile);
    file->addSeparator();
    AddItem(file, "ExitMenu", "おわり(&F)", &Editor::Exit, QKeySequence(Qt::CTRL | Qt::Key_F));

    // The menu bar takes menus in the order they are added, which is why the Edit menu is built
    // between File and Game.
    BuildEditMenu();
    QMenu* game = AddMenu("ゲーム(&G)");
    game->setObjectName(QStringLiteral("GameMenu"));
    AddItem(game, "PrevMenu", "前ゲーム(&P)", &Editor::PrevGame, QKeySequence(Qt::CTRL | Qt::Key_P));
    AddItem(game, "NextMenu", "次ゲーム(&N)", &Editor::NextGame, QKeySequence(Qt::CTRL | Qt::Key_N));
    game->addSeparator();
    AddItem(game, "TopMenu", "先頭ゲーム(&T)", &Editor::FirstGame, QKeySequence(Qt::CTRL | Qt::Key_T));
    AddItem(game, "BotMenu", "最終ゲーム(&B)", &Editor::LastGame, QKeySequence(Qt::CTRL | Qt::Key_B));
    AddItem(game, "SpecMenu", "指定ゲーム(&J)", &Editor::JumpGame, QKeySequence(Qt::CTRL | Qt::Key_J));
    game->addSeparator();
    AddItem(game, "TestMenu", "テスト(&Q)", &Editor::TestRun, QKeySequence(Qt::CTRL | Qt::Key_Q));

    // The size menu must exist before the loop below, which finds it by its object name; if it did
    // not, findChild would give null.
    BuildSizeMenu();
    BuildHelpMenu();
    BuildCellMenu();
    // The enabling is computed afresh whenever a menu opens.
    for (QMenu* menu : {file, game, findChild<QMenu*>(QStringLiteral("ResizeMenu"))})
        connect(menu, &QMenu::aboutToShow, this, [this] {
            HideStrip();
            UpdateMenus();
        });
}

void EditWindow::BuildSizeMenu() {
    QMenu* sizes = AddMenu("表示(&V)");
    sizes->setObjectName(QStringLiteral("ResizeMenu"));
    // The group makes the size items exclusive, so checking one level unchecks the others.
    auto* group = new QActionGroup(this);
    for (int i = 1; i <= kZoomLevels; ++i) {
        QAction* item = sizes->addAction(QString::fromUtf8(kSizeCaptions[i]));
        item->setObjectName(QStringLiteral("SizeMenu%1").arg(i));
        item->setCheckable(true);
        group->addAction(item);
        connect(item, &QAction::triggered, this, [this, i] { SetZoom(i); });
        // sizeItems_ is indexed by level, like the captions; its slot 0 stays null.
        sizeItems_[i] = item;
    }
}

void EditWindow::BuildHelpMenu() {
    QMenu* help = AddMenu("ヘルプ(&H)");
    QAction* howto = help->addAction(QStringLiteral("つかいかた(&H)"));
    howto->setObjectName(QStringLiteral("HowtoMenu"));
    connect(howto, &QAction::triggered, this, [this] { help_->ShowHelp(kHelpContents); });
    QAction* about = help->addAction(QStringLiteral("バージョン情報(&R)"));
    about->setObjectName(QStringLiteral("AboutMenu"));
    connect(about, &QAction::triggered, this, [this] {
        // The strip is hidden first, so it does not stay open behind the modal box.
        HideStrip();
        About::ShowModal(EditorIcon(), *help_, this);
    });
}

void EditWindow::UpdateMenus() {
    // Of the File items only the overwrite save has its enabling set here; New, Open, Save As,
    // Close and Exit are not touched.
    Item("OverMenu")->setEnabled(editor_.CanSave());
    const GameMenuState state = editor_.GameMenu();
    Item("PrevMenu")->setEnabled(state.prev);
    // The first-game item shares the previous-game flag: the first game can be reached exactly
    // when there is a game before this one.
    Item("TopMenu")->setEnabled(state.prev);
    Item("NextMenu")->setEnabled(state.next);
    Item("BotMenu")->setEnabled(state.last);
    // The checks follow view_.SizeMode rather than the item last triggered, so a zoom set by other
    // means, such as the 1/1 at start-up, shows too.
    for (int i = 1; i <= kZoomLevels; ++i) sizeItems_[i]->setChecked(i == view_.SizeMode);
}

}  // namespace qarn
