// The refresh after an edit, as the window runs it: the action (status panel and component
// lists), then each tab's computation on the same graph, and the whole refresh of every tab.
// Graphs: the six templates and random graphs of 20 vertices (sparse and dense, fixed seeds).
#include <benchmark/benchmark.h>

#include <functional>
#include <string>
#include <vector>

#include "bench_subjects.h"
#include "core/report.h"

namespace {

using uz::bench::Subject;

const uz::SearchControl kControl;

uz::TGraph Random20(int percent, std::uint32_t seed) {
  uz::literal::RandomGraphOptions options;
  options.vertices = 20;
  options.edgePercent = percent;
  options.weighted = true;
  return uz::literal::RandomGraph(seed, options);
}

std::vector<Subject> Subjects() {
  std::vector<Subject> all = uz::bench::StandardSubjects({});
  all.resize(6);  // the templates
  all.push_back({"Random20Sparse", [] { return Random20(15, 20); }});
  all.push_back({"Random20Dense", [] { return Random20(50, 21); }});
  return all;
}

// One step of the refresh on graph g; the action report is made before the timing.
struct Step {
  const char* name;
  std::function<void(const uz::TGraph& g, uz::TActionReport& action)> run;
};

std::vector<Step> Steps() {
  return {
      {"Action",
       [](const uz::TGraph& g, uz::TActionReport&) {
         benchmark::DoNotOptimize(uz::ComputeAction(g, kControl).lbSvaznost.size());
       }},
      {"Matrices",
       [](const uz::TGraph& g, uz::TActionReport&) {
         benchmark::DoNotOptimize(uz::ComputeMatrixTab(g).SGSm.rows);
       }},
      {"Planarity",
       [](const uz::TGraph& g, uz::TActionReport&) {
         benchmark::DoNotOptimize(uz::ComputePlanarTab(g, kControl).lbKliki.size());
       }},
      {"SpanningTrees",
       [](const uz::TGraph& g, uz::TActionReport& action) {
         benchmark::DoNotOptimize(uz::ComputeMinOstovTab(g, action).size());
       }},
      {"Fundamental",
       [](const uz::TGraph& g, uz::TActionReport&) {
         benchmark::DoNotOptimize(uz::ComputeFundTab(g, kControl).lbfundcycle.size());
       }},
      {"Sets",
       [](const uz::TGraph& g, uz::TActionReport&) {
         benchmark::DoNotOptimize(uz::ComputeSetsTab(g, kControl).lbDomin.size());
       }},
  };
}

void RunStep(benchmark::State& state, const Subject& subject, const Step& step) {
  const uz::TGraph g = subject.shape();
  uz::TActionReport action = uz::ComputeAction(g, kControl);
  for (auto _ : state) step.run(g, action);
}

// The action followed by every tab, as after an edit with each tab open in turn.
void RunAll(benchmark::State& state, const Subject& subject) {
  const uz::TGraph g = subject.shape();
  const std::vector<Step> steps = Steps();
  for (auto _ : state) {
    uz::TActionReport action = uz::ComputeAction(g, kControl);
    for (std::size_t i = 1; i < steps.size(); ++i) steps[i].run(g, action);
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
  return true;
}();

}  // namespace
