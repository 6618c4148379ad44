// rebuild_game_test.cpp: an authored game of the build's GAME.DAT rebuilt on
// a new game with the editor's own commands (palette drops, the cell menu's
// rotations, Alt-click deletes, Copy and Paste of selections), saved with
// Save as and compared byte for byte with the authored record.
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "editor/model/box_clipboard.h"
#include "editor/support/editor_fixture.h"
#include "shared/figure.h"

namespace qarn::test {
namespace {

namespace fs = std::filesystem;

constexpr int16_t kTargetGame = 1;
// The smallest zoom shows the whole board, so every box can be pressed
// without scrolling.
constexpr ViewPlace kWholeBoard{kSmallestZoom, 81 / kSmallestZoom, 0, 0};

int Centre(int box) { return box * kWholeBoard.boxDot + kWholeBoard.boxDot / 2; }

// The selection of a drag from box `from` to box `to`.
Selection Dragged(BoxPos from, BoxPos to) {
    Selection sel;
    StartSelRect(sel, Centre(from.x), Centre(from.y));
    EndSelRect(sel, kWholeBoard, Centre(to.x), Centre(to.y));
    return sel;
}

std::vector<uint8_t> RecordBytes(const fs::path& file, int16_t id) {
    std::ifstream in(file, std::ios::binary);
    const std::vector<char> all{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    const size_t at = static_cast<size_t>(id - 1) * kGameRecLen;
    if (all.size() < at + kGameRecLen) return {};
    return {all.begin() + static_cast<std::ptrdiff_t>(at), all.begin() + static_cast<std::ptrdiff_t>(at + kGameRecLen)};
}

std::vector<uint8_t> Bytes(const GameRec& g) {
    const auto b = EncodeGame(g);
    return {b.begin(), b.end()};
}

class RebuildGame : public EditorTest {
protected:
    void SetUp() override {
        for (const char* name : {"QARN.CFG", "CELL.DAT", "GAME.DAT"})
            fs::copy_file(fs::path(QARN_PROGRAM_DIR) / name, dir / name);
        ed->LoadData();
        Start((dir / "GAME.DAT").string());
        ed->GotoGame(kTargetGame, true);
        target = ed->WorkGame;
        ASSERT_TRUE(ed->GameStored);
    }

    EditTarget Target() { return {ed->WorkGame, ed->GameChanged}; }
    const BoxRec& Want(BoxPos p) const { return target.Box[p.x][p.y]; }
    const BoxRec& Have(BoxPos p) const { return ed->WorkGame.Box[p.x][p.y]; }

    // One box by hand: an Alt-click for an empty box, otherwise a drop from
    // the palette (always unrotated) and the cell menu's rotation.
    void Place(BoxPos p) {
        done[p.x][p.y] = true;
        const BoxRec want = Want(p);
        if (want.Cell == 0) {
            if (Have(p).Cell != 0) {
                EXPECT_TRUE(AltDeleteBox(Target(), p));
            }
            return;
        }
        if (Have(p).Cell != want.Cell) DropBox(Target(), BoxRec{want.Cell, 0, 0}, DragKind::Copy, {0, 0}, p);
        if (Have(p).Rot == want.Rot || SetCellRot(Target(), p, want.Rot)) return;
        // Not offered: the frame that looks the same instead.
        refused.push_back(p);
        const int same = want.Rot % CellFrames(want.Cell);
        if (Have(p).Rot != same) {
            EXPECT_TRUE(SetCellRot(Target(), p, same));
        }
    }

    void Paste(BoxPos from, BoxPos to) {
        RectEdit(Target(), clip, Dragged(from, to), kWholeBoard, RectOp::Paste);
        for (int x = std::min(from.x, to.x); x <= std::max(from.x, to.x); ++x)
            for (int y = std::min(from.y, to.y); y <= std::max(from.y, to.y); ++y) done[x][y] = true;
        ++pastes;
    }

    bool Free(int x, int y) const { return x < kBoardCols && !done[x][y] && Want({x, y}).Cell != 0; }

    // A pair of different boxes side by side that recurs elsewhere, also
    // mirrored: built once, copied, and pasted over each recurrence, a
    // mirrored one with a drag from right to left.
    void RebuildPairs() {
        for (int y = 0; y < kBoardRows; ++y)
            for (int x = 0; x + 1 < kBoardCols; ++x) {
                const BoxRec a = Want({x, y}), b = Want({x + 1, y});
                if (!Free(x, y) || !Free(x + 1, y) || a == b) continue;
                bool copied = false;
                for (int qy = y; qy < kBoardRows; ++qy)
                    for (int qx = 0; qx + 1 < kBoardCols; ++qx) {
                        if ((qy == y && qx <= x + 1) || !Free(qx, qy) || !Free(qx + 1, qy)) continue;
                        const BoxRec c = Want({qx, qy}), d = Want({qx + 1, qy});
                        const bool same = c == a && d == b, mirrored = c == b && d == a;
                        if (!same && !mirrored) continue;
                        if (!copied) {
                            Place({x, y});
                            Place({x + 1, y});
                            RectEdit(Target(), clip, Dragged({x, y}, {x + 1, y}), kWholeBoard, RectOp::Copy);
                            copied = true;
                        }
                        if (same) Paste({qx, qy}, {qx + 1, qy});
                        else Paste({qx + 1, qy}, {qx, qy});
                    }
            }
    }

    // A run of equal boxes in a row: the first built, copied as one box and
    // pasted over the rest, which tiles it.
    void RebuildRuns() {
        for (int y = 0; y < kBoardRows; ++y)
            for (int x = 0; x < kBoardCols;) {
                int end = x;
                while (Free(x, y) && Free(end + 1, y) && Want({end + 1, y}) == Want({x, y})) ++end;
                if (end > x && Have({x, y}) != Want({x, y})) {
                    Place({x, y});
                    RectEdit(Target(), clip, Dragged({x, y}, {x, y}), kWholeBoard, RectOp::Copy);
                    Paste({x + 1, y}, {end, y});
                }
                x = end + 1;
            }
    }

    GameRec target;
    BoxClipboard clip;
    std::array<std::array<bool, kBoardRows>, kBoardCols> done{};
    std::vector<BoxPos> refused;  // authored rotations the cell menu does not offer
    int pastes = 0;
};

TEST_F(RebuildGame, TheEditorsCommandsRebuildAnAuthoredGame) {
    const fs::path authoredFile = dir / "GAME.DAT";
    const std::vector<uint8_t> authoredBytes = RecordBytes(authoredFile, kTargetGame);
    ASSERT_EQ(authoredBytes, Bytes(target)) << "the record must read back to its own bytes";

    ed->NewFile();
    ASSERT_EQ(ed->FileName, "");
    ASSERT_FALSE(ed->GameStored);
    ASSERT_EQ(ed->WorkGame.GameId, kTargetGame);
    const std::string blankTitle = ed->WorkGame.GameTitle;

    RebuildPairs();
    RebuildRuns();
    ASSERT_GT(pastes, 0) << "the game has no repeated boxes to copy and paste";
    for (int x = 0; x < kBoardCols; ++x)
        for (int y = 0; y < kBoardRows; ++y)
            if (!done[x][y]) Place({x, y});
    EXPECT_TRUE(ed->GameChanged);

    const fs::path saved = dir / "rebuilt.QGM";
    ui.chosen = {saved.string()};
    ed->SaveFileAs();
    EXPECT_EQ(TakeMessages(), std::vector<std::string>{});  // a sound game: saved without a question
    ASSERT_EQ(ed->FileName, saved.string());

    // The editor offers only the rotations of a cell's picture frames, but
    // authored games also turn cells whose picture repeats within a turn
    // (a two-frame cell at 180 or 270 degrees, a one-frame cell at any turn).
    // Such a box can only be given the frame that looks the same, the
    // authored rotation taken modulo the frames; these are the only boxes
    // allowed to differ.
    for (const BoxPos& p : refused) EXPECT_GE(Want(p).Rot, CellFrames(Want(p).Cell)) << p.x << ", " << p.y;
    GameRec expected = target;
    for (int x = 0; x < kBoardCols; ++x)
        for (int y = 0; y < kBoardRows; ++y) {
            BoxRec& box = expected.Box[x][y];
            if (box.Cell == 0 || box.Rot < CellFrames(box.Cell)) continue;
            EXPECT_FALSE(CellMenuFor(ed->WorkGame, clip, {x, y}).rotEnabled[static_cast<size_t>(box.Rot % 4)]);
            box.Rot = static_cast<int16_t>(box.Rot % CellFrames(box.Cell));
        }

    // No editor command sets a game's title, so the rebuilt game keeps the
    // new game's blank one; header, number and boxes must match byte for byte.
    expected.GameTitle = blankTitle;
    const std::vector<uint8_t> savedBytes = RecordBytes(saved, kTargetGame);
    EXPECT_EQ(savedBytes, Bytes(expected));
    GameRec back;
    ASSERT_EQ(savedBytes.size(), static_cast<size_t>(kGameRecLen));
    DecodeGame(savedBytes.data(), back);
    EXPECT_EQ(back.GameTitle, std::string(kTitleLen, ' '));
    EXPECT_NE(target.GameTitle, back.GameTitle);
}

}  // namespace
}  // namespace qarn::test
