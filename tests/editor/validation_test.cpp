// validation_test.cpp: the editor's check of a game for every configured size,
// with the authored configuration and catalogue.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "editor/support/editor_fixture.h"

namespace qarn::test {
namespace {

namespace fs = std::filesystem;

class AuthoredSizes : public EditorTest {
protected:
    void SetUp() override {
        for (const char* name : {"QARN.CFG", "CELL.DAT"})
            fs::copy_file(fs::path(QARN_PROGRAM_DIR) / name, dir / name);
        ed->LoadData();
        ed->InitGame(1);
    }

    std::string Size(int k) const {
        return "(" + std::to_string(ed->cfg.ScreenSize[k][ScreenNumBoxX]) + " × " + std::to_string(ed->cfg.ScreenSize[k][ScreenNumBoxY]) + ")";
    }
    // The first size in row order that meets the test, or -1.
    int FirstSize(const std::function<bool(int w, int h)>& test) const {
        for (int k = 0; k < ed->cfg.ScreenSizeLine; ++k)
            if (test(ed->cfg.ScreenSize[k][ScreenNumBoxX], ed->cfg.ScreenSize[k][ScreenNumBoxY])) return k;
        return -1;
    }
    std::string Check() { return CheckGame({ed->WorkGame, *ed->cat, ed->cfg, nullptr}); }
};

TEST_F(AuthoredSizes, ANewGameIsSoundForEveryConfiguredSize) {
    ASSERT_GT(ed->cfg.ScreenSizeLine, 1);
    // The smallest configured row count.
    EXPECT_EQ(FirstSize([&](int, int h) { return h < ed->MinRows; }), -1);
    EXPECT_GE(FirstSize([&](int, int h) { return h == ed->MinRows; }), 0);
    EXPECT_EQ(ed->WorkGame.Box[0][ed->MinRows / 2], BoxRec{});
    EXPECT_EQ(Check(), "");
}

// For each configured size, games built on its border: the violation names
// the first size in row order that the border breaks.
TEST_F(AuthoredSizes, EachSizesBorderIsTestedInRowOrder) {
    FillSmallCatalogue(*ed->cat);
    const GameRec fresh = ed->WorkGame;
    const int emptyRow = ed->MinRows / 2;
    for (int k = 0; k < ed->cfg.ScreenSizeLine; ++k) {
        const int w = ed->cfg.ScreenSize[k][ScreenNumBoxX];
        const int h = ed->cfg.ScreenSize[k][ScreenNumBoxY];
        SCOPED_TRACE(Size(k));
        ASSERT_NE(h - 1, emptyRow) << "the border boxes below must not be the new game's empty box";
        const std::string corner = "(" + std::to_string(w - 1) + " ， " + std::to_string(h - 1) + ")";

        // A goal cell in the region's bottom-right box, facing east.
        ed->WorkGame = fresh;
        ed->WorkGame.Box[w - 1][h - 1] = BoxRec{Goal, 0, 0};
        const int east = FirstSize([&](int wj, int hj) { return wj == w && hj >= h; });
        ASSERT_GE(east, 0);
        EXPECT_EQ(Check(), "セルの数が " + Size(east) + " のとき " + corner + " のセルが端に向いています。");

        // A second empty box there.
        ed->WorkGame = fresh;
        ed->WorkGame.Box[w - 1][h - 1] = BoxRec{};
        const int two = FirstSize([&](int wj, int hj) { return wj >= w && hj >= h; });
        EXPECT_EQ(Check(), "空きセルが " + Size(two) + " の範囲に２つ以上あります。");

        // The only empty box moved there.
        ed->WorkGame.Box[0][emptyRow] = BoxRec{Plain, 0, 0};
        const int none = FirstSize([&](int wj, int hj) { return wj < w || hj < h; });
        EXPECT_EQ(Check(), none < 0 ? "" : "空きセルが " + Size(none) + " の範囲にありません。");

        // A fixed cell at the region's exit box, with no goal cell anywhere.
        ed->WorkGame = fresh;
        ed->WorkGame.Box[0][h - 1] = BoxRec{Fixed, 0, 0};
        const int exit = FirstSize([&](int, int hj) { return hj == h; });
        EXPECT_EQ(Check(), "セルの数が " + Size(exit) + " のとき出口が塞がっています。");
    }
}

}  // namespace
}  // namespace qarn::test
