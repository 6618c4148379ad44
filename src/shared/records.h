// records.h: the three record files: cell catalogue, path catalogue, games.
//
// Fixed-length little-endian records numbered from 1, no file header. Records
// are read and written field by field at their fixed offsets, so the layout
// in memory is free. Any failing open, read, write or close shows its fixed
// message and ends the program at once through the host.
#pragma once

#include <array>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>

#include "platform/host.h"

namespace qarn {

// Cell attribute bits (Cellattr).
enum : int16_t {
    AttrFixed = 0x0001,
    AttrMarsh = 0x0002,
    AttrWarpEW = 0x0004,
    AttrWarpNS = 0x0008,
    AttrWarp = 0x000C,
    AttrRock = 0x0010,
    AttrFallEW = 0x0020,
    AttrFallNS = 0x0040,
    AttrFall = 0x0060,
    AttrHook = 0x0080,
    AttrGoal = 0x0100,
};

// Box attribute bits (BoxAttr).
constexpr int32_t MarshBits = 0x7;
constexpr int32_t FallBits = 0x3F800;      // collapse mark m is bit 11 + m
constexpr int32_t BombBits = 0x7FFC0000;   // bomb point p is bit 18 + p

constexpr int kCellRecLen = 40;
constexpr int kPathRecLen = 502;
constexpr int kGameRecLen = 1918;
constexpr int kMaxDots = 120;
constexpr int kBoardCols = 18;
constexpr int kBoardRows = 13;
constexpr int kTitleLen = 40;
// The header of a record that holds a game.
inline constexpr const char* kGameMagic = "GaV2";

struct CellRec {
    std::array<char, 4> CellHdr{' ', ' ', ' ', ' '};  // "CeV1"
    int16_t CellId = 0;
    int16_t Cellattr = 0;
    // PathType[side][alt]: path offered on entry through side (relative to
    // the rotation), up to four alternatives, 0 = none.
    std::array<std::array<int16_t, 4>, 4> PathType{};
};

struct DotRec {
    uint8_t Xx = 0;
    uint8_t Yy = 0;
    uint8_t Angle = 0;
    uint8_t Flag = 0;
    bool operator==(const DotRec&) const = default;
};

struct PathRec {
    std::array<char, 4> PathHdr{' ', ' ', ' ', ' '};  // "PaV1"
    int16_t PathId = 0;
    int16_t PathDir = 0;  // exit side = (entry + PathDir) mod 4; -1 dead end
    int16_t PathLen = 0;
    int16_t PathMid = 0;
    std::array<uint8_t, 10> PathAux{};
    std::array<DotRec, kMaxDots> Dot{};
};

struct BoxRec {
    int16_t Cell = 0;  // 0 = the empty box
    int16_t Rot = 0;
    int32_t BoxAttr = 0;
    bool operator==(const BoxRec&) const = default;
};

struct GameRec {
    std::array<char, 4> GameHdr{' ', ' ', ' ', ' '};  // "GaV2"
    int16_t GameId = 0;
    std::array<std::array<BoxRec, kBoardRows>, kBoardCols> Box{};  // Box[x][y]
    std::string GameTitle = std::string(kTitleLen, ' ');  // UTF-8 in memory
};

// Byte images of the records, exactly as stored.
std::array<uint8_t, kCellRecLen> EncodeCell(const CellRec& rec);
std::array<uint8_t, kPathRecLen> EncodePath(const PathRec& rec);
std::array<uint8_t, kGameRecLen> EncodeGame(const GameRec& rec);
void DecodeCell(const uint8_t* bytes, CellRec& rec);
void DecodePath(const uint8_t* bytes, PathRec& rec);
void DecodeGame(const uint8_t* bytes, GameRec& rec);

bool HasMagic(const std::array<char, 4>& hdr, const char* magic);
void SetMagic(std::array<char, 4>& hdr, const char* magic);

// The open record files and their counts. One game file at a time.
class RecordFiles {
public:
    // caption: the title of the fatal message boxes (the program's name).
    RecordFiles(Host& host, std::filesystem::path programFolder, std::string caption);
    ~RecordFiles();
    RecordFiles(const RecordFiles&) = delete;
    RecordFiles& operator=(const RecordFiles&) = delete;

    void OpenCellFile(int16_t flag);
    void GetCellRec(int16_t n, CellRec& rec);
    void PutCellRec(int16_t n, const CellRec& rec);
    void CloseCellFile();

    void OpenPathFile(int16_t flag);
    void GetPathRec(int16_t n, PathRec& rec);
    void PutPathRec(int16_t n, const PathRec& rec);
    void ClosePathFile();

    // name "" opens the program folder's "GAME.DAT".
    void OpenGameFile(int16_t flag, const std::string& name);
    void GetGameRec(int16_t n, GameRec& rec);
    void PutGameRec(int16_t n, const GameRec& rec);
    void CloseGameFile();
    bool GameFileOpen() const { return game_.fp != nullptr; }

    const std::filesystem::path& ProgramFolder() const { return folder_; }

    int16_t CellRecCount = 0;
    int16_t CellMissing = 0;
    int16_t PathRecCount = 0;
    int16_t PathMissing = 0;
    int16_t GameRecCount = 0;
    int16_t GameMissing = 0;

private:
    struct File {
        std::FILE* fp = nullptr;
        const char* word = "";  // file word of the messages
    };
    [[noreturn]] void Fail(const File& f, const char* operation);
    // Opens f (closing what it held) and returns its rounded record count.
    int16_t Open(File& f, const std::filesystem::path& file, int16_t flag, int recLen);
    void Close(File& f);
    bool ReadRecord(File& f, int16_t n, int16_t count, int16_t& missing, uint8_t* bytes, int recLen);
    void WriteRecord(File& f, int16_t n, int16_t& count, int16_t& missing, const uint8_t* bytes,
                     int recLen);

    Host& host_;
    std::filesystem::path folder_;
    std::string caption_;
    File cell_, path_, game_;
};

// (side + PathDir + 4) mod 4: the exit side of a vehicle that entered through side.
int16_t ExitSideOf(int16_t side, const PathRec& path);
// "Cell" & n with at least two digits & ".bmp".
std::string CellBmpName(int n);

}  // namespace qarn
