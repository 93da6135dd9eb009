// The analysis refresh of every tab, as the window and the command-line tool run it.
#include <benchmark/benchmark.h>

#include <random>

#include "core/report/report.h"

namespace {

// A random graph of n vertices, each pair joined with probability p (fixed seed).
uz::TGraph RandomGraph(int n, double p, unsigned seed) {
  uz::TGraph g;
  g.Vzves = true;
  std::mt19937 rng(seed);
  std::uniform_real_distribution<double> coin(0, 1);
  for (int i = 1; i <= n; ++i) g.Create(10 + 17 * i, 10 + 13 * i);
  for (int a = 1; a <= n; ++a)
    for (int b = a + 1; b <= n; ++b)
      if (coin(rng) < p) g.Create(g.V[a], g.V[b])->ves = 1 + a % 7;
  return g;
}

const uz::SearchControl kControl;

void BM_ActionAndTabs(benchmark::State& state) {
  uz::TGraph g = RandomGraph(static_cast<int>(state.range(0)), state.range(1) / 100.0, 20);
  for (auto _ : state) {
    const uz::PAnalysed analysed = uz::Analyse(g);
    const uz::TActionReport action = uz::ComputeAction(analysed, kControl);
    benchmark::DoNotOptimize(uz::ComputeMinTrees(action).size());
    benchmark::DoNotOptimize(uz::ComputeFundTab(analysed, kControl).cycles.size());
    benchmark::DoNotOptimize(uz::ComputePlanarTab(analysed, kControl).cliques.size());
    benchmark::DoNotOptimize(uz::ComputeMatrixTab(g).adjacency.rows);
  }
}

void BM_SetsTab(benchmark::State& state) {
  uz::TGraph g = RandomGraph(static_cast<int>(state.range(0)), state.range(1) / 100.0, 20);
  std::size_t entries = 0;
  for (auto _ : state) entries = uz::ComputeSetsTab(uz::Analyse(g), kControl).dominatingSets.size();
  state.counters["dominating"] = static_cast<double>(entries);
}

// Every text of the sorted dominating-set list, as a full listing reads them.
void BM_SetsTabTexts(benchmark::State& state) {
  uz::TGraph g = RandomGraph(static_cast<int>(state.range(0)), state.range(1) / 100.0, 20);
  const uz::TSetsTab tab = uz::ComputeSetsTab(uz::Analyse(g), kControl);
  for (auto _ : state) {
    std::size_t bytes = 0;
    for (std::size_t i = 0; i < tab.dominatingSets.size(); ++i)
      bytes += tab.dominatingSets.Text(i).size();
    benchmark::DoNotOptimize(bytes);
  }
}

BENCHMARK(BM_ActionAndTabs)->Args({15, 30})->Args({20, 50})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SetsTab)
    ->Args({15, 30})
    ->Args({20, 15})
    ->Args({20, 50})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SetsTabTexts)->Args({20, 50})->Unit(benchmark::kMillisecond);

}  // namespace
