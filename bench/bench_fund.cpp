// Fundamental cycles and cuts.
//
// Fund/Fast, Fund/Reference: the tree paths against the step-by-step methods (a spanning-tree
// enumeration per chord, a minimal-tree test per edge and tree edge) on the same small graphs
// in the same run; one run computes both lists, as the tab does.
//
// Fund/Report: on graphs up to the reader's limits, each iteration computes the tab as the
// report does (lists and both matrices) and then writes the cycles and cuts with their edges
// as `uzlovik-cli report --only fundamental` does, into a sink that drops the bytes. The
// counters give the two times per iteration, their ratio compute / write and the text's size;
// matrices_ms is the time the two matrices then take to be made, which happens when their
// rows are first read (the JSON report, the window's grids), not for the text.
#include <benchmark/benchmark.h>

#include <chrono>
#include <ostream>
#include <random>
#include <set>
#include <streambuf>

#include "bench_graphs.h"
#include "cli/report_output.h"
#include "core/algorithms/fundamental/fund.h"
#include "core/report/report.h"
#include "reference/fund_reference.h"

namespace {

using namespace uz;

template <int (*Cycles)(const TGraph&, TArrG&), int (*Cuts)(const TGraph&, TArrG&)>
void Run(benchmark::State& state, std::shared_ptr<TGraph> g) {
  int cycles = 0, cuts = 0;
  for (auto _ : state) {
    TArrG a, b;
    cycles = Cycles(*g, a);
    cuts = Cuts(*g, b);
    benchmark::DoNotOptimize(a.data());
    benchmark::DoNotOptimize(b.data());
  }
  state.counters["cycles"] = cycles;
  state.counters["cuts"] = cuts;
}

// Counts the bytes written to it and keeps none.
class CountingSink : public std::streambuf {
 public:
  std::size_t bytes = 0;

 protected:
  int_type overflow(int_type c) override {
    ++bytes;
    return traits_type::not_eof(c);
  }
  std::streamsize xsputn(const char*, std::streamsize n) override {
    bytes += static_cast<std::size_t>(n);
    return n;
  }
};

void Report(benchmark::State& state, std::shared_ptr<TGraph> g) {
  const SearchControl control;
  std::string error;
  const auto only = cli::TReportSelection::Parse(Tab(TTabId::kFundamental).jsonKey, error);
  using Clock = std::chrono::steady_clock;
  Clock::duration compute{}, write{}, matrices{};
  std::size_t bytes = 0, cycles = 0, cuts = 0;
  for (auto _ : state) {
    state.PauseTiming();
    TFullReport r = StartReport(*g, control);
    state.ResumeTiming();
    const auto t0 = Clock::now();
    ComputeTab(TTabId::kFundamental, r, control);
    const auto t1 = Clock::now();
    CountingSink sink;
    std::ostream out(&sink);
    cli::PrintReportText(r, out, *only);
    const auto t2 = Clock::now();
    std::size_t entries = 0;
    for (const FundMatrix* m : {&r.fund->cycleMatrix, &r.fund->cutMatrix})
      if (!m->rows.empty()) entries += m->rows[0].size();
    benchmark::DoNotOptimize(entries);
    const auto t3 = Clock::now();
    compute += t1 - t0;
    write += t2 - t1;
    matrices += t3 - t2;
    bytes = sink.bytes;
    cycles = r.fund->cycles.size();
    cuts = r.fund->cuts.size();
    state.PauseTiming();
    r = {};  // released outside the timed part, as the next refresh would
    state.ResumeTiming();
  }
  const auto ms = [&](Clock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count() /
           static_cast<double>(state.iterations());
  };
  state.counters["compute_ms"] = ms(compute);
  state.counters["write_ms"] = ms(write);
  state.counters["ratio"] = ms(compute) / ms(write);
  state.counters["matrices_ms"] = ms(matrices);
  state.counters["text_MB"] = static_cast<double>(bytes) / 1e6;
  state.counters["cycles"] = static_cast<double>(cycles);
  state.counters["cuts"] = static_cast<double>(cuts);
}

const int registered = [] {
  for (const auto& [name, g] : bench::StandardGraphs()) {
    benchmark::RegisterBenchmark(("Fund/Fast/" + name).c_str(),
                                 Run<SearchFundCycles, SearchFundRazrez>, g);
    benchmark::RegisterBenchmark(("Fund/Reference/" + name).c_str(),
                                 Run<reference::SearchFundCycles, reference::SearchFundRazrez>, g);
  }
  const std::pair<const char*, std::shared_ptr<TGraph>> large[] = {
      {"Random2000_10000", bench::RandomWeighted(2000, 10000, 1, false)},
      {"Random10000_100000", bench::RandomWeighted(10000, 100000, 2, false)},
      {"Random10000_100000Directed", bench::RandomWeighted(10000, 100000, 2, true)},
      {"Dense500_99800", bench::RandomWeighted(500, 99800, 3, false)},
      {"TreeLike10000_11000", bench::RandomWeighted(10000, 11000, 4, false)},
  };
  for (const auto& [name, g] : large)
    benchmark::RegisterBenchmark((std::string("Fund/Report/") + name).c_str(), Report, g)
        ->Unit(benchmark::kMillisecond);
  return 0;
}();

}  // namespace
