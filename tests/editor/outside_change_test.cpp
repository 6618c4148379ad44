// outside_change_test.cpp: a save that would replace a named file someone else
// changed since this editor read or wrote it asks first.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <deque>
#include <functional>
#include <thread>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

#include "editor/support/editor_fixture.h"
#include "fakes/fake_lock_calls.h"
#include "platform/profile.h"
#include "shared/stopped_lock_holder.h"

namespace qarn::test {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;
using Marks = std::vector<int32_t>;
using OutsideChange = EditorTest;

constexpr const char* kOverwrite = "上書きして保存しますか？";

// The overwrite questions among the messages a host showed.
int OverwriteQuestions(const FakeHost& h, const std::string& file) {
    int n = 0;
    for (const auto& m : h.messages) {
        if (m.text.find(kOverwrite) == std::string::npos) continue;
        EXPECT_THAT(m.text, HasSubstr(file));
        EXPECT_EQ(m.icon, MsgIcon::Question);
        EXPECT_EQ(m.buttons, MsgButtons::YesNo);
        ++n;
    }
    return n;
}

// Editors in one folder, all started on file.
struct EditorsOnOneFile {
    EditorsOnOneFile(const fs::path& folder, const std::string& file, int count) {
        for (int i = 0; i < count; ++i) {
            uis.emplace_back(&locks);
            hosts.emplace_back();
            eds.push_back(NewEditor(hosts.back(), uis.back(), folder));
            eds.back()->InitEditor();
            eds.back()->OpenCommandFile(file);
        }
    }
    ~EditorsOnOneFile() {
        for (auto& ed : eds) ed->CloseWorkFile();
    }
    FakeLocks locks;
    std::deque<FakeEditorUi> uis;
    std::deque<FakeHost> hosts;
    std::vector<std::unique_ptr<Editor>> eds;
};

// Each editor saves in a process of its own, all released at once and each
// after its own delay, answering No to the overwrite question; whether each
// was asked it.
std::vector<bool> SaveInProcessesAtOnce(EditorsOnOneFile& all, const std::vector<int>& delaysMs) {
    constexpr int kAsked = 10;  // a saver's exit status when it was asked
    int start[2];
    EXPECT_EQ(::pipe(start), 0);
    std::vector<pid_t> savers;
    for (size_t i = 0; i < all.eds.size(); ++i) {
        const pid_t child = fork();
        if (child == 0) {
            ::close(start[1]);
            char go = 0;
            if (::read(start[0], &go, 1) != 1) _exit(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(delaysMs[i]));
            FakeHost& host = all.hosts[i];
            host.answers = {MsgResult::No};
            all.eds[i]->SaveFile();
            int asked = 0;
            for (const auto& m : host.messages) asked += m.text.find(kOverwrite) != std::string::npos;
            _exit(asked * kAsked);
        }
        savers.push_back(child);
    }
    ::close(start[0]);
    const std::string go(savers.size(), 'g');
    EXPECT_EQ(::write(start[1], go.data(), go.size()), static_cast<ssize_t>(go.size()));
    ::close(start[1]);
    std::vector<bool> asked;
    for (const pid_t saver : savers) {
        int status = 0;
        EXPECT_EQ(::waitpid(saver, &status, 0), saver);
        EXPECT_TRUE(WIFEXITED(status) && (WEXITSTATUS(status) == 0 || WEXITSTATUS(status) == kAsked))
            << "status " << status;
        asked.push_back(WIFEXITED(status) && WEXITSTATUS(status) == kAsked);
    }
    return asked;
}

// Editor A saves game 1; editor B, which opened the file before, saves game 2
// and would put game 1 back; then A saves game 1 again and would remove B's
// game 2. Each editor that would overwrite the other's save is asked.
TEST_F(OutsideChange, TwoEditorsOnOneFileAreAskedBeforeOverwritingEachOther) {
    struct Case {
        MsgResult answerB;
        Marks diskAfterB;
        bool askedA;  // B's save changed the file again behind A
        MsgResult answerA;
        Marks diskAfterA;
    };
    const Case cases[] = {
        {MsgResult::Yes, {10, 22}, true, MsgResult::No, {10, 22}},
        {MsgResult::Yes, {10, 22}, true, MsgResult::Yes, {12, 20}},
        {MsgResult::No, {11, 20}, false, MsgResult::Yes, {12, 20}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.answerB == MsgResult::Yes ? "B: Yes" : "B: No") +
                     (c.answerA == MsgResult::Yes ? ", A: Yes" : ", A: No"));
        const std::string file = PutGames("g.QGM", {10, 20});
        EditorsOnOneFile two(dir.path, file, 2);
        FakeHost &hostA = two.hosts[0], &hostB = two.hosts[1];
        auto &a = two.eds[0], &b = two.eds[1];

        EditGame(*a, 11);
        a->SaveFile();
        EXPECT_EQ(hostA.messages.size(), 0u);  // nobody else wrote: no question
        EXPECT_EQ(MarksIn(file), (Marks{11, 20}));

        b->NextGame();
        EditGame(*b, 22);
        hostB.answers = {c.answerB};
        b->SaveFile();
        EXPECT_EQ(OverwriteQuestions(hostB, file), 1);
        EXPECT_EQ(MarksIn(file), c.diskAfterB);
        // No keeps B's work: in its working copy, still to be saved.
        EXPECT_EQ(MarksIn(b->WorkFileName), (Marks{10, 22}));
        EXPECT_EQ(b->FileChanged, c.answerB == MsgResult::No);
        EXPECT_EQ(MarkOf(b->WorkGame), 22);

        EditGame(*a, 12);
        hostA.answers = {c.answerA};
        a->SaveFile();
        EXPECT_EQ(OverwriteQuestions(hostA, file), c.askedA ? 1 : 0);
        EXPECT_EQ(MarksIn(file), c.diskAfterA);
        EXPECT_EQ(MarksIn(a->WorkFileName), (Marks{12, 20}));
        EXPECT_EQ(MarkOf(a->WorkGame), 12);

        // A save after the question, with nothing changed outside, asks nothing.
        hostA.messages.clear();
        hostA.answers = {MsgResult::Yes};
        a->SaveFile();
        EXPECT_EQ(OverwriteQuestions(hostA, file), c.askedA && c.answerA == MsgResult::No ? 1 : 0);
    }
}

// Two editor processes, each with a change to another game of one file, save
// it at nearly the same moment (the second 0 to 10 ms after the first), many
// times over, on a local folder and on a network folder (whose locks need a
// file open for writing). The check for an outside change and the write are
// one step for every other writer, so in every round exactly one of them is
// asked (and answers No), and the other one's game is on disk.
TEST_F(OutsideChange, TwoEditorProcessesSavingAtOnceNeverLoseAnEditUnasked) {
    struct Case {
        const char* name;
        LockCall call;
        int rounds;
    };
    const Case cases[] = {{"local folder", nullptr, 40}, {"network folder", &NetworkLockCall, 25}};
    for (const Case& c : cases) {
        const LockCallInPlace lockCall(c.call);
        for (int round = 0; round < c.rounds; ++round) {
            SCOPED_TRACE(std::string(c.name) + ", round " + std::to_string(round));
            const std::string file = PutGames("g.QGM", {10, 20});
            EditorsOnOneFile two(dir.path, file, 2);
            auto &a = two.eds[0], &b = two.eds[1];
            EditGame(*a, 11);
            b->NextGame();
            EditGame(*b, 22);

            const std::vector<bool> asked = SaveInProcessesAtOnce(two, {0, round % 11});
            ASSERT_EQ(asked.size(), 2u);
            const Marks disk = MarksIn(file);
            ASSERT_EQ(disk.size(), 2u);
            EXPECT_EQ(asked[0] + asked[1], 1) << "A asked: " << asked[0] << ", B asked: " << asked[1];
            EXPECT_EQ(disk[0] == 11, !asked[0]) << "A's game on disk exactly when A was not asked";
            EXPECT_EQ(disk[1] == 22, !asked[1]) << "B's game on disk exactly when B was not asked";
        }
    }
}

// The same with six editors, each with a change to a game of its own, saving
// at delays that differ from round to round: the first to save is not asked
// and its game is on disk; every other one is asked, and its game is not.
TEST_F(OutsideChange, SixEditorProcessesSavingAtOnceNeverLoseAnEditUnasked) {
    constexpr int kEditors = 6;
    constexpr int kRounds = 15;
    const Marks before = {10, 20, 30, 40, 50, 60};
    for (int round = 0; round < kRounds; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        const std::string file = PutGames("g.QGM", before);
        EditorsOnOneFile six(dir.path, file, kEditors);
        std::vector<int> delaysMs;
        for (int k = 0; k < kEditors; ++k) {
            for (int game = 0; game < k; ++game) six.eds[k]->NextGame();
            EditGame(*six.eds[k], before[k] + 1);
            delaysMs.push_back(round * (k + 1) % 11);
        }
        const std::vector<bool> asked = SaveInProcessesAtOnce(six, delaysMs);
        ASSERT_EQ(asked.size(), size_t{kEditors});
        const Marks disk = MarksIn(file);
        ASSERT_EQ(disk.size(), before.size());
        EXPECT_EQ(std::count(asked.begin(), asked.end(), true), kEditors - 1);
        for (int k = 0; k < kEditors; ++k)
            EXPECT_EQ(disk[k] == before[k] + 1, !asked[k]) << "editor " << k << "'s game on disk exactly when not asked";
    }
}

// After No to the question, the editor's games differ from the file on disk
// even without an edit of its own: a later Exit asks to save them.
TEST_F(OutsideChange, NoCountsTheGamesAsUnsaved) {
    const std::string file = PutGames("g.QGM", {10, 20});
    Start(file);
    PutGames("g.QGM", {99});
    host.answers = {MsgResult::No};
    ed->SaveFile();
    ASSERT_EQ(OverwriteQuestions(host, file), 1);
    EXPECT_EQ(MarksIn(file), (Marks{99}));
    EXPECT_TRUE(ed->FileChanged);
    host.messages.clear();
    host.answers = {MsgResult::Cancel};
    EXPECT_NO_THROW(ed->Exit()) << "Cancel keeps the editor running";
    ASSERT_EQ(host.messages.size(), 1u) << "Exit asks";
    EXPECT_EQ(host.messages[0].buttons, MsgButtons::YesNoCancel);
}

// The question waits for the user without the folder's lock, so other
// writers (another program's settings, another editor's save) go on
// meanwhile; a change made while it was open brings the question again.
TEST_F(OutsideChange, TheQuestionHoldsNoLockAndAChangeMeanwhileIsAskedAgain) {
    const std::string file = PutGames("g.QGM", {10, 20});
    Start(file);
    Edit(11);
    PutGames("g.QGM", {99});
    bool otherWriterDone = false;
    host.whileShown = [&] {
        host.whileShown = nullptr;
        // Another program, which must take the folder's lock to write.
        const std::string ini = (dir / "Qarn.INI").string();
        const pid_t writer = fork();
        if (writer == 0) {
            ::execl(QARN_WRITE_KEY, QARN_WRITE_KEY, ini.c_str(), "S", "k", "v", static_cast<char*>(nullptr));
            _exit(127);
        }
        int status = -1;
        pid_t ended = 0;
        for (int wait = 0; wait < 5000 && (ended = ::waitpid(writer, &status, WNOHANG)) == 0; ++wait) ::usleep(1000);
        otherWriterDone = ended == writer && WIFEXITED(status) && WEXITSTATUS(status) == 0;
        if (ended != writer) {
            ::kill(writer, SIGKILL);
            ::waitpid(writer, nullptr, 0);
        }
        PutGames("g.QGM", {77});
    };
    host.answers = {MsgResult::Yes, MsgResult::Yes};
    ed->SaveFile();
    EXPECT_TRUE(otherWriterDone) << "another program wrote in the folder while the question was open";
    std::string value;
    GetPrivateProfileString("S", "k", "", value, 200, dir / "Qarn.INI");
    EXPECT_EQ(value, "v");
    EXPECT_EQ(OverwriteQuestions(host, file), 2);
    EXPECT_EQ(MarksIn(file), (Marks{11, 20}));
    EXPECT_FALSE(ed->FileChanged);
}

// Another program that stopped (or hung) while it writes in the folder holds
// a save up no longer than the bound; the save then says why it failed and
// the edits stay, still to be saved.
TEST_F(OutsideChange, AWriterThatStoppedInTheFolderMakesASaveFailWithItsReason) {
    const std::string file = PutGames("g.QGM", {10});
    Start(file);
    Edit(11);
    {
        const StoppedLockHolder holder(dir.path);
        ed->SaveFile();
    }
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_THAT(host.messages[0].text, HasSubstr("このファイルに保存できません。\r\nほかのプログラムがこのフォルダーに書き込み中です"));
    EXPECT_THAT(host.messages[0].text, HasSubstr("変更はまだ保存されていません。"));
    EXPECT_EQ(MarksIn(file), (Marks{10}));
    EXPECT_TRUE(ed->FileChanged);
    EXPECT_EQ(MarksIn(WorkFile()), (Marks{11}));
    host.messages.clear();
    host.answers = {MsgResult::Cancel};
    EXPECT_NO_THROW(ed->Exit());
    ASSERT_EQ(host.messages.size(), 1u) << "Exit asks";
    EXPECT_EQ(host.messages[0].buttons, MsgButtons::YesNoCancel);
}

// Every save that replaces the named file asks; Save as onto another file, or
// onto a named file that is gone, has nothing of someone else's to overwrite.
TEST_F(OutsideChange, EverySaveOverTheNamedFileAsksAndNoKeepsBoth) {
    const std::string file = PutGames("g.QGM", {10, 20});
    const std::string other = (dir / "other.QGM").string();
    struct Case {
        const char* command;
        std::function<void()> outside;
        std::deque<MsgResult> answers;  // the save prompt's where there is one, then the overwrite question's
        std::function<void()> run;
        bool asked;
    };
    const auto rewrite = [&] { PutGames("g.QGM", {99}); };
    const Case cases[] = {
        {"Save", rewrite, {MsgResult::No}, [&] { ed->SaveFile(); }, true},
        {"Save as the same file", rewrite, {MsgResult::No}, [&] { ui.chosen = {file}; ed->SaveFileAs(); }, true},
        {"Exit", rewrite, {MsgResult::Yes, MsgResult::No}, [&] { ed->Exit(); }, true},
        {"Open", rewrite, {MsgResult::Yes, MsgResult::No}, [&] { ed->OpenFile(); }, true},
        {"Close", rewrite, {MsgResult::Yes, MsgResult::No}, [&] { ed->CloseFile(); }, true},
        {"Save as another file", rewrite, {}, [&] { ui.chosen = {other}; ed->SaveFileAs(); }, false},
        {"Save of a file that is gone", [&] { fs::remove(file); }, {}, [&] { ed->SaveFile(); }, false},
        {"Save of a file rewritten unchanged", [&] { PutGames("g.QGM", {10, 20}); }, {}, [&] { ed->SaveFile(); },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        PutGames("g.QGM", {10, 20});
        const auto before = ui.choices.size();
        ed = NewEditor(host, ui, dir.path);
        ui.UnlockWorkFile();
        Start(file);
        c.outside();
        const std::vector<int32_t> onDisk = fs::exists(file) ? MarksIn(file) : Marks{};
        Edit(11);
        host.messages.clear();
        host.answers = c.answers;

        EXPECT_NO_THROW(c.run());
        EXPECT_EQ(OverwriteQuestions(host, file), c.asked ? 1 : 0);
        if (c.asked) {
            // No: the file on disk stays, the edit stays, and so does the file shown.
            EXPECT_EQ(MarksIn(file), onDisk);
            EXPECT_EQ(MarksIn(WorkFile()), (Marks{11, 20}));
            EXPECT_EQ(MarkOf(ed->WorkGame), 11);
            EXPECT_TRUE(ed->FileChanged);
            EXPECT_EQ(ed->FileName, file);
            EXPECT_EQ(ui.choices.size() - before, c.command == std::string("Save as the same file") ? 1u : 0u);
        } else {
            EXPECT_EQ(MarksIn(ed->FileName), (Marks{11, 20}));
        }
        ed->CloseWorkFile();
        fs::remove(other);
    }
}

}  // namespace
}  // namespace qarn::test
