// Route search: the step-by-step method against the depth-first search over used-edge
// flags, on the same graphs in the same run.
#include <benchmark/benchmark.h>

#include <functional>
#include <string>
#include <vector>

#include "core/algorithms/routes/route.h"
#include "reference/route_random.h"
#include "reference/route_reference.h"

namespace uz {
namespace {

// Registers one timing case per graph and search while static objects are initialised, so the
// cases exist before the benchmark main starts. Each graph is built once during registration and
// shared by the cases that search it, which keeps building out of the timings. Both kinds of case
// report a "routes" counter, so the two methods' results can be compared for the same graph.
struct Subject {
  std::string name;
  std::function<TGraph()> make;
  // Passed unchanged to both searches; the number after "/L" in the name repeats it by hand, so
  // change the two together.
  int L;
  bool reference = true;  // the step-by-step method is run too
};

TGraph Template(int n) {
  TGraph g;
  g.Create(n);
  return g;
}

TGraph Shared(PGraph g) {
  TGraph copy;
  copy.assign(*g);
  return copy;
}

TGraph Random(int n, std::uint32_t seed, bool directed) {
  reference::RandomGraphOptions options;
  options.vertices = n;
  options.directed = directed;
  // The percentage falls as the graph grows: 10 vertices take 35, 15 take 22 and 20 take 16.
  options.edgePercent = n <= 10 ? 35 : n <= 15 ? 22 : 16;
  return reference::RandomGraph(seed, options);
}

std::vector<Subject> Subjects() {
  return {
      {"K3/L3", [] { return Template(3); }, 3},
      {"K4/L4", [] { return Template(4); }, 4},
      {"K5/L4", [] { return Template(5); }, 4},
      {"K5/L8", [] { return Template(5); }, 8},
      {"K6/L6", [] { return Template(6); }, 6},
      {"K6/L10", [] { return Template(6); }, 10},
      {"K33/L6", [] { return Shared(CreateKlika33(StandardColors(), false, false)); }, 6},
      {"Petersen/L6", [] { return Shared(CreatePetersen(StandardColors(), false, false)); }, 6},
      {"Petersen/L10", [] { return Shared(CreatePetersen(StandardColors(), false, false)); }, 10},
      {"K7/L5", [] { return Template(7); }, 5},
      {"K8/L4", [] { return Template(8); }, 4},
      {"Grid4x4/L6", [] { return reference::GridGraph(4, 4); }, 6},
      {"Random10/L6", [] { return Random(10, 10, false); }, 6},
      {"Random15/L6", [] { return Random(15, 15, false); }, 6},
      {"Random20/L6", [] { return Random(20, 20, false); }, 6},
      {"Random20Directed/L6", [] { return Random(20, 21, true); }, 6},
  };
}

const bool registered = [] {
  for (const Subject& subject : Subjects()) {
    // The lambdas run after this loop has ended, so each captures the shared pointer by value and
    // keeps the graph alive.
    auto graph = std::make_shared<TGraph>(subject.make());
    const int L = subject.L;
    if (subject.reference)
      benchmark::RegisterBenchmark(("Reference/" + subject.name).c_str(),
                                   [graph, L](benchmark::State& state) {
                                     std::size_t found = 0;
                                     for (auto _ : state) {
                                       TArrG routes;
                                       reference::SearchRoutes(*graph, L, routes);
                                       // One element of the list is not counted as a route: a size
                                       // of 11 reports 10. The result store below needs no such
                                       // correction.
                                       found = routes.size() - 1;
                                       benchmark::DoNotOptimize(routes.data());
                                     }
                                     state.counters["routes"] = static_cast<double>(found);
                                   })
          ->Unit(benchmark::kMillisecond);
    // The store is kept from run to run, as a result list keeps its store between searches
    // (SearchRoutes clears it); "FastFreshStore" pays for growing a new store every run.
    for (const bool fresh : {false, true}) {
      // The match is on the exact name, so renaming either subject silently drops its fresh-store
      // run.
      if (fresh && subject.name != "K5/L8" && subject.name != "K6/L10") continue;
      benchmark::RegisterBenchmark(((fresh ? "FastFreshStore/" : "Fast/") + subject.name).c_str(),
                                   [graph, L, fresh](benchmark::State& state) {
                                     TResultStore kept;
                                     std::size_t found = 0, bytes = 0;
                                     for (auto _ : state) {
                                       // Built and destroyed inside the timed loop, so a fresh run
                                       // also pays for releasing the memory; otherwise it stays
                                       // empty.
                                       TResultStore own;
                                       TResultStore& routes = fresh ? own : kept;
                                       SearchRoutes(*graph, L, {}, routes);
                                       found = routes.size();
                                       // Read inside the loop because a fresh store is gone once
                                       // the iteration ends.
                                       bytes = routes.MemoryBytes();
                                       benchmark::DoNotOptimize(found);
                                     }
                                     state.counters["routes"] = static_cast<double>(found);
                                     // Dividing by 1 << 20 turns bytes into MiB: 3145728 bytes
                                     // give 3.
                                     state.counters["MiB"] = static_cast<double>(bytes) / (1 << 20);
                                   })
          ->Unit(benchmark::kMillisecond);
    }
  }
  return true;
}();

}  // namespace
}  // namespace uz
