// Spanning trees: the backtracking enumeration and Prim's rule on a priority queue against
// the step-by-step methods on the same graphs in the same run.
//
// The reference enumeration tests all C(m, n − 1) edge sets; it runs where that is at most
// 2 000 000 sets (K8: 1 184 040, the 4 × 4 grid: 1 307 504, the sparse random graphs fewer).
// "Dense20" (a random graph of 20 vertices with 30 % of the pairs joined) has far more trees
// than fit: the fast enumeration stops at the store budget (about 1 460 000 trees of 20
// vertices) and reports it; the reference one (more than 10^14 edge sets, far beyond 30 s) is
// left out.
#include <benchmark/benchmark.h>

#include "bench_graphs.h"
#include "core/algorithms/spanning/ostov.h"
#include "reference/ostov_reference.h"

namespace {

using namespace uz;

double EdgeSets(const TGraph& g) {
  double sets = 1;
  const int n = g.VCount(), m = g.ECount();
  for (int k = 1; k <= n - 1; ++k) sets = sets * (m - k + 1) / k;
  return sets;
}

void FastOstovs(benchmark::State& state, std::shared_ptr<TGraph> g) {
  TResultStore list;
  for (auto _ : state) {
    SearchOstovs(*g, SearchControl{}, list);
    benchmark::DoNotOptimize(list.size());
  }
  state.counters["trees"] = static_cast<double>(list.size());
  state.counters["limit"] = list.end == SearchEnd::kLimit;
  state.counters["store_MiB"] = static_cast<double>(list.MemoryBytes()) / (1 << 20);
}

void ReferenceOstovs(benchmark::State& state, std::shared_ptr<TGraph> g) {
  TArrG list;
  for (auto _ : state) {
    reference::SearchOstovs(*g, list);
    benchmark::DoNotOptimize(list.data());
  }
  state.counters["trees"] = static_cast<double>(list.size() - 1);
}

template <PGraph (*Search)(TGraph&)>
void MinOstov(benchmark::State& state, std::shared_ptr<TGraph> g) {
  for (auto _ : state) benchmark::DoNotOptimize(Search(*g));
}

const int registered = [] {
  for (const auto& [name, g] : bench::StandardGraphs()) {
    benchmark::RegisterBenchmark(("Ostovs/Fast/" + name).c_str(), FastOstovs, g)
        ->Unit(benchmark::kMillisecond);
    if (EdgeSets(*g) <= 2e6)
      benchmark::RegisterBenchmark(("Ostovs/Reference/" + name).c_str(), ReferenceOstovs, g)
          ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark(("MinOstov/Fast/" + name).c_str(), MinOstov<SearchMinOstov>, g);
    benchmark::RegisterBenchmark(("MinOstov/Reference/" + name).c_str(),
                                 MinOstov<reference::SearchMinOstov>, g);
  }
  reference::RandomGraphOptions dense;
  dense.vertices = 20;
  dense.edgePercent = 30;
  dense.weighted = true;
  benchmark::RegisterBenchmark("Ostovs/Fast/Dense20", FastOstovs,
                               std::make_shared<TGraph>(reference::RandomGraph(20, dense)))
      ->Unit(benchmark::kMillisecond)
      ->Iterations(1);
  return 0;
}();

}  // namespace
