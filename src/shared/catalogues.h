// catalogues.h: the cell and path catalogues in memory.
#pragma once

#include <array>
#include <cstdint>

#include "shared/records.h"

namespace qarn {

constexpr int kCellDimMax = 300;  // 1..100 loaded, 101..300 per-game copies
constexpr int kCellLoadMax = 100;
constexpr int kPathDimMax = 38;   // 1..19 loaded, 20..38 dead-end twins
constexpr int kPathLoadMax = 19;

struct Catalogues {
    std::array<CellRec, kCellDimMax + 1> CellDim{};  // index 0 unused
    std::array<PathRec, kPathDimMax + 1> PathDim{};  // index 0 unused
    int16_t NumCellDim = 0;
    int16_t NumPathDim = 0;

    void LoadCellDim(RecordFiles& files);
    void LoadPathDim(RecordFiles& files);

    // -1 when 1 <= n <= NumCellDim and the entry carries "CeV1", else 0.
    int16_t IsCellValid(int n) const;
    // True when 1 <= n <= NumPathDim and the entry carries "PaV1".
    bool IsPathValid(int n) const;
};

// The dot as seen by a vehicle that entered its box through side `turns`.
DotRec RotateDot(DotRec dot, int turns);

}  // namespace qarn
