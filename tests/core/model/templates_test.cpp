/*
 * Checks the ready-made graphs (complete, K3,3 and Petersen) and the rounding function beside
 * them. For each graph the tests fix vertex positions, edge order, edge ends and caption exactly,
 * because vertex and edge numbers follow from the order of creation. Positions and Edges turn a
 * graph into plain number pairs, so a whole layout is compared in one expectation.
 */
#include <gtest/gtest.h>

#include <climits>
#include <vector>

#include "core/model/graph.h"

namespace uz {
namespace {

using Points = std::vector<std::pair<int, int>>;

// Slot 0 of V holds no vertex, so the loop runs from 1 to VCount inclusive.
Points Positions(const TGraph& g) {
  Points p;
  for (int i = 1; i <= g.VCount(); ++i) p.emplace_back(g.V[i]->x, g.V[i]->y);
  return p;
}

// Edges store vertex handles; Num turns each end back into its number, which keeps p1 before p2
// and so also checks the direction.
std::vector<std::pair<int, int>> Edges(const TGraph& g) {
  std::vector<std::pair<int, int>> e;
  for (int j = 1; j <= g.ECount(); ++j) e.emplace_back(g.Num(g.E[j]->p1), g.Num(g.E[j]->p2));
  return e;
}

struct CompleteCase {
  int num;
  Points positions;
};

class TGraphCreateNum : public testing::TestWithParam<CompleteCase> {};

TEST_P(TGraphCreateNum, PositionsEdgesAndCaption) {
  const CompleteCase& c = GetParam();
  TGraph g;
  g.Create(c.num);
  EXPECT_EQ(Positions(g), c.positions);
  // This must stop the test on failure, since the loop below indexes E up to this count.
  ASSERT_EQ(g.ECount(), c.num * (c.num - 1) / 2);
  // Each vertex is joined to all lower ones, higher end first: for K4 the order is (2,1), (3,1),
  // (3,2), (4,1), (4,2), (4,3).
  int j = 1;
  for (int i = 1; i <= c.num; ++i)
    for (int k = 1; k < i; ++k, ++j) {
      EXPECT_EQ(g.E[j]->p1, g.V[i]);
      EXPECT_EQ(g.E[j]->p2, g.V[k]);
    }
  EXPECT_EQ(g.comment, "Клика " + std::to_string(c.num));
  EXPECT_TRUE(g.klika());
}

// The points lie on a circle of radius 100 around (150, 150), with vertex i at angle 360 * i / n.
// For K3, vertex 1 is at 120 degrees: x = 150 - 50 = 100, y = 150 + 86.6, rounded to 237. The last
// vertex is at the full turn, hence (250, 150) in every row.
INSTANTIATE_TEST_SUITE_P(
    Table, TGraphCreateNum,
    testing::Values(CompleteCase{3, {{100, 237}, {100, 63}, {250, 150}}},
                    CompleteCase{4, {{150, 250}, {50, 150}, {150, 50}, {250, 150}}},
                    CompleteCase{5, {{181, 245}, {69, 209}, {69, 91}, {181, 55}, {250, 150}}},
                    CompleteCase{
                        6, {{200, 237}, {100, 237}, {50, 150}, {100, 63}, {200, 63}, {250, 150}}}),
    [](const auto& info) { return "K" + std::to_string(info.param.num); });

TEST(TGraphCreateNum, ZeroGivesEmptyGraphWithCaption) {
  TGraph g;
  g.Create(0);
  EXPECT_EQ(g.VCount(), 0);
  EXPECT_EQ(g.comment, "Клика 0");
}

TEST(TGraphCreateNum, InPlaceKeepsDirection) {
  TGraph g;
  g.Orgraph = true;
  g.Create(4);
  EXPECT_TRUE(g.Orgraph);
  EXPECT_EQ(g.ECount(), 6);
  // The last edge joins the last vertex to the one before it, the end of the same creation order.
  EXPECT_EQ(Edges(g).back(), std::make_pair(4, 3));
}

TEST(CreateKlika33, LayoutEdgesAndStructure) {
  const PGraph g = CreateKlika33(StandardColors(), true, true);
  EXPECT_EQ(Positions(*g),
            (Points{{60, 60}, {60, 180}, {60, 300}, {300, 60}, {300, 180}, {300, 300}}));
  EXPECT_EQ(Edges(*g),
            (std::vector<std::pair<int, int>>{
                {1, 4}, {1, 5}, {1, 6}, {2, 4}, {2, 5}, {2, 6}, {3, 4}, {3, 5}, {3, 6}}));
  EXPECT_EQ(g->comment, "Клика 3,3");
  EXPECT_TRUE(g->Orgraph && g->Vzves);
  EXPECT_FALSE(g->Web);
  // The graph was made directed, so direction is cleared before the structure checks; each vertex
  // then simply has three edges.
  g->Orgraph = false;
  EXPECT_TRUE(g->Odnorod());
  EXPECT_FALSE(g->klika());
}

TEST(CreatePetersen, LayoutEdgesAndStructure) {
  const PGraph g = CreatePetersen(StandardColors(), false, false);
  EXPECT_EQ(Positions(*g), (Points{{211, 275},
                                   {99, 239},
                                   {99, 121},
                                   {211, 85},
                                   {280, 180},
                                   {195, 228},
                                   {140, 209},
                                   {140, 151},
                                   {195, 132},
                                   {230, 180}}));
  // Edges 1 to 5 form the outer cycle, 6 to 10 are the spokes from i to i + 5, and 11 to 15 join
  // inner vertices two steps apart.
  EXPECT_EQ(Edges(*g), (std::vector<std::pair<int, int>>{{1, 2},
                                                         {2, 3},
                                                         {3, 4},
                                                         {4, 5},
                                                         {5, 1},
                                                         {1, 6},
                                                         {2, 7},
                                                         {3, 8},
                                                         {4, 9},
                                                         {5, 10},
                                                         {6, 8},
                                                         {7, 9},
                                                         {8, 10},
                                                         {9, 6},
                                                         {10, 7}}));
  EXPECT_EQ(g->comment, "Граф Петерсена");
  for (int i = 1; i <= 10; ++i) EXPECT_EQ(g->DegV(g->V[i], 0), 3);
  // Vertices 6 and 7, like 6 and 10, are neighbours on the inner circle, but the inner star skips
  // one vertex and must not join them.
  EXPECT_EQ(g->GetE(g->V[6], g->V[7]), nullptr);
  EXPECT_EQ(g->GetE(g->V[6], g->V[10]), nullptr);
}

TEST(CreatePetersen, CentreTakesHeightForXAndWidthForY) {
  Colorarray settings;
  settings.he = 400;
  settings.wi = 300;
  const PGraph g = CreatePetersen(settings, false, false);
  EXPECT_EQ(g->V[5]->x, 300);  // 100 + 400 / 2
  // Vertex 5 is at angle zero, so the radius moves only x and y stays at the centre: 300 / 2 =
  // 150.
  EXPECT_EQ(g->V[5]->y, 150);
}

TEST(RoundHalfEven, HalvesGoToEvenNeighbour) {
  EXPECT_EQ(RoundHalfEven(0.5), 0);
  EXPECT_EQ(RoundHalfEven(1.5), 2);
  EXPECT_EQ(RoundHalfEven(2.5), 2);
  EXPECT_EQ(RoundHalfEven(-0.5), 0);
  EXPECT_EQ(RoundHalfEven(-1.5), -2);
  EXPECT_EQ(RoundHalfEven(2.4), 2);
  EXPECT_EQ(RoundHalfEven(2.6), 3);
  // Values beyond the range of int are clamped to its limits; a plain conversion of such a double
  // would be undefined behaviour.
  EXPECT_EQ(RoundHalfEven(1e300), INT_MAX);
  EXPECT_EQ(RoundHalfEven(-1e300), INT_MIN);
}

}  // namespace
}  // namespace uz
