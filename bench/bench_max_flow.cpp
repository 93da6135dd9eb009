// Maximum flow: the step-by-step labelling method on n × n matrices against the indexed one,
// on the same networks in the same run.
#include <benchmark/benchmark.h>

#include <functional>
#include <string>
#include <vector>

#include "bench_subjects.h"
#include "core/algorithms/flow/max_flow.h"
#include "reference/max_flow_reference.h"
#include "reference/route_random.h"

namespace uz {
namespace {

// The shape as a directed network, each edge both ways, capacities from `low` to `high`
// (fixed seed).
TGraph Network(const TGraph& shape, std::int64_t low, std::int64_t high) {
  TGraph g;
  g.Orgraph = true;
  g.Vzves = true;
  g.Web = true;
  for (int i = 1; i <= shape.VCount(); ++i) g.Create(shape.V[i]->x, shape.V[i]->y);
  std::uint64_t state = 12345;
  auto capacity = [&] {
    state = state * 6364136223846793005u + 1442695040888963407u;
    return static_cast<std::int32_t>(
        low +
        static_cast<std::int64_t>((state >> 33) % static_cast<std::uint64_t>(high - low + 1)));
  };
  for (int j = 1; j <= shape.ECount(); ++j) {
    const int a = shape.Num(shape.E[j]->p1), b = shape.Num(shape.E[j]->p2);
    g.Create(g.V[a], g.V[b])->ves = capacity();
    if (!shape.Orgraph) g.Create(g.V[b], g.V[a])->ves = capacity();
  }
  return g;
}

TGraph Random(int n, std::uint32_t seed) {
  reference::RandomGraphOptions options;
  options.vertices = n;
  options.edgePercent = n <= 10 ? 40 : 25;
  return reference::RandomGraph(seed, options);
}

std::vector<bench::Subject> Subjects() {
  return bench::StandardSubjects(Random);
}

const bool registered = [] {
  struct Range {
    const char* name;
    std::int64_t low, high;
  };
  // Hand-typed capacities, and capacities near the 32-bit limit (a few augmentations each
  // of a huge amount; the work bound is what keeps the search short where they are many).
  for (const Range range : {Range{"", 1, 20}, Range{"/Huge", 2147000000, 2147483647}})
    for (const bench::Subject& subject : Subjects()) {
      auto net = std::make_shared<TGraph>(Network(subject.shape(), range.low, range.high));
      const std::string name = subject.name + range.name;
      const int t = net->VCount();
      benchmark::RegisterBenchmark(("Reference/" + name).c_str(), [net,
                                                                   t](benchmark::State& state) {
        for (auto _ : state) {
          PGraph cut;
          std::int64_t value = 0;
          benchmark::DoNotOptimize(
              reference::SearchMaxStreamAndRazrez(*net, net->V[1], net->V[t], cut, value, 1 << 30));
        }
      })->Unit(benchmark::kMicrosecond);
      benchmark::RegisterBenchmark(("Fast/" + name).c_str(), [net, t](benchmark::State& state) {
        for (auto _ : state) {
          PGraph cut;
          std::int64_t value = 0;
          benchmark::DoNotOptimize(
              SearchMaxStreamAndRazrez(*net, net->V[1], net->V[t], cut, value));
        }
      })->Unit(benchmark::kMicrosecond);
    }
  return true;
}();

}  // namespace
}  // namespace uz
