// validate_test.cpp: the editor's game check on small boards and catalogues.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "../fakes/fake_host.h"
#include "editor/model/validate.h"

namespace qarn {
namespace {

enum : int16_t { Plain = 1, Fixed = 2, Start = 3, Goal = 4, StartGoal = 5, Unknown = 77 };

// Builds a catalogue of five cells whose ids match the enum above, so each test can pick a cell by
// the attributes it carries: Plain none, Fixed fixed, Start hook and fixed, Goal goal, StartGoal
// hook and goal.
Catalogues SmallCatalogue() {
    Catalogues cat;
    // The array is indexed by cell id, and the loop starts at 1, so attrs[0] is never read.
    const int16_t attrs[] = {0, 0, AttrFixed, AttrHook | AttrFixed, AttrGoal, AttrHook | AttrGoal};
    for (int n = 1; n <= 5; ++n) {
        SetMagic(cat.CellDim[n].CellHdr, "CeV1");
        cat.CellDim[n].CellId = static_cast<int16_t>(n);
        cat.CellDim[n].Cellattr = attrs[n];
    }
    // Only ids 1 to 5 are catalogued, which leaves Unknown (77) outside the catalogue.
    cat.NumCellDim = 5;
    return cat;
}

// Entry i of the list becomes screen size i, and ScreenSizeLine holds the count, so an empty list
// gives a config with no sizes at all.
Config Sizes(std::vector<std::pair<int, int>> sizes) {
    Config cfg;
    for (size_t i = 0; i < sizes.size(); ++i) {
        cfg.ScreenSize[i][ScreenNumBoxX] = static_cast<int16_t>(sizes[i].first);
        cfg.ScreenSize[i][ScreenNumBoxY] = static_cast<int16_t>(sizes[i].second);
    }
    cfg.ScreenSizeLine = static_cast<int16_t>(sizes.size());
    return cfg;
}

// A new game: cell 1 everywhere, the empty box at (0, 3).
GameRec NewGame() {
    GameRec g;
    SetMagic(g.GameHdr, "GaV2");
    for (auto& column : g.Box)
        for (auto& box : column) box = BoxRec{Plain, 0, 0};
    // A value-initialised BoxRec is the empty box; (0, 3) lies inside both the 8 x 6 and the 10 x
    // 8 regions, so a new game has exactly one empty box in each.
    g.Box[0][3] = BoxRec{};
    return g;
}

struct Case {
    const char* what;
    std::vector<std::pair<int, int>> sizes;
    // Applied to a fresh NewGame before the check; expected is the single message CheckGame
    // returns, or "" when the game passes.
    std::function<void(GameRec&)> edit;
    std::string expected;
};

class CheckGameCases : public ::testing::TestWithParam<Case> {};

TEST_P(CheckGameCases, ReportsTheFirstViolation) {
    const Case& c = GetParam();
    GameRec game = NewGame();
    c.edit(game);
    const Catalogues cat = SmallCatalogue();
    const Config cfg = Sizes(c.sizes);
    // The fourth member is the callback for invalid cells; nullptr passes none.
    EXPECT_EQ(CheckGame({game, cat, cfg, nullptr}), c.expected);
}

// Writes one box with the given cell and rotation and clears its attribute field.
void Put(GameRec& g, int x, int y, int16_t cell, int16_t rot = 0) { g.Box[x][y] = BoxRec{cell, rot, 0}; }

// Two nested regions; the cases show the 8 x 6 one is reported first when both would fail.
const std::vector<std::pair<int, int>> kTwo = {{8, 6}, {10, 8}};

// Within one size the table fixes the order of checks: a cell facing the border comes before the
// empty-box count, and the entrance comes before the exit.
INSTANTIATE_TEST_SUITE_P(
    Table, CheckGameCases,
    ::testing::Values(
        Case{"a new game is sound for every size", kTwo, [](GameRec&) {}, ""},
        Case{"the empty box outside the smaller region", kTwo,
             [](GameRec& g) { Put(g, 0, 3, Plain); g.Box[9][7] = BoxRec{}; },
             "空きセルが (8 × 6) の範囲にありません。"},
        Case{"two empty boxes in a region", kTwo, [](GameRec& g) { g.Box[5][5] = BoxRec{}; },
             "空きセルが (8 × 6) の範囲に２つ以上あります。"},
        Case{"a second empty box only inside the larger region", kTwo, [](GameRec& g) { g.Box[9][2] = BoxRec{}; },
             "空きセルが (10 × 8) の範囲に２つ以上あります。"},
        Case{"empty boxes outside every region are not counted", kTwo, [](GameRec& g) { g.Box[17][12] = BoxRec{}; }, ""},
        Case{"a start cell at (0, 0) facing north", kTwo, [](GameRec& g) { Put(g, 0, 0, Start, 3); },
             "セルの数が (8 × 6) のとき (0 ， 0) のセルが端に向いています。"},
        Case{"a start cell at (0, 0) facing west", kTwo, [](GameRec& g) { Put(g, 0, 0, Start, 2); },
             "セルの数が (8 × 6) のとき (0 ， 0) のセルが端に向いています。"},
        Case{"a fixed start cell at (0, 0) facing east opens the entrance itself", kTwo,
             [](GameRec& g) { Put(g, 0, 0, Start, 0); }, ""},
        Case{"a start cell facing east in a region one box wide", {{1, 6}}, [](GameRec& g) { Put(g, 0, 0, Start, 0); },
             "セルの数が (1 × 6) のとき (0 ， 0) のセルが端に向いています。"},
        Case{"a goal cell facing out only at the smaller region's border", kTwo,
             [](GameRec& g) { Put(g, 7, 2, Goal, 0); },
             "セルの数が (8 × 6) のとき (7 ， 2) のセルが端に向いています。"},
        Case{"a goal cell facing south on the bottom row of the larger region", kTwo,
             [](GameRec& g) { Put(g, 3, 7, Goal, 1); },
             "セルの数が (10 × 8) のとき (3 ， 7) のセルが端に向いています。"},
        Case{"a cell that is both is tested as both", kTwo, [](GameRec& g) { Put(g, 2, 0, StartGoal, 3); },
             "セルの数が (8 × 6) のとき (2 ， 0) のセルが端に向いています。"},
        Case{"facing out is found before the empty-box count", kTwo,
             [](GameRec& g) { g.Box[5][5] = BoxRec{}; Put(g, 6, 5, Start, 1); },
             "セルの数が (8 × 6) のとき (6 ， 5) のセルが端に向いています。"},
        Case{"a fixed cell at (0, 0) blocks the entrance", kTwo, [](GameRec& g) { Put(g, 0, 0, Fixed); },
             "セルの数が (8 × 6) のとき入口が塞がっています。"},
        Case{"a fixed cell at (0, 0) is fine with a start cell", kTwo,
             [](GameRec& g) { Put(g, 0, 0, Fixed); Put(g, 4, 4, Start, 0); }, ""},
        Case{"a fixed cell at the exit of the larger region", kTwo, [](GameRec& g) { Put(g, 0, 7, Fixed); },
             "セルの数が (10 × 8) のとき出口が塞がっています。"},
        Case{"a fixed cell at the exit is fine with a goal cell", kTwo,
             [](GameRec& g) { Put(g, 0, 5, Fixed); Put(g, 0, 7, Fixed); Put(g, 4, 4, Goal, 0); }, ""},
        Case{"the entrance is reported before the exit", kTwo,
             [](GameRec& g) { Put(g, 0, 0, Fixed); Put(g, 0, 5, Fixed); },
             "セルの数が (8 × 6) のとき入口が塞がっています。"},
        Case{"boxes outside a region are not looked at", {{8, 6}},
             [](GameRec& g) { Put(g, 8, 0, Start, 3); Put(g, 0, 6, Fixed); }, ""},
        Case{"a size beyond the board is checked as the whole board", {{30, 20}},
             [](GameRec& g) { Put(g, 17, 12, Goal, 0); }, "セルの数が (18 × 13) のとき (17 ， 12) のセルが端に向いています。"},
        Case{"no configured size: nothing to check", {}, [](GameRec& g) { g.Box[0][3] = BoxRec{Plain, 0, 0}; }, ""}),
    [](const ::testing::TestParamInfo<Case>& info) { return "case" + std::to_string(info.index); });

// An uncatalogued cell goes to the callback and is then treated as having no attributes, so it is
// neither start, goal nor fixed.
TEST(CheckGame, ReportsAnInvalidCellAndGoesOnWithoutItsAttributes) {
    GameRec game = NewGame();
    Put(game, 0, 0, Unknown);
    Put(game, 2, 2, Unknown);
    const Catalogues cat = SmallCatalogue();
    const Config cfg = Sizes({{8, 6}});
    std::vector<int16_t> reported;
    const std::string result = CheckGame({game, cat, cfg, [&](int16_t c) { reported.push_back(c); }});
    // With no attributes, neither (0, 0) nor (2, 2) can block the entrance or face the border, so
    // the game passes.
    EXPECT_EQ(result, "");
    // Both boxes while scanning, and (0, 0) again when the entrance is tested.
    EXPECT_EQ(reported, (std::vector<int16_t>{Unknown, Unknown, Unknown}));
}

// Checks one box against the catalogue's fixed attribute, with coordinates outside the board
// giving false.
TEST(IsFixedBox, TellsFixedCellsAndNothingElse) {
    GameRec game = NewGame();
    Put(game, 1, 1, Fixed);
    const Catalogues cat = SmallCatalogue();
    const Config cfg = Sizes({{8, 6}});
    const GameCheck check{game, cat, cfg, nullptr};
    EXPECT_TRUE(IsFixedBox(check, 1, 1));
    EXPECT_FALSE(IsFixedBox(check, 0, 3));  // the empty box
    EXPECT_FALSE(IsFixedBox(check, 2, 2));
    EXPECT_FALSE(IsFixedBox(check, -1, 0));
    // Column 18 is one past the board, whose 18 x 13 size shows in the clamped case above.
    EXPECT_FALSE(IsFixedBox(check, 18, 0));
}

// CheckGameAsk runs CheckGame and, on failure, shows the message through the host; the bool picks
// between a Yes/No question and a plain notice.
TEST(CheckGameAsk, AsksOrTellsOnlyWhenTheGameFails) {
    const Catalogues cat = SmallCatalogue();
    const Config cfg = Sizes({{8, 6}});
    GameRec good = NewGame();
    GameRec bad = NewGame();
    Put(bad, 0, 0, Fixed);
    const std::string violation = "セルの数が (8 × 6) のとき入口が塞がっています。";

    // The fake host records each message it is shown and returns the queued answers in order.
    test::FakeHost host;
    // A passing game returns Valid and shows nothing.
    EXPECT_EQ(CheckGameAsk({good, cat, cfg, nullptr}, true, host, "QarnEdit"), CheckAnswer::Valid);
    EXPECT_TRUE(host.messages.empty());

    // The two answers are used in order: Yes keeps editing, No drops the changes.
    host.answers = {MsgResult::Yes, MsgResult::No};
    EXPECT_EQ(CheckGameAsk({bad, cat, cfg, nullptr}, true, host, "QarnEdit"), CheckAnswer::KeepEditing);
    EXPECT_EQ(CheckGameAsk({bad, cat, cfg, nullptr}, true, host, "QarnEdit"), CheckAnswer::DropChanges);
    ASSERT_EQ(host.messages.size(), 2u);
    // The question appends its own text to the violation, with "\r\n\n" between the parts.
    EXPECT_EQ(host.messages[0].text, violation + "\r\n\nこの面の編集を継続しますか？\r\n\n「いいえ」を選ぶとこの面の変更は無効になります。");
    EXPECT_EQ(host.messages[0].icon, MsgIcon::Exclamation);
    EXPECT_EQ(host.messages[0].buttons, MsgButtons::YesNo);
    EXPECT_EQ(host.messages[0].caption, "QarnEdit");

    // Without the question, the game is shown an Ok notice and the result is KeepEditing, whatever
    // answers are queued.
    EXPECT_EQ(CheckGameAsk({bad, cat, cfg, nullptr}, false, host, "QarnEdit"), CheckAnswer::KeepEditing);
    ASSERT_EQ(host.messages.size(), 3u);
    // Index 2 because the two earlier failures each added one message.
    EXPECT_EQ(host.messages[2].text, violation + "\r\n\n修正してから再度実行してください。");
    EXPECT_EQ(host.messages[2].buttons, MsgButtons::Ok);
}

}  // namespace
}  // namespace qarn
