/*
 * Checks which vertex and which edge a pixel picks on small graphs with known coordinates, and
 * that an edge drawn as a curve is picked where that curve runs. In the table tests a case names a
 * scene, Build turns it into a graph, and the two lookups are compared with the expected numbers.
 * The arc tests go the other way: they take points from the curve that ArcCurve returns and ask
 * the lookup for the edge. Both kinds make the graph from a settings object declared before it,
 * because the lookups depend on the radius and tolerance held there.
 */
#include "core/draw/hit_test.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "core/draw/draw.h"
#include "core/model/graph.h"
#include "support/graph_builder.h"

namespace uz {
namespace {

// The scenes the cases are tested on; rad 10 and delta 3 unless a scene says otherwise.
enum class Scene {
  kEmpty,
  kOneVertex,         // v1 (100, 100)
  kOverlapping,       // v1 (100, 100), v2 (110, 100)
  kHorizontal,        // directed e1 (100, 100)→(200, 100), no opposite edge
  kHorizontalPair,    // as kHorizontal plus e2 (200, 100)→(100, 100): arcs 15 below, 15 above
  kHorizontalUndir,   // undirected e1 (100, 100)–(200, 100)
  kSteep,             // e1 (100, 100)→(110, 200), slope 10
  kSlantedDeltaZero,  // delta 0: e1 (100, 100)→(200, 150), e2 (100, 200)→(200, 200)
  kVertical,          // directed e1 (100, 100)→(100, 200), no opposite edge
  kVerticalPair,      // as kVertical plus e2 (100, 200)→(100, 100): arcs 15 left, 15 right
  kVerticalUndir,     // undirected e1 (100, 100)–(100, 200)
  kCoincident,        // directed e1 between two vertices at (50, 50)
  kCoincidentPair,    // as kCoincident plus the opposite e2
  kCrossing,          // undirected e1 (100, 100)–(200, 200), e2 (100, 200)–(200, 100)
};

// Fills an empty g with the vertices and edges of one scene. The pairs given to Fill count
// vertices from 1 in the order of places, so {2, 1} is the edge opposite to {1, 2}. Undirected
// scenes leave directed out and rely on its default.
void Build(Scene scene, TGraph& g, Colorarray& col) {
  switch (scene) {
    case Scene::kEmpty:
      test::Fill(g, 0, {}, {.directed = true});
      break;
    case Scene::kOneVertex:
      test::Fill(g, 1, {}, {.directed = true, .places = {{100, 100}}});
      break;
    case Scene::kOverlapping:
      test::Fill(g, 2, {}, {.directed = true, .places = {{100, 100}, {110, 100}}});
      break;
    case Scene::kHorizontal:
      test::Fill(g, 2, {{1, 2}}, {.directed = true, .places = {{100, 100}, {200, 100}}});
      break;
    case Scene::kHorizontalPair:
      test::Fill(g, 2, {{1, 2}, {2, 1}}, {.directed = true, .places = {{100, 100}, {200, 100}}});
      break;
    case Scene::kHorizontalUndir:
      test::Fill(g, 2, {{1, 2}}, {.places = {{100, 100}, {200, 100}}});
      break;
    case Scene::kSteep:
      test::Fill(g, 2, {{1, 2}}, {.directed = true, .places = {{100, 100}, {110, 200}}});
      break;
    case Scene::kSlantedDeltaZero:
      // The graph was already made from col, yet the new delta has to count for it. With the
      // caller's delta of 3 the point (110, 106) would be only 1 from e1, which passes y 105
      // there, and DeltaZeroOffLine would fail.
      col.delta = 0;
      test::Fill(g, 4, {{1, 2}, {3, 4}},
                 {.directed = true, .places = {{100, 100}, {200, 150}, {100, 200}, {200, 200}}});
      break;
    case Scene::kVertical:
      test::Fill(g, 2, {{1, 2}}, {.directed = true, .places = {{100, 100}, {100, 200}}});
      break;
    case Scene::kVerticalPair:
      test::Fill(g, 2, {{1, 2}, {2, 1}}, {.directed = true, .places = {{100, 100}, {100, 200}}});
      break;
    case Scene::kVerticalUndir:
      test::Fill(g, 2, {{1, 2}}, {.places = {{100, 100}, {100, 200}}});
      break;
    case Scene::kCoincident:
      test::Fill(g, 2, {{1, 2}}, {.directed = true, .places = {{50, 50}, {50, 50}}});
      break;
    case Scene::kCoincidentPair:
      test::Fill(g, 2, {{1, 2}, {2, 1}}, {.directed = true, .places = {{50, 50}, {50, 50}}});
      break;
    case Scene::kCrossing:
      test::Fill(g, 4, {{1, 2}, {3, 4}},
                 {.places = {{100, 100}, {200, 200}, {100, 200}, {200, 100}}});
      break;
  }
}

struct HitCase {
  // Becomes part of the test's name, so it must be unique in the table and hold only letters and
  // digits, as GoogleTest requires.
  const char* name;
  Scene scene;
  int x, y;
  // The two expectations are independent: (105, 100) in kHorizontal is 5 from the centre of v1 and
  // also on e1, so both numbers are 1.
  int vertex;  // expected GetVChoord: number of the vertex, 0 = none
  int edge;    // expected GetEChoord: number of the edge, 0 = none
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// HitCase. Without it a failing case would be printed as raw bytes.
void PrintTo(const HitCase& c, std::ostream* os) {
  *os << c.name;
}

class HitTest : public ::testing::TestWithParam<HitCase> {};

TEST_P(HitTest, VertexAndEdgeAtPoint) {
  const HitCase& c = GetParam();
  Colorarray col;
  // The common values go in before Build runs, because a scene may replace delta; set afterwards,
  // they would undo the delta of 0.
  col.rad = 10;
  col.delta = 3;
  TGraph g(col);
  Build(c.scene, g, col);
  SCOPED_TRACE(testing::Message() << "point (" << c.x << ", " << c.y << ")");
  EXPECT_EQ(g.Num(GetVChoord(g, c.x, c.y)), c.vertex);
  EXPECT_EQ(g.Num(GetEChoord(g, c.x, c.y)), c.edge);
}

// A disc excludes its rim: (106, 108) gives 36 + 64 = 100 = rad², a miss, while (105, 108) gives
// 25 + 64 = 89, a hit. A straight edge reaches delta past its ends, so x 97 still hits and 96 does
// not. On a slanted edge the distance is taken along y: at x 112 the steep line is at y 220, so
// 221 hits and 224 misses, and (102, 110) misses by 10 although the line is 1 pixel away sideways.
// The far point would overflow a 32-bit difference.
INSTANTIATE_TEST_SUITE_P(
    Rules, HitTest,
    ::testing::Values(
        HitCase{"EmptyGraph", Scene::kEmpty, 100, 100, 0, 0},
        HitCase{"DiscCentre", Scene::kOneVertex, 100, 100, 1, 0},
        HitCase{"DiscExactlyRadIsOutside", Scene::kOneVertex, 106, 108, 0, 0},
        HitCase{"DiscJustInside", Scene::kOneVertex, 105, 108, 1, 0},
        HitCase{"DiscOnAxisAtRad", Scene::kOneVertex, 90, 100, 0, 0},
        HitCase{"OverlapLowerNumberWins", Scene::kOverlapping, 105, 100, 1, 0},
        HitCase{"OverlapOnlySecond", Scene::kOverlapping, 118, 100, 2, 0},
        HitCase{"FarPointNoOverflow", Scene::kOneVertex, -2147483647, 2147483647, 0, 0},
        HitCase{"HorizontalBeforeTail", Scene::kHorizontal, 97, 103, 1, 1},
        HitCase{"HorizontalBeyondHead", Scene::kHorizontal, 203, 97, 2, 1},
        HitCase{"HorizontalTooFarLeft", Scene::kHorizontal, 96, 100, 1, 0},
        HitCase{"HorizontalTooFarBelow", Scene::kHorizontal, 150, 104, 0, 0},
        HitCase{"HorizontalEdgeAndVertex", Scene::kHorizontal, 105, 100, 1, 1},
        // An opposite pair is drawn as two arcs whose middles lie 15 pixels either side of
        // the centre line (e1 to the right of its way: below); each picks its own edge
        // within delta + 0.5 of its curve, and the straight line between them picks none.
        HitCase{"PairFirstArcMiddle", Scene::kHorizontalPair, 150, 115, 0, 1},
        HitCase{"PairFirstArcDeltaAway", Scene::kHorizontalPair, 150, 118, 0, 1},
        HitCase{"PairFirstArcTooFar", Scene::kHorizontalPair, 150, 119, 0, 0},
        HitCase{"PairSecondArcMiddle", Scene::kHorizontalPair, 150, 85, 0, 2},
        HitCase{"PairSecondArcDeltaAway", Scene::kHorizontalPair, 150, 82, 0, 2},
        HitCase{"PairStraightLineBetweenNone", Scene::kHorizontalPair, 150, 100, 0, 0},
        HitCase{"PairAtCentreFirstInOrder", Scene::kHorizontalPair, 200, 100, 2, 1},
        HitCase{"PairLeftOffLineNone", Scene::kHorizontalPair, 120, 104, 0, 0},
        HitCase{"UndirectedLeftHalf", Scene::kHorizontalUndir, 120, 102, 0, 1},
        HitCase{"UndirectedRightHalf", Scene::kHorizontalUndir, 180, 98, 0, 1},
        HitCase{"SteepPastEndCentre", Scene::kSteep, 112, 221, 0, 1},
        HitCase{"SteepOffLine", Scene::kSteep, 112, 224, 0, 0},
        HitCase{"SteepNarrowAcross", Scene::kSteep, 102, 110, 0, 0},
        HitCase{"DeltaZeroOnLine", Scene::kSlantedDeltaZero, 110, 105, 0, 1},
        HitCase{"DeltaZeroOffLine", Scene::kSlantedDeltaZero, 110, 106, 0, 0},
        HitCase{"DeltaZeroHalfPixelLineMisses", Scene::kSlantedDeltaZero, 111, 105, 0, 0},
        HitCase{"DeltaZeroHorizontalRow", Scene::kSlantedDeltaZero, 150, 200, 0, 2},
        HitCase{"DeltaZeroHorizontalNextRow", Scene::kSlantedDeltaZero, 150, 201, 0, 0},
        HitCase{"VerticalAboveTop", Scene::kVertical, 103, 97, 1, 1},
        HitCase{"VerticalBelowBottom", Scene::kVertical, 100, 203, 2, 1},
        HitCase{"VerticalTooFarBelow", Scene::kVertical, 100, 204, 2, 0},
        HitCase{"VerticalTooFarAside", Scene::kVertical, 104, 150, 0, 0},
        HitCase{"VerticalPairFirstArcLeft", Scene::kVerticalPair, 85, 150, 0, 1},
        HitCase{"VerticalPairSecondArcRight", Scene::kVerticalPair, 115, 150, 0, 2},
        HitCase{"VerticalPairSecondArcNearTop", Scene::kVerticalPair, 103, 110, 0, 2},
        HitCase{"VerticalPairBetweenNone", Scene::kVerticalPair, 100, 150, 0, 0},
        HitCase{"VerticalPairAboveTopNone", Scene::kVerticalPair, 100, 96, 1, 0},
        HitCase{"VerticalPairBelowBottomNone", Scene::kVerticalPair, 100, 204, 2, 0},
        HitCase{"VerticalUndirUpper", Scene::kVerticalUndir, 100, 120, 0, 1},
        HitCase{"VerticalUndirAboveTop", Scene::kVerticalUndir, 100, 97, 1, 1},
        HitCase{"CoincidentCorner", Scene::kCoincident, 53, 53, 1, 1},
        HitCase{"CoincidentOppositeCorner", Scene::kCoincident, 47, 47, 1, 1},
        HitCase{"CoincidentOutside", Scene::kCoincident, 54, 50, 1, 0},
        HitCase{"CoincidentPairSquare", Scene::kCoincidentPair, 47, 53, 1, 2},
        HitCase{"CrossingFirstInOrder", Scene::kCrossing, 150, 150, 0, 1},
        HitCase{"CrossingSecondOnly", Scene::kCrossing, 120, 180, 0, 2}),
    [](const auto& info) { return std::string(info.param.name); });

// Hit testing follows what is drawn: every point of an arc's curve, as `Draw` would paint
// it, picks that arc, for pairs at any slant.
struct ArcPairCase {
  // Used as the test's name too, so the same limits on characters and uniqueness hold.
  const char* name;
  // Centres of v1 and v2. The edge e1 runs from the first to the second and e2 runs back, so each
  // case covers both ways of one slant.
  int x1, y1, x2, y2;
};

void PrintTo(const ArcPairCase& c, std::ostream* os) {
  *os << c.name;
}

class HitArcTest : public ::testing::TestWithParam<ArcPairCase> {};

// Samples the curve of each edge, rounds the sample to a pixel as a mouse position would be, and
// expects that pixel to pick the same edge. The radius and delta are the defaults of Colorarray
// here.
TEST_P(HitArcTest, PointsOnEachCurvePickItsArc) {
  const ArcPairCase& c = GetParam();
  Colorarray col;
  TGraph g(col);
  test::Fill(g, 2, {{1, 2}, {2, 1}}, {.directed = true, .places = {{c.x1, c.y1}, {c.x2, c.y2}}});
  for (int j = 1; j <= 2; ++j) {
    const TRC& e = *g.E[j];
    // A straight edge would make the samples below meaningless, so the test stops at once instead
    // of reporting a row of misses.
    ASSERT_TRUE(DrawnAsArc(g, e));
    const TQuadCurve curve = ArcCurve(e.p1->x, e.p1->y, e.p2->x, e.p2->y, col.rad);
    // Parameters 0.15 to 0.85 leave out the stretches next to the centres, where the two arcs of a
    // pair run together and the first edge may answer for both.
    for (int step = 3; step <= 17; ++step) {
      double x = 0, y = 0;
      // The divisor is a double on purpose: with the integer 20 each step from 3 to 17 would give
      // 0 and only the curve's start would be sampled.
      curve.At(step / 20.0, x, y);
      // Rounding moves the point by at most half a pixel on each axis, about 0.71 in all, which
      // the tolerance has to absorb.
      const int px = RoundHalfEven(x), py = RoundHalfEven(y);
      if (GetVChoord(g, px, py)) continue;  // inside a disc the vertex is picked first
      EXPECT_EQ(g.Num(GetEChoord(g, px, py)), j)
          << "e" << j << " at t " << step / 20.0 << ": (" << px << ", " << py << ")";
    }
  }
}

// Covers dy = 0, dx = 0, a slope steeper than 1, centres only about 32 apart, and an e1 that runs
// leftwards and down.
INSTANTIATE_TEST_SUITE_P(Slants, HitArcTest,
                         ::testing::Values(ArcPairCase{"Horizontal", 60, 180, 300, 180},
                                           ArcPairCase{"Vertical", 180, 40, 180, 320},
                                           ArcPairCase{"Steep", 100, 40, 130, 300},
                                           ArcPairCase{"Short", 100, 100, 130, 110},
                                           ArcPairCase{"Diagonal", 300, 40, 40, 300}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace uz
