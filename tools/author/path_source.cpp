// path_source.cpp: building path records from their readable blocks.
#include "path_source.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "path_shapes.h"
#include "shared/catalogues.h"

namespace qarn::author {

namespace {

// first and last are inclusive dot indices.
struct DotRange {
    int first = 0;
    int last = 0;
};

// The first dot nearest (x, y) at or after index from; it must lie within
// a pixel and a half, so a mistyped point is caught rather than approximated.
int NearestDot(const SourceLine& line, const std::vector<TracedDot>& dots, double x, double y, int from) {
    // The strict less-than keeps the earliest of equally near dots. When from is past the end,
    // best stays -1 and the line fails.
    int best = -1;
    double bestDist = 0;
    for (int i = from; i < static_cast<int>(dots.size()); ++i) {
        const double d = std::hypot(dots[i].x - x, dots[i].y - y);
        if (best < 0 || d < bestDist) {
            best = i;
            bestDist = d;
        }
    }
    if (best < 0 || bestDist > 1.5) line.Fail("no dot of the path lies at that point");
    return best;
}

DotRange ParseDots(const SourceLine& line, size_t at, const std::vector<TracedDot>& dots) {
    const int n = static_cast<int>(dots.size());
    const std::string& kind = line.Word(at);
    // A negative index counts from the end. With 10 dots, -1 is dot 9 and -10 is dot 0.
    auto index = [&](size_t w) {
        int i = line.Int(w, -n, n - 1);
        return i < 0 ? i + n : i;
    };
    DotRange r;
    if (kind == "dot") {
        line.ExpectWords(at + 2, at + 2);
        r.first = r.last = index(at + 1);
    } else if (kind == "dots") {
        line.ExpectWords(at + 3, at + 3);
        r.first = index(at + 1);
        r.last = index(at + 2);
    } else if (kind == "at") {
        line.ExpectWords(at + 3, at + 3);
        r.first = r.last = NearestDot(line, dots, line.Real(at + 1), line.Real(at + 2), 0);
    } else if (kind == "from") {
        line.ExpectWords(at + 6, at + 6);
        if (line.Word(at + 3) != "to") line.Fail("expected 'to'");
        r.first = NearestDot(line, dots, line.Real(at + 1), line.Real(at + 2), 0);
        // The end point is searched only from the start dot on, so on a path that passes a point
        // twice it cannot land before the start.
        r.last = NearestDot(line, dots, line.Real(at + 4), line.Real(at + 5), r.first);
    } else {
        line.Fail("expected dot, dots, at or from");
    }
    // "dot", "at" and "from" always give an ordered range, so only "dots" can reach this.
    if (r.first > r.last) line.Fail("the range runs backwards");
    return r;
}

std::vector<int> ParseFlagList(const SourceLine& line, const std::string& text) {
    std::vector<int> flags;
    std::stringstream in(text);
    std::string item;
    // Items are separated by commas, and each must be an integer from 0 to 255. Empty text gives
    // no items and fails below.
    while (std::getline(in, item, ',')) {
        SourceLine one{line.file, line.number, {item}};
        flags.push_back(one.Int(0, 0, 255));
    }
    if (flags.empty()) line.Fail("no flag given");
    return flags;
}

using BuiltPaths = std::vector<const PathRec*>;  // index n - 1; null until built

// The path a "copy" or "reverse" line takes its dots from, or 0.
int SourcePathOf(const SourceLine& line) {
    const std::string& op = line.Word(0);
    // Ids start at 1, so 0 means that the line refers to no other path.
    return op == "copy" || op == "reverse" ? line.Int(1, 1, kPathCount) : 0;
}

std::vector<TracedDot> AsTraced(const PathRec& p, int first, int last) {
    std::vector<TracedDot> dots;
    // Stored headings are turned back into degrees so that HeadingOf recovers the same heading
    // when the copy is stored.
    for (int i = first; i <= last; ++i) dots.push_back({p.Dot[i].Xx, p.Dot[i].Yy, p.Dot[i].Angle * 22.5});
    return dots;
}

// "copy <n> [<first> <last>]": dots of an earlier path, without its flags, so
// that a broken or crumbling form lies exactly on its whole form.
std::vector<TracedDot> CopyShape(const SourceLine& line, const PathRec& from) {
    line.ExpectWords(2, 4);
    // Either a whole path (2 words) or a range of it (4 words); a single index is rejected.
    if (line.words.size() == 3) line.Fail("give both the first and the last dot");
    const int last = from.PathLen - 1;
    const int first = line.words.size() == 4 ? line.Int(2, 0, last) : 0;
    // The last index may not lie before the first; both are included.
    const int end = line.words.size() == 4 ? line.Int(3, first, last) : last;
    return AsTraced(from, first, end);
}

// "reverse <n>": an earlier path run backwards, turned so that it enters from
// the east again; the two directions of a track then cover the same pixels.
std::vector<TracedDot> ReverseShape(const SourceLine& line, const PathRec& from) {
    line.ExpectWords(2, 2);
    if (from.PathDir < 0) line.Fail("a path without exit cannot be run backwards");
    // PathDir lies in 0..3 here. For example, dir 1 takes 3 quarter turns and dir 0 takes none.
    const int turns = (4 - (from.PathDir % 4)) % 4;  // brings its exit edge to the east
    std::vector<TracedDot> dots;
    for (int i = from.PathLen - 1; i >= 0; --i) {
        DotRec d = from.Dot[i];
        // Adding 8 of the 16 headings reverses the direction of travel.
        d.Angle = static_cast<uint8_t>((d.Angle + 8) % 16);
        d = RotateDot(d, turns);
        dots.push_back({d.Xx, d.Yy, d.Angle * 22.5});
    }
    return dots;
}

// One block: shapes first, then the marks, which refer to the traced dots.
PathRec BuildPath(const SourceLine& head, const std::vector<const SourceLine*>& body, const BuiltPaths& built) {
    PathRec rec;
    SetMagic(rec.PathHdr, "PaV1");
    rec.PathId = static_cast<int16_t>(head.Int(1, 1, kPathCount));
    // A direction of -1 marks a path without an exit, which "reverse" refuses.
    rec.PathDir = static_cast<int16_t>(head.Int(2, -1, 3));

    std::vector<TracedDot> dots;
    for (const SourceLine* line : body) {
        const std::string& op = line->Word(0);
        std::vector<TracedDot> shape;
        if (op == "line") {
            line->ExpectWords(5, 5);
            shape = TraceLine(line->Real(1), line->Real(2), line->Real(3), line->Real(4));
        } else if (op == "arc") {
            line->ExpectWords(6, 6);
            shape = TraceArc(line->Real(1), line->Real(2), line->Real(3), line->Real(4), line->Real(5));
        } else if (op == "copy") {
            // ParsePaths builds a block only once every path it copies is built, so this entry is
            // not null.
            shape = CopyShape(*line, *built[SourcePathOf(*line) - 1]);
        } else if (op == "reverse") {
            shape = ReverseShape(*line, *built[SourcePathOf(*line) - 1]);
        } else {
            // Mark lines are skipped here and read in the second pass.
            continue;
        }
        if (!AppendShape(dots, shape)) line->Fail("this piece does not start next to the end of the path");
    }
    // The traced chain must hold from 4 to kMaxDots dots.
    if (dots.size() < 4 || dots.size() > kMaxDots) head.Fail("a path needs 4 to 120 dots, this one has " + std::to_string(dots.size()));
    for (const auto& d : dots)
        if (d.x < 0 || d.x > 80 || d.y < 0 || d.y > 80) head.Fail("a dot lies outside the box");

    rec.PathLen = static_cast<int16_t>(dots.size());
    for (size_t i = 0; i < dots.size(); ++i)
        rec.Dot[i] = DotRec{static_cast<uint8_t>(dots[i].x), static_cast<uint8_t>(dots[i].y),
                            static_cast<uint8_t>(HeadingOf(dots[i].angle)), 0};

    bool hasMid = false;
    // Marks use indices into the finished chain, so they are read only after every shape is
    // traced. Their position among the shape lines does not matter.
    for (const SourceLine* line : body) {
        const std::string& op = line->Word(0);
        if (op == "line" || op == "arc" || op == "copy" || op == "reverse") continue;
        if (op == "mid") {
            const DotRange r = ParseDots(*line, 1, dots);
            if (r.first != r.last) line->Fail("the middle is one dot");
            rec.PathMid = static_cast<int16_t>(r.first);
            hasMid = true;
        } else if (op == "flag") {
            const std::vector<int> flags = ParseFlagList(*line, line->Word(1));
            const DotRange r = ParseDots(*line, 2, dots);
            for (int i = r.first; i <= r.last; ++i)
                rec.Dot[i].Flag = static_cast<uint8_t>(flags[(i - r.first) % flags.size()]);
        } else if (op == "heading") {
            const int h = line->Int(1, 0, 15);
            const DotRange r = ParseDots(*line, 2, dots);
            // A heading line overrides the traced headings. When ranges overlap, the later line
            // wins.
            for (int i = r.first; i <= r.last; ++i) rec.Dot[i].Angle = static_cast<uint8_t>(h);
        } else {
            line->Fail("unknown word '" + op + "'");
        }
    }
    if (!hasMid) head.Fail("the path has no middle dot");
    return rec;
}

}  // namespace

std::vector<PathRec> ParsePaths(const std::vector<SourceLine>& lines) {
    const std::vector<SourceBlock> blocks = SplitBlocks(lines, "path");
    for (const SourceBlock& block : blocks) block.head->ExpectWords(3, 3);

    // A block that copies another path waits until that path is built; a
    // round without progress means the blocks refer to each other in a circle.
    std::vector<PathRec> paths(kPathCount);
    // paths is sized once and never grows, so pointers into it stay valid while later blocks are
    // built.
    BuiltPaths built(kPathCount, nullptr);
    std::vector<bool> done(blocks.size(), false);
    for (bool progress = true; progress;) {
        progress = false;
        for (size_t b = 0; b < blocks.size(); ++b) {
            if (done[b]) continue;
            bool ready = true;
            for (const SourceLine* line : blocks[b].body)
                if (const int from = SourcePathOf(*line); from != 0 && !built[from - 1]) ready = false;
            if (!ready) continue;
            PathRec rec = BuildPath(*blocks[b].head, blocks[b].body, built);
            const int n = rec.PathId;
            // A duplicate id is caught only once the second block is built, and building it is
            // wasted.
            if (built[n - 1]) blocks[b].head->Fail("path " + std::to_string(n) + " is given twice");
            paths[n - 1] = rec;
            built[n - 1] = &paths[n - 1];
            // Any block built in a round allows another round, since it may unblock others.
            done[b] = progress = true;
        }
    }
    for (size_t b = 0; b < blocks.size(); ++b)
        if (!done[b]) blocks[b].head->Fail("this path copies a path that is missing or copies it back");
    for (int n = 1; n <= kPathCount; ++n)
        if (!built[n - 1]) throw AuthorError("path " + std::to_string(n) + " is missing");
    return paths;
}

std::vector<PathRec> LoadPathSources(const std::filesystem::path& folder) {
    return ParsePaths(ReadSourceFolder(folder));
}

}  // namespace qarn::author
