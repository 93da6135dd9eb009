// Independent sets, dominating sets and cliques: the bit-set searches against the reference
// methods on the same graphs in the same run.
//
// "Tab/<graph>" is what one refresh of the two set tabs computes: the three lists with the
// largest independent sets, the smallest dominating sets, the dominating sets sorted by text
// and the planarity verdict. The reference runs are left out where they would take hours (the
// dominating sets of the random 20-vertex graph, about 960 000 sets compared by text with
// every earlier one).
#include <benchmark/benchmark.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/algorithms/planarity/planarity.h"
#include "core/algorithms/sets/sets.h"
#include "reference/route_random.h"
#include "reference/sets_reference.h"

namespace {

using namespace uz;

struct BenchGraph {
  std::string name;
  std::unique_ptr<TGraph> graph;
  bool referenceDomin = true;  // whether the reference dominating-set search is run
};

std::unique_ptr<TGraph> Own(TGraph g) {
  return std::make_unique<TGraph>(std::move(g));
}

std::unique_ptr<TGraph> Complete(int n) {
  auto g = std::make_unique<TGraph>();
  g->Create(n);
  return g;
}

std::unique_ptr<TGraph> Random(int n, std::uint32_t seed) {
  reference::RandomGraphOptions options;
  options.vertices = n;
  options.edgePercent = 50;
  return Own(reference::RandomGraph(seed, options));
}

std::vector<BenchGraph>& Graphs() {
  static std::vector<BenchGraph> graphs = [] {
    std::vector<BenchGraph> g;
    for (int n = 3; n <= 8; ++n) g.push_back({"K" + std::to_string(n), Complete(n)});
    g.push_back({"K33", Own(std::move(*CreateKlika33(StandardColors(), false, false)))});
    g.push_back({"Petersen", Own(std::move(*CreatePetersen(StandardColors(), false, false)))});
    g.push_back({"Grid4x4", Own(reference::GridGraph(4, 4))});
    g.push_back({"Random10", Random(10, 10)});
    g.push_back({"Random15", Random(15, 15)});
    g.push_back({"Random20", Random(20, 20), false});
    g.push_back({"K16", Complete(16)});
    return g;
  }();
  return graphs;
}

void Tab(benchmark::State& state, const TGraph* g) {
  TResultStore independent, dominating, cliques;
  std::size_t shown = 0;
  for (auto _ : state) {
    SearchNezav(*g, independent);
    shown = LargestSets(independent).size();
    SearchDomin(*g, dominating);
    shown += SmallestSets(dominating).size();
    shown += SortedByText(dominating).size();
    SearchKliki(*g, cliques);
    benchmark::DoNotOptimize(PlanarVerdict(cliques));
    benchmark::DoNotOptimize(shown);
  }
  state.counters["independent"] = static_cast<double>(independent.size());
  state.counters["dominating"] = static_cast<double>(dominating.size());
  state.counters["cliques"] = static_cast<double>(cliques.size());
  state.counters["store_MiB"] =
      static_cast<double>(independent.MemoryBytes() + dominating.MemoryBytes() +
                          cliques.MemoryBytes()) /
      (1 << 20);
}

void Fast(benchmark::State& state, const TGraph* g, void (*search)(const TGraph&, TResultStore&)) {
  TResultStore list;
  for (auto _ : state) search(*g, list);
  state.counters["results"] = static_cast<double>(list.size());
}

void Reference(benchmark::State& state, const TGraph* g, void (*search)(const TGraph&, TArrG&)) {
  TArrG list;
  for (auto _ : state) search(*g, list);
  state.counters["results"] = static_cast<double>(list.size() - 1);
}

const bool kRegistered = [] {
  struct Family {
    const char* name;
    void (*fast)(const TGraph&, TResultStore&);
    void (*reference)(const TGraph&, TArrG&);
  };
  const Family families[] = {{"Nezav", SearchNezav, reference::SearchNezav},
                             {"Domin", SearchDomin, reference::SearchDomin},
                             {"Kliki", SearchKliki, reference::SearchKliki}};
  for (const BenchGraph& g : Graphs()) {
    const TGraph* graph = g.graph.get();
    benchmark::RegisterBenchmark(("Tab/" + g.name).c_str(), Tab, graph)
        ->Unit(benchmark::kMillisecond);
    for (const Family& f : families) {
      benchmark::RegisterBenchmark((std::string(f.name) + "/Fast/" + g.name).c_str(), Fast, graph,
                                   f.fast)
          ->Unit(benchmark::kMillisecond);
      if (std::string(f.name) == "Domin" && !g.referenceDomin) continue;
      auto* reference =
          benchmark::RegisterBenchmark((std::string(f.name) + "/Reference/" + g.name).c_str(),
                                       Reference, graph, f.reference)
              ->Unit(benchmark::kMillisecond);
      // The long reference runs once; a second run would say nothing new.
      if (graph->VCount() >= 15) reference->Iterations(1);
    }
  }
  return true;
}();

}  // namespace
