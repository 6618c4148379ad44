// catalogues_test.cpp: loading the catalogues, the validity tests and dot rotation.
#include <gtest/gtest.h>

#include "../fakes/fake_host.h"
#include "shared/catalogues.h"
#include "temp_folder.h"

namespace qarn {
namespace {

using test::FakeHost;
using test::TempFolder;

// A cell file of count records, each carrying "CeV1" except those in `others`.
std::vector<uint8_t> CellFile(int count, std::initializer_list<int> others = {}) {
    std::vector<uint8_t> bytes;
    for (int n = 1; n <= count; ++n) {
        CellRec c;
        // Only "CeV1" is accepted, so records listed in `others` get "CeV0" and the loader rejects
        // them.
        SetMagic(c.CellHdr, std::find(others.begin(), others.end(), n) != others.end() ? "CeV0" : "CeV1");
        c.CellId = static_cast<int16_t>(n);
        c.Cellattr = AttrMarsh;
        const auto rec = EncodeCell(c);
        bytes.insert(bytes.end(), rec.begin(), rec.end());
    }
    return bytes;
}

std::vector<uint8_t> PathFile(int count) {
    std::vector<uint8_t> bytes;
    for (int n = 1; n <= count; ++n) {
        PathRec p;
        SetMagic(p.PathHdr, "PaV1");
        p.PathId = static_cast<int16_t>(n);
        const auto rec = EncodePath(p);
        bytes.insert(bytes.end(), rec.begin(), rec.end());
    }
    return bytes;
}

// Each test gets a fresh temporary folder, a host that records messages instead of showing them,
// and empty catalogues that read record files from that folder.
class CataloguesTest : public ::testing::Test {
protected:
    TempFolder dir;
    FakeHost host;
    RecordFiles files{host, dir.path, "Qarn"};
    Catalogues cat;
};

TEST_F(CataloguesTest, RejectedRecordInTheMiddleLeavesAHole) {
    dir.Write("CELL.DAT", CellFile(12, {11}));
    cat.LoadCellDim(files);
    // The count is the number of records read, not the number accepted, so a rejected record 11
    // still counts toward the 12. IsCellValid gives -1 for a valid number and 0 otherwise.
    EXPECT_EQ(cat.NumCellDim, 12);
    EXPECT_EQ(cat.IsCellValid(10), -1);
    EXPECT_EQ(cat.IsCellValid(11), 0);
    EXPECT_TRUE(HasMagic(cat.CellDim[11].CellHdr, "    "));
    EXPECT_EQ(cat.CellDim[11].CellId, 0);
    // Only the header and id of a rejected record are blanked; its other fields keep the bytes
    // read from the file.
    EXPECT_EQ(cat.CellDim[11].Cellattr, AttrMarsh);  // the rest of the rejected bytes stays
    EXPECT_EQ(cat.IsCellValid(12), -1);
    EXPECT_EQ(cat.IsCellValid(13), 0);
    EXPECT_TRUE(HasMagic(cat.CellDim[13].CellHdr, "    "));
    EXPECT_TRUE(host.messages.empty());
}

// The file holds 120 cells, but loading stops at 100; entries 101 up to 300 stay blank with id 0.
TEST_F(CataloguesTest, OnlyTheFirstHundredCellsAreLoaded) {
    dir.Write("CELL.DAT", CellFile(120));
    cat.LoadCellDim(files);
    EXPECT_EQ(cat.NumCellDim, 100);
    EXPECT_EQ(cat.IsCellValid(100), -1);
    EXPECT_EQ(cat.CellDim[100].CellId, 100);
    EXPECT_EQ(cat.IsCellValid(101), 0);
    for (int n : {101, 200, 300}) {
        EXPECT_TRUE(HasMagic(cat.CellDim[n].CellHdr, "    ")) << n;
        EXPECT_EQ(cat.CellDim[n].CellId, 0) << n;
    }
}

// Paths stop at 19, and every slot from 20 up to kPathDimMax stays blank.
TEST_F(CataloguesTest, OnlyTheFirstNineteenPathsAreLoaded) {
    dir.Write("PATH.DAT", PathFile(25));
    cat.LoadPathDim(files);
    EXPECT_EQ(cat.NumPathDim, 19);
    EXPECT_TRUE(cat.IsPathValid(19));
    EXPECT_FALSE(cat.IsPathValid(20));
    for (int n = 20; n <= kPathDimMax; ++n) {
        EXPECT_TRUE(HasMagic(cat.PathDim[n].PathHdr, "    ")) << n;
        EXPECT_EQ(cat.PathDim[n].PathId, 0) << n;
    }
}

// An empty file gives a count of 0, so every number is invalid, including 0 and negative ones.
TEST_F(CataloguesTest, EmptyCellFileMakesEveryNumberInvalid) {
    dir.Write("CELL.DAT", std::vector<uint8_t>{});
    cat.LoadCellDim(files);
    EXPECT_EQ(cat.NumCellDim, 0);
    for (int n : {-1, 0, 1, 2, 100, 300}) EXPECT_EQ(cat.IsCellValid(n), 0) << n;
}

TEST_F(CataloguesTest, CatalogueFilesAreClosedAfterLoading) {
    dir.Write("CELL.DAT", CellFile(3));
    dir.Write("PATH.DAT", PathFile(2));
    cat.LoadCellDim(files);
    cat.LoadPathDim(files);
    EXPECT_EQ(cat.NumCellDim, 3);
    EXPECT_EQ(cat.NumPathDim, 2);
    // OpenDescriptorsOf lists this process's descriptors still open on the file; both lists must
    // be empty once loading has finished.
    EXPECT_TRUE(test::OpenDescriptorsOf(dir / "CELL.DAT").empty());
    EXPECT_TRUE(test::OpenDescriptorsOf(dir / "PATH.DAT").empty());
}

TEST_F(CataloguesTest, MissingCatalogueEndsTheProgram) {
    // With no PATH.DAT, loading shows one message and ends the program.
    EXPECT_THROW(cat.LoadPathDim(files), test::ProcessExited);
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0].text, "パスファイル オープンエラー");
}

// No number, however large or negative, reaches outside the arrays; a count
// raised past them (by a damaged caller) does not either.
TEST_F(CataloguesTest, ValidityTestsCheckTheRangeFirst) {
    SetMagic(cat.CellDim[5].CellHdr, "CeV1");
    SetMagic(cat.PathDim[5].PathHdr, "PaV1");
    // Only entry 5 has a valid header and both counts are 5, so 5 is the only number that passes.
    cat.NumCellDim = 5;
    cat.NumPathDim = 5;
    const struct {
        int n;
        int16_t cell;
        bool path;
    } cases[] = {{5, -1, true}, {0, 0, false}, {-3, 0, false}, {6, 0, false}, {500, 0, false},
                 {-32768, 0, false}, {1 << 30, 0, false}};
    for (const auto& c : cases) {
        EXPECT_EQ(cat.IsCellValid(c.n), c.cell) << c.n;
        EXPECT_EQ(cat.IsPathValid(c.n), c.path) << c.n;
    }
    cat.NumCellDim = INT16_MAX;
    cat.NumPathDim = INT16_MAX;
    // 301 for cells and 39 for paths lie past the arrays, so they stay invalid even when the count
    // claims more.
    EXPECT_EQ(cat.IsCellValid(301), 0);
    EXPECT_FALSE(cat.IsPathValid(39));
}

// One turn maps (x, y) to (80 - y, x) and adds 4 to the heading, modulo 16. For example, (10, 20)
// with heading 14 becomes (60, 10) with heading 18 mod 16 = 2. The last field never changes.
TEST(RotateDot, TurnsPositionAndHeadingClockwise) {
    const struct {
        DotRec in;
        int turns;
        DotRec out;
    } cases[] = {
        {{80, 40, 0, 5}, 0, {80, 40, 0, 5}},
        {{80, 40, 0, 5}, 1, {40, 80, 4, 5}},
        {{80, 40, 0, 5}, 2, {0, 40, 8, 5}},
        {{80, 40, 0, 5}, 3, {40, 0, 12, 5}},
        {{10, 20, 14, 0}, 1, {60, 10, 2, 0}},
        {{10, 20, 15, 1}, 3, {20, 70, 11, 1}},
        // No caller turns by anything else: the position is (0, 0).
        {{10, 20, 3, 9}, 4, {0, 0, 3, 9}},
        {{10, 20, 3, 9}, 5, {0, 0, 7, 9}},
        {{10, 20, 3, 9}, -1, {0, 0, 15, 9}},
    };
    for (const auto& c : cases) {
        const DotRec in = c.in;
        EXPECT_EQ(RotateDot(in, c.turns), c.out) << c.turns;
        // The record passed in must still equal the case input after the call.
        EXPECT_EQ(in, c.in);
    }
}

}  // namespace
}  // namespace qarn
