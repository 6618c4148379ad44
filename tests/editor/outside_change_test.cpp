// outside_change_test.cpp: a save that would replace a named file someone else
// changed since this editor read or wrote it asks first.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <deque>
#include <functional>

#include "editor/support/editor_fixture.h"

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
        FakeLocks locks;
        FakeHost hostA, hostB;
        FakeEditorUi uiA(&locks), uiB(&locks);
        auto a = NewEditor(hostA, uiA, dir.path);
        auto b = NewEditor(hostB, uiB, dir.path);
        a->InitEditor();
        a->OpenCommandFile(file);
        b->InitEditor();
        b->OpenCommandFile(file);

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
        a->CloseWorkFile();
        b->CloseWorkFile();
    }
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
