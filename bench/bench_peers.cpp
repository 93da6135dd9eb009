// The analyses the peer comparison times (bench/peers), on the graph files the manifest in
// UZLOVIK_PEER_MANIFEST names: one line per graph, "<name> <file> <task>,<task>…", tasks
// blocks, flow (v1 to the last vertex), fund (cycles and cuts), nezav (with the largest
// sets), domin (with the smallest and the sorted list), coloring, and their step-by-step
// forms blocks-reference, flow-reference, coloring-reference. Without the variable it registers
// nothing.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "core/algorithms/coloring/coloring.h"
#include "core/algorithms/connectivity/blocks.h"
#include "core/algorithms/flow/max_flow.h"
#include "core/algorithms/fundamental/fund.h"
#include "core/algorithms/sets/sets.h"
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
      if (b) b->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();
    }
  }
  return true;
}();

}  // namespace
