// Fundamental cycles and cuts: the tree paths and subtree intervals against the step-by-step
// methods (a spanning-tree enumeration per chord, a minimal-tree test per edge and tree edge)
// on the same graphs in the same run; one run computes both lists, as the tab does.
#include <benchmark/benchmark.h>

#include "bench_graphs.h"
#include "core/fund.h"
#include "literal/fund_literal.h"

namespace {

using namespace uz;

template <int (*Cycles)(const TGraph&, TArrG&), int (*Cuts)(const TGraph&, TArrG&)>
void Run(benchmark::State& state, std::shared_ptr<TGraph> g) {
  int cycles = 0, cuts = 0;
  for (auto _ : state) {
    TArrG a, b;
    cycles = Cycles(*g, a);
    cuts = Cuts(*g, b);
    benchmark::DoNotOptimize(a.data());
    benchmark::DoNotOptimize(b.data());
  }
  state.counters["cycles"] = cycles;
  state.counters["cuts"] = cuts;
}

const int registered = [] {
  for (const auto& [name, g] : bench::StandardGraphs()) {
    benchmark::RegisterBenchmark(("Fund/Fast/" + name).c_str(),
                                 Run<SearchFundCycles, SearchFundRazrez>, g);
    benchmark::RegisterBenchmark(("Fund/Literal/" + name).c_str(),
                                 Run<literal::SearchFundCycles, literal::SearchFundRazrez>, g);
  }
  return 0;
}();

}  // namespace
