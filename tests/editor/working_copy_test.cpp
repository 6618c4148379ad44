// working_copy_test.cpp: start-up, the working copy's life and the File menu's commands.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <csignal>
#include <fstream>
#include <functional>

#include <sys/resource.h>
#include <sys/stat.h>

#include "editor/model/test_run.h"
#include "editor/model/work_names.h"
#include "editor/support/editor_fixture.h"
#include "platform/exclusive_lock.h"
#include "platform/replace_file.h"
#include "platform/system_error.h"
#include "platform/system_reason.h"
#include "shared/game_file_rule.h"
#include "shared/in_child.h"
#include "shared/other_user.h"

namespace qarn::test {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;
using ::testing::Not;

using WorkingCopy = EditorTest;

TEST_F(WorkingCopy, StartsUntitledWithAnEmptyWorkingCopyAndANewGame) {
    dir.Write("$$WORK$$.QG$", GameFileBytes({MarkedGame(1, 5)}));  // left by an earlier run
    Start();
    EXPECT_EQ(ed->Caption, "QarnEdit - 無題 ( 1* )");
    EXPECT_EQ(WorkFile(), dir / "$$WORK$$.QG$");
    EXPECT_EQ(fs::file_size(WorkFile()), 0u);
    EXPECT_FALSE(ed->CanSave());
    EXPECT_FALSE(ed->GameStored);
    EXPECT_EQ(ed->WorkGame.Box[0][kEmptyRow], BoxRec{});
    EXPECT_TRUE(host.messages.empty());
}

TEST_F(WorkingCopy, CommandLineNamesTheFileWithOrWithoutQuotes) {
    const std::string file = PutGames("a b.QGM", {10, 20});
    struct Case {
        std::string line;
        std::string fileName;
    };
    const Case cases[] = {
        {file, file},
        {"\"" + file + "\"", file},
        {"\"", ""},
        {"\"\"", ""},
        {(dir / "none.QGM").string(), ""},  // no such file: untitled, no message
        {file + "/none.QGM", ""},            // a file for a folder: no such file either
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        ed = std::make_unique<Editor>(host, ui, dir.path);
        FillTwoSizes(ed->cfg);
        FillSmallCatalogue(*ed->cat);
        ed->MinRows = kSmallMinRows;
        ui.UnlockWorkFile();
        Start(c.line);
        EXPECT_EQ(ed->FileName, c.fileName);
        if (c.fileName.empty()) {
            EXPECT_EQ(ed->Caption, "QarnEdit - 無題 ( 1* )");
            EXPECT_EQ(fs::file_size(WorkFile()), 0u);
        } else {
            EXPECT_EQ(ed->Caption, "QarnEdit - " + file + " ( 1 )");
            EXPECT_EQ(MarksIn(WorkFile()), (std::vector<int32_t>{10, 20}));
            EXPECT_EQ(MarkOf(ed->WorkGame), 10);
        }
        EXPECT_TRUE(host.messages.empty());
        ed->CloseWorkFile();
    }
}

// A name relative to the current folder becomes the full, clean path, as a
// file chosen in the chooser is: in the caption and wherever it is saved.
TEST_F(WorkingCopy, ARelativeCommandLineNameBecomesTheFullPath) {
    const std::string full = PutGames("t1.QGM", {10});
    fs::create_directory(dir / "sub");
    const fs::path before = fs::current_path();
    fs::current_path(dir / "sub");
    for (const char* line : {"../t1.QGM", "\"./../t1.QGM\""}) {
        SCOPED_TRACE(line);
        ed = std::make_unique<Editor>(host, ui, dir.path);
        FillTwoSizes(ed->cfg);
        FillSmallCatalogue(*ed->cat);
        ed->MinRows = kSmallMinRows;
        ui.UnlockWorkFile();
        Start(line);
        EXPECT_EQ(ed->FileName, full);
        EXPECT_EQ(ed->Caption, "QarnEdit - " + full + " ( 1 )");
        ed->CloseWorkFile();
    }
    fs::current_path(before);
    EXPECT_TRUE(host.messages.empty());
}

// A file named on the command line that is there but cannot be opened is
// told, with its reason, and the editor starts untitled. One behind a folder
// the user may not enter may well be there: it is told as unreadable, not
// passed over as missing. Each start runs as a user who owns none of the
// files, in a folder open to every user for the working copy.
TEST_F(WorkingCopy, ACommandLineFileThatCannotBeOpenedIsToldAndStartsUntitled) {
    fs::permissions(dir.path, fs::perms::all);
    dir.Write("short.QGM", std::string(100, 'x'));
    fs::create_directory(dir / "locked");
    PutGames("locked/g.QGM", {10});
    fs::permissions(dir / "locked", fs::perms::none);
    const struct {
        std::string file;
        std::string says;  // after the name's line
    } cases[] = {
        {(dir / "short.QGM").string(), "これはゲームファイルではありません。\r\n（ファイルの大きさが " +
                                           std::to_string(kGameRecLen) + " バイトの倍数ではありません）"},
        {(dir / "locked" / "g.QGM").string(),
         "このファイルを読み込めません。\r\nアクセスが拒否されました（Permission denied）"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        const auto told = AsOtherUser([&] {
            Start(c.file);
            if (!ed->FileName.empty() || fs::file_size(WorkFile()) != 0) return std::string("opened");
            std::string texts;
            for (const std::string& text : TakeMessages()) texts += text + "\n";
            return texts;
        });
        EXPECT_EQ(told, c.file + "\r\n" + c.says + "\n");
    }
    fs::permissions(dir / "locked", fs::perms::owner_all);
}

TEST_F(WorkingCopy, ExitWithNothingWrittenAsksNothingAndDeletesTheWorkingCopy) {
    Start(PutGames("g.QGM", {10}));
    ed->NextGame();  // leaves game 1 unchanged for a new game 2, untouched
    EXPECT_THROW(ed->Exit(), ProcessExited);
    EXPECT_TRUE(host.messages.empty());
    EXPECT_FALSE(fs::exists(WorkFile()));
    EXPECT_TRUE(ui.lockedFile.empty());
    EXPECT_GE(ui.helpClosed, 1);
}

TEST_F(WorkingCopy, ExitAsksAndEachAnswerDoesWhatItSays) {
    const std::string file = PutGames("g.QGM", {10, 20});
    Start(file);
    Edit(11);

    host.answers = {MsgResult::Cancel};
    ed->Exit();  // returns: editing goes on with the same file and game
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0].text, "ファイルが更新されています。\r\n\n保存しますか？");
    EXPECT_EQ(host.messages[0].icon, MsgIcon::Question);
    EXPECT_EQ(host.messages[0].buttons, MsgButtons::YesNoCancel);
    EXPECT_EQ(ed->Caption, "QarnEdit - " + file + " ( 1 )");
    EXPECT_TRUE(ed->FileChanged);
    EXPECT_EQ(MarksIn(file), (std::vector<int32_t>{10, 20}));

    host.answers = {MsgResult::Yes};
    EXPECT_THROW(ed->Exit(), ProcessExited);
    EXPECT_EQ(MarksIn(file), (std::vector<int32_t>{11, 20}));
    EXPECT_FALSE(fs::exists(WorkFile()));
}

TEST_F(WorkingCopy, ExitAnsweredNoLeavesTheFileAsItWas) {
    const std::string file = PutGames("g.QGM", {10});
    Start(file);
    Edit(11);
    host.answers = {MsgResult::No};
    EXPECT_THROW(ed->Exit(), ProcessExited);
    EXPECT_EQ(MarksIn(file), (std::vector<int32_t>{10}));
    EXPECT_FALSE(fs::exists(WorkFile()));
}

TEST_F(WorkingCopy, SaveOfATitledFileCopiesWithoutAQuestion) {
    const std::string file = PutGames("g.QGM", {10, 20});
    Start(file);
    ed->NextGame();
    Edit(21);
    ed->SaveFile();
    EXPECT_TRUE(host.messages.empty());
    EXPECT_EQ(MarksIn(file), (std::vector<int32_t>{10, 21}));
    EXPECT_EQ(MarksIn(file), MarksIn(WorkFile()));
    EXPECT_FALSE(ed->FileChanged);
    EXPECT_EQ(ed->WorkGame.GameId, 2);
    EXPECT_EQ(ed->Caption, "QarnEdit - " + file + " ( 2 )");
}

TEST_F(WorkingCopy, SaveAsAsksForTheDestinationAndTitlesTheFile) {
    Start();
    Edit(5);
    const std::string target = (dir / "new.QGM").string();
    ui.chosen = {target};
    ed->SaveFileAs();
    ASSERT_EQ(ui.choices.size(), 1u);
    const FileChoice& c = ui.choices[0];
    EXPECT_EQ(c.SelPattern, "*.QGM");
    EXPECT_EQ(c.Mode, SelMode::Save);
    EXPECT_EQ(c.SelInitPath, dir.path.string());
    EXPECT_EQ(c.SelInitName, "無題.QGM");
    EXPECT_EQ(c.SelCaption, "ゲームファイルの保存");
    EXPECT_EQ(MarksIn(target), (std::vector<int32_t>{5}));
    EXPECT_EQ(ed->Caption, "QarnEdit - " + target + " ( 1 )");

    ui.chosen = {""};
    ed->SaveFileAs();  // a titled file preselects itself
    EXPECT_EQ(ui.choices[1].SelInitPath, target);
    EXPECT_EQ(ui.choices[1].SelInitName, "");
}

// A game file saved through a symbolic link to a file not made yet, named
// absolutely or from the link's folder, is made where the link leads, and
// the link stays; the next save goes the same way.
TEST_F(WorkingCopy, AGameFileLinkedToAFileNotMadeYetIsSavedWhereTheLinkLeads) {
    fs::create_directory(dir / "kept");
    Start();
    for (const bool relative : {false, true}) {
        SCOPED_TRACE(relative ? "relative link" : "absolute link");
        const fs::path link = dir / (relative ? "rel.QGM" : "abs.QGM");
        const fs::path target = dir / "kept" / link.filename();
        fs::create_symlink(relative ? fs::path("kept") / link.filename() : target, link);
        Edit(relative ? 6 : 5);
        ui.chosen = {link.string()};
        ed->SaveFileAs();
        EXPECT_TRUE(TakeMessages().empty());
        EXPECT_TRUE(fs::is_symlink(link)) << "the link was replaced";
        EXPECT_EQ(MarksIn(target.string()), (std::vector<int32_t>{relative ? 6 : 5}));
        Edit(7);
        ed->SaveFile();
        EXPECT_TRUE(TakeMessages().empty());
        EXPECT_TRUE(fs::is_symlink(link));
        EXPECT_EQ(MarksIn(target.string()), (std::vector<int32_t>{7}));
    }
}

// The game takes every file the editor saves with a game in it; one saved
// with none is no game file for the game, but the editor opens it again.
TEST_F(WorkingCopy, WhatTheEditorSavesWithAGamePassesTheGameFileRule) {
    Start();
    const std::string none = (dir / "none.QGM").string();
    ui.chosen = {none};
    ed->SaveFileAs();
    EXPECT_EQ(CheckGameFile(none).problem, GameFileProblem::Empty);

    Edit(5);
    const std::string saved = (dir / "saved.QGM").string();
    ui.chosen = {saved};
    ed->SaveFileAs();
    EXPECT_EQ(CheckGameFile(saved).problem, GameFileProblem::None);
    for (int32_t mark : {6, 7}) {
        ed->NextGame();
        Edit(mark);
    }
    ed->SaveFile();
    EXPECT_EQ(MarksIn(saved), (std::vector<int32_t>{5, 6, 7}));
    EXPECT_EQ(CheckGameFile(saved).problem, GameFileProblem::None);

    ui.chosen = {none};
    ed->OpenFile();
    EXPECT_EQ(ed->FileName, none);
    EXPECT_EQ(ed->Caption, "QarnEdit - " + none + " ( 1* )");
    EXPECT_TRUE(host.messages.empty());
}

TEST_F(WorkingCopy, ACancelledSaveChooserKeepsTheChangesUnsaved) {
    Start();
    Edit(5);
    ed->SaveFileAs();  // chooser cancelled
    EXPECT_TRUE(ed->FileChanged);
    EXPECT_EQ(ed->Caption, "QarnEdit - 無題 ( 1 )");
    EXPECT_EQ(MarkOf(ed->WorkGame), 5);

    // Exit asks; Yes with the chooser cancelled again goes on editing.
    host.answers = {MsgResult::Yes};
    ed->Exit();
    EXPECT_TRUE(fs::exists(WorkFile()));
    EXPECT_TRUE(ed->FileChanged);

    const std::string target = (dir / "kept.QGM").string();
    host.answers = {MsgResult::Yes};
    ui.chosen = {target};
    EXPECT_THROW(ed->Exit(), ProcessExited);
    EXPECT_EQ(MarksIn(target), (std::vector<int32_t>{5}));
}

TEST_F(WorkingCopy, AReadOnlyTargetIsToldAndTheEditsStay) {
    const std::string file = PutGames("g.QGM", {10});
    Start(file);
    fs::permissions(file, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    Edit(11);
    ed->SaveFile();
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_THAT(host.messages[0].text, HasSubstr("保存できません"));
    EXPECT_THAT(host.messages[0].text, HasSubstr(file));
    EXPECT_EQ(MarksIn(file), (std::vector<int32_t>{10}));
    EXPECT_TRUE(ed->FileChanged);
    EXPECT_EQ(MarkOf(ed->WorkGame), 11);
    EXPECT_EQ(MarksIn(WorkFile()), (std::vector<int32_t>{11}));
}

// While it lives, the process may write no file beyond size bytes (the
// file-size limit), as a full disk would stop a copy half way; a write past
// it fails instead of ending the process, as in the programs.
class FileSizeLimit {
public:
    explicit FileSizeLimit(uintmax_t size) : oldSignal_(std::signal(SIGXFSZ, SIG_IGN)) {
        EXPECT_EQ(::getrlimit(RLIMIT_FSIZE, &old_), 0);
        rlimit small = old_;
        small.rlim_cur = size;
        EXPECT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    }
    ~FileSizeLimit() {
        ::setrlimit(RLIMIT_FSIZE, &old_);
        std::signal(SIGXFSZ, oldSignal_);
    }

private:
    rlimit old_{};
    void (*oldSignal_)(int);
};

// A named file that became a pipe, or a pipe chosen as a destination, is
// never read nor replaced: the save is told with the reason, the edits stay
// unsaved, and the pipe stays. Each save runs in a child that is ended if
// it waits in the pipe.
TEST_F(WorkingCopy, APipeInTheSavedFilesPlaceIsToldAndLeftAsItIs) {
    const std::string file = PutGames("g.QGM", {10});
    const std::string chosen = (dir / "chosen.QGM").string();
    Start(file);
    Edit(11);
    fs::remove(file);
    ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0);
    ASSERT_EQ(::mkfifo(chosen.c_str(), 0600), 0);
    const auto told = InBoundedChild([&] {
        ed->SaveFile();
        ui.chosen = {chosen};
        ed->SaveFileAs();
        std::string texts;
        for (const std::string& text : TakeMessages()) texts += text + "|";
        return texts + (ed->FileChanged ? "unsaved" : "saved");
    });
    const std::string reason = SystemReasonText(NotARegularFileError());
    EXPECT_EQ(told, file + "\r\nこのファイルに保存できません。\r\n" + reason + "\r\n\n変更はまだ保存されていません。|" + chosen +
                        "\r\nこのファイルに保存できません。\r\n" + reason + "\r\n\n変更はまだ保存されていません。|unsaved");
    for (const std::string& pipe : {file, chosen}) EXPECT_EQ(fs::symlink_status(pipe).type(), fs::file_type::fifo);
}

// A save that fails for a reason other than a protected or missing file says
// the system's reason.
TEST_F(WorkingCopy, ASaveStoppedHalfWaySaysTheSystemsReason) {
    const std::string file = PutGames("g.QGM", {10, 20, 30});
    Start(file);
    Edit(11);
    {
        const FileSizeLimit limit(fs::file_size(file) - 1);
        ed->SaveFile();
    }

    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_THAT(host.messages[0].text, HasSubstr(file));
    EXPECT_THAT(host.messages[0].text, HasSubstr("このファイルに保存できません。\r\nファイルが大きすぎます"));
    EXPECT_THAT(host.messages[0].text, Not(HasSubstr("書き込みが禁止されているか")));
    EXPECT_EQ(MarksIn(file), (std::vector<int32_t>{10, 20, 30}));
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.path), fs::directory_iterator()), 2)
        << "the file and the working copy, nothing half written beside them";
    EXPECT_TRUE(ed->FileChanged);
    EXPECT_EQ(MarksIn(WorkFile()), (std::vector<int32_t>{11, 20, 30}));
}

// A file that passed the check but cannot be copied into the working copy
// (here: past the file-size limit) is told as such, with the reason, not as
// a file that cannot be read; the editor goes on with an untitled file.
TEST_F(WorkingCopy, AFileThatCannotBeCopiedInSaysWhy) {
    const std::string file = PutGames("g.QGM", {10, 20, 30});
    {
        const FileSizeLimit limit(fs::file_size(file) - 1);
        Start(file);
    }
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_THAT(host.messages[0].text, HasSubstr(file));
    EXPECT_THAT(host.messages[0].text, HasSubstr("作業ファイル"));
    EXPECT_THAT(host.messages[0].text, HasSubstr("ファイルが大きすぎます"));
    EXPECT_THAT(host.messages[0].text, Not(HasSubstr("読み込めません")));
    EXPECT_EQ(ed->FileName, "");
    EXPECT_EQ(MarksIn(file), (std::vector<int32_t>{10, 20, 30}));
}

TEST_F(WorkingCopy, AVanishedFolderIsToldAndExitDoesNotLoseTheEdits) {
    fs::create_directory(dir / "sub");
    const std::string file = PutGames("sub/g.QGM", {10});
    Start(file);
    fs::remove_all(dir / "sub");
    Edit(11);
    host.answers = {MsgResult::Yes};
    ed->Exit();  // the save fails: the editor stays
    ASSERT_EQ(host.messages.size(), 2u);
    EXPECT_THAT(host.messages[1].text, HasSubstr("保存できません"));
    EXPECT_EQ(MarksIn(WorkFile()), (std::vector<int32_t>{11}));
    EXPECT_TRUE(ed->FileChanged);

    const std::string elsewhere = (dir / "rescued.QGM").string();
    ui.chosen = {elsewhere};
    ed->SaveFileAs();
    EXPECT_EQ(MarksIn(elsewhere), (std::vector<int32_t>{11}));
    EXPECT_FALSE(ed->FileChanged);
}

TEST_F(WorkingCopy, SavingOverAWorkingCopyIsRefused) {
    Start();
    Edit(5);
    ui.chosen = {WorkFile().string()};
    ed->SaveFileAs();
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_THAT(host.messages[0].text, HasSubstr("作業ファイル"));
    EXPECT_EQ(ed->FileName, "");
    EXPECT_TRUE(ed->FileChanged);
}

TEST_F(WorkingCopy, OpenCopiesTheChosenFileIn) {
    Start(PutGames("a.QGM", {10}));
    const std::string b = PutGames("b.QGM", {30, 40});
    ui.chosen = {b};
    ed->OpenFile();
    ASSERT_EQ(ui.choices.size(), 1u);
    EXPECT_EQ(ui.choices[0].Mode, SelMode::Open);
    EXPECT_EQ(ui.choices[0].SelInitPath, "");
    EXPECT_EQ(ui.choices[0].SelCaption, "ゲームファイルを開く");
    EXPECT_EQ(ed->FileName, b);
    EXPECT_EQ(MarksIn(WorkFile()), (std::vector<int32_t>{30, 40}));
    EXPECT_EQ(ed->Caption, "QarnEdit - " + b + " ( 1 )");
    EXPECT_TRUE(host.messages.empty());
}

TEST_F(WorkingCopy, OpenCancelledShowsTheGameShownBefore) {
    const std::string a = PutGames("a.QGM", {10, 20});
    Start(a);
    ed->NextGame();
    ed->OpenFile();  // chooser cancelled
    EXPECT_EQ(ed->FileName, a);
    EXPECT_EQ(ed->WorkGame.GameId, 2);

    ed->NextGame();  // a new game 3, never written
    ed->OpenFile();
    EXPECT_EQ(ed->WorkGame.GameId, 1);
    EXPECT_TRUE(ed->GameStored);
}

TEST_F(WorkingCopy, OpenAnsweredNoThenCancelledStillCountsTheChangesUnsaved) {
    const std::string a = PutGames("a.QGM", {10});
    Start(a);
    Edit(11);
    host.answers = {MsgResult::No};
    ed->OpenFile();  // chooser cancelled: nothing copied either way
    EXPECT_EQ(MarkOf(ed->WorkGame), 11);
    EXPECT_TRUE(ed->FileChanged);
    host.answers = {MsgResult::Yes};
    EXPECT_THROW(ed->Exit(), ProcessExited);
    EXPECT_EQ(host.messages.back().buttons, MsgButtons::YesNoCancel);
    EXPECT_EQ(MarksIn(a), (std::vector<int32_t>{11}));
}

TEST_F(WorkingCopy, AFileThatIsNoGameFileIsRefusedAtOpen) {
    const std::string a = PutGames("a.QGM", {10});
    Start(a);
    dir.Write("short.QGM", std::string(kGameRecLen - 1, 'x'));
    dir.Write("garbage.QGM", std::string(2 * kGameRecLen, 'x'));
    fs::create_directory(dir / "folder.QGM");
    ASSERT_EQ(::mkfifo((dir / "pipe.QGM").c_str(), 0600), 0);
    // Both ends held open ("r+": on Linux an open that never waits), so that
    // a check that opened the pipe would not wait but go on and fail.
    std::FILE* const pipesEnds = std::fopen((dir / "pipe.QGM").c_str(), "r+b");
    ASSERT_NE(pipesEnds, nullptr);
    dir.Write("$$WORK3$.QG$", GameFileBytes({MarkedGame(1, 99)}));
    struct Case {
        std::string chosen;
        const char* says;
    };
    const Case cases[] = {
        {(dir / "short.QGM").string(), "バイトの倍数ではありません"},
        {(dir / "garbage.QGM").string(), "ゲームの記録がひとつもありません"},
        {(dir / "folder.QGM").string(), "ゲームファイルではありません"},
        {(dir / "pipe.QGM").string(), "ゲームファイルではありません。\r\n（通常のファイルではありません）"},
        {"/dev/null", "ゲームファイルではありません。\r\n（通常のファイルではありません）"},
        {(dir / "gone.QGM").string(), "見つかりません"},
        {WorkFile().string(), "作業ファイル"},
        {(dir / "$$WORK3$.QG$").string(), "作業ファイル"},  // another editor's
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.chosen);
        ui.chosen = {c.chosen};
        ed->OpenFile();
        const auto texts = TakeMessages();
        ASSERT_EQ(texts.size(), 1u);
        EXPECT_THAT(texts[0], HasSubstr(c.says));
        EXPECT_THAT(texts[0], HasSubstr(c.chosen));
        EXPECT_EQ(ed->FileName, a);
        EXPECT_EQ(MarksIn(WorkFile()), (std::vector<int32_t>{10}));
        EXPECT_EQ(ed->Caption, "QarnEdit - " + a + " ( 1 )");
    }
    std::fclose(pipesEnds);
}

// A game file without read permission, and an empty file that no user may
// read, root included (on Linux a write-only kernel setting): an empty file
// opens in the editor, but not one it cannot read. Each is tried where this
// user cannot read it.
TEST_F(WorkingCopy, AnUnreadableFileIsRefusedAtOpen) {
    Start();
    const std::string locked = PutGames("locked.QGM", {10});
    fs::permissions(locked, fs::perms::none);
    bool tried = false;
    for (const std::string& file : {locked, std::string("/proc/sys/vm/drop_caches")}) {
        SCOPED_TRACE(file);
        if (!fs::is_regular_file(file) || std::ifstream(file).good()) continue;
        tried = true;
        ui.chosen = {file};
        ed->OpenFile();
        const auto texts = TakeMessages();
        ASSERT_EQ(texts.size(), 1u);
        EXPECT_EQ(texts[0], file + "\r\nこのファイルを読み込めません。\r\nアクセスが拒否されました（Permission denied）");
        EXPECT_EQ(ed->FileName, "");
        EXPECT_EQ(ed->Caption, "QarnEdit - 無題 ( 1* )");
    }
    if (!tried) GTEST_SKIP() << "this user may read every such file";
}

TEST_F(WorkingCopy, CloseMakesTheEditorUntitledWithAnEmptyWorkingCopy) {
    const std::string a = PutGames("a.QGM", {10, 20});
    Start(a);
    Edit(11);
    host.answers = {MsgResult::No};
    ed->CloseFile();
    EXPECT_EQ(ed->Caption, "QarnEdit - 無題 ( 1* )");
    EXPECT_EQ(fs::file_size(WorkFile()), 0u);
    EXPECT_FALSE(ed->FileChanged);
    EXPECT_EQ(MarksIn(a), (std::vector<int32_t>{10, 20}));

    ed->NewFile();  // nothing written since: asks nothing
    EXPECT_EQ(host.messages.size(), 1u);
}

TEST_F(WorkingCopy, CloseWhoseSaveDidNotHappenKeepsTheWork) {
    Start();
    Edit(5);
    host.answers = {MsgResult::Yes};
    ed->CloseFile();  // chooser cancelled
    EXPECT_EQ(MarksIn(WorkFile()), (std::vector<int32_t>{5}));
    EXPECT_TRUE(ed->FileChanged);
    EXPECT_EQ(ed->Caption, "QarnEdit - 無題 ( 1 )");
}

TEST_F(WorkingCopy, TwoEditorsInOneFolderKeepTheirOwnWorkingCopies) {
    FakeLocks locks;
    FakeEditorUi uiA(&locks), uiB(&locks);
    Editor a(host, uiA, dir.path), b(host, uiB, dir.path);
    for (Editor* e : {&a, &b}) {
        FillTwoSizes(e->cfg);
        FillSmallCatalogue(*e->cat);
        e->MinRows = kSmallMinRows;
    }
    a.InitEditor();
    a.OpenCommandFile(PutGames("a.QGM", {10, 20}));
    b.InitEditor();
    b.OpenCommandFile("");
    EXPECT_EQ(a.WorkFileName, dir / "$$WORK$$.QG$");
    EXPECT_EQ(b.WorkFileName, dir / "$$WORK1$.QG$");
    EXPECT_EQ(MarksIn(a.WorkFileName), (std::vector<int32_t>{10, 20}));

    EXPECT_THROW(b.Exit(), ProcessExited);
    EXPECT_EQ(MarksIn(a.WorkFileName), (std::vector<int32_t>{10, 20}));

    // The name given up is free for the next editor.
    FakeEditorUi uiC(&locks);
    Editor c(host, uiC, dir.path);
    c.InitEditor();
    EXPECT_EQ(c.WorkFileName, dir / "$$WORK1$.QG$");
}

// Only ten running editors give the "already running" message; a lock or a
// working copy that cannot be made is told as what it is, with the folder
// and the system's reason in Japanese (the system's own text beside it).
TEST_F(WorkingCopy, AWorkingCopyThatCannotBeMadeIsToldWithTheFolderAndTheReason) {
    struct Case {
        const char* what;
        std::error_code lockFailure;
        bool folderInTheWay;  // a folder named as the working copy
        std::error_code reason;
        const char* text;
        const char* reasonWords;
    };
    const std::error_code denied = std::make_error_code(std::errc::permission_denied);
    const Case cases[] = {
        {"lock", denied, false, denied, "作業ファイル $$WORK$$.QG$ のロックを作れません", "アクセスが拒否されました"},
        {"copy", {}, true, std::make_error_code(std::errc::is_a_directory), "作業ファイル $$WORK$$.QG$ を作れません",
         "フォルダーです"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempFolder folder;
        if (c.folderInTheWay) fs::create_directory(folder / "$$WORK$$.QG$");
        FakeEditorUi failing;
        failing.lockFailure = c.lockFailure;
        FakeHost told;
        Editor e(told, failing, folder.path);
        EXPECT_THROW(e.InitEditor(), ProcessExited);
        ASSERT_EQ(told.messages.size(), 1u);
        const std::string& text = told.messages[0].text;
        EXPECT_THAT(text, HasSubstr(c.text));
        EXPECT_THAT(text, HasSubstr(folder.path.native()));
        EXPECT_THAT(text, HasSubstr("\r\n" + std::string(c.reasonWords) + "（" + c.reason.message() + "）"));
        EXPECT_THAT(text, Not(HasSubstr("動いています")));
        EXPECT_EQ(told.messages[0].icon, MsgIcon::Critical);
    }
}

// A working copy that is a link to nowhere, left where a working copy was,
// is made as std::fopen makes it: the link's target where the target's
// folder is there. Where it is not, the editor tells why and ends, untitled
// or with a game file named. Each start runs in a child that is ended if it
// spins.
TEST_F(WorkingCopy, AWorkingCopyLinkedToAMissingFileIsMadeThereOrToldWithTheReason) {
    const std::string file = PutGames("g.QGM", {10});
    const std::string cannot = "このフォルダーに作業ファイル $$WORK$$.QG$ を作れません。\r\n" + dir.path.string() +
                               "\r\n" + SystemReasonText(std::make_error_code(std::errc::no_such_file_or_directory));
    const struct {
        const char* target;
        std::string line;
        std::string told;  // the messages and the caption
    } cases[] = {
        {"made", "", "QarnEdit - 無題 ( 1* )"},
        {"made", file, "QarnEdit - " + file + " ( 1 )"},
        {"missing/work", "", cannot + "ended"},
        {"missing/work", file, cannot + "ended"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.target + (" " + c.line));
        fs::remove(dir / "made");
        fs::remove(dir / "$$WORK$$.QG$");
        fs::create_symlink(dir / c.target, dir / "$$WORK$$.QG$");
        EXPECT_EQ(StartInBoundedChild(c.line), c.told);
        EXPECT_EQ(fs::exists(dir / "made"), std::string_view(c.target) == "made");
    }
    EXPECT_FALSE(fs::exists(dir / "missing"));
}

// A working copy that is a link the user made into another folder is made,
// written and removed where the link leads: when the editor ends, the file
// it made there is gone and the link, which it did not make, is still
// there. Untitled or with a game file named.
TEST_F(WorkingCopy, AWorkingCopyLinkedElsewhereLeavesTheLinkAndNothingItMade) {
    const std::string file = PutGames("g.QGM", {10});
    fs::create_directory(dir / "kept");
    const fs::path link = dir / "$$WORK$$.QG$";
    const fs::path target = dir / "kept" / "work";
    fs::create_symlink(target, link);
    for (const std::string& line : {std::string(), file}) {
        SCOPED_TRACE(line);
        Start(line);
        Edit(12);
        EXPECT_TRUE(fs::is_symlink(link));
        EXPECT_TRUE(fs::is_regular_file(target));
        host.answers = {MsgResult::No};
        EXPECT_THROW(ed->Exit(), ProcessExited);
        EXPECT_TRUE(fs::is_symlink(link)) << "the user's link was removed";
        EXPECT_FALSE(fs::exists(target)) << "the working copy was left behind";
        EXPECT_TRUE(fs::is_empty(dir / "kept"));
    }
}

// In a program folder that every user may write and that is sticky, a
// working copy that another user planted as a link is not followed: the
// editor tells why it cannot make its working copy and ends, and the file
// the link leads to is neither written nor removed. A link that the user
// or the folder's owner made there is followed as anywhere else.
TEST_F(WorkingCopy, AWorkingCopyLinkAnotherUserPlantedInASharedFolderIsNotFollowed) {
    if (::geteuid() != 0) GTEST_SKIP() << "only root can make links other users own";
    ASSERT_EQ(::chmod(dir.path.c_str(), kSharedStickyMode), 0);
    fs::create_directory(dir / "kept");
    const fs::path link = dir / "$$WORK$$.QG$";
    const std::string cannot = "このフォルダーに作業ファイル $$WORK$$.QG$ を作れません。\r\n" + dir.path.string() +
                               "\r\n" + SystemReasonText(std::make_error_code(std::errc::permission_denied));
    const struct {
        const char* what;
        uid_t linkOwner;
        std::string told;
    } cases[] = {
        {"planted by another user", kNobody, cannot + "ended"},
        {"the user's own", 0, "QarnEdit - 無題 ( 1* )"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        dir.Write("kept/mine", "not a game file");
        ASSERT_TRUE(MakeLinkOf(dir / "kept" / "mine", link, c.linkOwner));
        EXPECT_EQ(StartInBoundedChild(""), c.told);
        EXPECT_TRUE(fs::is_symlink(link));
        if (c.linkOwner == kNobody) EXPECT_EQ(dir.ReadText("kept/mine"), "not a game file");
        else EXPECT_NE(dir.ReadText("kept/mine"), "not a game file") << "the working copy was not written there";
        fs::remove(link);
    }
}

// A save through a link that another user planted in a shared sticky
// folder is refused, and the message says why on a line of its own; the
// file the link leads to keeps its bytes and the edits stay unsaved.
TEST_F(WorkingCopy, ASaveThroughALinkAnotherUserPlantedSaysWhy) {
    if (::geteuid() != 0) GTEST_SKIP() << "only root can make links other users own";
    fs::create_directory(dir / "shared");
    ASSERT_EQ(::chmod((dir / "shared").c_str(), kSharedStickyMode), 0);
    dir.Write("theirs", "not to be written");
    const fs::path link = dir / "shared" / "g.QGM";
    ASSERT_TRUE(MakeLinkOf(dir / "theirs", link, kNobody));
    Start();
    Edit(11);
    ui.chosen = {link.string()};
    ed->SaveFileAs();
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0].text, link.string() + "\r\nこのファイルに保存できません。書き込みが禁止されているか、フォルダーがありません。\r\n" +
                                         SystemReasonText(std::make_error_code(std::errc::permission_denied)) +
                                         "\r\n\n変更はまだ保存されていません。");
    EXPECT_EQ(dir.ReadText("theirs"), "not to be written");
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_TRUE(ed->FileChanged);
}

// A working copy whose link leads, by the end of the session, to what is
// no regular file (a folder or a pipe put there since) keeps it: only the
// file the editor made is removed.
TEST_F(WorkingCopy, AtTheEndOnlyAFileIsRemovedWhereTheWorkingCopysLinkLeads) {
    fs::create_directory(dir / "kept");
    const fs::path target = dir / "kept" / "work";
    fs::create_symlink(target, dir / "$$WORK$$.QG$");
    const struct {
        const char* what;
        std::function<void()> put;
        fs::file_type type;
    } cases[] = {
        {"folder", [&] { fs::create_directory(target); }, fs::file_type::directory},
        {"pipe", [&] { ASSERT_EQ(::mkfifo(target.c_str(), 0600), 0); }, fs::file_type::fifo},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Start();
        ASSERT_TRUE(fs::is_regular_file(target));
        fs::remove(target);
        c.put();
        host.answers = {MsgResult::No};
        EXPECT_THROW(ed->Exit(), ProcessExited);
        EXPECT_EQ(fs::symlink_status(target).type(), c.type);
        EXPECT_TRUE(fs::is_symlink(dir / "$$WORK$$.QG$"));
        fs::remove(target);
    }
}

// A pipe where the working copy goes would hold the editor in its open
// until some program read it: the editor tells why it cannot make its
// working copy and ends, untitled or with a game file named, and the pipe
// stays as it was. Each start runs in a child that is ended if it waits.
TEST_F(WorkingCopy, AWorkingCopyThatIsAPipeIsToldAndLeftAsItIs) {
    const std::string file = PutGames("g.QGM", {10});
    const std::string cannot = "このフォルダーに作業ファイル $$WORK$$.QG$ を作れません。\r\n" + dir.path.string() +
                               "\r\n" + SystemReasonText(NotARegularFileError());
    ASSERT_EQ(::mkfifo((dir / "$$WORK$$.QG$").c_str(), 0600), 0);
    for (const std::string& line : {std::string(), file}) {
        SCOPED_TRACE(line);
        EXPECT_EQ(StartInBoundedChild(line), cannot + "ended") << "nothing: the editor waited in the pipe";
        EXPECT_EQ(fs::symlink_status(dir / "$$WORK$$.QG$").type(), fs::file_type::fifo);
    }
}

TEST_F(WorkingCopy, AnEditorBeyondTheLastWorkingCopyIsToldAndEnds) {
    FakeLocks locks;
    for (int n = 0; n < 10; ++n) locks.held.insert(dir / WorkFileNameOf(n));
    FakeEditorUi late(&locks);
    Editor e(host, late, dir.path);
    EXPECT_THROW(e.InitEditor(), ProcessExited);
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_THAT(host.messages[0].text, HasSubstr("QarnEdit がすでに 10 個動いています"));
}

// The editor run as root in a user's folder (with sudo) makes its working
// copy, its lock, the test file and saved game files the user's, so the
// user's own editor and game go on writing them.
TEST_F(WorkingCopy, WhatTheEditorMakesAsRootInAUsersFolderIsTheUsers) {
    if (::geteuid() != 0) GTEST_SKIP() << "only root can make files for another user";
    ASSERT_EQ(::chown(dir.path.c_str(), kNobody, kNobody), 0);
    Start();
    Edit(5);
    const fs::path saved = dir / "new.QGM";
    ui.chosen = {saved.string()};
    ed->SaveFileAs();
    ed->TestRun();
    ExclusiveLock lock;
    ASSERT_FALSE(lock.TryLock(dir / "editor.lock"));
    const fs::path test = dir / "$$TEMP$$.QG$";
    for (const fs::path& file : {WorkFile(), saved, test, dir / "editor.lock"})
        EXPECT_EQ(OwnerOf(file), kNobody) << file;
    EXPECT_TRUE(TakeMessages().empty());

    const auto written = AsOtherUser([&] {
        std::string result;
        result += WriteTestGame(test, MarkedGame(1, 7)) ? "test " : "no-test ";
        result += CopyFileOver(WorkFile(), saved) ? "saved " : "no-saved ";
        std::FILE* work = std::fopen(WorkFile().c_str(), "r+b");
        result += work != nullptr ? "work" : "no-work";
        if (work != nullptr) std::fclose(work);
        return result;
    });
    EXPECT_EQ(written, "test saved work");
}

// Started on a named game file, the editor copies it in as a new working
// copy (the one it made first is removed): as root in a user's folder, that
// copy is the user's as well, and the user's own editor goes on writing it.
TEST_F(WorkingCopy, TheCopyOfANamedFileMadeAsRootInAUsersFolderIsTheUsers) {
    if (::geteuid() != 0) GTEST_SKIP() << "only root can make files for another user";
    ASSERT_EQ(::chown(dir.path.c_str(), kNobody, kNobody), 0);
    Start(PutGames("g.QGM", {10, 20}));
    EXPECT_EQ(MarksIn(WorkFile()), (std::vector<int32_t>{10, 20}));
    EXPECT_EQ(OwnerOf(WorkFile()), kNobody);
    EXPECT_TRUE(TakeMessages().empty());

    const auto written = AsOtherUser([&] {
        std::FILE* work = std::fopen(WorkFile().c_str(), "r+b");
        if (work == nullptr) return std::string("no-work");
        std::fclose(work);
        return std::string("work");
    });
    EXPECT_EQ(written, std::string("work"));
}

}  // namespace
}  // namespace qarn::test
