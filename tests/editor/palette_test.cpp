// palette_test.cpp: the palette's cells, the slot under a press, the page of
// icons and the rotation strip's size and place.
#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

#include "editor/model/palette.h"

namespace qarn::test {
namespace {

// A catalogue whose valid cells are exactly `valid`, read up to `count`.
Catalogues CatalogueOf(std::initializer_list<int> valid, int16_t count) {
    Catalogues cat;
    for (int n : valid) SetMagic(cat.CellDim[n].CellHdr, "CeV1");
    cat.NumCellDim = count;
    return cat;
}

std::vector<int> Cells(const IconList& list) {
    return {list.IconCells.begin(), list.IconCells.begin() + list.IconCount};
}

TEST(Palette, IconsListTheValidCellsInRisingOrderWithoutGaps) {
    EXPECT_EQ(Cells(ListIcons(CatalogueOf({1, 2, 5, 9, 40}, 40))), (std::vector<int>{1, 2, 5, 9, 40}));
    // Entries past the catalogue's count are not cells, whatever they hold.
    EXPECT_EQ(Cells(ListIcons(CatalogueOf({3, 7, 12}, 10))), (std::vector<int>{3, 7}));
    EXPECT_EQ(ListIcons(CatalogueOf({}, 0)).IconCount, 0);
}

TEST(Palette, AFullCatalogueFillsAllHundredSlotsAndNoMore) {
    Catalogues cat;
    for (int n = 1; n <= kCellLoadMax + 20; ++n) SetMagic(cat.CellDim[n].CellHdr, "CeV1");
    cat.NumCellDim = kCellLoadMax + 20;
    const IconList list = ListIcons(cat);
    ASSERT_EQ(list.IconCount, kMaxIcons);
    EXPECT_EQ(list.IconCells[kMaxIcons - 1], kMaxIcons);
    // Every slot's icon lies wholly on the palette picture.
    EXPECT_LE(IconTop(kMaxIcons - 1) + kIconSize, kIconPicHeight);
}

TEST(Palette, IconSourcesRunTenToARowOfTheSheet) {
    EXPECT_EQ(IconSourceOf(1), (IconSource{0, 0}));
    EXPECT_EQ(IconSourceOf(10), (IconSource{243, 0}));
    EXPECT_EQ(IconSourceOf(11), (IconSource{0, 27}));
    EXPECT_EQ(IconSourceOf(50), (IconSource{243, 108}));
    EXPECT_TRUE(HasCellPic(50));
    EXPECT_FALSE(HasCellPic(51));
    EXPECT_FALSE(HasCellPic(0));
}

TEST(Palette, APressHitsTheIconUnderItAndNeverAGap) {
    struct Case {
        double x, y;
        int count;
        std::optional<int> slot;
    };
    const Case cases[] = {
        {1, 1, 5, 0},              // the first icon's top-left pixel
        {27.9, 27.9, 5, 0},        // its bottom-right pixel
        {14, 28, 5, std::nullopt}, // the gap row above slot 1
        {14, 28.5, 5, std::nullopt},
        {14, 29, 5, 1},
        {0.5, 40, 5, std::nullopt},  // the gap column left of the icons
        {28, 40, 5, std::nullopt},   // right of the icons
        {14, 4 * 28 + 1, 5, 4},      // the last icon
        {14, 5 * 28 + 1, 5, std::nullopt},  // below it
        {14, -0.5, 5, std::nullopt},
        {14, 10, 0, std::nullopt},   // an empty palette
        {14, 99 * 28 + 14, 100, 99},
    };
    for (const Case& c : cases) EXPECT_EQ(SlotAt(c.x, c.y, c.count), c.slot) << c.x << ", " << c.y;
}

TEST(Palette, APageHoldsTheWholeSlotsOfTheScrollBar) {
    EXPECT_EQ(IconsPerPage(97), 3);
    EXPECT_EQ(IconsPerPage(111), 3);
    EXPECT_EQ(IconsPerPage(112), 4);
    EXPECT_EQ(IconsPerPage(421), 15);  // five boxes of 81 and the bar below
    EXPECT_EQ(IconsPerPage(0), 0);
}

TEST(Palette, TheStripFitsItsFramesWithEqualMargins) {
    struct Case {
        int pictureWidth, frames, width;
    };
    const Case cases[] = {
        {81, 1, 97}, {162, 2, 185}, {324, 4, 361},
        {0, 1, 97},      // no picture: one blank frame
        {200, 2, 185},   // part of a frame is no frame
        {567, 4, 361},   // never more frames than the strip holds
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FramesOf(c.pictureWidth), c.frames) << c.pictureWidth;
        EXPECT_EQ(StripWidth(c.frames), c.width) << c.pictureWidth;
    }
    EXPECT_EQ(FrameLeft(3), 8 + 3 * 88);
}

TEST(Palette, TheStripOpensAtThePressOrAboveItNearTheBottom) {
    struct Case {
        double y;
        int iconPicTop, scrollHeight, top;
    };
    const Case cases[] = {
        {40.7, 0, 421, 40},
        {324, 0, 421, 324},     // its bottom exactly at the bar's bottom
        {325, 0, 421, 325 - 97},
        {400, 0, 421, 303},
        {600.2, -280, 421, 320},  // a scrolled palette: the press's height on the form
        {700, -280, 421, 420 - 97},
    };
    for (const Case& c : cases) EXPECT_EQ(StripTop(c.y, c.iconPicTop, c.scrollHeight), c.top) << c.y;
}

}  // namespace
}  // namespace qarn::test
