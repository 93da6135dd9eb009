/*
 * Pins down the adjacency matrix, the incidence matrix and the reachability answers of TGraph on
 * graphs small enough to work out by hand. Matrix indices start at 1, and the first index is a
 * vertex in both matrices. Direction is the main variable: the same path is read with and without
 * it, and reachability must then be one-way or symmetric.
 */
#include <gtest/gtest.h>

#include "core/model/graph.h"
#include "support/graph_builder.h"

namespace uz {
namespace {

TEST(GetMatrixSm, EmptyAndEdgelessSizes) {
  TGraph g;
  TMatrixC a = g.GetMatrixSm();
  EXPECT_EQ(a.col, 0);
  EXPECT_EQ(a.row, 0);
  TMatrixC inc = g.GetMatrixInc();
  EXPECT_EQ(inc.col, 0);
  EXPECT_EQ(inc.row, 0);
  g.Create(1, 1);
  g.Create(2, 2);
  g.Create(3, 3);
  a = g.GetMatrixSm();
  EXPECT_EQ(a.col, 3);
  EXPECT_EQ(a.row, 3);
  for (int i = 1; i <= 3; ++i)
    for (int j = 1; j <= 3; ++j) EXPECT_EQ(a(i, j), 0);
  // In the incidence matrix col counts vertices and row counts edges, so three isolated vertices
  // give 3 by 0.
  inc = g.GetMatrixInc();
  EXPECT_EQ(inc.col, 3);
  EXPECT_EQ(inc.row, 0);
}

TEST(GetMatrixSm, DirectionMarksOneEntryOrBoth) {
  TGraph d = test::Graph(2, test::PathArcs(2), {.directed = true});
  TMatrixC a = d.GetMatrixSm();
  EXPECT_EQ(a(1, 2), 1);
  EXPECT_EQ(a(2, 1), 0);
  TMatrixC inc = d.GetMatrixInc();
  // An arc has 1 at its tail and -1 at its head; without direction both ends get 1.
  EXPECT_EQ(inc(1, 1), 1);
  EXPECT_EQ(inc(2, 1), -1);

  TGraph u = test::Graph(2, test::PathArcs(2));
  a = u.GetMatrixSm();
  EXPECT_EQ(a(1, 2), 1);
  EXPECT_EQ(a(2, 1), 1);
  inc = u.GetMatrixInc();
  EXPECT_EQ(inc(1, 1), 1);
  EXPECT_EQ(inc(2, 1), 1);

  // The opposite arc becomes edge 2, so its signs are swapped: -1 at vertex 1 and 1 at vertex 2.
  d.Create(d.V[2], d.V[1]);
  a = d.GetMatrixSm();
  EXPECT_EQ(a(2, 1), 1);
  inc = d.GetMatrixInc();
  EXPECT_EQ(inc(1, 2), -1);
  EXPECT_EQ(inc(2, 2), 1);
}

TEST(GetMatrixInc, RowSumsAreDegreesInUndirectedGraph) {
  TGraph g;
  g.Create(5);
  const TMatrixC a = g.GetMatrixSm();
  const TMatrixC inc = g.GetMatrixInc();
  for (int v = 1; v <= 5; ++v) {
    int adj = 0, incid = 0;
    for (int k = 1; k <= a.row; ++k) adj += a(v, k);
    for (int e = 1; e <= inc.row; ++e) incid += inc(v, e);
    EXPECT_EQ(adj, g.DegV(g.V[v], 0));
    EXPECT_EQ(incid, g.DegV(g.V[v], 0));
  }
}

TEST(SearchReachMatrix, DirectedPathReachesForwardOnly) {
  TGraph g = test::Graph(3, test::PathArcs(3), {.directed = true});
  g.Create(10, 10);  // isolated vertex 4
  const TBoolMatrix r = g.SearchReachMatrix();
  for (int s = 1; s <= 4; ++s) EXPECT_TRUE(r[s][s]);
  EXPECT_TRUE(r[1][3]);
  EXPECT_FALSE(r[3][1]);
  EXPECT_FALSE(r[1][4]);
  // Index 0 belongs to no vertex and stays false, even on the diagonal.
  EXPECT_FALSE(r[0][0]);
  EXPECT_TRUE(g.IsPath(g.V[1], g.V[3]));
  EXPECT_FALSE(g.IsPath(g.V[3], g.V[1]));
  EXPECT_TRUE(g.IsPath(g.V[4], g.V[4]));
}

TEST(SearchReachMatrix, UndirectedIsSymmetricPerComponent) {
  TGraph g = test::Graph(3, test::PathArcs(3));
  g.Create(10, 10);
  g.Create(11, 11);
  g.Create(g.V[5], g.V[4]);
  const TBoolMatrix r = g.SearchReachMatrix();
  for (int s = 1; s <= 5; ++s)
    for (int t = 1; t <= 5; ++t) {
      EXPECT_EQ(r[s][t], r[t][s]);
      // The components are {1, 2, 3} and {4, 5}: for s = 2, t = 5 the sides differ, so the entry
      // must be false.
      EXPECT_EQ(r[s][t], (s <= 3) == (t <= 3)) << s << "," << t;
    }
}

TEST(IsPath, ForeignVertexIsFalse) {
  TGraph g = test::Graph(2, test::PathArcs(2));
  TGraph other = test::Graph(1);
  EXPECT_FALSE(g.IsPath(g.V[1], other.V[1]));
  EXPECT_FALSE(g.IsPath(other.V[1], g.V[1]));
}

}  // namespace
}  // namespace uz
