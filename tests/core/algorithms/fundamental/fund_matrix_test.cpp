#include "core/algorithms/fundamental/fund_matrix.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "core/algorithms/fundamental/fund.h"
#include "core/report/report.h"
#include "reference/fund_reference.h"
#include "reference/route_random.h"
#include "support/component_checks.h"
#include "support/graph_builder.h"

namespace uz {
namespace {

using Rows = std::vector<std::vector<int>>;

struct Matrices {
  FundMatrix cycles;
  FundMatrix cuts;
  TArrG cycleList;
  TArrG cutList;
};

Matrices Compute(const TGraph& g) {
  Matrices m;
  SearchFundCycles(g, m.cycleList);
  SearchFundRazrez(g, m.cutList);
  m.cycles = FundCycleMatrix(g, m.cycleList);
  m.cuts = FundCutMatrix(g, m.cutList, m.cycleList);
  return m;
}

struct MatrixCase {
  const char* name;
  int n;
  bool directed;
  test::Arcs edges;
  Rows cycles;
  Rows cuts;
};

void PrintTo(const MatrixCase& c, std::ostream* os) {
  *os << c.name;
}

class FundMatrices : public testing::TestWithParam<MatrixCase> {};

TEST_P(FundMatrices, GraphGivesTextbookMatrices) {
  const MatrixCase& c = GetParam();
  const Matrices m = Compute(test::Graph(c.n, c.edges, {.directed = c.directed}));
  EXPECT_EQ(m.cycles.columns, static_cast<int>(c.edges.size()));
  EXPECT_EQ(m.cycles.Dense(), c.cycles);
  EXPECT_EQ(m.cuts.Dense(), c.cuts);
}

INSTANTIATE_TEST_SUITE_P(
    FundMatrix, FundMatrices,
    testing::Values(
        MatrixCase{"Empty", 0, false, {}, {}, {}},
        // Forest e1, e3; chord e2 closes the cycle; cuts of e1 and e3.
        MatrixCase{
            "Triangle", 3, false, {{1, 2}, {2, 3}, {3, 1}}, {{1, 1, 1}}, {{1, 1, 0}, {0, 1, 1}}},
        // Chord e2 = v2→v3 orients the cycle v2→v3→v1→v2: e3 = v1→v3 runs against it. The cut
        // of e1 = v1→v2 separates {v1, v3} from {v2}: e2 comes back.
        MatrixCase{"DirectedTriangle",
                   3,
                   true,
                   {{1, 2}, {2, 3}, {1, 3}},
                   {{1, 1, -1}},
                   {{1, -1, 0}, {0, 1, 1}}},
        MatrixCase{"DirectedOppositeArcs", 2, true, {{1, 2}, {2, 1}}, {{1, 1}}, {{1, -1}}},
        // Path v1–v2–v3 with the pendant v4 at v2: a tree, no cycle, a cut per edge.
        MatrixCase{"DirectedTree",
                   4,
                   true,
                   {{1, 2}, {3, 2}, {2, 4}},
                   {},
                   {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}},
        // Two components: each keeps its own columns.
        MatrixCase{
            "TwoTriangles",
            6,
            false,
            {{1, 2}, {2, 3}, {3, 1}, {4, 5}, {5, 6}, {6, 4}},
            {{1, 1, 1, 0, 0, 0}, {0, 0, 0, 1, 1, 1}},
            {{1, 1, 0, 0, 0, 0}, {0, 1, 1, 0, 0, 0}, {0, 0, 0, 1, 1, 0}, {0, 0, 0, 0, 1, 1}}}),
    [](const auto& info) { return std::string(info.param.name); });

// Every row holds exactly its cycle's or cut's edges with the defining edge at 1; cycles and
// cuts are orthogonal (over the integers with signs, modulo 2 without); a signed cycle is a
// circulation: at every vertex as many of its edges enter as leave along the orientation.
TEST(FundMatrix, RandomGraphsRowsAreOrthogonalCyclesAndCuts) {
  for (const test::Seed seed : test::Seeds(1, 300)) {
    reference::RandomGraphOptions o;
    o.vertices = 1 + static_cast<int>(seed % 12);
    o.edgePercent = 15 + static_cast<int>(seed * 11 % 60);
    o.directed = seed % 2 == 0;
    const TGraph g = test::RandomGraph(seed, o);
    SCOPED_TRACE(testing::Message() << seed << ": " << test::Describe(g));
    const Matrices m = Compute(g);
    const Rows b = m.cycles.Dense(), q = m.cuts.Dense();
    ASSERT_EQ(b.size() + 1, m.cycleList.size());
    ASSERT_EQ(q.size() + 1, m.cutList.size());
    auto expectSupport = [&](const Rows& rows, const TArrG& list, bool lastDefines) {
      for (std::size_t r = 0; r < rows.size(); ++r) {
        const TGraph& set = *list[r + 1];
        int nonZero = 0;
        for (int v : rows[r]) nonZero += v != 0;
        EXPECT_EQ(nonZero, set.ECount());
        for (int j = 1; j <= set.ECount(); ++j) EXPECT_NE(rows[r][g.Num(set.E[j]) - 1], 0);
        if (lastDefines) {
          EXPECT_EQ(rows[r][g.Num(set.E[set.ECount()]) - 1], 1);
        }
      }
    };
    expectSupport(b, m.cycleList, true);
    expectSupport(q, m.cutList, false);
    for (const auto& cycle : b)
      for (const auto& cut : q) {
        int dot = 0;
        for (std::size_t e = 0; e < cycle.size(); ++e) dot += cycle[e] * cut[e];
        if (g.Orgraph) {
          EXPECT_EQ(dot, 0);
        } else {
          EXPECT_EQ(dot % 2, 0);
        }
      }
    if (!g.Orgraph) continue;
    for (const auto& cycle : b)
      for (int v = 1; v <= g.VCount(); ++v) {
        int balance = 0;
        for (int e = 1; e <= g.ECount(); ++e) {
          if (g.E[e]->p1 == g.V[v]) balance += cycle[e - 1];
          if (g.E[e]->p2 == g.V[v]) balance -= cycle[e - 1];
        }
        EXPECT_EQ(balance, 0) << "v" << v;
      }
  }
}

// Random parts side by side (their edges interleaved, so that each component's edges are
// spread over the graph's edge order) and a few isolated vertices: a disconnected graph of
// `parts` random pieces with weights in 0 … maxWeight.
TGraph RandomParts(test::Seed seed, int parts, bool directed, int maxWeight) {
  std::vector<test::Arcs> pieces;
  int n = 0;
  for (int p = 0; p < parts; ++p) {
    reference::RandomGraphOptions o;
    o.vertices = 2 + static_cast<int>((seed + 5 * p) % 9);
    o.edgePercent = 20 + static_cast<int>((seed * 7 + 13 * p) % 60);
    o.directed = directed;
    o.weighted = true;
    o.maxWeight = maxWeight;
    const TGraph part = test::RandomGraph(seed * 31 + p, o);
    pieces.emplace_back();
    for (int j = 1; j <= part.ECount(); ++j)
      pieces.back().push_back(
          {n + part.Num(part.E[j]->p1), n + part.Num(part.E[j]->p2), part.E[j]->ves});
    n += part.VCount() + static_cast<int>(seed % 2);  // an isolated vertex after some parts
  }
  test::Arcs edges;
  for (std::size_t k = 0;; ++k) {
    bool any = false;
    for (const auto& piece : pieces)
      if (k < piece.size()) {
        edges.push_back(piece[k]);
        any = true;
      }
    if (!any) break;
  }
  return test::Graph(n, edges, {.directed = directed});
}

// The numbers of result i of a list, as the report writes them.
test::Numbers EntryNumbers(const TEntryList& list, std::size_t i) {
  return {list.VertexNumbers(i), list.EdgeNumbers(i)};
}

// The tab the report makes from the flat sets (lists kept as numbers, matrices filled column
// by column when first read) against the step-by-step lists and the matrices made from their
// graphs, on connected and disconnected graphs, directed and not.
TEST(ComputeFundTab, RandomGraphsMatchStepByStepListsAndTheirMatrices) {
  for (const test::Seed seed : test::Seeds(500, 699)) {
    const bool directed = seed % 2 == 0;
    TGraph g;
    if (seed % 3 == 0) {
      reference::RandomGraphOptions o;
      o.vertices = 1 + static_cast<int>(seed % 13);
      o.edgePercent = 15 + static_cast<int>(seed * 11 % 70);
      o.directed = directed;
      o.weighted = true;
      o.maxWeight = seed % 4 == 0 ? 0 : 9;
      g = test::RandomGraph(seed, o);
    } else {
      g = RandomParts(seed, 2 + static_cast<int>(seed % 2), directed, seed % 4 == 1 ? 0 : 9);
    }
    SCOPED_TRACE(testing::Message() << seed << ": " << test::Describe(g));
    const TFundTab tab = ComputeFundTab(Analyse(g), SearchControl{});
    TArrG cycles, cuts;
    const int cycleCount = reference::SearchFundCycles(g, cycles);
    const int cutCount = reference::SearchFundRazrez(g, cuts);
    EXPECT_EQ(tab.cyclomaticCaption, "Цикломатическое число " + std::to_string(cycleCount));
    EXPECT_EQ(tab.cocyclomaticCaption, "Коцикломатическое число " + std::to_string(cutCount));
    ASSERT_EQ(tab.cycles.size(), cycles.size() - 1);
    ASSERT_EQ(tab.cuts.size(), cuts.size() - 1);
    for (std::size_t i = 0; i < tab.cycles.size(); ++i) {
      EXPECT_EQ(tab.cycles.Text(i), "Фундаментальный цикл ");
      EXPECT_EQ(EntryNumbers(tab.cycles, i), test::NumbersIn(g, *cycles[i + 1])) << "cycle " << i;
      EXPECT_EQ(test::NumbersIn(g, *tab.cycles.Graph(i)), test::NumbersIn(g, *cycles[i + 1]));
    }
    for (std::size_t i = 0; i < tab.cuts.size(); ++i) {
      EXPECT_EQ(tab.cuts.Text(i), "Фундаментальный разрез ");
      EXPECT_EQ(EntryNumbers(tab.cuts, i), test::NumbersIn(g, *cuts[i + 1])) << "cut " << i;
    }
    EXPECT_EQ(tab.cycleMatrix.Dense(), FundCycleMatrix(g, cycles).Dense());
    EXPECT_EQ(tab.cutMatrix.Dense(), FundCutMatrix(g, cuts, cycles).Dense());
    EXPECT_EQ(tab.cycleMatrix.rows.size(), cycles.size() - 1);
    EXPECT_EQ(tab.cutMatrix.rows.size(), cuts.size() - 1);
  }
}

// An edge held in two slots is named by its first slot, in the lists and the matrices alike;
// the rows stay in increasing edge number.
TEST(ComputeFundTab, EdgeInTwoSlotsIsNamedByTheFirst) {
  for (bool directed : {false, true}) {
    SCOPED_TRACE(directed ? "directed" : "undirected");
    TGraph g = test::Graph(4, {{1, 2, 1}, {2, 3, 1}, {3, 4, 1}, {4, 1, 1}, {1, 3, 5}},
                           {.directed = directed});
    g.E.push_back(g.E[2]);  // e6 is e2 again: a chord parallel to the tree edge e2
    const TFundTab tab = ComputeFundTab(Analyse(g), SearchControl{});
    TArrG cycles, cuts;
    reference::SearchFundCycles(g, cycles);
    reference::SearchFundRazrez(g, cuts);
    ASSERT_EQ(tab.cycles.size(), cycles.size() - 1);
    for (std::size_t i = 0; i < tab.cycles.size(); ++i)
      EXPECT_EQ(EntryNumbers(tab.cycles, i), test::NumbersIn(g, *cycles[i + 1])) << i;
    ASSERT_EQ(tab.cuts.size(), cuts.size() - 1);
    for (std::size_t i = 0; i < tab.cuts.size(); ++i)
      EXPECT_EQ(EntryNumbers(tab.cuts, i), test::NumbersIn(g, *cuts[i + 1])) << i;
    EXPECT_EQ(tab.cycleMatrix.Dense(), FundCycleMatrix(g, cycles).Dense());
    EXPECT_EQ(tab.cutMatrix.Dense(), FundCutMatrix(g, cuts, cycles).Dense());
    for (const FundMatrix* m : {&tab.cycleMatrix, &tab.cutMatrix})
      for (std::size_t r = 0; r < m->rows.size(); ++r)
        EXPECT_TRUE(std::is_sorted(m->rows[r].begin(), m->rows[r].end(),
                                   [](const auto& a, const auto& b) { return a.edge < b.edge; }));
  }
}

}  // namespace
}  // namespace uz
