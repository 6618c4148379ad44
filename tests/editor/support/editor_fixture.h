// editor_fixture.h: an editor on a fresh program folder, with the small cell
// catalogue, two board sizes, the fake host and the fake window.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "editor/model/editor.h"
#include "editor/support/small_data.h"
#include "fakes/fake_editor_ui.h"
#include "fakes/fake_host.h"
#include "shared/temp_folder.h"

namespace qarn::test {

// A sound game: cell 1 everywhere, the empty box at (0, 3), and a mark in the
// corner box (outside every region) that tells games apart.
GameRec MarkedGame(int16_t id, int32_t mark);
int32_t MarkOf(const GameRec& game);

// Game files as lists of records.
std::vector<uint8_t> GameFileBytes(const std::vector<GameRec>& games);
std::vector<GameRec> ReadGames(const std::filesystem::path& file);
std::vector<int32_t> MarksIn(const std::filesystem::path& file);

// An editor on the folder with the small catalogue and the two sizes, not
// yet started.
std::unique_ptr<Editor> NewEditor(Host& host, EditorUi& ui, const std::filesystem::path& folder);
// A box edit, as the editing commands make one: the mark changes.
void EditGame(Editor& ed, int32_t mark);

class EditorTest : public ::testing::Test {
protected:
    EditorTest();

    // Start-up as the window runs it, with the data filled in directly.
    void Start(std::string_view commandLine = "");
    void Edit(int32_t mark) { EditGame(*ed, mark); }
    // A file of games in the program folder; its full path (UTF-8).
    std::string PutGames(std::string_view name, const std::vector<int32_t>& marks);
    std::filesystem::path WorkFile() const { return ed->WorkFileName; }
    // The texts of the messages shown so far, and forgets them.
    std::vector<std::string> TakeMessages();
    // A start in a child that is ended if it spins or waits: what it told,
    // then the caption, or "ended" where the editor ended; nothing where
    // the child was ended.
    std::optional<std::string> StartInBoundedChild(std::string_view commandLine);

    TempFolder dir;
    FakeHost host;
    FakeEditorUi ui;
    std::unique_ptr<Editor> ed;
};

}  // namespace qarn::test
