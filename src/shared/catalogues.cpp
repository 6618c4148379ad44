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

// Fills entries 1..last through read(n, entry), which tells whether record n
// was present; the absent ones and every entry past last are marked absent.
// Returns the highest number that was present, 0 when none.
template <typename Rec, size_t Size, typename Read>
int16_t LoadEntries(std::array<Rec, Size>& dim, int16_t last, Read read) {
    int16_t highest = 0;
    for (int16_t n = 1; n <= last; ++n) {
        if (read(n, dim[n]))
            highest = n;
        else
            MarkAbsent(dim[n]);
    }
    for (size_t n = static_cast<size_t>(last) + 1; n < Size; ++n) MarkAbsent(dim[n]);
    return highest;
}

}  // namespace

// Only records 1..100 are read, however long the file is; 101..300 are room
// for the per-game copies of damaged cells.
void Catalogues::LoadCellDim(RecordFiles& files) {
    files.OpenCellFile(0);
    NumCellDim = LoadEntries(CellDim, kCellLoadMax, [&](int16_t n, CellRec& rec) {
        files.GetCellRec(n, rec);
        return files.CellMissing == 0;
    });
    files.CloseCellFile();
}

// Records 1..19 only; 20..38 are room for the dead-end twins.
void Catalogues::LoadPathDim(RecordFiles& files) {
    files.OpenPathFile(0);
    NumPathDim = LoadEntries(PathDim, kPathLoadMax, [&](int16_t n, PathRec& rec) {
        files.GetPathRec(n, rec);
        return files.PathMissing == 0;
    });
    files.ClosePathFile();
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
