// small_data.h: a small cell catalogue and two board sizes for the editor's
// tests and fuzzing, without any test framework.
#pragma once

#include "shared/catalogues.h"
#include "shared/config.h"

namespace qarn::test {

// Cells of the small catalogue.
enum : int16_t { Plain = 1, Fixed = 2, Start = 3, Goal = 4, Unknown = 77 };

// The two sizes (8 x 6 and 10 x 8): the smallest row count is 6, so a new
// game's empty box is at (0, 3).
inline constexpr int kSmallMinRows = 6;
inline constexpr int kEmptyRow = kSmallMinRows / 2;

inline void FillSmallCatalogue(Catalogues& cat) {
    const int16_t attrs[] = {0, 0, AttrFixed, AttrHook | AttrFixed, AttrGoal};
    for (int n = Plain; n <= Goal; ++n) {
        SetMagic(cat.CellDim[n].CellHdr, "CeV1");
        cat.CellDim[n].CellId = static_cast<int16_t>(n);
        cat.CellDim[n].Cellattr = attrs[n];
    }
    cat.NumCellDim = Goal;
}

inline void FillTwoSizes(Config& cfg) {
    cfg.ScreenSize[0] = ParamLine{800, 600, 8, 6, 100, 100};
    cfg.ScreenSize[1] = ParamLine{1024, 768, 10, 8, 110, 120};
    cfg.ScreenSizeLine = 2;
}

}  // namespace qarn::test
