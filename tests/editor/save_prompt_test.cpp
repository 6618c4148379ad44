// save_prompt_test.cpp: the save prompt's decisions, from the answer and the chooser's result.
#include <gtest/gtest.h>

#include "editor/model/save_prompt.h"
#include "editor/support/editor_fixture.h"

namespace qarn::test {
namespace {

// With force set, no question is asked and the wish is Save whatever the answer, even Cancel.
// Unforced and unchanged gives Skip without a question. Only an unforced changed file asks, and
// then Yes, No and Cancel give Save, Skip and Cancel.
TEST(SaveWish, FollowsForceTheFileStateAndTheAnswer) {
    struct Case {
        bool force, changed;
        MsgResult answer;
        bool asks;
        SaveWish wish;
    };
    const Case cases[] = {
        {true, false, MsgResult::Cancel, false, SaveWish::Save},
        {true, true, MsgResult::Cancel, false, SaveWish::Save},
        {false, false, MsgResult::Cancel, false, SaveWish::Skip},
        {false, true, MsgResult::Yes, true, SaveWish::Save},
        {false, true, MsgResult::No, true, SaveWish::Skip},
        {false, true, MsgResult::Cancel, true, SaveWish::Cancel},
    };
    for (const Case& c : cases) {
        // The two flags print as 0 or 1 and the answer as its integer value, so a failing row can
        // be found in the table.
        SCOPED_TRACE(::testing::Message() << c.force << c.changed << static_cast<int>(c.answer));
        EXPECT_EQ(SavePromptAsks(c.force, c.changed), c.asks);
        EXPECT_EQ(DecideSaveWish(c.force, c.changed, c.answer), c.wish);
    }
}

// One prompt run on a titled file whose game 1 was edited (or not): what it
// returns, what reaches the named file and whether the work still counts as
// unsaved.
struct PromptCase {
    const char* what;
    bool edited;
    bool force;
    bool emptyTarget;  // Save as: the chooser names the destination
    // These are the host's replies in order. The test expects exactly this many messages, so an
    // empty list means no question may be shown.
    std::vector<MsgResult> answers;
    // "new" is replaced by the full path of new.QGM in the test folder before it is queued. Every
    // entry must be used, since the chooser's call count is compared with this size.
    std::vector<std::string> chosen;  // "" cancels
    SaveOutcome outcome;
    // PutGames writes one game here, so this is compared as the only record of the destination
    // file.
    int32_t savedMark;  // the mark in the destination afterwards
    // This is compared with ed->FileChanged after the prompt, not with GameChanged.
    bool stillChanged;
    bool toNewFile;  // the destination is new.QGM
};

// Each PromptCase runs on a fresh EditorTest, with its own folder, fakes and editor.
class SavePrompt : public EditorTest, public ::testing::WithParamInterface<PromptCase> {};

TEST_P(SavePrompt, DecidesAndCopies) {
    const PromptCase& c = GetParam();
    const std::string file = PutGames("g.QGM", {10});
    const std::string fresh = (dir / "new.QGM").string();
    Start(file);
    // The work game's mark goes from 10 to 11. g.QGM keeps 10 until the prompt copies the work.
    if (c.edited) Edit(11);
    host.answers.assign(c.answers.begin(), c.answers.end());
    for (const std::string& name : c.chosen) ui.chosen.push_back(name == "new" ? fresh : name);

    EXPECT_EQ(ed->AskSaveFile(c.emptyTarget ? "" : file, c.force), c.outcome);
    EXPECT_EQ(host.messages.size(), c.answers.size());
    EXPECT_EQ(ui.choices.size(), c.chosen.size());
    // A 10 here means nothing reached the destination. An 11 means the edit was copied.
    EXPECT_EQ(MarksIn(c.toNewFile ? fresh : file), (std::vector<int32_t>{c.savedMark}));
    EXPECT_EQ(ed->FileChanged, c.stillChanged);
    EXPECT_EQ(ed->FileName, c.toNewFile ? fresh : file);
    // After any outcome but KeepEditing, the work file is reopened at ReopenGameId. Even after
    // "No", the next line sees 11: the work copy keeps the edit while the named file does not.
    if (c.outcome != SaveOutcome::KeepEditing) ed->OpenWorkFile(ed->ReopenGameId, true);
    EXPECT_EQ(MarkOf(ed->WorkGame), c.edited ? 11 : 10);
}

// Tests are named case0 to case7 by index, because gtest names allow only letters, digits and
// underscores. The `what` text only labels the row.
INSTANTIATE_TEST_SUITE_P(
    Table, SavePrompt,
    ::testing::Values(
        PromptCase{"nothing written: no question, no copy", false, false, false, {}, {}, SaveOutcome::Done, 10, false, false},
        PromptCase{"written, Yes: copied", true, false, false, {MsgResult::Yes}, {}, SaveOutcome::Done, 11, false, false},
        PromptCase{"written, No: not copied", true, false, false, {MsgResult::No}, {}, SaveOutcome::Done, 10, true, false},
        PromptCase{"written, Cancel: nothing happens", true, false, false, {MsgResult::Cancel}, {}, SaveOutcome::KeepEditing, 10, true, false},
        PromptCase{"forced: copied without a question", true, true, false, {}, {}, SaveOutcome::Done, 11, false, false},
        PromptCase{"forced and unchanged: copied all the same", false, true, false, {}, {}, SaveOutcome::Done, 10, false, false},
        PromptCase{"no target: the chooser's file", true, true, true, {}, {"new"}, SaveOutcome::Done, 11, false, true},
        PromptCase{"no target, chooser cancelled: not saved", true, true, true, {}, {""}, SaveOutcome::NotSaved, 10, true, false}),
    [](const ::testing::TestParamInfo<PromptCase>& info) { return "case" + std::to_string(info.index); });

// A game that fails the check makes the prompt ask even when force is set. Each call consumes
// exactly one queued answer.
TEST_F(EditorTest, AnInvalidEditedGameCanStopThePromptOrBeDropped) {
    const std::string file = PutGames("g.QGM", {10});
    Start(file);
    Edit(11);
    ed->WorkGame.Box[0][0] = BoxRec{Fixed, 0, 0};  // blocks the entrance
    host.answers = {MsgResult::Yes};  // keep editing
    EXPECT_EQ(ed->AskSaveFile(file, true), SaveOutcome::KeepEditing);
    EXPECT_TRUE(ed->GameChanged);
    // Answering Yes keeps editing, and the invalid game is not stored: the work file still holds
    // mark 10.
    EXPECT_EQ(MarksIn(WorkFile()), (std::vector<int32_t>{10}));

    host.answers = {MsgResult::No};  // drop the changes
    EXPECT_EQ(ed->AskSaveFile(file, true), SaveOutcome::Done);
    // After No, reopening gives back the stored game with mark 10. The named file was never
    // written.
    ed->OpenWorkFile(ed->ReopenGameId, true);
    EXPECT_EQ(MarkOf(ed->WorkGame), 10);
    EXPECT_EQ(MarksIn(file), (std::vector<int32_t>{10}));
}

}  // namespace
}  // namespace qarn::test
