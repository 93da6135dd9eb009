// The analyses the peer comparison times (bench/peers), on the graph files the manifest in
// UZLOVIK_PEER_MANIFEST names: one line per graph, "<name> <file> <task>,<task>…", tasks
// blocks, flow (v1 to the last vertex), fund (cycles and cuts), nezav (with the largest
// sets), domin (with the smallest and the sorted list), coloring, traverse (breadth- and
// depth-first from v1), distances and distances-weighted (from v1, by edge count and by
// weight), euler, two-colour, matching (maximum cardinality), and the step-by-step forms
// blocks-reference, flow-reference, coloring-reference. Without the variable it registers
// nothing.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "core/algorithms/coloring/coloring.h"
#include "core/algorithms/connectivity/blocks.h"
#include "core/algorithms/distances/distances.h"
#include "core/algorithms/euler/euler.h"
#include "core/algorithms/flow/max_flow.h"
#include "core/algorithms/fundamental/fund.h"
#include "core/algorithms/matching/matching.h"
#include "core/algorithms/matching/two_colouring.h"
#include "core/algorithms/sets/sets.h"
#include "core/algorithms/traversal/traversal.h"
#include "core/report/report.h"
#include "reference/connectivity_reference.h"
#include "reference/max_flow_reference.h"
#include "reference/sets_reference.h"

namespace {

using namespace uz;

void Blocks(benchmark::State& state, std::shared_ptr<TGraph> g, bool reference) {
  TArrG list;
  for (auto _ : state) {
    if (reference)
      reference::SearchDvusvyaz(*g, list);
    else
      SearchDvusvyaz(*g, list);
  }
  state.counters["results"] = static_cast<double>(list.size() - 1);
}

void Flow(benchmark::State& state, std::shared_ptr<TGraph> g, bool reference) {
  std::int64_t value = 0;
  for (auto _ : state) {
    PGraph cut;
    if (reference)
      reference::SearchMaxStreamAndRazrez(*g, g->V[1], g->V[g->VCount()], cut, value, 1 << 30);
    else
      SearchMaxStreamAndRazrez(*g, g->V[1], g->V[g->VCount()], cut, value);
  }
  state.counters["value"] = static_cast<double>(value);
}

// The fundamental cycles and cuts as the window and the report compute them (the tab's lists
// of numbers; the components before them are not timed).
void Fund(benchmark::State& state, std::shared_ptr<TGraph> g) {
  const SearchControl control;
  std::size_t cycles = 0, cuts = 0;
  for (auto _ : state) {
    state.PauseTiming();
    TFullReport report = StartReport(*g, control);
    state.ResumeTiming();
    ComputeTab(TTabId::kFundamental, report, control);
    cycles = report.fund->cycles.size();
    cuts = report.fund->cuts.size();
    state.PauseTiming();
    report = {};
    state.ResumeTiming();
  }
  state.counters["cycles"] = static_cast<double>(cycles);
  state.counters["cuts"] = static_cast<double>(cuts);
}

void Nezav(benchmark::State& state, std::shared_ptr<TGraph> g) {
  TResultStore list;
  for (auto _ : state) {
    SearchNezav(*g, list);
    benchmark::DoNotOptimize(LargestSets(list).size());
  }
  state.counters["results"] = static_cast<double>(list.size());
  state.counters["complete"] = list.end == SearchEnd::kComplete;
  state.counters["store_MiB"] = static_cast<double>(list.MemoryBytes()) / (1 << 20);
}

void Domin(benchmark::State& state, std::shared_ptr<TGraph> g) {
  TResultStore list;
  for (auto _ : state) {
    SearchDomin(*g, list);
    benchmark::DoNotOptimize(SmallestSets(list).size());
    benchmark::DoNotOptimize(SortedByText(list).size());
  }
  state.counters["results"] = static_cast<double>(list.size());
  state.counters["ns_per_set"] = benchmark::Counter(
      static_cast<double>(list.size()),
      benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void Colour(benchmark::State& state, std::shared_ptr<TGraph> g, bool reference) {
  std::int32_t colours = 0;
  std::uint64_t seed = 1;
  for (auto _ : state) {
    if (reference)
      reference::Coloring(*g, seed++, colours);
    else
      Coloring(*g, seed++, colours);
  }
  state.counters["colours"] = colours;
}

void Traversal(benchmark::State& state, std::shared_ptr<TGraph> g) {
  TTraversal t;
  for (auto _ : state) benchmark::DoNotOptimize(Traverse(*g, 1, t));
  state.counters["reached"] = static_cast<double>(t.bfs.order.size());
}

// The graph prepared and one row from v1: a peer's query likewise builds its lists each time.
void Distances(benchmark::State& state, std::shared_ptr<TGraph> g) {
  std::vector<std::int64_t> row;
  for (auto _ : state) {
    const TDistances d(*g);
    benchmark::DoNotOptimize(d.Row(1, row));
  }
}

// g itself when its weighing is `weighted`, else a copy weighed the other way.
std::shared_ptr<TGraph> Weighed(const std::shared_ptr<TGraph>& g, bool weighted) {
  if (g->Vzves == weighted) return g;
  auto copy = std::make_shared<TGraph>();
  copy->assign(*g);
  copy->Vzves = weighted;
  return copy;
}

void Euler(benchmark::State& state, std::shared_ptr<TGraph> g) {
  std::size_t length = 0;
  for (auto _ : state) length = FindEuler(*g).walk.edges.size();
  state.counters["edges"] = static_cast<double>(length);
}

void TwoColouring(benchmark::State& state, std::shared_ptr<TGraph> g) {
  bool bipartite = false;
  for (auto _ : state) bipartite = TwoColour(*g).bipartite;
  state.counters["bipartite"] = bipartite;
}

void Matching(benchmark::State& state, std::shared_ptr<TGraph> g) {
  int size = 0;
  for (auto _ : state) size = MaximumMatching(*g).Size();
  state.counters["size"] = size;
}

const bool registered = [] {
  const char* manifest = std::getenv("UZLOVIK_PEER_MANIFEST");
  if (!manifest) return false;
  std::ifstream in(manifest);
  std::string line;
  while (std::getline(in, line)) {
    std::istringstream fields(line);
    std::string name, file, tasks;
    if (!(fields >> name >> file >> tasks)) continue;
    auto g = std::make_shared<TGraph>();
    g->Create(file);
    std::istringstream list(tasks);
    std::string task;
    while (std::getline(list, task, ',')) {
      const std::string id = task + "/" + name;
      benchmark::internal::Benchmark* b = nullptr;
      if (task == "blocks" || task == "blocks-reference")
        b = benchmark::RegisterBenchmark(id.c_str(), Blocks, g, task != "blocks");
      else if (task == "flow" || task == "flow-reference")
        b = benchmark::RegisterBenchmark(id.c_str(), Flow, g, task != "flow");
      else if (task == "fund")
        b = benchmark::RegisterBenchmark(id.c_str(), Fund, g);
      else if (task == "nezav")
        b = benchmark::RegisterBenchmark(id.c_str(), Nezav, g);
      else if (task == "domin")
        b = benchmark::RegisterBenchmark(id.c_str(), Domin, g);
      else if (task == "coloring" || task == "coloring-reference")
        b = benchmark::RegisterBenchmark(id.c_str(), Colour, g, task != "coloring");
      else if (task == "traverse")
        b = benchmark::RegisterBenchmark(id.c_str(), Traversal, g);
      else if (task == "distances" || task == "distances-weighted")
        b = benchmark::RegisterBenchmark(id.c_str(), Distances, Weighed(g, task != "distances"));
      else if (task == "euler")
        b = benchmark::RegisterBenchmark(id.c_str(), Euler, g);
      else if (task == "two-colour")
        b = benchmark::RegisterBenchmark(id.c_str(), TwoColouring, g);
      else if (task == "matching")
        b = benchmark::RegisterBenchmark(id.c_str(), Matching, g);
      if (b) b->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();
    }
  }
  return true;
}();

}  // namespace
