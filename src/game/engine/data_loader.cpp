// data_loader.cpp: the configuration, the catalogues and the tables built
// from them.
#include "game/engine/data_loader.h"

#include "game/engine/crumbling.h"
#include "game/engine/fatal.h"
#include "game/engine/flight_table.h"
#include "game/engine/game.h"
#include "game/engine/night.h"
#include "game/engine/tracks.h"
#include "game/engine/twins.h"

namespace qarn {

namespace {

// The smallest base interval of all stages, from one hour down.
int32_t LowestStageInterval(const Config& cfg) {
    int32_t low = 3600000;
    for (int i = 0; i < cfg.StageParamLine && i < static_cast<int>(cfg.StageParam.size()); ++i)
        if (cfg.StageParam[i][StageBaseInterval] < low) low = cfg.StageParam[i][StageBaseInterval];
    return low;
}

}  // namespace

void LoadEngineConfig(Game& g) {
    if (int16_t r = g.cfg.LoadCfgFile(g.files.ProgramFolder()); r != 0) FatalError(g, FatalConfig, r);
    g.st.DemoGameId = static_cast<int16_t>(g.cfg.DemoParam[DemoFirstGame] - 1);
    g.cfg.ShuffleBase = g.cfg.ShuffleParam[ShuffleBaseCount];
    g.st.LowMoveTimer = LowestStageInterval(g.cfg);
}

void LoadEngineTables(Game& g) {
    g.cat.LoadPathDim(g.files);
    g.cat.LoadCellDim(g.files);
    g.board.SaveNumCellDim = g.cat.NumCellDim;
    g.cat.NumPathDim = MakeDeadEndPaths(g.cat);
    BuildTracks(g);
    InitBombTables(g);
    InitFallTables(g);
    InitDirTables(g);
}

}  // namespace qarn
