#include "core/algorithms/flow/max_flow.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "reference/max_flow_reference.h"
#include "reference/route_random.h"
#include "support/graph_builder.h"

namespace uz {
namespace {

using test::Arcs;

// A flow network: directed, weighted by the capacities.
const test::Shape kNetwork{.directed = true, .weighted = true, .web = true};

std::vector<int> EdgeNumbers(const TGraph& g, const TGraph& part) {
  std::vector<int> numbers;
  for (int j = 1; j <= part.ECount(); ++j) numbers.push_back(g.Num(part.E[j]));
  return numbers;
}

std::vector<std::int32_t> Flows(const TGraph& g) {
  std::vector<std::int32_t> flows;
  for (int j = 1; j <= g.ECount(); ++j) flows.push_back(g.E[j]->potok);
  return flows;
}

struct FlowCase {
  const char* name;
  int n;
  Arcs arcs;
  bool directed;
  int s, t;
  std::int64_t value;
  std::vector<std::int32_t> flows;
  std::vector<int> cut;
};

class MaxStreamExamples : public testing::TestWithParam<FlowCase> {};

TEST_P(MaxStreamExamples, FlowsValueAndCut) {
  const FlowCase& c = GetParam();
  TGraph g = test::Graph(c.n, c.arcs, {.directed = c.directed, .weighted = true, .web = true});
  for (int j = 1; j <= g.ECount(); ++j) g.E[j]->potok = 99;  // stored flows are not used
  PGraph cut;
  std::int64_t value = -1;
  ASSERT_EQ(SearchMaxStreamAndRazrez(g, g.V[c.s], g.V[c.t], cut, value), kStreamDone);
  EXPECT_EQ(value, c.value);
  EXPECT_EQ(Flows(g), c.flows);
  EXPECT_EQ(EdgeNumbers(g, *cut), c.cut);
  EXPECT_EQ(cut->VCount(), 0);
}

constexpr std::int32_t kMax = 2147483647;

INSTANTIATE_TEST_SUITE_P(
    SearchMaxStreamAndRazrez, MaxStreamExamples,
    testing::Values(
        FlowCase{"Chain", 3, {{1, 2, 3}, {2, 3, 2}}, true, 1, 3, 2, {2, 2}, {2}},
        // Vertex 1 is scanned like every labelled vertex, though it is not the source.
        FlowCase{"SourceAboveVertexOne", 3, {{2, 1, 5}, {1, 3, 5}}, true, 2, 3, 5, {5, 5}, {1}},
        FlowCase{"TwoRoutes",
                 4,
                 {{1, 2, 1}, {1, 3, 1}, {2, 3, 1}, {2, 4, 1}, {3, 4, 1}},
                 true,
                 1,
                 4,
                 2,
                 {1, 1, 0, 1, 1},
                 {1, 2}},
        // Once v1 and v2 are scanned, v3 is the lowest labelled vertex and is scanned before
        // v4, which was labelled earlier: the one unit goes v1 v2 v3 v5 v6, not v1 v4 v5 v6.
        FlowCase{"ScanLowestNumberedNotFirstLabelled",
                 6,
                 {{1, 2, 1}, {1, 4, 1}, {2, 3, 1}, {3, 5, 1}, {4, 5, 1}, {5, 6, 1}},
                 true,
                 1,
                 6,
                 1,
                 {1, 0, 1, 1, 0, 1},
                 {6}},
        // Every route runs over a zero capacity: nothing flows, the cut has capacity 0.
        FlowCase{"ZeroCapacityOnTheWay", 3, {{1, 2, 3}, {2, 3, 0}}, true, 1, 3, 0, {0, 0}, {2}},
        FlowCase{"ZeroCapacity", 2, {{1, 2, 0}}, true, 1, 2, 0, {0}, {1}},
        FlowCase{"NegativeCapacityCarriesNothing", 2, {{1, 2, -4}}, true, 1, 2, 0, {0}, {1}},
        // An edge back into the source is cut too: both directions are taken.
        FlowCase{"CutInBothDirections",
                 3,
                 {{1, 2, 4}, {2, 1, 7}, {2, 3, 9}},
                 true,
                 1,
                 3,
                 4,
                 {4, 0, 4},
                 {1, 2}},
        FlowCase{
            "ValueBeyond32Bits",
            5,
            {{1, 2, kMax}, {1, 3, kMax}, {1, 4, kMax}, {2, 5, kMax}, {3, 5, kMax}, {4, 5, kMax}},
            true,
            1,
            5,
            3 * std::int64_t{kMax},
            {kMax, kMax, kMax, kMax, kMax, kMax},
            {1, 2, 3}},
        // Undirected: each edge carries the net flow along its stored direction, and the
        // value is the net flow into the sink, whichever way the edges are stored.
        FlowCase{"UndirectedEdge", 2, {{1, 2, 5}}, false, 1, 2, 5, {5}, {1}},
        FlowCase{"UndirectedEdgeStoredBackwards", 2, {{2, 1, 5}}, false, 1, 2, 5, {-5}, {1}},
        FlowCase{"UndirectedChainMixedDirections",
                 3,
                 {{2, 1, 6}, {2, 3, 4}},
                 false,
                 1,
                 3,
                 4,
                 {-4, 4},
                 {2}},
        FlowCase{"UndirectedSinkIsTail",
                 3,
                 {{1, 2, 3}, {3, 2, 3}, {1, 3, 1}},
                 false,
                 1,
                 3,
                 4,
                 {3, -3, 1},
                 {1, 3}},
        // A source equal to the sink sends nothing: flows 0, an empty cut.
        FlowCase{"SourceIsSink", 3, {{1, 2, 3}, {2, 3, 2}}, true, 2, 2, 0, {0, 0}, {}},
        FlowCase{"UndirectedSourceIsSink", 2, {{1, 2, 3}}, false, 1, 1, 0, {0}, {}}),
    [](const testing::TestParamInfo<FlowCase>& info) { return std::string(info.param.name); });

TEST(SearchMaxStreamAndRazrez, NotNetworkOrUnreachableChangesNothing) {
  TGraph g = test::Graph(3, {{1, 2, 3}, {2, 3, 2}}, kNetwork);
  g.E[1]->potok = 7;
  PGraph cut;
  std::int64_t value = -1;
  EXPECT_EQ(SearchMaxStreamAndRazrez(g, g.V[3], g.V[1], cut, value), kStreamNoRoute);
  const TGraph other = test::Graph(1, {}, kNetwork);
  EXPECT_EQ(SearchMaxStreamAndRazrez(g, g.V[1], other.V[1], cut, value), kStreamNoRoute);
  g.Web = false;
  EXPECT_EQ(SearchMaxStreamAndRazrez(g, g.V[1], g.V[3], cut, value), kStreamNotWeb);
  EXPECT_EQ(cut, nullptr);
  EXPECT_EQ(value, -1);
  EXPECT_EQ(g.E[1]->potok, 7);
}

struct WebCase {
  const char* name;
  bool web;
  int s, t;
  bool run, clear;
  std::optional<std::string> label;
  std::string line;
  bool withCut;
};

class WebClick : public testing::TestWithParam<WebCase> {};

TEST_P(WebClick, LabelAndLine) {
  const WebCase& c = GetParam();
  TGraph g = test::Graph(3, {{1, 2, 3}, {2, 3, 2}}, kNetwork);
  g.Web = c.web;
  const WebClickResult r = BtnWebClick(g, c.s ? g.V[c.s] : nullptr, c.t ? g.V[c.t] : nullptr);
  EXPECT_EQ(r.run, c.run);
  EXPECT_EQ(r.clearList, c.clear);
  EXPECT_EQ(r.label, c.label);
  EXPECT_EQ(r.line, c.line);
  EXPECT_EQ(r.cut != nullptr, c.withCut);
}

INSTANTIATE_TEST_SUITE_P(
    BtnWebClick, WebClick,
    testing::Values(WebCase{"Done", true, 1, 3, true, true, "Макс поток: 2",
                            "Мин разрез с пропускной способностью2", true},
                    WebCase{"NotNetwork", false, 1, 3, true, false, std::nullopt,
                            "Граф не является сетью", false},
                    WebCase{"Unreachable", true, 3, 1, true, false, std::nullopt,
                            "Отсутствует маршрут из источника в сток", false},
                    WebCase{"NoSource", true, 0, 3, false, false, std::nullopt, "", false},
                    WebCase{"NoSink", true, 1, 0, false, false, std::nullopt, "", false}),
    [](const testing::TestParamInfo<WebCase>& info) { return std::string(info.param.name); });

// The random networks of the differential tests, with the pairs (s, t) to try.
TGraph RandomNetwork(test::Seed seed, bool directed) {
  reference::RandomGraphOptions options;
  options.vertices = static_cast<int>(seed % 13);
  options.directed = directed;
  options.web = true;
  options.edgePercent = 20 + static_cast<int>(seed % 5) * 12;
  options.minWeight = seed % 7 == 0 ? -2 : 0;
  options.maxWeight = seed % 3 == 0 ? 1000 : 9;
  return test::RandomGraph(seed, options);
}

// The fast search against the stated method, and the mended reading of steps 4 and 5 for
// undirected networks: each edge's flow is F(p1, p2) − F(p2, p1), the value the net flow
// into the sink. `labellingWork` small forces the switch to shortest augmenting paths: then
// the value and the cut still agree and the flows are a valid flow.
void ExpectAgreesWithReference(test::Seed seed, bool directed, std::int64_t labellingWork) {
  TGraph g = RandomNetwork(seed, directed);
  const int n = g.VCount();
  for (int s = 1; s <= n; ++s)
    for (int t = 1; t <= n; ++t) {
      if (s == t) continue;
      SCOPED_TRACE(testing::PrintToString(seed) + " v" + std::to_string(s) + " → v" +
                   std::to_string(t) + " work " + std::to_string(labellingWork));
      PGraph slowCut, fastCut;
      std::int64_t slowValue = 0, fastValue = 0;
      reference::MaxStreamTrace trace;
      const auto slowCode = reference::SearchMaxStreamAndRazrez(g, g.V[s], g.V[t], slowCut,
                                                                slowValue, 1000000, &trace);
      const auto slowFlows = Flows(g);
      const auto code =
          SearchMaxStreamAndRazrez(g, g.V[s], g.V[t], labellingWork, fastCut, fastValue);
      ASSERT_EQ(code, slowCode);
      if (code != kStreamDone) continue;
      EXPECT_EQ(EdgeNumbers(g, *fastCut), EdgeNumbers(g, *slowCut));
      std::int64_t inflow = 0;  // net flow into t of the stated method
      for (int j = 1; j <= n; ++j) inflow += trace.F[j][t] - trace.F[t][j];
      const bool labellingFlows = labellingWork >= kStreamLabellingWork;
      if (directed) {
        EXPECT_EQ(fastValue, slowValue);
        if (labellingFlows) {
          EXPECT_EQ(Flows(g), slowFlows);
        }
      } else {
        EXPECT_EQ(fastValue, inflow);
        if (labellingFlows)
          for (int j = 1; j <= g.ECount(); ++j) {
            const int a = g.Num(g.E[j]->p1), b = g.Num(g.E[j]->p2);
            EXPECT_EQ(g.E[j]->potok, trace.F[a][b] - trace.F[b][a]) << "e" << j;
          }
      }
      // Capacities kept, flow conserved at every vertex but the source and the sink.
      std::vector<std::int64_t> balance(static_cast<std::size_t>(n) + 1, 0);
      for (int j = 1; j <= g.ECount(); ++j) {
        const TRC& e = *g.E[j];
        const std::int64_t room = std::max(e.ves, 0);
        if (directed) {
          EXPECT_GE(e.potok, 0);
          EXPECT_LE(e.potok, room);
        } else {
          EXPECT_LE(std::abs(e.potok), room);
        }
        balance[g.Num(e.p1)] -= e.potok;
        balance[g.Num(e.p2)] += e.potok;
      }
      for (int v = 1; v <= n; ++v)
        if (v != s && v != t) {
          EXPECT_EQ(balance[v], 0) << "v" << v;
        }
      EXPECT_EQ(balance[t], fastValue);
    }
}

TEST(SearchMaxStreamAndRazrez, RandomDirectedNetworksMatchReferenceMethod) {
  for (const test::Seed seed : test::Seeds(1, 200))
    ExpectAgreesWithReference(seed, true, kStreamLabellingWork);
}

TEST(SearchMaxStreamAndRazrez, RandomUndirectedNetworksMatchMendedReferenceMethod) {
  for (const test::Seed seed : test::Seeds(1, 200))
    ExpectAgreesWithReference(seed, false, kStreamLabellingWork);
}

TEST(SearchMaxStreamAndRazrez, RandomNetworksWithBoundedWorkKeepValueAndCut) {
  for (const test::Seed seed : test::Seeds(1, 120))
    for (std::int64_t work : {0, 3, 40}) ExpectAgreesWithReference(seed, seed % 2 == 0, work);
}

// The search on flat arrays against the step functions on the index form, switched to
// shortest augmenting paths after the same work: the same flow of every edge, directed and
// undirected, also with capacities that make the labelling method take long.
TEST(SearchMaxStreamAndRazrez, RandomNetworksMatchStepFunctionsAfterTheSwitch) {
  for (const test::Seed seed : test::Seeds(1, 80))
    for (std::int64_t work : {std::int64_t{0}, std::int64_t{25}, kStreamLabellingWork}) {
      TGraph g = RandomNetwork(seed, seed % 2 == 0);
      const int n = g.VCount();
      for (int s = 1; s <= n; ++s)
        for (int t = 1; t <= n; ++t) {
          if (s == t || !g.IsPath(g.V[s], g.V[t])) continue;
          SCOPED_TRACE(testing::PrintToString(seed) + " v" + std::to_string(s) + " → v" +
                       std::to_string(t) + " work " + std::to_string(work));
          TStreamNetwork net(g);
          while (MarkStream(net, s, t)) {
            AddStream(net, s, t);
            if (net.work > work) ShortestAugmentingPaths(net, s, t);
          }
          PGraph cut;
          std::int64_t value = 0;
          ASSERT_EQ(SearchMaxStreamAndRazrez(g, g.V[s], g.V[t], work, cut, value), kStreamDone);
          for (int j = 1; j <= g.ECount(); ++j) {
            const int a = g.Num(g.E[j]->p1), b = g.Num(g.E[j]->p2);
            if (g.GetE(g.V[a], g.V[b]) != g.E[j]) continue;
            const std::int64_t want = g.Orgraph ? net.Flow(a, b) : net.Flow(a, b) - net.Flow(b, a);
            EXPECT_EQ(g.E[j]->potok, want) << "e" << j;
          }
          std::vector<int> cutWanted;
          for (int j = 1; j <= g.ECount(); ++j) {
            const bool a = net.labels[g.Num(g.E[j]->p1)].ist != 0;
            const bool b = net.labels[g.Num(g.E[j]->p2)].ist != 0;
            if (a != b) cutWanted.push_back(j);
          }
          EXPECT_EQ(EdgeNumbers(g, *cut), cutWanted);
        }
    }
}

TEST(SearchMaxStreamAndRazrez, HugeCapacitiesEndWithValidFlow) {
  // Capacities near the 32-bit limit on dense networks: many augmentations for the stated
  // method; the value must not overflow and the bounded search must end.
  for (const test::Seed seed : test::Seeds(1, 20)) {
    reference::RandomGraphOptions options;
    options.vertices = 12;
    options.directed = seed % 2 == 1;
    options.web = true;
    options.edgePercent = 70;
    options.minWeight = kMax - 1000;
    options.maxWeight = kMax;
    TGraph g = test::RandomGraph(seed, options);
    SCOPED_TRACE(seed);
    PGraph cut;
    std::int64_t value = 0;
    ASSERT_EQ(SearchMaxStreamAndRazrez(g, g.V[1], g.V[12], cut, value), kStreamDone);
    // Every cut edge is full towards the sink side or empty the other way.
    std::int64_t across = 0;
    for (int j = 1; j <= cut->ECount(); ++j) {
      const TRC& e = *cut->E[j];
      if (g.Orgraph) {
        EXPECT_TRUE(e.potok == 0 || e.potok == e.ves) << j;
        across += e.potok;
      } else {
        EXPECT_EQ(std::abs(e.potok), e.ves) << j;
        across += e.ves;
      }
    }
    EXPECT_EQ(across, value);
    EXPECT_GT(value, std::int64_t{kMax});
  }
}

// The second labelling reaches v2 only backward, from v3 over the flow of v2 → v3.
const Arcs kDetour = {{1, 2, 1}, {2, 3, 1}, {3, 6, 1}, {1, 4, 1}, {4, 3, 1}, {2, 5, 1}, {5, 6, 1}};

TEST(MarkStream, DetourLabelsBackwardAndAddStreamTakesFlowBack) {
  const TGraph g = test::Graph(6, kDetour, kNetwork);
  TStreamNetwork net(g);
  ASSERT_TRUE(MarkStream(net, 1, 6));
  EXPECT_EQ(net.labels[3].ist, 2);
  EXPECT_EQ(net.labels[6].ist, 3);
  AddStream(net, 1, 6);
  EXPECT_EQ(net.Flow(2, 3), 1);
  ASSERT_TRUE(MarkStream(net, 1, 6));
  EXPECT_EQ(net.labels[3].ist, 4);
  EXPECT_EQ(net.labels[2].ist, -3);
  EXPECT_EQ(net.labels[2].stream, 1);
  EXPECT_EQ(net.labels[6].ist, 5);
  AddStream(net, 1, 6);
  EXPECT_EQ(net.Flow(2, 3), 0);
  EXPECT_EQ(net.Flow(5, 6), 1);
  EXPECT_FALSE(MarkStream(net, 1, 6));
  EXPECT_EQ(net.labelled, std::vector<std::int32_t>{1});
}

TEST(SearchMaxStreamAndRazrez, DetourFlowsAndCut) {
  TGraph g = test::Graph(6, kDetour, kNetwork);
  PGraph cut;
  std::int64_t value = 0;
  ASSERT_EQ(SearchMaxStreamAndRazrez(g, g.V[1], g.V[6], cut, value), kStreamDone);
  EXPECT_EQ(value, 2);
  EXPECT_EQ(Flows(g), (std::vector<std::int32_t>{1, 0, 1, 1, 1, 1, 1}));
  EXPECT_EQ(EdgeNumbers(g, *cut), (std::vector<int>{1, 4}));
}

}  // namespace
}  // namespace uz
