// The drawing as a student sees it: pictures painted with the QPainter canvas, checked by
// their pixels and by the boxes the labels take in the real font.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

#include "core/algorithms/flow/max_flow.h"
#include "core/draw/draw.h"
#include "core/model/graph.h"
#include "render/gui_app.h"
#include "render/qt_canvas.h"
#include "render/save_image.h"
#include "support/graph_builder.h"

namespace uz {
namespace {

class DrawPixelsTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { test::EnsureGuiApp(); }

  // The label boxes of `g` in the font `Draw` writes them in.
  static std::vector<TLabelSpot> Spots(const TGraph& g) {
    QImage scratch(8, 8, QImage::Format_RGB32);
    QtCanvas canvas(scratch);
    if (g.col->ShowNameV) canvas.SetFontHeight(g.col->sizefont);
    return EdgeLabelSpots(g, canvas, g);
  }

  // `spot`'s text written alone on white, in the font `Draw` uses.
  static QImage LabelAlone(const TGraph& g, const TLabelSpot& spot) {
    QImage image(g.col->wi, g.col->he, QImage::Format_RGB32);
    image.fill(Qt::white);
    QtCanvas canvas(image);
    if (g.col->ShowNameV) canvas.SetFontHeight(g.col->sizefont);
    canvas.TextOut(spot.x, spot.y, spot.text);
    return image;
  }

  // Pixels of `a` and `b` that differ inside the box of `spot`.
  static int Differing(const QImage& a, const QImage& b, const TLabelSpot& spot) {
    int count = 0;
    for (int y = spot.y; y < spot.y + spot.h; ++y)
      for (int x = spot.x; x < spot.x + spot.w; ++x)
        if (a.pixel(x, y) != b.pixel(x, y)) ++count;
    return count;
  }

  // Pixels inside the disc of vertex `v` (2 pixels in from the outline) that pass `test`.
  template <typename Test>
  static int InDisc(const QImage& image, const TVC& v, int rad, Test test) {
    int count = 0;
    for (int y = v.y - rad; y < v.y + rad; ++y)
      for (int x = v.x - rad; x < v.x + rad; ++x) {
        const double dx = x + 0.5 - v.x, dy = y + 0.5 - v.y;
        if (dx * dx + dy * dy <= (rad - 2.0) * (rad - 2.0) && test(image.pixelColor(x, y))) ++count;
      }
    return count;
  }
};

enum class Scene { kK33, kK4, kOppositeArcs, kWeightedK4 };

struct SceneCase {
  const char* name;
  Scene scene;
};

void PrintTo(const SceneCase& c, std::ostream* os) {
  *os << c.name;
}

PGraph BuildScene(Scene scene, const Colorarray& col) {
  if (scene == Scene::kK33) return CreateKlika33(col, false, false);
  auto g = std::make_shared<TGraph>(col);
  if (scene == Scene::kOppositeArcs) {
    test::Fill(
        *g, 4,
        {{1, 2, 1}, {2, 1, 2}, {2, 3, 3}, {3, 2, 4}, {1, 3, 5}, {3, 4, 6}, {4, 1, 7}, {1, 4, 8}},
        {.directed = true,
         .weighted = true,
         .places = {{60, 60}, {250, 70}, {200, 250}, {60, 250}}});
    return g;
  }
  g->Create(4);
  if (scene == Scene::kWeightedK4) {
    g->Vzves = true;
    g->E[1]->ves = 100000;
  }
  return g;
}

class DrawPixelsSceneTest : public DrawPixelsTest,
                            public ::testing::WithParamInterface<SceneCase> {};

// Each label shows whole: the pixels of its box are exactly those of its text written
// alone, so no other label, line or disc shows through or covers it (K3,3 once hid e2, e3,
// e5 and e6; K4 wrote e2 under e5; "e1 (100000)" covered a vertex).
TEST_P(DrawPixelsSceneTest, EveryLabelWholeAndClearOfDiscs) {
  Colorarray col;
  col.ShowVes = true;
  const PGraph g = BuildScene(GetParam().scene, col);
  const QImage picture = RenderImage(*g);
  const std::vector<TLabelSpot> spots = Spots(*g);
  int labels = 0;
  for (int j = 1; j <= g->ECount(); ++j) {
    const TLabelSpot& spot = spots[j];
    SCOPED_TRACE(testing::Message() << spot.text << " at (" << spot.x << ", " << spot.y << ")");
    ASSERT_FALSE(spot.text.empty());
    ++labels;
    EXPECT_EQ(Differing(picture, LabelAlone(*g, spot), spot), 0);
    for (int i = 1; i <= g->VCount(); ++i) {
      const TVC& v = *g->V[i];
      const bool apart = spot.x >= v.x + col.rad || spot.x + spot.w <= v.x - col.rad ||
                         spot.y >= v.y + col.rad || spot.y + spot.h <= v.y - col.rad;
      const double nx = std::clamp(v.x + 0.0, spot.x + 0.0, spot.x + spot.w + 0.0);
      const double ny = std::clamp(v.y + 0.0, spot.y + 0.0, spot.y + spot.h + 0.0);
      EXPECT_TRUE(apart || std::hypot(nx - v.x, ny - v.y) >= col.rad) << "over vertex " << i;
    }
  }
  EXPECT_EQ(labels, g->ECount());
}

INSTANTIATE_TEST_SUITE_P(Scenes, DrawPixelsSceneTest,
                         ::testing::Values(SceneCase{"K33", Scene::kK33},
                                           SceneCase{"K4", Scene::kK4},
                                           SceneCase{"OppositeArcs", Scene::kOppositeArcs},
                                           SceneCase{"WeightedK4", Scene::kWeightedK4}),
                         [](const auto& info) { return std::string(info.param.name); });

// Hovering the minimum cut of a network lays the cut over the picture; the labels of the
// cut edges stay exactly as they were ("e53]" once showed where "2 [3]" had been).
TEST_F(DrawPixelsTest, HoveredCutLeavesNetworkLabelsIntact) {
  Colorarray col;
  TGraph g(col);
  // s, a, b, t with the capacities of the arcs.
  test::Fill(
      g, 4, {{1, 2, 5}, {1, 3, 3}, {2, 3, 2}, {2, 4, 4}, {3, 4, 5}},
      {.directed = true, .web = true, .places = {{40, 180}, {150, 80}, {150, 280}, {300, 180}}});
  const TV s = g.V[1], a = g.V[2], b = g.V[3], t = g.V[4];
  const WebClickResult flow = BtnWebClick(g, s, t);
  ASSERT_TRUE(flow.cut);
  ASSERT_GT(flow.cut->ECount(), 0);
  ASSERT_FALSE(flow.cut->Web) << "the cut is a plain edge set";

  const QImage plain = RenderImage(g);
  const QImage lit = RenderImage(g, flow.cut.get());
  const std::vector<TLabelSpot> spots = Spots(g);
  for (int j = 1; j <= g.ECount(); ++j) {
    SCOPED_TRACE(spots[j].text);
    EXPECT_EQ(Differing(plain, lit, spots[j]), 0);
  }
  int changed = 0;
  for (int y = 0; y < lit.height(); ++y)
    for (int x = 0; x < lit.width(); ++x)
      if (plain.pixel(x, y) != lit.pixel(x, y)) ++changed;
  EXPECT_GT(changed, 100) << "the cut is highlighted";
}

// After a colouring a number on a dark fill is written in white, on a light fill in black.
TEST_F(DrawPixelsTest, VertexNumberWhiteOnDarkFill) {
  Colorarray col;
  col.rad = 14;
  col.sizefont = 16;
  TGraph g(col);
  const TV dark = g.Create(60, 60), light = g.Create(160, 60);
  dark->color = 0x400000;   // dark navy
  light->color = 0x00FFFF;  // yellow
  const QImage picture = RenderImage(g);
  auto whitish = [](const QColor& c) { return std::min({c.red(), c.green(), c.blue()}) > 200; };
  auto blackish = [](const QColor& c) { return std::max({c.red(), c.green(), c.blue()}) < 50; };
  EXPECT_GT(InDisc(picture, *dark, col.rad, whitish), 8) << "white strokes of the 1";
  EXPECT_EQ(InDisc(picture, *dark, col.rad, blackish), 0) << "no black on the navy disc";
  EXPECT_GT(InDisc(picture, *light, col.rad, blackish), 8) << "black strokes of the 2";
  EXPECT_EQ(InDisc(picture, *light, col.rad, whitish), 0) << "no white on the yellow disc";
}

// Two opposite arcs are two curves, one on either side of the straight line between their
// vertices, which stays empty.
TEST_F(DrawPixelsTest, OppositeArcsOnEitherSide) {
  Colorarray col;
  col.ShowNameV = false;
  col.ShownameE = false;
  TGraph g(col);
  test::Fill(g, 2, {{1, 2}, {2, 1}}, {.directed = true, .places = {{100, 100}, {200, 100}}});
  const QImage picture = RenderImage(g);
  auto darkest = [&](int x, int y0, int y1) {
    int best = 255;
    for (int y = y0; y <= y1; ++y) best = std::min(best, picture.pixelColor(x, y).lightness());
    return best;
  };
  EXPECT_LT(darkest(150, 113, 117), 128) << "a→b 15 below the line";
  EXPECT_LT(darkest(150, 83, 87), 128) << "b→a 15 above the line";
  EXPECT_EQ(darkest(150, 92, 108), 255) << "nothing along the straight line";
}

}  // namespace
}  // namespace uz
