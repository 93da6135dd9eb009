#include "core/fund_matrix.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "component_checks.h"
#include "core/fund.h"
#include "literal/route_random.h"

namespace uz {
namespace {

using test::EdgeSpec;
using test::MakeGraph;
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
  std::vector<EdgeSpec> edges;
  Rows cycles;
  Rows cuts;
};

void PrintTo(const MatrixCase& c, std::ostream* os) {
  *os << c.name;
}

class FundMatrices : public testing::TestWithParam<MatrixCase> {};

TEST_P(FundMatrices, GraphGivesTextbookMatrices) {
  const MatrixCase& c = GetParam();
  const Matrices m = Compute(MakeGraph(c.n, c.directed, c.edges));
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
  for (std::uint32_t seed = 1; seed <= 300; ++seed) {
    literal::RandomGraphOptions o;
    o.vertices = 1 + static_cast<int>(seed % 12);
    o.edgePercent = 15 + static_cast<int>(seed * 11 % 60);
    o.directed = seed % 2 == 0;
    const TGraph g = literal::RandomGraph(seed, o);
    SCOPED_TRACE("seed " + std::to_string(seed) + ": " + test::Describe(g));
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

}  // namespace
}  // namespace uz
