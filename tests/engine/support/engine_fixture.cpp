// engine_fixture.cpp: the headless game of the engine tests and its builders.
#include "engine_fixture.h"

#include <algorithm>
#include <atomic>
#include <string>

#include <unistd.h>

#include "game/engine/crumbling.h"
#include "game/engine/data_loader.h"
#include "game/engine/flight_table.h"
#include "game/engine/night.h"
#include "game/engine/tracks.h"
#include "game/engine/twins.h"

namespace qarn::test {

namespace {

// Builds the folder name from the process id and a counter shared by every fixture in the process,
// so fixtures in one run, or test processes running at once, get different folders. Anything left
// under that name is removed first, so each fixture starts with an empty folder.
std::filesystem::path NewFolder() {
    static std::atomic<int> serial{0};
    auto dir = std::filesystem::temp_directory_path() /
               ("qarn-engine-" + std::to_string(::getpid()) + "-" + std::to_string(serial++));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}

}  // namespace

// Dot i is placed at x0 + (x1 - x0) * i / (n - 1) in integer arithmetic, so the first and last
// dots land exactly on the ends. For example, LineDots(80, 40, 0, 40, 81, 8) gives x = 80, 79,
// ..., 0. With n == 1 the one dot is the start, which avoids dividing by zero, and n <= 0 gives an
// empty list. Coordinates are cast to uint8_t, so they must lie within 0..255, and every dot's
// flag is 0.
std::vector<DotRec> LineDots(int x0, int y0, int x1, int y1, int n, uint8_t heading) {
    std::vector<DotRec> dots;
    for (int i = 0; i < n; ++i) {
        const int x = n == 1 ? x0 : x0 + (x1 - x0) * i / (n - 1);
        const int y = n == 1 ? y0 : y0 + (y1 - y0) * i / (n - 1);
        dots.push_back({static_cast<uint8_t>(x), static_cast<uint8_t>(y), heading, 0});
    }
    return dots;
}

// An empty programFolder makes the fixture create its own folder and delete it later. A given
// folder is left in place. Members are built in declaration order, so folder exists before files
// is built from it, and files exists before g.
EngineFixture::EngineFixture(std::filesystem::path programFolder)
    : folder(programFolder.empty() ? NewFolder() : programFolder),
      ownsFolder(programFolder.empty()),
      files(host, folder, "Qarn"),
      g(host, shell, cfg, cat, files, TestFigure()) {
    // Lets FakeShell::ShowScoreDialog read NewScore and NewClear from this game.
    shell.game = &g;
    // One speed class of one vehicle, plane and rock dot per step, and four
    // skills that allow everything: tests narrow them where they need to.
    cfg.SpeedParam[0] = {0, 1, 1, 1, 1, 0, 0, 0, 0, 0};
    // Only row 0 of SpeedParam counts as filled.
    cfg.SpeedParamLine = 1;
    for (ParamLine& row : cfg.SkillParam) row = {100, 100, 0, -1, -1, 10, 10, 7, 0, 0};
    g.opt.SoundDevice = -1;
    SetMagic(g.board.WorkGame.GameHdr, "GaV2");
    // A default board of 8 x 6 boxes, with pictures and tracks, is set before the engine's bomb,
    // fall and direction tables are built.
    SetBoardSize(8, 6);
    InitBombTables(g);
    InitFallTables(g);
    InitDirTables(g);
}

// LoadEngineConfig has to run first, because the ScreenSize row is read from the configuration it
// loads. The board is then resized to that row before LoadEngineTables runs.
void EngineFixture::LoadProgramData(int16_t screenRow) {
    LoadEngineConfig(g);
    files.OpenGameFile(0, "");
    const ParamLine& size = cfg.ScreenSize[screenRow];
    SetBoardSize(size[ScreenNumBoxX], size[ScreenNumBoxY]);
    LoadEngineTables(g);
}

// The count returned replaces NumPathDim, so the twins become valid catalogue entries.
void EngineFixture::MakeTwins() { cat.NumPathDim = MakeDeadEndPaths(cat); }

// Only a folder the fixture created is removed. Errors go into ec rather than being thrown, so a
// failed cleanup cannot throw from the destructor.
EngineFixture::~EngineFixture() {
    if (!ownsFolder) return;
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
}

void EngineFixture::SetBoardSize(int16_t cols, int16_t rows) {
    g.board.NumBoxX = cols;
    g.board.NumBoxY = rows;
    // For 8 x 6 boxes: BasePic and DarkPic are 692 x 506, and NextPic is 83 x 506.
    const int w = 81 * cols + 44;
    const int h = 81 * rows + 20;
    g.pics.BasePic = Surface(w, h);
    g.pics.DarkPic = Surface(w, h);
    g.pics.NextPic = Surface(83, h);
    // The tracks are rebuilt after every resize so they match the new board.
    BuildTracks(g);
}

void EngineFixture::AddPath(int16_t id, int16_t dir, const std::vector<DotRec>& dots,
                            int16_t mid) {
    // The entry is reset to PathRec{} first, so no dots from an earlier path with the same id are
    // left behind. NumPathDim only ever grows, so it stays at the highest id added.
    PathRec& p = cat.PathDim[id];
    p = PathRec{};
    SetMagic(p.PathHdr, "PaV1");
    p.PathId = id;
    p.PathDir = dir;
    // Dots beyond kMaxDots are dropped without notice.
    p.PathLen = static_cast<int16_t>(std::min<size_t>(dots.size(), kMaxDots));
    p.PathMid = mid;
    for (int i = 0; i < p.PathLen; ++i) p.Dot[i] = dots[i];
    cat.NumPathDim = std::max(cat.NumPathDim, id);
}

void EngineFixture::AddCell(int16_t n, int16_t cellId, int16_t attr,
                            std::initializer_list<std::initializer_list<int16_t>> paths) {
    CellRec& c = cat.CellDim[n];
    c = CellRec{};
    SetMagic(c.CellHdr, "CeV1");
    c.CellId = cellId;
    c.Cellattr = attr;
    // Sides are numbered in list order from 0. An empty inner list, or a side not listed at all,
    // keeps the empty default of CellRec{}.
    int side = 0;
    for (const auto& alts : paths) {
        int alt = 0;
        for (int16_t p : alts) c.PathType[side][alt++] = p;
        ++side;
    }
    cat.NumCellDim = std::max(cat.NumCellDim, n);
}

void EngineFixture::AddStandardPaths() {
    // Dots are stored as seen entering through the east side: x falls westwards.
    AddPath(kStraight, 2, LineDots(80, 40, 0, 40, 81, 8), 40);
    // Index 40 is the middle dot of 81, at x = 40.
    auto warp = LineDots(80, 40, 0, 40, 81, 8);
    warp[40].Flag = 2;
    AddPath(kWarpPath, 2, warp, 40);
    auto toCentre = LineDots(80, 40, 40, 40, 41, 8);
    auto left = toCentre, right = toCentre;
    // The 41 dots to the centre plus these 40 make 81, as long as the straight.
    for (const DotRec& d : LineDots(40, 39, 40, 0, 40, 12)) left.push_back(d);
    for (const DotRec& d : LineDots(40, 41, 40, 80, 40, 4)) right.push_back(d);
    AddPath(kCurveLeft, 3, left, 40);
    AddPath(kCurveRight, 1, right, 40);
    auto dead = toCentre;
    // toCentre has 41 dots, so index 36 (x = 44) gets flag 1.
    dead[dead.size() - 5].Flag = 1;
    AddPath(kDeadEnd, -1, dead, 20);
    AddPath(kHookPath, 2, LineDots(80, 40, 0, 40, 81, 8), 40);
    auto goal = LineDots(80, 40, 0, 40, 81, 8);
    goal[40].Flag = 15;
    AddPath(kGoalPath, 2, goal, 40);
}

// Only WorkGame changes. Nothing is drawn until DrawBox runs for the box.
void EngineFixture::PutBox(int16_t x, int16_t y, int16_t cell, int16_t rot, int32_t attr) {
    Box(x, y) = BoxRec{cell, rot, attr};
}

// The square of box (x, y) starts at (41 + 81x, 10 + 81y). For example, box (1, 0) covers x
// 122..202 and y 10..90.
void EngineFixture::PaintBoxSquare(int x, int y, uint32_t pixel) {
    for (int dy = 0; dy < 81; ++dy)
        for (int dx = 0; dx < 81; ++dx)
            g.pics.BasePic.SetPixel(41 + 81 * x + dx, 10 + 81 * y + dy, pixel);
}

}  // namespace qarn::test
