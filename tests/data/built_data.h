// built_data.h: the data files of the program folder, loaded once through the data module.
#pragma once

#include <filesystem>
#include <memory>

#include "../fakes/fake_host.h"
#include "shared/catalogues.h"
#include "shared/config.h"
#include "shared/records.h"

namespace qarn::test {

inline std::filesystem::path ProgramDir() { return QARN_PROGRAM_DIR; }

// The catalogues as the game loads them; a file error would throw ProcessExited.
struct BuiltData {
    FakeHost host;
    RecordFiles files{host, ProgramDir(), "Qarn"};
    Catalogues cat;

    BuiltData() {
        cat.LoadPathDim(files);
        cat.LoadCellDim(files);
    }
    const PathRec& Path(int n) const { return cat.PathDim[n]; }
    const CellRec& Cell(int n) const { return cat.CellDim[n]; }

    static const BuiltData& Get() {
        static const auto data = std::make_unique<BuiltData>();
        return *data;
    }
};

// The edge point where a track leaves through a side (0 east .. 3 north).
inline std::pair<int, int> EdgePoint(int side) {
    static const std::pair<int, int> points[] = {{80, 40}, {40, 80}, {0, 40}, {40, 0}};
    return points[side];
}

}  // namespace qarn::test
