// game.h: the state of the running game program, shared by the engine and the shell.
//
// The engine is a set of topic files (vehicle, tracks, sliding, counters,
// series, ...) whose routines take the Game and read or write the fields
// they own. Fields keep the names and widths the game's rules use; flags hold
// -1 for true and 0 for false. Nothing here knows Qt: the shell reaches the
// screen through the Host and offers its own services through ShellLink.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "platform/host.h"
#include "platform/surface.h"
#include "shared/catalogues.h"
#include "shared/config.h"
#include "shared/figure.h"
#include "shared/records.h"

namespace qarn {

enum : int16_t { ModeIdle = 0, ModeOpening = 1, ModeRunning = 2, ModeClosing = 3, ModeSuspended = 4 };
enum : int16_t { RequestNone = 0, RequestNextGame = 1, RequestDemo = 2 };

// What the engine needs of the program around it (the Qt shell, or a fake in tests).
class ShellLink {
public:
    virtual ~ShellLink() = default;
    // Ends the program, first starting `command` when it is not empty. Never returns.
    [[noreturn]] virtual void ExitProgram(const std::string& command) = 0;
    virtual void SetCaption() = 0;
    // Writes the restart point (PreStage, PreLevel) to the settings file.
    virtual void SaveRestart() = 0;
    // Shows the high-score dialog modally for NewScore / NewClear.
    virtual void ShowScoreDialog() = 0;
    // Brings ScoreDim, ClearDim and GamerDim up to the table the high-score
    // dialog would show now: other games in the folder may have saved since.
    virtual void ReloadScores() = 0;
    // Centres the title picture over the window and shows it in front of the board.
    virtual void ShowTitle() = 0;
    virtual void HideTitle() = 0;
    // Restarts the one-second clock so its next tick comes a full second later.
    virtual void RestartGameTimer() = 0;
    virtual void StopGameTimer() = 0;
    // Appends the variable dump to "Dump.Log" (developer aid).
    virtual void DumpVariables(const std::string& title) = 0;
};

// Options of the player, kept by the shell in the ".INI" file.
struct Options {
    int32_t OptSound = -1;
    int32_t OptArrow = 1;
    int32_t OptSkill = 0;
    int32_t OptRhtClick = 1;
    int32_t OptDblClick = 3;
    int32_t OptSkipSoundError = 0;
    int32_t OptSkipPCValidate = 0;
    int16_t OptScreen = 0;
    std::string OptGameFile;
    int32_t OptDebug = 0;
    int16_t SoundDevice = 0;  // -1 when a wave output device exists
};

// The start record of one game.
struct GameParam {
    int16_t GameId = 0;
    int16_t NightMode = 0;
    int16_t LightLevel = 0;
    int16_t Interval = 0;
    int16_t MinInterval = 0;
    int16_t MaxInterval = 0;
    int32_t TimeOut = 0;
    int16_t TakeOffRate = 0;
    int16_t BombRate = 0;
    int16_t RockRate = 0;
    int16_t RockLimit = 0;
    int16_t ShuffleCount = 0;
};

// Mode, requests, clocks, series and demo counters.
struct GameState {
    int16_t GameMode = ModeIdle;
    int16_t GameRequest = RequestNone;
    int16_t MoveTimer_Enabled = 0;
    int32_t MoveTimer_Interval = 0;
    int32_t LowMoveTimer = 0;
    int32_t MinMoveTimer = 0;
    int32_t MaxMoveTimer = 0;
    int32_t LastMoveTick = 0;
    int32_t MoveWorkSum = 0;
    int32_t MovePeriodSum = 0;
    int16_t MoveCount = 0;
    int16_t PCWarned = 0;
    int32_t CurStage = 0;
    int32_t CurLevel = 0;
    int32_t ScoreTotal = 0;
    int32_t ClearCount = 0;
    int16_t DemoMode = 0;
    int16_t DemoWait = 0;
    int16_t DemoGameId = 0;
    int32_t TimeOutCount = 0;
    std::string CaptionInfo;
    std::string GameFileTitle;
    // Restart point and high-score dialog inputs.
    int32_t PreStage = 0;
    int32_t PreLevel = 0;
    int32_t PreScore = 0;
    int32_t PreClear = 0;
    int32_t NewScore = 0;
    int32_t NewClear = 0;
    std::array<int32_t, 11> ScoreDim{};  // rows 1..10
    std::array<int32_t, 11> ClearDim{};
    std::array<std::string, 11> GamerDim{};
};

// The board being played.
struct BoardState {
    GameRec WorkGame;
    int16_t NumBoxX = 0;
    int16_t NumBoxY = 0;
    int16_t BlankX = 0;
    int16_t BlankY = 0;
    int16_t HookInCell = 0;
    int16_t GoalInCell = 0;
    int16_t SaveNumCellDim = 0;
    int16_t NextNumCellDim = 101;
};

// The vehicle on the board or on a side track.
struct VehicleState {
    int16_t CurBoxX = -9;
    int16_t CurBoxY = -9;
    int16_t CurEntDir = -1;
    int16_t CurPathId = 0;
    int16_t CurRunDot = 0;
    int16_t VehiX = 0;
    int16_t VehiY = 0;
    uint8_t VehiAgl = 0;
    int16_t OpnClsDot = 0;
};

// One rock slot but its status, which is RockSts of the same slot.
struct RockRec {
    int16_t RockX = 0;
    int16_t RockY = 0;
    int16_t RockDir = 0;
    int16_t RockPid = 0;
    int16_t RockDot = 0;
    int16_t RollX = 0;
    int16_t RollY = 0;
};

// Hazard rates and state: the plane (plane.cpp), the falling bomb
// (bombs.cpp) and the rock slots (rocks.cpp). Sliding, erasing and the dump
// read the sprite places too.
struct HazardState {
    int16_t NightMode = 0;
    int16_t LightLevel = 0;
    // The night view (night.cpp): top-left of the vehicle's light spot as last
    // drawn, the brightness 0..16 and its grey as a COLORREF (0x00BBGGRR).
    int16_t LightX = 0;
    int16_t LightY = 0;
    int16_t PaleLevel = 0;
    uint32_t PaleColor = 0;
    int16_t TakeOffRate = 0;
    int16_t BombRate = 0;
    int16_t RockRate = 0;
    int16_t RockLimit = 0;
    // The plane: 0 none, 1 flying east, 2 flying west; FlyMiddle 0 for a
    // corner flight, 1 for a mid-edge flight.
    int16_t PlaneMode = 0;
    int16_t FlyMiddle = 0;
    int16_t CurFlyX = 0;
    int16_t CurFlyY = 0;
    int16_t CurFlyDot = 0;
    int16_t PlaneX = 0;
    int16_t PlaneY = 0;
    // The last dropped bomb.
    int16_t BombGoOn = 0;
    int16_t CurBombPoint = 0;
    int16_t BombX = 0;
    int16_t BombY = 0;
    // Rock slots: RockSts 0 free, 1 rolling, 2..4 crashing.
    int16_t RockMode = 0;
    std::array<int16_t, 4> RockSts{};
    std::array<RockRec, 4> CurRock{};
};

// A pixel inside a box, from its top-left corner.
struct PointRec {
    int16_t PointX = 0;
    int16_t PointY = 0;
};

// One row of the flight table: what happens at a dot of the plane's flight.
struct BombDotRec {
    int16_t EventFlag = 0;
    int16_t DropFlag = 0;
    int16_t BombFrame = 0;
    int16_t GoOnAfter = 0;
    int16_t PointRD = 0;  // bomb point hit in a right corner flight
    int16_t PointLD = 0;  // left corner flight
    int16_t PointRB = 0;  // right mid-edge flight
    int16_t PointLB = 0;  // left mid-edge flight
};

constexpr int kFlightDots = 81;
constexpr int kBombPoints = 13;
constexpr int kFallMarks = 7;

constexpr int kHeadings = 16;

// Tables built once at start-up (InitBombTables, InitFallTables, InitDirTables).
struct HazardTables {
    std::array<BombDotRec, kFlightDots> BombDots{};
    std::array<PointRec, kBombPoints> BombOffset{};
    std::array<int32_t, kBombPoints> BombMask{};
    std::array<PointRec, kFallMarks> FallOffset{};
    std::array<int32_t, kFallMarks> FallMask{};
    // Cosine and sine of heading k x 22.5 degrees, y downwards (0 east, 4 south).
    std::array<double, kHeadings> DirCos{};
    std::array<double, kHeadings> DirSin{};
};

// One dot of a side track, on BasePic.
struct TrackDot {
    int16_t TrackX = 0;
    int16_t TrackY = 0;
    uint8_t TrackAgl = 0;
    uint8_t TrackFlag = 0;  // 3: in a tunnel mouth, the cover is drawn over the vehicle
};

// The side tracks left of column 0, built for the rows in use.
struct SideTracks {
    std::array<TrackDot, 29> CurveDots{};  // the quarter turn both tracks share
    std::array<TrackDot, 89> OpenTrack{};
    std::array<TrackDot, 89> CloseTrack{};
};

// The speed buttons of the panel.
struct PanelState {
    int16_t IconState = -1;
    int16_t IconClickFlag = 0;
};

// The game's pictures: the board (and its night view), the panel, and the
// hidden save pictures under the sprites.
struct Pictures {
    Surface BasePic;
    Surface DarkPic;
    Surface NextPic;
    Surface SavePic{21, 21};
    Surface CsavePic{31, 31};
    Surface DsavePic{31, 31};
    Surface FsavePic{41, 41};
    Surface WorkPic{245, 245};  // a light spot combined with the board, at night
    std::array<Surface, 4> RSavePic{Surface(21, 21), Surface(21, 21), Surface(21, 21),
                                    Surface(21, 21)};
};

struct Game {
    Game(Host& host, ShellLink& shell, Config& cfg, Catalogues& cat, RecordFiles& files,
         const Figure& fig)
        : host(host), shell(shell), cfg(cfg), cat(cat), files(files), fig(fig) {}

    Host& host;
    ShellLink& shell;
    Config& cfg;
    Catalogues& cat;
    RecordFiles& files;
    const Figure& fig;

    Options opt;
    GameState st;
    BoardState board;
    VehicleState veh;
    HazardState hz;
    HazardTables tab;
    PanelState panel;
    SideTracks trk;
    Pictures pics;
    GameParam param;  // the start record of the running game
};

}  // namespace qarn
