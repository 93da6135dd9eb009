// Sums of weights, flows and capacities beyond 32 bits are shown whole wherever the program
// shows one: the minimal trees, the list of all spanning trees, the shortest path and its
// negative cycle, the maximum flow, and the sentences of their steps.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

#include "core/report/report.h"
#include "core/steps/steps.h"

namespace uz {
namespace {

// Twice this value is 4294967294, which would turn into -2 in signed 32 bits; three times is
// 6442450941, which does not fit unsigned 32 bits either.
constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
// Twice this value is -4294967296, which would wrap to 0 in 32 bits.
constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();

struct Edge {
  int from;
  int to;
  std::int32_t ves;
};

// One graph, one way of showing it and the texts that must appear.
struct SumCase {
  const char* name;
  bool directed;
  bool network;
  int vertices;
  std::vector<Edge> edges;
  // Every text the analysis shows for the graph, one a line.
  std::function<std::string(TGraph&)> shown;
  // Matched as substrings. A line break at the end of a text makes sure that the number stops
  // there and has no further digits.
  std::vector<std::string> expected;  // each found in the texts
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of SumCase;
// failures then show the name of the case.
void PrintTo(const SumCase& c, std::ostream* os) {
  *os << c.name;
}

// Vertices are created in order, so the numbers in the edge list are indexes into g.V, starting at
// 1.
TGraph Build(const SumCase& c) {
  TGraph g;
  g.Orgraph = c.directed;
  g.Vzves = true;
  g.Web = c.network;
  for (int i = 1; i <= c.vertices; ++i) g.Create(40 * i, 40 * (i % 2 + 1));
  for (const Edge& e : c.edges) {
    const TR made = g.Create(g.V[e.from], g.V[e.to]);
    // A refused edge is passed over here and noticed by the edge count in the test.
    if (made) made->ves = e.ves;
  }
  return g;
}

std::string Lines(const TEntryList& list) {
  std::string out;
  for (std::size_t i = 0; i < list.size(); ++i) out += list.Text(i) + "\n";
  return out;
}

// Puts the outcome before the steps, so an expected text may be found in either.
std::string Lines(const StepRecord& record) {
  std::string out;
  for (const std::string& line : record.outcome) out += line + "\n";
  for (const Step& step : record.steps) out += step.text + "\n";
  return out;
}

const SearchControl kControl;

// This and the functions below share one signature so that they can be stored in SumCase::shown.
// Those that need two ends go from vertex 1 to the last vertex, so a case must number its target
// last.
std::string MinTrees(TGraph& g) {
  return Lines(ComputeMinTrees(ComputeAction(Analyse(g), kControl)));
}
std::string AllTrees(TGraph& g) {
  return Lines(RunOstovSearch(g, kControl).trees);
}
std::string MinOstovSteps(TGraph& g) {
  return Lines(RecordMinOstov(g));
}
std::string MinPath(TGraph& g) {
  return Lines(RunMinPath(g, 1, g.VCount()));
}
std::string MinPathSteps(TGraph& g) {
  return Lines(RecordSteps(g, StepMethod::kMinPath, 1, g.VCount()));
}
// With no caption the text reads "no flow", so the case fails with a readable message instead of
// reading an empty optional.
std::string MaxFlow(TGraph& g) {
  const TMaxFlowReport r = RunMaxFlow(g, 1, g.VCount());
  return r.flowCaption.value_or("no flow") + "\n" + Lines(r.cut);
}
std::string MaxFlowSteps(TGraph& g) {
  return Lines(RecordMaxFlow(g, 1, g.VCount()));
}

class WeightSum : public testing::TestWithParam<SumCase> {};

TEST_P(WeightSum, GraphShowsTheSumWhole) {
  const SumCase& c = GetParam();
  TGraph g = Build(c);
  // Stops the case if an edge was not created, since the sums would then belong to a different
  // graph.
  ASSERT_EQ(g.ECount(), static_cast<int>(c.edges.size()));
  const std::string shown = c.shown(g);
  for (const std::string& text : c.expected)
    EXPECT_NE(shown.find(text), std::string::npos) << "no «" << text << "» in:\n" << shown;
}

// Each weight fits 32 bits by itself; only the sum leaves the range.
const std::vector<Edge> kPathOfTwo{{1, 2, kMax}, {2, 3, kMax}};
const std::vector<Edge> kPathOfThree{{1, 2, kMax}, {2, 3, kMax}, {3, 4, kMax}};
// Two ways from 1 to 4, each of capacity kMax.
const std::vector<Edge> kTwoWays{{1, 2, kMax}, {2, 4, kMax}, {1, 3, kMax}, {3, 4, kMax}};
// From 1 into the cycle 2 → 3 → 4 → 2 of the lowest weights, and on to 5.
const std::vector<Edge> kNegativeCycle{
    {1, 2, 0}, {2, 3, kMin}, {3, 4, kMin}, {4, 2, kMin}, {4, 5, 0}};

// The expected numbers follow from the weights: in the triangle two edges of kMax give 4294967294,
// and kMax + kMin gives -1. The cycle of three kMin edges weighs -6442450944. In the flow cases
// each of the two ways carries 2147483647, so the sum passes 32 bits only when the second is
// added, and the step sentence must show that running total as well.
INSTANTIATE_TEST_SUITE_P(
    Cases, WeightSum,
    testing::Values(
        SumCase{"MinTreeOfHighestWeights",
                false,
                false,
                3,
                kPathOfTwo,
                MinTrees,
                {" e1 e2 Вес 4294967294\n"}},
        SumCase{"MinTreeOfLowestWeights",
                false,
                false,
                3,
                {{1, 2, kMin}, {2, 3, kMin}},
                MinTrees,
                {" e1 e2 Вес -4294967296\n"}},
        SumCase{
            "MinTreeOfThreeEdges", false, false, 4, kPathOfThree, MinTrees, {"Вес 6442450941\n"}},
        SumCase{"EveryTreeOfATriangle",
                false,
                false,
                3,
                {{1, 2, kMax}, {2, 3, kMax}, {1, 3, kMin}},
                AllTrees,
                {" e1 e2 Вес 4294967294\n", " e1 e3 Вес -1\n", " e2 e3 Вес -1\n"}},
        SumCase{"MinTreeSteps",
                false,
                false,
                3,
                kPathOfTwo,
                MinOstovSteps,
                {" e1 e2 Вес 4294967294\n"}},
        SumCase{"ShortestPath", true, false, 4, kPathOfThree, MinPath, {"6442450941"}},
        SumCase{"ShortestPathSteps",
                true,
                false,
                4,
                kPathOfThree,
                MinPathSteps,
                {"длина пути 6442450941"}},
        SumCase{"NegativeCycle",
                true,
                false,
                5,
                kNegativeCycle,
                MinPath,
                {"цикл отрицательного веса -6442450944"}},
        SumCase{"NegativeCycleSteps",
                true,
                false,
                5,
                kNegativeCycle,
                MinPathSteps,
                {"имеет вес -6442450944"}},
        SumCase{"DirectedFlow", true, true, 4, kTwoWays, MaxFlow, {"Макс поток: 4294967294\n"}},
        SumCase{"UndirectedFlow", false, true, 4, kTwoWays, MaxFlow, {"Макс поток: 4294967294\n"}},
        SumCase{"FlowSteps",
                true,
                true,
                4,
                kTwoWays,
                MaxFlowSteps,
                {"Макс поток: 4294967294", "становится 4294967294"}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace uz
