// The refresh after an edit, as the window runs it: the action (status panel and component
// lists), then each tab's computation on the same graph, and the whole refresh of every tab.
// Graphs: the six templates and random graphs of 20 vertices (sparse and dense, fixed seeds);
// and connected random graphs of 10 000 vertices, sparse (12 000 edges: one large block with
// many cut vertices) and at the reader's edge limit (100 000), for the action and the tabs
// that do not stop at a listing limit.
#include <benchmark/benchmark.h>

#include <optional>
#include <string>
#include <vector>

#include "bench_graphs.h"
#include "bench_subjects.h"
#include "core/report/report.h"

namespace {

using uz::bench::Subject;

const uz::SearchControl kControl;

uz::TGraph Random20(int percent, std::uint32_t seed) {
  uz::reference::RandomGraphOptions options;
  options.vertices = 20;
  options.edgePercent = percent;
  options.weighted = true;
  return uz::reference::RandomGraph(seed, options);
}

std::vector<Subject> Subjects() {
  std::vector<Subject> all = uz::bench::StandardSubjects({});
  all.resize(6);  // the templates
  all.push_back({"Random20Sparse", [] { return Random20(15, 20); }});
  all.push_back({"Random20Dense", [] { return Random20(50, 21); }});
  return all;
}

// One step of the refresh: the report's start (the snapshot and the action), or one tab's
// computation into a started report.
struct Step {
  std::string name;
  std::optional<uz::TTabId> tab;
};

std::vector<Step> Steps() {
  return {{"Action", std::nullopt},
          {"Matrices", uz::TTabId::kMatrices},
          {"Planarity", uz::TTabId::kPlanarity},
          {"SpanningTrees", uz::TTabId::kSpanningTrees},
          {"Fundamental", uz::TTabId::kFundamental},
          {"Sets", uz::TTabId::kSets}};
}

void RunStep(benchmark::State& state, const Subject& subject, const Step& step) {
  const uz::TGraph g = subject.shape();
  uz::TFullReport report = uz::StartReport(g, kControl);
  for (auto _ : state) {
    if (step.tab)
      uz::ComputeTab(*step.tab, report, kControl);
    else
      benchmark::DoNotOptimize(uz::StartReport(g, kControl).action->components.size());
  }
}

// The action followed by every tab, as after an edit with each tab open in turn.
void RunAll(benchmark::State& state, const Subject& subject) {
  const uz::TGraph g = subject.shape();
  for (auto _ : state) {
    uz::TFullReport report = uz::StartReport(g, kControl);
    for (const uz::TTab& tab : uz::Tabs()) uz::ComputeTab(tab.id, report, kControl);
    benchmark::DoNotOptimize(report.sets->dominatingSets.size());
  }
}

const bool kRegistered = [] {
  for (const Subject& subject : Subjects()) {
    for (const Step& step : Steps())
      benchmark::RegisterBenchmark(
          ("BM_Refresh/" + subject.name + "/" + step.name).c_str(),
          [subject, step](benchmark::State& s) { RunStep(s, subject, step); })
          ->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark(("BM_Refresh/" + subject.name + "/All").c_str(),
                                 [subject](benchmark::State& s) { RunAll(s, subject); })
        ->Unit(benchmark::kMicrosecond);
  }
  for (const auto& [name, m] :
       {std::pair{"Random10000_12000", 12000}, {"Random10000_100000", 100000}}) {
    const auto g = uz::bench::RandomWeighted(10000, m, 5, false);
    const Subject subject{name, [g] { return uz::bench::Copy(g); }};
    for (const Step& step : Steps())
      if (step.tab != uz::TTabId::kSets)
        benchmark::RegisterBenchmark(
            ("BM_Refresh/" + subject.name + "/" + step.name).c_str(),
            [subject, step](benchmark::State& s) { RunStep(s, subject, step); })
            ->Unit(benchmark::kMillisecond);
  }
  return true;
}();

}  // namespace
