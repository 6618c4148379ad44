// bench_raster.cpp: whole-board block transfers measured against memcpy of the same bytes.
//
// The board of an 18 x 13 game is 1502 x 1073 pixels (6.4 MB). Darkening the
// night view copies all of it with MERGECOPY whenever the brightness changes,
// so that rop should cost little more than copying the bytes.
#include <benchmark/benchmark.h>

#include <cstring>
#include <random>

#include "platform/surface.h"

namespace {

constexpr int kWidth = 1502;
constexpr int kHeight = 1073;
constexpr size_t kBytes = size_t{kWidth} * kHeight * sizeof(uint32_t);

qarn::Surface Noise(uint32_t seed) {
    qarn::Surface s(kWidth, kHeight);
    std::mt19937 rng(seed);
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) s.Row(y)[x] = rng() | qarn::kOpaque;
    return s;
}

void BM_Memcpy(benchmark::State& state) {
    const qarn::Surface src = Noise(1);
    qarn::Surface dst = Noise(2);
    for (auto _ : state) {
        std::memcpy(dst.Bits(), src.Bits(), kBytes);
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(kBytes));
}
BENCHMARK(BM_Memcpy)->Unit(benchmark::kMicrosecond);

void BM_BitBlt(benchmark::State& state, uint32_t rop) {
    const qarn::Surface src = Noise(1);
    qarn::Surface dst = Noise(2);
    dst.brush.pixel = 0xFF909090u;  // the grey of a half-dark night view
    for (auto _ : state) {
        qarn::BitBlt(dst, 0, 0, kWidth, kHeight, &src, 0, 0, rop);
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(kBytes));
}
BENCHMARK_CAPTURE(BM_BitBlt, SRCCOPY, qarn::SRCCOPY)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_BitBlt, SRCAND, qarn::SRCAND)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_BitBlt, SRCINVERT, qarn::SRCINVERT)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_BitBlt, MERGECOPY, qarn::MERGECOPY)->Unit(benchmark::kMicrosecond);

}  // namespace
