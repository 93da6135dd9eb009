/*
 * Checks which vertex and which edge a pixel picks, for straight edges of different slants and for
 * opposite edges that share one line. A case names a scene, Build creates it in an empty graph,
 * and both lookups are asked about the same point. Edge and vertex numbers follow the order of
 * creation, so the order of the calls in Build is part of the expected results. The settings
 * object is made before the graph, and one scene changes it afterwards.
 */
#include "core/hit_test.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "core/graph.h"

namespace uz {
namespace {

// The scenes the cases are tested on; rad 10 and delta 3 unless a scene says otherwise.
enum class Scene {
  kEmpty,
  kOneVertex,         // v1 (100, 100)
  kOverlapping,       // v1 (100, 100), v2 (110, 100)
  kHorizontal,        // directed e1 (100, 100)→(200, 100), no opposite edge
  kHorizontalPair,    // as kHorizontal plus e2 (200, 100)→(100, 100)
  kHorizontalUndir,   // undirected e1 (100, 100)–(200, 100)
  kSteep,             // e1 (100, 100)→(110, 200), slope 10
  kSlantedDeltaZero,  // delta 0: e1 (100, 100)→(200, 150), e2 (100, 200)→(200, 200)
  kVertical,          // directed e1 (100, 100)→(100, 200), no opposite edge
  kVerticalPair,      // as kVertical plus e2 (100, 200)→(100, 100)
  kVerticalUndir,     // undirected e1 (100, 100)–(100, 200)
  kCoincident,        // directed e1 between two vertices at (50, 50)
  kCoincidentPair,    // as kCoincident plus the opposite e2
  kCrossing,          // undirected e1 (100, 100)–(200, 200), e2 (100, 200)–(200, 100)
};

// Creates the scene in g, which must be empty for the expected numbers to fit. Vertices and edges
// are numbered in the order of the Create calls.
void Build(Scene scene, TGraph& g, Colorarray& col) {
  // Adds two vertices and returns them without joining them, so that the caller can choose one
  // edge, or one each way. The declaration creates a before b, which fixes their numbers.
  auto edge = [&](int x1, int y1, int x2, int y2) {
    const TV a = g.Create(x1, y1), b = g.Create(x2, y2);
    return std::pair(a, b);
  };
  // Directed is the starting point; the undirected scenes switch it off before they add an edge.
  g.Orgraph = true;
  switch (scene) {
    case Scene::kEmpty:
      break;
    case Scene::kOneVertex:
      g.Create(100, 100);
      break;
    case Scene::kOverlapping:
      g.Create(100, 100);
      g.Create(110, 100);
      break;
    case Scene::kHorizontalUndir:
      g.Orgraph = false;
      // Only the flag differs from the directed scene, so the vertices and the edge are shared
      // with it.
      [[fallthrough]];
    case Scene::kHorizontal:
    case Scene::kHorizontalPair: {
      auto [a, b] = edge(100, 100, 200, 100);
      g.Create(a, b);
      // Created second, so the opposite edge is always e2.
      if (scene == Scene::kHorizontalPair) g.Create(b, a);
      break;
    }
    case Scene::kSteep: {
      auto [a, b] = edge(100, 100, 110, 200);
      g.Create(a, b);
      break;
    }
    case Scene::kSlantedDeltaZero: {
      // Replaces the tolerance of 3 that the test has set. The graph was made from col earlier and
      // is still expected to follow the change.
      col.delta = 0;
      auto [a, b] = edge(100, 100, 200, 150);
      g.Create(a, b);
      auto [c, d] = edge(100, 200, 200, 200);
      g.Create(c, d);
      break;
    }
    case Scene::kVerticalUndir:
      g.Orgraph = false;
      [[fallthrough]];
    case Scene::kVertical:
    case Scene::kVerticalPair: {
      auto [a, b] = edge(100, 100, 100, 200);
      g.Create(a, b);
      if (scene == Scene::kVerticalPair) g.Create(b, a);
      break;
    }
    case Scene::kCoincident:
    case Scene::kCoincidentPair: {
      auto [a, b] = edge(50, 50, 50, 50);
      g.Create(a, b);
      // Both edges have the same empty extent, so only the lookup's own order can decide between
      // them; the table expects e2.
      if (scene == Scene::kCoincidentPair) g.Create(b, a);
      break;
    }
    case Scene::kCrossing: {
      g.Orgraph = false;
      auto [a, b] = edge(100, 100, 200, 200);
      g.Create(a, b);
      auto [c, d] = edge(100, 200, 200, 100);
      g.Create(c, d);
      break;
    }
  }
}

struct HitCase {
  // Serves as the test's name, so GoogleTest needs it unique and made of letters and digits.
  const char* name;
  Scene scene;
  int x, y;
  int vertex;  // expected GetVChoord: number of the vertex, 0 = none
  int edge;    // expected GetEChoord: number of the edge, 0 = none
};

// Must share a namespace with HitCase, or GoogleTest will not find it and will print the case as
// bytes.
void PrintTo(const HitCase& c, std::ostream* os) {
  *os << c.name;
}

class HitTest : public ::testing::TestWithParam<HitCase> {};

TEST_P(HitTest, VertexAndEdgeAtPoint) {
  const HitCase& c = GetParam();
  Colorarray col;
  // Set before Build, since a scene may lower delta and must have the last word.
  col.rad = 10;
  col.delta = 3;
  TGraph g(col);
  Build(c.scene, g, col);
  SCOPED_TRACE(testing::Message() << "point (" << c.x << ", " << c.y << ")");
  EXPECT_EQ(g.Num(GetVChoord(g, c.x, c.y)), c.vertex);
  EXPECT_EQ(g.Num(GetEChoord(g, c.x, c.y)), c.edge);
}

// An opposite pair divides its common line near the middle. Across, with the middle at x 150, e2
// still answers at 150 and 153 = 150 + delta, and e1 from 154 up to its head. Downwards, e1 has
// the upper part up to y 146 and e2 answers from 147 = 150 − delta. A lone edge, directed or not,
// answers along its whole length. Where unrelated edges cross, as at (150, 150), the one created
// first wins. Between coincident centres the target is a square: 47 and 53 hit, 54 misses.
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
        HitCase{"PairMidpointOpposite", Scene::kHorizontalPair, 150, 100, 0, 2},
        HitCase{"PairMidpointPlusDeltaOpposite", Scene::kHorizontalPair, 153, 100, 0, 2},
        HitCase{"PairPastMidpointFirst", Scene::kHorizontalPair, 154, 100, 0, 1},
        HitCase{"PairHeadFirst", Scene::kHorizontalPair, 200, 100, 2, 1},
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
        HitCase{"VerticalPairLowerOpposite", Scene::kVerticalPair, 100, 170, 0, 2},
        HitCase{"VerticalPairMidMinusDelta", Scene::kVerticalPair, 100, 147, 0, 2},
        HitCase{"VerticalPairUpperFirst", Scene::kVerticalPair, 100, 146, 0, 1},
        HitCase{"VerticalPairUpperEnd", Scene::kVerticalPair, 97, 97, 1, 1},
        HitCase{"VerticalPairAboveBand", Scene::kVerticalPair, 100, 96, 1, 0},
        HitCase{"VerticalPairBelowBand", Scene::kVerticalPair, 100, 204, 2, 0},
        HitCase{"VerticalUndirUpper", Scene::kVerticalUndir, 100, 120, 0, 1},
        HitCase{"VerticalUndirAboveTop", Scene::kVerticalUndir, 100, 97, 1, 1},
        HitCase{"CoincidentCorner", Scene::kCoincident, 53, 53, 1, 1},
        HitCase{"CoincidentOppositeCorner", Scene::kCoincident, 47, 47, 1, 1},
        HitCase{"CoincidentOutside", Scene::kCoincident, 54, 50, 1, 0},
        HitCase{"CoincidentPairSquare", Scene::kCoincidentPair, 47, 53, 1, 2},
        HitCase{"CrossingFirstInOrder", Scene::kCrossing, 150, 150, 0, 1},
        HitCase{"CrossingSecondOnly", Scene::kCrossing, 120, 180, 0, 2}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace uz
