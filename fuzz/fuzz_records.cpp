// fuzz_records.cpp: arbitrary catalogue and game files through loading, reading and the engine's lookups.
//
// Input: one mode byte, two 16-bit little-endian lengths, then the bytes of
// "CELL.DAT", of "PATH.DAT" and (the rest) of the game file.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "../tests/fakes/fake_host.h"
#include "shared/catalogues.h"
#include "temp_folder.h"

using namespace qarn;

namespace {

const std::filesystem::path& Folder() {
    static const fuzz::TempFolder folder("records");
    return folder.Path();
}

void WriteFile(const std::filesystem::path& file, const uint8_t* data, size_t size) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
}

// Cell and path records carry no text, so their bytes survive a round trip.
template <typename Rec, size_t Len, typename Decode, typename Encode>
void CheckRoundTrip(const uint8_t* data, size_t size, Decode decode, Encode encode) {
    for (size_t at = 0; at + Len <= size; at += Len) {
        Rec rec;
        decode(data + at, rec);
        if (!std::equal(data + at, data + at + Len, encode(rec).begin())) std::abort();
    }
}

// What the engine does with a box: look up its cell, the paths it offers and
// their dots turned to every side.
void Exercise(const Catalogues& cat, const GameRec& game) {
    for (const auto& column : game.Box)
        for (const BoxRec& box : column) {
            if (!cat.IsCellValid(box.Cell)) continue;
            for (const auto& side : cat.CellDim[box.Cell].PathType)
                for (int16_t path : side) {
                    if (!cat.IsPathValid(path)) continue;
                    const PathRec& p = cat.PathDim[path];
                    const int len = std::clamp<int>(p.PathLen, 0, kMaxDots);
                    for (int k = 0; k < len; ++k) {
                        const DotRec dot = p.Dot[k];
                        if (RotateDot(dot, box.Rot).Angle > 15) std::abort();
                        // A stored dot turned to any side and back is itself again.
                        if (dot.Xx > 80 || dot.Yy > 80 || dot.Angle > 15) continue;
                        for (int turns = 0; turns < 4; ++turns)
                            if (!(RotateDot(RotateDot(dot, turns), (4 - turns) & 3) == dot)) std::abort();
                    }
                }
        }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 5) return 0;
    const uint8_t mode = data[0];
    size_t cellLen = data[1] | (data[2] << 8);
    size_t pathLen = data[3] | (data[4] << 8);
    data += 5;
    size -= 5;
    cellLen = std::min(cellLen, size);
    pathLen = std::min(pathLen, size - cellLen);
    const uint8_t* cells = data;
    const uint8_t* paths = data + cellLen;
    const uint8_t* games = paths + pathLen;
    const size_t gameLen = size - cellLen - pathLen;

    CheckRoundTrip<CellRec, kCellRecLen>(cells, cellLen, DecodeCell, EncodeCell);
    CheckRoundTrip<PathRec, kPathRecLen>(paths, pathLen, DecodePath, EncodePath);

    const auto& folder = Folder();
    WriteFile(folder / "CELL.DAT", cells, cellLen);
    WriteFile(folder / "PATH.DAT", paths, pathLen);
    // Mode bit 1: the program folder's "GAME.DAT" (empty name) or a named file.
    const bool defaultName = (mode & 2) != 0;
    WriteFile(folder / (defaultName ? "GAME.DAT" : "FUZZ.QGM"), games, gameLen);

    test::FakeHost host;
    RecordFiles files(host, folder, "Qarn");
    auto cat = std::make_unique<Catalogues>();
    try {
        cat->LoadCellDim(files);
        cat->LoadPathDim(files);
        if (cat->NumCellDim > kCellLoadMax || cat->NumPathDim > kPathLoadMax) std::abort();
        // Mode bit 0: opened for reading and writing, as the editor does.
        const int16_t flag = mode & 1;
        files.OpenGameFile(flag, defaultName ? "" : (folder / "FUZZ.QGM").string());
        auto game = std::make_unique<GameRec>();
        const int16_t count = files.GameRecCount;
        for (int n = 1; n <= count + 1 && n < INT16_MAX; ++n) {
            files.GetGameRec(static_cast<int16_t>(n), *game);
            if (n > count && files.GameMissing != -1) std::abort();
            Exercise(*cat, *game);
        }
        if (flag != 0 && count < INT16_MAX) {
            files.PutGameRec(static_cast<int16_t>(count + 1), *game);
            if (files.GameRecCount != count + 1 || files.GameMissing != 0) std::abort();
        }
        // Mode bit 2: a record number below 1, which ends the program.
        if (mode & 4) files.GetGameRec(0, *game);
        files.CloseGameFile();
    } catch (const test::ProcessExited&) {
    }
    return 0;
}
