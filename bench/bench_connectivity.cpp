// Components, strong components and blocks: the searches on vertex numbers against the
// step-by-step methods on the same graphs in the same run. The strong components run on the
// same graphs marked directed. The paths show what the repeated splitting costs: the literal
// block search on the path of 20 vertices is left out (it splits the same pieces again and
// again, far beyond 30 s; the path of 12 already takes 0.2 s).
#include <benchmark/benchmark.h>

#include "bench_graphs.h"
#include "core/connectivity.h"
#include "literal/connectivity_literal.h"

namespace {

using namespace uz;

template <void (*Search)(const TGraph&, TArrG&)>
void Run(benchmark::State& state, std::shared_ptr<TGraph> g) {
  TArrG list;
  for (auto _ : state) {
    Search(*g, list);
    benchmark::DoNotOptimize(list.data());
  }
  state.counters["results"] = static_cast<double>(list.size() - 1);
}

std::shared_ptr<TGraph> Directed(const TGraph& g) {
  auto d = std::make_shared<TGraph>();
  d->assign(g);
  d->Orgraph = true;
  return d;
}

const int registered = [] {
  for (const auto& [name, g] : bench::StandardGraphs()) {
    benchmark::RegisterBenchmark(("Components/Fast/" + name).c_str(), Run<SearchComponents>, g);
    benchmark::RegisterBenchmark(("Components/Literal/" + name).c_str(),
                                 Run<literal::SearchComponents>, g);
    const auto d = Directed(*g);
    benchmark::RegisterBenchmark(("Strong/Fast/" + name).c_str(), Run<SearchStrongComponents>, d);
    benchmark::RegisterBenchmark(("Strong/Literal/" + name).c_str(),
                                 Run<literal::SearchStrongComponents>, d);
    benchmark::RegisterBenchmark(("Blocks/Fast/" + name).c_str(), Run<SearchDvusvyaz>, g);
    benchmark::RegisterBenchmark(("Blocks/Literal/" + name).c_str(), Run<literal::SearchDvusvyaz>,
                                 g);
  }
  for (int n : {12, 20}) {
    auto path = std::make_shared<TGraph>();
    for (int v = 1; v <= n; ++v) path->Create(10 * v, 10);
    for (int v = 1; v < n; ++v) path->Create(path->V[v], path->V[v + 1]);
    const std::string name = "Path" + std::to_string(n);
    benchmark::RegisterBenchmark(("Blocks/Fast/" + name).c_str(), Run<SearchDvusvyaz>, path);
    if (n <= 12)
      benchmark::RegisterBenchmark(("Blocks/Literal/" + name).c_str(), Run<literal::SearchDvusvyaz>,
                                   path);
  }
  return 0;
}();

}  // namespace
