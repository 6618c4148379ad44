// path_source.h: the readable source of the path catalogue (data/paths).
//
// A path block names its number and exit turn, traces its dots with lines and
// arcs, and then marks dots by position or index:
//
//   path <number> <dir>            dir: exit side = entry side + dir (mod 4), -1 none
//   line <x0> <y0> <x1> <y1>       a straight piece, both ends included
//   arc <cx> <cy> <r> <a0> <a1>    a circular piece from angle a0 to a1 (degrees,
//                                  0 east, 90 south: a1 > a0 turns clockwise)
//   copy <n> [<first> <last>]      the dots of path n (without flags), all or a range
//   reverse <n>                    path n run backwards, turned to enter from the east
//   mid <dots>                     the middle dot (PathMid)
//   flag <f>[,<f>...] <dots>       event flags; a list repeats over a range
//   heading <h> <dots>             overrides the heading found from the shape
//
// <dots> is one of: "dot <i>" (a negative i counts from the end), "dots <i> <j>",
// "at <x> <y>" (the first dot nearest that point) or "from <x> <y> to <x> <y>"
// (from the first dot nearest the one point to the next dot nearest the other).
#pragma once

#include <filesystem>
#include <vector>

#include "shared/records.h"
#include "text_source.h"

namespace qarn::author {

constexpr int kPathCount = 19;

// Paths 1..19 in order (element i is path i + 1); each carries "PaV1".
std::vector<PathRec> ParsePaths(const std::vector<SourceLine>& lines);
std::vector<PathRec> LoadPathSources(const std::filesystem::path& folder);

}  // namespace qarn::author
