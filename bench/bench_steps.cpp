// Step by step on a 300-vertex graph: recording each method, one step forward and back, and
// the jumps to the end and to the start that the step view makes. Counters: steps recorded,
// changes kept and the bytes they take.
#include <benchmark/benchmark.h>

#include <memory>

#include "core/steps/steps.h"
#include "reference/route_random.h"

namespace uz {
namespace {

constexpr int kVertices = 300;

// A random graph of 300 vertices (about 3 % of the pairs, fixed seed) of the kind each
// method wants: a directed weighted graph, a directed network with capacities 1..20, an
// undirected weighted graph; and a dense network (15 %) whose flow takes more steps than a
// record keeps.
const TGraph& Subject(StepMethod method, bool dense = false) {
  static const auto make = [](StepMethod m, int percent = 3) {
    reference::RandomGraphOptions options;
    options.vertices = kVertices;
    options.edgePercent = percent;
    options.directed = m != StepMethod::kMinOstov;
    options.weighted = true;
    options.web = m == StepMethod::kMaxFlow;
    options.minWeight = m == StepMethod::kMaxFlow ? 1 : 0;
    options.maxWeight = 20;
    return std::make_shared<TGraph>(reference::RandomGraph(300, options));
  };
  static const auto path = make(StepMethod::kMinPath);
  static const auto flow = make(StepMethod::kMaxFlow);
  static const auto tree = make(StepMethod::kMinOstov);
  static const auto denseFlow = make(StepMethod::kMaxFlow, 15);
  if (dense) return *denseFlow;
  return method == StepMethod::kMinPath ? *path : method == StepMethod::kMaxFlow ? *flow : *tree;
}

void Counters(benchmark::State& state, const StepRecord& record) {
  state.counters["steps"] = static_cast<double>(record.steps.size());
  state.counters["changes"] = static_cast<double>(record.changes.size());
  std::size_t bytes = record.changes.size() * sizeof(StepChange);
  for (const Step& step : record.steps) bytes += sizeof(Step) + step.text.capacity();
  state.counters["bytes"] = static_cast<double>(bytes);
  state.counters["limited"] = record.limited ? 1 : 0;
}

void BM_Record(benchmark::State& state, StepMethod method, bool dense = false) {
  const TGraph& g = Subject(method, dense);
  for (auto _ : state) {
    StepRecord record = RecordSteps(g, method, 1, kVertices);
    benchmark::DoNotOptimize(record.steps.data());
  }
  Counters(state, RecordSteps(g, method, 1, kVertices));
}

// One step forward and one back from the middle of the record: what a key press costs.
void BM_StepBothWays(benchmark::State& state, StepMethod method, bool dense = false) {
  const StepRecord record = RecordSteps(Subject(method, dense), method, 1, kVertices);
  StepPlayer player(record);
  player.Seek(record.steps.size() / 2);
  for (auto _ : state) {
    player.Forward();
    player.Back();
    benchmark::DoNotOptimize(player.State().value);
  }
  Counters(state, record);
}

// From the start to the end and back to the start: Home and End in the step view.
void BM_EndAndStart(benchmark::State& state, StepMethod method, bool dense = false) {
  const StepRecord record = RecordSteps(Subject(method, dense), method, 1, kVertices);
  StepPlayer player(record);
  for (auto _ : state) {
    player.ToEnd();
    player.ToStart();
    benchmark::DoNotOptimize(player.State().value);
  }
  Counters(state, record);
}

BENCHMARK_CAPTURE(BM_Record, MinPath, StepMethod::kMinPath)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Record, MaxFlow, StepMethod::kMaxFlow)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Record, MinOstov, StepMethod::kMinOstov)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Record, MaxFlowDense, StepMethod::kMaxFlow, true)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_StepBothWays, MinPath, StepMethod::kMinPath);
BENCHMARK_CAPTURE(BM_StepBothWays, MaxFlow, StepMethod::kMaxFlow);
BENCHMARK_CAPTURE(BM_StepBothWays, MinOstov, StepMethod::kMinOstov);
BENCHMARK_CAPTURE(BM_StepBothWays, MaxFlowDense, StepMethod::kMaxFlow, true);
BENCHMARK_CAPTURE(BM_EndAndStart, MinPath, StepMethod::kMinPath)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_EndAndStart, MaxFlow, StepMethod::kMaxFlow)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_EndAndStart, MinOstov, StepMethod::kMinOstov)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_EndAndStart, MaxFlowDense, StepMethod::kMaxFlow, true)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace uz
