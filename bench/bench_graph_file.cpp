// Saving and reading back graph files.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <random>

#include "core/model/graph.h"

namespace {

// n vertices and m distinct undirected edges, from a fixed seed.
uz::TGraph RandomGraph(int n, int m, unsigned seed) {
  uz::TGraph g;
  std::mt19937 rng(seed);
  // Vertex numbers start at 1, so pick draws from 1 … n and never indexes V at 0.
  std::uniform_int_distribution<int> coord(10, 350), pick(1, n);
  for (int i = 1; i <= n; ++i) g.Create(coord(rng), coord(rng));
  // A draw that adds no edge is simply repeated, so m must stay within what n vertices can hold:
  // 300 vertices have 44 850 pairs, far above the 2 000 edges asked for.
  while (g.ECount() < m) {
    uz::TR e = g.Create(g.V[pick(rng)], g.V[pick(rng)]);
    if (e) e->ves = pick(rng);
  }
  g.comment = "bench";
  return g;
}

std::string BenchFile(const char* name) {
  return (std::filesystem::temp_directory_path() / name).string();
}

void BM_SaveTofile(benchmark::State& state) {
  // The first benchmark argument is the vertex count, the second the edge count.
  const auto g = RandomGraph(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)), 1);
  const std::string path = BenchFile("uzlovik-bench-save.bin");
  for (auto _ : state) {
    // Each save starts without an old file; removing a missing one on the first pass is no error.
    // The removal counts in the measured time.
    std::filesystem::remove(path);
    g.SaveTofile(path);
  }
  // The last iteration's file is still there, because the loop removes before saving and not
  // after.
  state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(path));
  std::filesystem::remove(path);
}

void BM_ReadGraphFile(benchmark::State& state) {
  const auto g = RandomGraph(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)), 1);
  const std::string path = BenchFile("uzlovik-bench-read.bin");
  // Saved once before the loop, so only the reading is timed.
  g.SaveTofile(path);
  // One graph serves all iterations, so every read after the first goes into a graph already
  // filled.
  uz::TGraph r;
  for (auto _ : state) {
    r.Create(path);
    benchmark::DoNotOptimize(r.ECount());
  }
  std::filesystem::remove(path);
}

void BM_SaveAndReadBack(benchmark::State& state) {
  const auto g = RandomGraph(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)), 1);
  const std::string path = BenchFile("uzlovik-bench-roundtrip.bin");
  uz::TGraph r;
  for (auto _ : state) {
    std::filesystem::remove(path);
    g.SaveTofile(path);
    r.Create(path);
    benchmark::DoNotOptimize(r.ECount());
  }
  std::filesystem::remove(path);
}

// 300 × 2000 is the stated case; 1000 × 8000 and 3000 × 24000 show the growth is linear.
BENCHMARK(BM_SaveTofile)
    ->Args({300, 2000})
    ->Args({1000, 8000})
    ->Args({3000, 24000})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadGraphFile)
    ->Args({300, 2000})
    ->Args({1000, 8000})
    ->Args({3000, 24000})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SaveAndReadBack)->Args({300, 2000})->Unit(benchmark::kMillisecond);

}  // namespace
