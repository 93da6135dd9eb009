// What one key press of the step view costs on a 300-vertex graph besides painting: a step
// forward, the picture and the state laid over it, drawn on a canvas that only measures
// text (the window's redraw runs the same drawing through QPainter).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "core/draw/draw.h"
#include "core/steps/steps.h"
#include "core/steps/steps_draw.h"
#include "reference/route_random.h"

namespace uz {
namespace {

constexpr int kVertices = 300;

// Counts operations; text is 7 pixels a character.
class CountingCanvas : public TCanvas {
 public:
  void Rectangle(int, int, int, int) override { ++ops; }
  void Ellipse(int, int, int, int) override { ++ops; }
  void TextOut(int, int, const std::string&) override { ++ops; }
  int TextWidth(const std::string& text) override { return 7 * static_cast<int>(text.size()); }
  int TextHeight(const std::string&) override { return FontHeight(); }
  long ops = 0;

 protected:
  void Line(TPoint, TPoint) override { ++ops; }
};

// The graphs of bench_steps: 300 vertices, about 3 % of the pairs, fixed seed.
std::shared_ptr<TGraph> Subject(StepMethod method) {
  reference::RandomGraphOptions options;
  options.vertices = kVertices;
  options.edgePercent = 3;
  options.directed = method != StepMethod::kMinOstov;
  options.weighted = true;
  options.web = method == StepMethod::kMaxFlow;
  options.minWeight = method == StepMethod::kMaxFlow ? 1 : 0;
  options.maxWeight = 20;
  return std::make_shared<TGraph>(reference::RandomGraph(300, options));
}

// From the middle of the record, one step forward (or back at the end) and its drawing.
void BM_StepAndDraw(benchmark::State& state, StepMethod method) {
  const auto g = Subject(method);
  const StepRecord record = RecordSteps(*g, method, 1, kVertices);
  StepPlayer player(record);
  player.Seek(record.steps.size() / 2);
  CountingCanvas canvas;
  bool forward = true;
  for (auto _ : state) {
    if (!(forward ? player.Forward() : player.Back())) forward = !forward;
    Draw(*g, canvas, *g, false);
    DrawStepState(*g, record, player.State(), canvas);
    benchmark::DoNotOptimize(canvas.ops);
  }
  state.counters["steps"] = static_cast<double>(record.steps.size());
  state.counters["edges"] = g->ECount();
}

BENCHMARK_CAPTURE(BM_StepAndDraw, MinPath, StepMethod::kMinPath)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_StepAndDraw, MaxFlow, StepMethod::kMaxFlow)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_StepAndDraw, MinOstov, StepMethod::kMinOstov)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace uz
