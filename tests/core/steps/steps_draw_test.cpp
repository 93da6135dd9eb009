/*
 * Checks what DrawStepState paints over a graph's picture, without a screen. RecordingCanvas
 * stores each painting call with the pen, brush and font in force, and the tests search that list
 * for texts, frames and highlighted strokes. The fixture's Overlay moves a StepPlayer to a
 * position in a recorded run, paints the picture and then the overlay, and hands back only the
 * overlay's calls. The path, flow and tree tests compare these with hand-worked results or the
 * player's own state; the last test checks label placement alone.
 */
#include "core/steps/steps_draw.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/steps/steps.h"
#include "support/graph_builder.h"

namespace uz {
namespace {

// One painting operation with the pen, brush and font it was painted with.
struct Op {
  enum Kind { kRectangle, kEllipse, kLine, kText };
  Kind kind;
  // For text both points are the same, since only its corner is recorded.
  int x1, y1, x2, y2;
  std::string text;
  TColor pen;
  int penWidth;
  TColor brush;
  TColor font;
};

// Records every operation; text is 7 pixels a character and as high as the font.
class RecordingCanvas : public TCanvas {
 public:
  void Rectangle(int x1, int y1, int x2, int y2) override { Add(Op::kRectangle, x1, y1, x2, y2); }
  void Ellipse(int x1, int y1, int x2, int y2) override { Add(Op::kEllipse, x1, y1, x2, y2); }
  void TextOut(int x, int y, const std::string& text) override {
    Add(Op::kText, x, y, x, y).text = text;
  }
  int TextWidth(const std::string& text) override { return 7 * static_cast<int>(text.size()); }
  int TextHeight(const std::string&) override { return FontHeight(); }

  std::vector<Op> ops;

  // Gives the first exact match, or null. The pointer leads into ops, so it holds only while the
  // canvas lives and nothing more is recorded.
  const Op* TextOp(const std::string& text) const {
    for (const Op& op : ops)
      if (op.kind == Op::kText && op.text == text) return &op;
    return nullptr;
  }
  // Lines and ellipses drawn in the highlight: pen `color`, 2 pixels wide.
  int Highlighted(Op::Kind kind, TColor color) const {
    int count = 0;
    for (const Op& op : ops) count += op.kind == kind && op.pen == color && op.penWidth == 2;
    return count;
  }

 protected:
  void Line(TPoint from, TPoint to) override { Add(Op::kLine, from.x, from.y, to.x, to.y); }

 private:
  // The pen, brush and font are copied at the moment of the call, so later changes leave earlier
  // records intact. The returned reference is good only until the next push_back; TextOut uses it
  // at once to fill in the text.
  Op& Add(Op::Kind kind, int x1, int y1, int x2, int y2) {
    ops.push_back({kind, x1, y1, x2, y2, "", PenColor(), PenWidth(), BrushColor(), FontColor()});
    return ops.back();
  }
};

// Vertices on a row 60 pixels apart, clear of each other's labels.
std::array<int, 2> Row(int i, int) {
  // Gives (40, 140), (100, 100), (160, 140), (220, 100): the zigzag keeps edge 1–3 from running
  // through vertex 2.
  return {40 + 60 * (i - 1), 100 + 40 * (i % 2)};
}

class DrawStepStateTest : public ::testing::Test {
 protected:
  DrawStepStateTest() {
    // Two different colours, so that Highlighted can tell marked vertices from marked edges. They
    // must be set before a test builds its graph from col.
    col.selV = 0x0000C0;
    col.sele = 0x00C000;
  }
  // The overlay of `record` at `position`, drawn after the picture of `g` on one canvas;
  // only the overlay's operations are kept.
  RecordingCanvas Overlay(const TGraph& g, const StepRecord& record, std::size_t position) {
    StepPlayer player(record);
    player.Seek(position);
    RecordingCanvas canvas;
    Draw(g, canvas, g, false);
    // Drops the picture's records but not the canvas's pen, brush and font, so the overlay starts
    // from the state Draw left.
    canvas.ops.clear();
    DrawStepState(g, record, player.State(), canvas);
    return canvas;
  }
  Colorarray col = StandardColors();
};

TEST_F(DrawStepStateTest, PathAtTheStartShowsInfinityBesideEveryVertex) {
  const TGraph g = test::Graph(3, {{1, 2, 4}, {2, 3, 1}, {1, 3, 7}},
                               {.directed = true, .weighted = true, .layout = Row}, col);
  const StepRecord record = RecordMinPath(g, 1, 3);
  const RecordingCanvas canvas = Overlay(g, record, 0);
  int infinities = 0;
  for (const Op& op : canvas.ops) infinities += op.kind == Op::kText && op.text == "∞";
  EXPECT_EQ(infinities, 3);
  EXPECT_EQ(canvas.Highlighted(Op::kLine, col.sele), 0) << "nothing is marked yet";
}

TEST_F(DrawStepStateTest, PathAtTheEndFramesPermanentLabelsAndMarksThePath) {
  // Going through vertex 2 costs 4 + 1 = 5, less than the direct edge's 7, so vertex 3 ends with
  // label 5.
  const TGraph g = test::Graph(3, {{1, 2, 4}, {2, 3, 1}, {1, 3, 7}},
                               {.directed = true, .weighted = true, .layout = Row}, col);
  const StepRecord record = RecordMinPath(g, 1, 3);
  const RecordingCanvas canvas = Overlay(g, record, record.steps.size());
  // Labels 0, 4 and 5, all permanent: framed and written in the highlight colour, each on a
  // cell above and to the right of its disc.
  for (const auto& [v, label] :
       std::vector<std::pair<int, std::string>>{{1, "0"}, {2, "4"}, {3, "5"}}) {
    const Op* text = canvas.TextOp(label);
    ASSERT_NE(text, nullptr) << "vertex " << v;
    EXPECT_EQ(text->font, col.selV) << "vertex " << v;
    // 7 is the width RecordingCanvas reports for a one-character label; another width could move
    // the expected corner.
    const TPoint at = StepLabelCorner(g, *g.V[v], 7, col.sizefont);
    EXPECT_EQ(text->x1, at.x) << "vertex " << v;
    EXPECT_EQ(text->y1, at.y) << "vertex " << v;
    const auto frame = std::find_if(canvas.ops.begin(), canvas.ops.end(), [&](const Op& op) {
      return op.kind == Op::kRectangle && op.x1 == at.x - 1 && op.y1 == at.y - 1;
    });
    ASSERT_NE(frame, canvas.ops.end()) << "vertex " << v;
    EXPECT_EQ(frame->pen, col.selV);
    EXPECT_EQ(frame->brush, kWhite);
  }
  // The path 1 → 2 → 3: two edges drawn in the highlight, each with its arrowhead strokes.
  EXPECT_GE(canvas.Highlighted(Op::kLine, col.sele), 2);
  EXPECT_GE(canvas.Highlighted(Op::kEllipse, col.selV), 2);
}

TEST_F(DrawStepStateTest, FlowShowsEachEdgesFlowOverItsCapacityOverThePicturesLabel) {
  // The route through 2 carries min(3, 2) = 2 and the one through 3 carries min(2, 3) = 2, so the
  // greatest flow is 4 and the labels end as 2/3, 2/2, 2/2 and 2/3.
  const TGraph g =
      test::Graph(4, {{1, 2, 3}, {1, 3, 2}, {2, 4, 2}, {3, 4, 3}},
                  {.directed = true, .weighted = true, .web = true, .layout = Row}, col);
  const StepRecord record = RecordMaxFlow(g, 1, 4);
  ASSERT_FALSE(record.steps.empty());
  RecordingCanvas measure;
  Draw(g, measure, g, false);
  const std::vector<TLabelSpot> spots = EdgeLabelSpots(g, measure, g);

  const RecordingCanvas start = Overlay(g, record, 0);
  for (int e = 1; e <= 4; ++e) {
    const std::string text = "0/" + std::to_string(g.E[e]->ves);
    ASSERT_NE(start.TextOp(text), nullptr) << text;
    // The picture's own label is covered by a white cell first.
    const auto cover = std::find_if(start.ops.begin(), start.ops.end(), [&](const Op& op) {
      return op.kind == Op::kRectangle && op.x1 == spots[e].x && op.y1 == spots[e].y;
    });
    ASSERT_NE(cover, start.ops.end()) << "edge " << e;
    EXPECT_EQ(cover->brush, kWhite);
  }
  EXPECT_EQ(start.TextOp("[v1, ∞]"), nullptr) << "no vertex is labelled before the first step";

  // This player supplies the expected texts; the literal 2/3, 2/2 and 4 below do not depend on it.
  StepPlayer player(record);
  player.ToEnd();
  const RecordingCanvas end = Overlay(g, record, record.steps.size());
  for (int e = 1; e <= 4; ++e)
    EXPECT_NE(end.TextOp(StepFlowText(player.State(), *g.E[e], e)), nullptr) << "edge " << e;
  EXPECT_NE(end.TextOp("2/3"), nullptr);
  EXPECT_NE(end.TextOp("2/2"), nullptr);
  EXPECT_EQ(player.State().value, 4);
}

TEST_F(DrawStepStateTest, TreeHighlightsTheEdgesJoinedSoFar) {
  const TGraph g =
      test::Graph(3, {{1, 2, 5}, {2, 3, 1}, {1, 3, 2}}, {.weighted = true, .layout = Row}, col);
  const StepRecord record = RecordMinOstov(g);
  StepPlayer player(record);
  int lastEdges = 0;
  // A record of n steps has n + 1 positions, 0 being the state before the first step.
  for (std::size_t k = 0; k <= record.steps.size(); ++k) {
    const RecordingCanvas canvas = Overlay(g, record, k);
    int treeEdges = 0;
    player.Seek(k);
    for (int e = 1; e <= 3; ++e) treeEdges += player.State().edgeMark[e] == kStepTree;
    const int lines = canvas.Highlighted(Op::kLine, col.sele);
    // Equality works because the graph is undirected: no arrowhead strokes add to the count.
    EXPECT_EQ(lines, treeEdges) << "position " << k;
    EXPECT_GE(lines, lastEdges) << "the tree only grows";
    lastEdges = lines;
  }
  // The edges of weight 1 and 2 join all three vertices, leaving out the one of weight 5.
  EXPECT_EQ(lastEdges, 2);
}

TEST(StepLabelCorner, LabelsStayInsideTheArea) {
  const Colorarray& col = StandardColors();
  TGraph g(col);
  for (auto [x, y] : std::vector<std::pair<int, int>>{{10, 10}, {350, 10}, {350, 350}, {10, 350}})
    g.Create(x, y);
  for (int v = 1; v <= 4; ++v) {
    // A label 14 high placed above a vertex at y = 10 would start below zero, so it has to be
    // shifted. The limits of 1 leave a pixel for the frame, which starts one pixel up and left of
    // the text.
    const TPoint at = StepLabelCorner(g, *g.V[v], 40, 14);
    EXPECT_GE(at.x, 1) << "vertex " << v;
    EXPECT_GE(at.y, 1) << "vertex " << v;
    EXPECT_LE(at.x + 40, col.wi - 1) << "vertex " << v;
    EXPECT_LE(at.y + 14, col.he - 1) << "vertex " << v;
  }
}

}  // namespace
}  // namespace uz
