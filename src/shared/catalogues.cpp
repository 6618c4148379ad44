// catalogues.cpp: loading the cell and path catalogues, validity tests, dot rotation.
#include "shared/catalogues.h"

#include "platform/numbers.h"

namespace qarn {

namespace {

// An entry that was not loaded: four blanks and id 0; the other fields keep
// whatever they held and nothing may rely on them.
void MarkAbsent(CellRec& rec) {
    SetMagic(rec.CellHdr, "    ");
    rec.CellId = 0;
}
void MarkAbsent(PathRec& rec) {
    SetMagic(rec.PathHdr, "    ");
    rec.PathId = 0;
}

}  // namespace

// Only records 1..100 are read, however long the file is; 101..300 are room
// for the per-game copies of damaged cells.
void Catalogues::LoadCellDim(RecordFiles& files) {
    files.OpenCellFile(0);
    NumCellDim = 0;
    for (int16_t n = 1; n <= kCellLoadMax; ++n) {
        files.GetCellRec(n, CellDim[n]);
        if (files.CellMissing)
            MarkAbsent(CellDim[n]);
        else
            NumCellDim = n;
    }
    files.CloseCellFile();
    for (int n = kCellLoadMax + 1; n <= kCellDimMax; ++n) MarkAbsent(CellDim[n]);
}

// Records 1..19 only; 20..38 are room for the dead-end twins.
void Catalogues::LoadPathDim(RecordFiles& files) {
    files.OpenPathFile(0);
    NumPathDim = 0;
    for (int16_t n = 1; n <= kPathLoadMax; ++n) {
        files.GetPathRec(n, PathDim[n]);
        if (files.PathMissing)
            MarkAbsent(PathDim[n]);
        else
            NumPathDim = n;
    }
    files.ClosePathFile();
    for (int n = kPathLoadMax + 1; n <= kPathDimMax; ++n) MarkAbsent(PathDim[n]);
}

// The range is tested before the entry is looked at, so no number reaches
// outside the arrays; NumCellDim itself is kept inside them too.
int16_t Catalogues::IsCellValid(int n) const {
    if (n < 1 || n > NumCellDim || n > kCellDimMax) return 0;
    return HasMagic(CellDim[n].CellHdr, "CeV1") ? -1 : 0;
}

bool Catalogues::IsPathValid(int n) const {
    if (n < 1 || n > NumPathDim || n > kPathDimMax) return false;
    return HasMagic(PathDim[n].PathHdr, "PaV1");
}

DotRec RotateDot(DotRec dot, int turns) {
    const int x = dot.Xx;
    const int y = dot.Yy;
    int nx = 0;
    int ny = 0;
    switch (turns) {
        case 0: nx = x; ny = y; break;
        case 1: nx = 80 - y; ny = x; break;
        case 2: nx = 80 - x; ny = 80 - y; break;
        case 3: nx = y; ny = 80 - x; break;
        default: break;  // no caller turns by anything else: the position is (0, 0)
    }
    // Four quarter turns are a whole heading circle (16), so turns can be
    // reduced first; this keeps any int free of overflow. The heading is
    // brought into 0..15 even for negative turns.
    int heading = ModSigned(dot.Angle + 4 * ModSigned(turns, 4), 16);
    if (heading < 0) heading += 16;
    return DotRec{static_cast<uint8_t>(nx), static_cast<uint8_t>(ny), static_cast<uint8_t>(heading),
                  dot.Flag};
}

}  // namespace qarn
