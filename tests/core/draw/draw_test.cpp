/*
 * Checks what drawing a graph puts on a canvas, operation by operation, without a screen. A
 * recording canvas turns each drawing call into an entry holding its coordinates and the pen,
 * brush and font in force at that moment, and the tests build a small graph, draw it and read the
 * entries back by position or by kind. The graph and the test share one settings object, so a
 * switch changed after the graph is built still affects the next drawing. The later tests cover
 * label placement, opposite arcs, number colours and the moving of vertices into the drawing area.
 */
#include "core/draw/draw.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

#include "core/draw/hit_test.h"
#include "core/model/graph.h"
#include "support/graph_builder.h"

namespace uz {
namespace {

// One painting operation with the canvas state it was painted in.
struct Op {
  // The order matters: Kinds() uses the value as an index into "REMLTC", so kRectangle gives R,
  // kEllipse E, kMoveTo M, kLine L, kText T and kCurve C. A kind added or moved here needs the
  // same change in that string.
  enum Kind { kRectangle, kEllipse, kMoveTo, kLine, kText, kCurve };
  Kind kind = kRectangle;
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  int cx = 0, cy = 0;  // the control point of a curve
  std::string text;
  TColor pen = 0;
  int pen_width = 0;
  TColor brush = 0;
  TBrushStyle style = TBrushStyle::bsSolid;
  TColor font = 0;
  int font_height = 0;
};

// Records every operation. Text is `char_width` pixels per character (or `fixed_width` for
// any text when set) and as high as the font.
class RecordingCanvas : public TCanvas {
 public:
  // The argument is the starting font height. It differs from the 12 that DistinctColors() sets
  // for numbers, so a test can tell whether drawing changed the font.
  RecordingCanvas() : TCanvas(13) {}
  void Rectangle(int x1, int y1, int x2, int y2) override { Add(Op::kRectangle, x1, y1, x2, y2); }
  void Ellipse(int x1, int y1, int x2, int y2) override { Add(Op::kEllipse, x1, y1, x2, y2); }
  void TextOut(int x, int y, const std::string& text) override {
    Add(Op::kText, x, y, 0, 0).text = text;
  }
  int TextWidth(const std::string& text) override {
    return fixed_width > 0 ? fixed_width : char_width * static_cast<int>(text.size());
  }
  int TextHeight(const std::string&) override { return FontHeight(); }

  std::vector<Op> ops;
  int char_width = 7;
  int fixed_width = 0;

  // Returns copies, so a result taken before `ops.clear()` stays valid afterwards. Tests that
  // compare two drawings on one canvas rely on this.
  std::vector<Op> Of(Op::Kind kind) const {
    std::vector<Op> out;
    for (const Op& op : ops)
      if (op.kind == kind) out.push_back(op);
    return out;
  }
  std::vector<std::string> Texts() const {
    std::vector<std::string> out;
    for (const Op& op : Of(Op::kText)) out.push_back(op.text);
    return out;
  }
  std::string Kinds() const {
    std::string out;
    for (const Op& op : ops) out += "REMLTC"[op.kind];
    return out;
  }

 protected:
  void Line(TPoint from, TPoint to) override { Add(Op::kLine, from.x, from.y, to.x, to.y); }
  void Moved(TPoint to) override { Add(Op::kMoveTo, to.x, to.y, 0, 0); }
  void Curve(TPoint from, TPoint control, TPoint to) override {
    Op& op = Add(Op::kCurve, from.x, from.y, to.x, to.y);
    op.cx = control.x;
    op.cy = control.y;
  }

 private:
  // The canvas state is copied at the time of the call, so later pen or brush changes do not alter
  // entries already recorded. The returned reference points into `ops` and holds only until the
  // next push_back; callers fill in the text or control point at once.
  Op& Add(Op::Kind kind, int x1, int y1, int x2, int y2) {
    Op op;
    op.kind = kind;
    op.x1 = x1;
    op.y1 = y1;
    op.x2 = x2;
    op.y2 = y2;
    op.pen = PenColor();
    op.pen_width = PenWidth();
    op.brush = BrushColor();
    op.style = BrushStyle();
    op.font = FontColor();
    op.font_height = FontHeight();
    ops.push_back(op);
    return ops.back();
  }
};

// Settings that tell every colour apart.
Colorarray DistinctColors() {
  Colorarray c;
  // Each colour below has its own value, so a pen compared with one field cannot match by accident
  // because another field holds the same colour.
  c.colorV = 0x000001;
  c.movev = 0x000002;
  c.dragv = 0x000003;
  c.colore = 0x000010;
  c.mevee = 0x000020;
  c.Rect = 0x000100;
  c.selV = 0x001000;
  c.sele = 0x002000;
  c.rad = 10;
  c.sizefont = 12;
  return c;
}

// GoogleTest builds a new fixture for each test, so settings, graph and recorded operations start
// fresh and changes to `col` do not leak from one test into another.
class DrawTest : public ::testing::Test {
 protected:
  // Must stay declared before `g`: members are built in declaration order, and the graph is built
  // from these settings and keeps referring to them. That link is why tests can edit `col`
  // directly and have Draw follow.
  Colorarray col = DistinctColors();
  TGraph g{col};
  RecordingCanvas canvas;
};

TEST_F(DrawTest, TwoVerticesOneEdgeFrameDiscsNumbersEdgesLabels) {
  const TV a = g.Create(100, 100);
  const TV b = g.Create(200, 100);
  a->color = 0x00FF00;
  g.Create(a, b);
  Draw(g, canvas, g, false);

  // Reads as frame, then disc and number for each of the two vertices, then the move and line of
  // the edge, then its label. The indices used below follow from this order: 0 is the frame, 1 and
  // 3 are discs, 2 and 4 numbers, 7 the label.
  EXPECT_EQ(canvas.Kinds(), "RETETMLT");
  const Op& frame = canvas.ops[0];
  EXPECT_EQ(std::vector<int>({frame.x1, frame.y1, frame.x2, frame.y2}),
            std::vector<int>({0, 0, 360, 360}));
  EXPECT_EQ(frame.pen, col.Rect);
  EXPECT_EQ(frame.pen_width, 1);
  EXPECT_EQ(frame.brush, kWhite);
  EXPECT_EQ(frame.style, TBrushStyle::bsSolid);

  const Op& disc = canvas.ops[1];
  EXPECT_EQ(std::vector<int>({disc.x1, disc.y1, disc.x2, disc.y2}),
            std::vector<int>({90, 90, 110, 110}));
  EXPECT_EQ(disc.pen, col.colorV);
  EXPECT_EQ(disc.brush, 0x00FF00);
  EXPECT_EQ(disc.style, TBrushStyle::bsSolid);

  const Op& number = canvas.ops[2];
  EXPECT_EQ(number.text, "1");
  EXPECT_EQ(number.style, TBrushStyle::bsClear);
  EXPECT_EQ(number.font, 0);
  EXPECT_EQ(number.font_height, 12);
  EXPECT_EQ(canvas.ops[3].brush, kWhite) << "brush back to white after the disc";
  EXPECT_EQ(canvas.ops[4].text, "2");

  const Op& label = canvas.ops[7];
  EXPECT_EQ(label.text, "e1");
  // The label's top left corner sits at the midpoint of the edge, (100 + 200) / 2 = 150 and y =
  // 100. It is not centred on it as a number is on its disc.
  EXPECT_EQ(label.x1, 150);
  EXPECT_EQ(label.y1, 100);
  EXPECT_EQ(label.brush, kWhite);
  EXPECT_EQ(label.style, TBrushStyle::bsSolid);
  EXPECT_EQ(canvas.BrushColor(), kWhite);
  EXPECT_EQ(canvas.BrushStyle(), TBrushStyle::bsSolid);
}

TEST_F(DrawTest, EmptyGraphOnlyFrame) {
  Draw(g, canvas, g, false);
  EXPECT_EQ(canvas.Kinds(), "R");
  canvas.ops.clear();
  // With the last argument true the graph is painted as a highlight over an existing picture, so
  // the frame is left out and an empty graph produces no operations.
  Draw(g, canvas, g, true);
  EXPECT_TRUE(canvas.ops.empty());
}

TEST_F(DrawTest, NumbersHiddenDiscsOnly) {
  col.ShowNameV = false;
  col.ShownameE = false;
  const TV a = g.Create(100, 100);
  g.Create(a, g.Create(150, 150));
  // A height that matches neither the canvas's starting 13 nor `sizefont` 12, so the check below
  // shows that Draw sets the font height only when it writes numbers.
  canvas.SetFontHeight(30);
  Draw(g, canvas, g, false);
  EXPECT_EQ(canvas.Kinds(), "REEML");
  EXPECT_EQ(canvas.FontHeight(), 30) << "font untouched without numbers";
}

// A number w pixels wide and h high is centred by subtracting w/2 and h/2 rounded halves
// to even: 15 → 8, 13 → 6, 12 → 6.
TEST_F(DrawTest, NumberCentredHalvesToEven) {
  col.ShownameE = false;
  g.Create(100, 101);
  // The vertex is at (100, 101). Width 15 gives 7.5 → 8 and x = 92, while width 17 gives 8.5 → 8
  // and x = 92 as well. Height 11 gives 5.5 → 6 and y = 95; height 9 gives 4.5 → 4 and y = 97.
  // Rounding halves always up or always down would fail at least one of these rows.
  for (auto [width, height, x, y] : {std::tuple{15, 12, 92, 95}, std::tuple{13, 13, 94, 95},
                                     std::tuple{14, 11, 93, 95}, std::tuple{17, 9, 92, 97}}) {
    SCOPED_TRACE(testing::Message() << "width " << width << " height " << height);
    canvas.ops.clear();
    canvas.fixed_width = width;
    col.sizefont = height;
    Draw(g, canvas, g, false);
    const auto texts = canvas.Of(Op::kText);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].x1, x);
    EXPECT_EQ(texts[0].y1, y);
  }
}

TEST_F(DrawTest, EdgeLabelAtMidpointHalvesToEven) {
  const TV a = g.Create(100, 100);
  const TV b = g.Create(201, 103);
  const TV c = g.Create(103, 300);
  g.Create(a, b);  // midpoint (150.5, 101.5) → (150, 102)
  g.Create(c, b);  // midpoint (152, 201.5) → (152, 202)
  Draw(g, canvas, g, false);
  const auto texts = canvas.Of(Op::kText);
  // The three vertex numbers are written before the labels, so the labels of edges 1 and 2 are at
  // indices 3 and 4. The count is asserted first because a shorter list would make those accesses
  // invalid.
  ASSERT_EQ(texts.size(), 5u);
  EXPECT_EQ(texts[3].text, "e1");
  EXPECT_EQ(std::pair(texts[3].x1, texts[3].y1), std::pair(150, 102));
  EXPECT_EQ(texts[4].text, "e2");
  EXPECT_EQ(std::pair(texts[4].x1, texts[4].y1), std::pair(152, 202));
}

// Label texts for edge 2 of a three-vertex path, by graph kind and switches.
struct LabelCase {
  const char* name;
  // `web` sets both Web and Orgraph, `vzves` marks the graph as weighted, and `names` and
  // `weights` are the display switches ShownameE and ShowVes.
  bool web, vzves, names, weights;
  int ves, potok;
  const char* label;  // "" = no edge labels at all
};

void PrintTo(const LabelCase& c, std::ostream* os) {
  *os << c.name;
}

// Builds its own settings and graph inside the test body, because each case needs different
// switches; it does not share the DrawTest fixture.
class DrawLabelTest : public ::testing::TestWithParam<LabelCase> {};

TEST_P(DrawLabelTest, SecondEdgeLabel) {
  const LabelCase& c = GetParam();
  Colorarray col = DistinctColors();
  // With numbers hidden, the recorded texts are edge labels alone, which makes index 1 the label
  // of edge 2. The second edge is used so that the number in "e2" is seen to come from the edge's
  // position.
  col.ShowNameV = false;
  col.ShownameE = c.names;
  col.ShowVes = c.weights;
  TGraph g(col);
  g.Web = c.web;
  g.Orgraph = c.web;
  g.Vzves = c.vzves;
  const TV a = g.Create(10, 10), b = g.Create(60, 10), d = g.Create(60, 60);
  g.Create(a, b);
  const TR e = g.Create(b, d);
  e->ves = c.ves;
  e->potok = c.potok;
  RecordingCanvas canvas;
  Draw(g, canvas, g, false);
  const auto texts = canvas.Texts();
  if (std::string(c.label).empty()) {
    // GoogleTest evaluates the streamed part only when the check fails, so front() is not called
    // on an empty list.
    EXPECT_TRUE(texts.empty()) << texts.front();
  } else {
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[1], c.label);
    // Asks for the label text directly as well, with the edge's number passed in, so that the
    // function and the drawing are held to the same rule.
    EXPECT_EQ(EdgeLabel(g, *e, 2), c.label);
  }
}

// For a network the switches do not count: capacity goes in square brackets and the flow stands
// before it only when positive, so flow 3 of 5 gives "3 [5]" but 0 and -2 give "[5]". Otherwise
// the name needs its switch, and the weight in round brackets needs both its switch and a weighted
// graph, which is why an unweighted graph with weights switched on still shows just "e2".
INSTANTIATE_TEST_SUITE_P(
    Rules, DrawLabelTest,
    ::testing::Values(
        LabelCase{"NamesAndWeights", false, true, true, true, 4, 0, "e2 (4)"},
        LabelCase{"WeightsOnly", false, true, false, true, 4, 0, "(4)"},
        LabelCase{"NegativeWeight", false, true, false, true, -4, 0, "(-4)"},
        LabelCase{"WeightsShownUnweightedNames", false, false, true, true, 4, 0, "e2"},
        LabelCase{"WeightsShownUnweightedNoNames", false, false, false, true, 4, 0, ""},
        LabelCase{"WeightedWeightsHiddenNames", false, true, true, false, 4, 0, "e2"},
        LabelCase{"NothingShown", false, true, false, false, 4, 0, ""},
        LabelCase{"FlowZero", true, false, false, false, 5, 0, "[5]"},
        LabelCase{"FlowPositive", true, false, false, false, 5, 3, "3 [5]"},
        LabelCase{"FlowNegative", true, false, false, false, 5, -2, "[5]"},
        LabelCase{"FlowIgnoresSwitches", true, true, true, true, 5, 3, "3 [5]"},
        LabelCase{"FlowIgnoresSwitchesZero", true, true, true, true, 5, 0, "[5]"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DrawTest, ResultGraphNumberedAsMainPreviewByOwnIndex) {
  const TV v1 = g.Create(10, 10), v2 = g.Create(60, 10), v3 = g.Create(60, 60);
  g.Create(v1, v2);
  const TR e2 = g.Create(v2, v3);
  // Holds the same vertex and edge handles as `g`, added in a different order. Since Draw receives
  // `g` as the main graph, the numbers are looked up there: v3 is written first but as "3", and
  // the lone edge is "e2" although it is the first one here.
  TGraph result(col);
  result.Add(v3);
  result.Add(v2);
  result.Add(e2);
  Draw(result, canvas, g, true);
  EXPECT_EQ(canvas.Texts(), (std::vector<std::string>{"3", "2", "e2"}));

  // These vertices do not belong to `g`, so there is no number to find in the main graph and the
  // position in the preview itself is used.
  TGraph preview(col);
  const TV p = preview.Create(10, 10);
  preview.Create(p, preview.Create(20, 30));
  canvas.ops.clear();
  Draw(preview, canvas, g, false);
  EXPECT_EQ(canvas.Texts(), (std::vector<std::string>{"1", "2", "e1"}));
}

TEST_F(DrawTest, HoverColoursPaintedOnceThenNormal) {
  for (bool numbers : {true, false}) {
    SCOPED_TRACE(numbers ? "numbers shown" : "numbers hidden");
    col.ShowNameV = numbers;
    // Empties the graph left by the previous pass, so that the first ellipse and the first line
    // below belong to the objects created in this pass.
    g.Delete();
    const TV a = g.Create(100, 100);
    const TR e = g.Create(a, g.Create(200, 100));
    // `status` holds the pen colour of the next drawing. Draw paints with it and then puts a hover
    // colour back to normal, so one hover lasts for exactly one picture; the second Draw below
    // shows this for both the vertex and the edge.
    a->status = col.movev;
    e->status = col.mevee;
    canvas.ops.clear();
    Draw(g, canvas, g, false);
    EXPECT_EQ(canvas.Of(Op::kEllipse)[0].pen, col.movev);
    EXPECT_EQ(canvas.Of(Op::kLine)[0].pen, col.mevee);
    EXPECT_EQ(a->status, col.colorV);
    EXPECT_EQ(e->status, col.colore);
    canvas.ops.clear();
    Draw(g, canvas, g, false);
    EXPECT_EQ(canvas.Of(Op::kEllipse)[0].pen, col.colorV);
    EXPECT_EQ(canvas.Of(Op::kLine)[0].pen, col.colore);
  }
}

TEST_F(DrawTest, DraggedVertexStaysUnlessDragColourIsHoverColour) {
  const TV a = g.Create(100, 100);
  // Draw resets a vertex whose status equals `movev`. The drag colour is normally a different
  // value and survives, but once both settings hold the same colour Draw cannot tell them apart
  // and resets it too.
  a->status = col.dragv;
  Draw(g, canvas, g, false);
  EXPECT_EQ(a->status, col.dragv);
  col.movev = col.dragv;
  Draw(g, canvas, g, false);
  EXPECT_EQ(a->status, col.colorV);
}

TEST_F(DrawTest, HighlightTwoPixelPensNoFrameAndClearsHover) {
  g.Orgraph = true;
  const TV a = g.Create(100, 100);
  const TR e = g.Create(a, g.Create(200, 100));
  // The hover colour does not show in a highlight, where discs use `selV`, but the status must
  // still be reset or the next ordinary drawing would paint a stale hover.
  a->status = col.movev;
  Draw(g, canvas, g, true);
  EXPECT_TRUE(canvas.Of(Op::kRectangle).empty());
  for (const Op& op : canvas.Of(Op::kEllipse)) {
    EXPECT_EQ(op.pen, col.selV);
    EXPECT_EQ(op.pen_width, 2);
  }
  const auto lines = canvas.Of(Op::kLine);
  // One shaft and two arrowhead strokes. The strokes are one pixel wider than the current pen, so
  // 2 becomes 3, and the pen goes back to 2 afterwards.
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0].pen, col.sele);
  EXPECT_EQ(lines[0].pen_width, 2);
  EXPECT_EQ(lines[1].pen_width, 3);
  EXPECT_EQ(lines[2].pen_width, 3);
  EXPECT_EQ(canvas.PenWidth(), 2);
  EXPECT_EQ(canvas.Texts(), (std::vector<std::string>{"1", "2", "e1"}));
  EXPECT_EQ(a->status, col.colorV);
  EXPECT_EQ(e->status, col.colore);
}

// A directed edge between centres 100 apart with rad 10: the line from 10 after the tail
// to 10 before the head, the strokes back 10 and 2 to either side, one pixel wider.
TEST_F(DrawTest, DirectedEdgeArrowheadPoints) {
  col.ShowNameV = false;
  col.ShownameE = false;
  g.Orgraph = true;
  g.Create(g.Create(100, 100), g.Create(200, 100));
  Draw(g, canvas, g, false);
  EXPECT_EQ(canvas.Kinds(), "REEMLLML");
  auto at = [&](int i) {
    const Op& op = canvas.ops[i];
    return std::vector<int>{op.x1, op.y1, op.x2, op.y2, op.pen_width};
  };
  // A move has a single point, so its second pair is recorded as zeros. The shaft leaves the pen
  // at the tip (190, 100), so the first stroke needs no move; the second does, which is entry 6.
  EXPECT_EQ(at(3), (std::vector<int>{110, 100, 0, 0, 1}));
  EXPECT_EQ(at(4), (std::vector<int>{110, 100, 190, 100, 1}));
  EXPECT_EQ(at(5), (std::vector<int>{190, 100, 180, 102, 2}));
  EXPECT_EQ(at(6), (std::vector<int>{190, 100, 0, 0, 2}));
  EXPECT_EQ(at(7), (std::vector<int>{190, 100, 180, 98, 2}));
  EXPECT_EQ(canvas.PenWidth(), 1);
}

TEST_F(DrawTest, FlowNetworkGetsArrowheads) {
  // Orgraph stays false here: being a network is enough to get the shaft and two strokes counted
  // below.
  g.Web = true;
  g.Create(g.Create(100, 100), g.Create(100, 200));
  Draw(g, canvas, g, false);
  EXPECT_EQ(canvas.Of(Op::kLine).size(), 3u);
}

TEST_F(DrawTest, OffsetIsRadTimesScaleRoundedHalvesToEven) {
  col.ShowNameV = false;
  col.ShownameE = false;
  g.Create(g.Create(100, 100), g.Create(200, 100));
  // The scale is a percentage of `rad`, 10. At 55 the offset is 5.5 → 6, so the line runs from 106
  // to 194; at 45 it is 4.5 → 4, giving 104 to 196.
  for (auto [scale, x1, x2] : {std::tuple{55, 106, 194}, std::tuple{45, 104, 196}}) {
    SCOPED_TRACE(testing::Message() << "scale " << scale);
    col.scale = scale;
    canvas.ops.clear();
    Draw(g, canvas, g, false);
    const auto lines = canvas.Of(Op::kLine);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].x1, x1);
    EXPECT_EQ(lines[0].x2, x2);
  }
}

TEST_F(DrawTest, CoincidentVerticesNoLineLabelBesideTheDisc) {
  col.ShowNameV = false;
  g.Orgraph = true;
  g.Create(g.Create(50, 60), g.Create(50, 60));
  Draw(g, canvas, g, false);
  // Two centres at the same point give no direction, so there is neither a shaft nor an arrowhead,
  // even in a directed graph.
  EXPECT_TRUE(canvas.Of(Op::kLine).empty());
  const auto texts = canvas.Of(Op::kText);
  ASSERT_EQ(texts.size(), 1u);
  // "e1" is 14 × 13: its box keeps clear of the disc of radius 10 around (50, 60).
  const double nearX = std::clamp(50.0, texts[0].x1 + 0.0, texts[0].x1 + 14.0);
  const double nearY = std::clamp(60.0, texts[0].y1 + 0.0, texts[0].y1 + 13.0);
  // Clamping the centre into the label's box gives the box's nearest point to it. If that point is
  // more than 10 away, so is the rest of the box.
  EXPECT_GT(std::hypot(nearX - 50, nearY - 60), 10.0)
      << "label at (" << texts[0].x1 << ", " << texts[0].y1 << ")";
}

TEST_F(DrawTest, EdgeWithMissingEndSkipped) {
  const TV a = g.Create(10, 10);
  auto broken = std::make_shared<TRC>();
  broken->p1 = a;
  // The edge is put straight into the list because it has only `p1`; its other end is null. Draw
  // must step over it before reading coordinates, and it leaves out the label too: only the frame,
  // one disc and its number remain.
  g.E.push_back(broken);
  Draw(g, canvas, g, false);
  EXPECT_EQ(canvas.Kinds(), "RET");
}

TEST(DrawReb, ShortenedEndsCrossOrMeet) {
  RecordingCanvas canvas;
  // 20 apart with offset 10: the moved ends meet, nothing is drawn.
  DrawReb(canvas, true, 10, 100, 100, 120, 100);
  EXPECT_TRUE(canvas.ops.empty());
  // 15 apart: the ends pass each other and the segment runs between the moved points.
  DrawReb(canvas, false, 10, 100, 100, 115, 100);
  EXPECT_EQ(canvas.Kinds(), "ML");
  // The tail moves forward to 110 and the head back to 105, so the line runs from right to left.
  // Only ends that meet exactly are treated as nothing to draw; ends that cross are not.
  EXPECT_EQ(canvas.ops[1].x1, 110);
  EXPECT_EQ(canvas.ops[1].x2, 105);
  canvas.ops.clear();
  DrawReb(canvas, true, 10, 7, 7, 7, 7);
  EXPECT_TRUE(canvas.ops.empty());
}

TEST(DrawReb, RoundsHalvesToEvenAndKeepsTheRestOfTheCanvas) {
  RecordingCanvas canvas;
  canvas.SetPenColor(0x123456);
  canvas.SetPenWidth(4);
  canvas.SetBrushStyle(TBrushStyle::bsClear);
  // With offset 0 the ends are only rounded: 0.5 → 0, 1.5 → 2, 3.5 → 4 and 2.5 → 2. Both
  // directions of rounding appear, so a plain round-half-up would not pass.
  DrawReb(canvas, false, 0, 0.5, 1.5, 3.5, 2.5);
  ASSERT_EQ(canvas.Kinds(), "ML");
  EXPECT_EQ(
      std::vector<int>({canvas.ops[1].x1, canvas.ops[1].y1, canvas.ops[1].x2, canvas.ops[1].y2}),
      std::vector<int>({0, 2, 4, 2}));
  EXPECT_EQ(canvas.ops[1].pen_width, 4);
  EXPECT_EQ(canvas.PenColor(), 0x123456);
  EXPECT_EQ(canvas.BrushStyle(), TBrushStyle::bsClear);
  EXPECT_EQ(canvas.PenPos().x, 4);
}

// A slanted arrow: tail (0, 0), head (30, 40), offset 10. The segment runs (6, 8)–(24, 32);
// the back point is C = (18, 24), (dx, dy) = (6, 8), so the strokes end at
// (18 − 1.6, 24 + 1.2) → (16, 25) and (18 + 1.6, 24 − 1.2) → (20, 23).
TEST(DrawReb, SlantedArrowhead) {
  RecordingCanvas canvas;
  // The length is 50, so offset 10 is a fifth of it, which gives (6, 8). The sideways step is a
  // fifth of (6, 8) turned by a right angle, 1.6 and 1.2. The unrounded stroke ends are (16.4,
  // 25.2) and (19.6, 22.8).
  DrawReb(canvas, true, 10, 0, 0, 30, 40);
  ASSERT_EQ(canvas.Kinds(), "MLLML");
  auto end = [&](int i) { return std::pair(canvas.ops[i].x2, canvas.ops[i].y2); };
  EXPECT_EQ(std::pair(canvas.ops[0].x1, canvas.ops[0].y1), std::pair(6, 8));
  EXPECT_EQ(end(1), std::pair(24, 32));
  EXPECT_EQ(end(2), std::pair(16, 25));
  EXPECT_EQ(end(4), std::pair(20, 23));
}

// --- Label placement ---

// Every label lies inside the frame, covers no pixel whose centre is within `rad` of a
// vertex centre, and keeps at least a pixel from every other label.
void ExpectReadable(const TGraph& g, const std::vector<TLabelSpot>& spots) {
  const Colorarray& col = *g.col;
  // Vertices, edges and spots are counted from 1; entry 0 stands for no edge and is skipped.
  for (std::size_t j = 1; j < spots.size(); ++j) {
    const TLabelSpot& a = spots[j];
    if (a.text.empty()) continue;
    SCOPED_TRACE(testing::Message() << "label " << a.text << " at (" << a.x << ", " << a.y << ")");
    EXPECT_GE(a.x, 1);
    EXPECT_GE(a.y, 1);
    // `x + w` is the first pixel past the label. With a width of 360 the label's last pixel can be
    // at most 358, which leaves the border free on the right as the limit of 1 does on the left.
    EXPECT_LE(a.x + a.w, col.wi - 1);
    EXPECT_LE(a.y + a.h, col.he - 1);
    for (int i = 1; i <= g.VCount(); ++i) {
      const TVC& v = *g.V[i];
      // A label covers pixels x to x + w - 1, whose centres lie half a pixel further on, hence the
      // shift before and after clamping. For a vertex at x = 100 level with the label, a label
      // starting at 110 has its nearest centre at 110.5, a distance of 10.5, and passes; one
      // starting at 109 is 9.5 away and fails. The clamp needs a width and height of at least 1.
      const double nx = std::clamp(v.x - 0.5, a.x + 0.0, a.x + a.w - 1.0) + 0.5;
      const double ny = std::clamp(v.y - 0.5, a.y + 0.0, a.y + a.h - 1.0) + 0.5;
      EXPECT_GT(std::hypot(nx - v.x, ny - v.y), col.rad) << "over vertex " << i;
    }
    for (std::size_t k = j + 1; k < spots.size(); ++k) {
      const TLabelSpot& b = spots[k];
      if (b.text.empty()) continue;
      // The strict comparison demands the gap. A label at x = 10 with width 14 ends at pixel 23; a
      // neighbour starting at 24 touches it, one starting at 25 leaves pixel 24 blank. Being apart
      // along one axis is enough.
      const bool apart = a.x + a.w < b.x || b.x + b.w < a.x || a.y + a.h < b.y || b.y + b.h < a.y;
      EXPECT_TRUE(apart) << "touches " << b.text << " at (" << b.x << ", " << b.y << ")";
    }
  }
}

enum class Layout { kK33, kK4, kK5, kPetersen, kOppositeArcs, kLongWeights, kShortEdgeLongLabel };

struct LayoutCase {
  const char* name;
  Layout layout;
};

void PrintTo(const LayoutCase& c, std::ostream* os) {
  *os << c.name;
}

// The graph refers to the settings passed in, so the caller's `col` must outlive the returned
// graph. The two ready-made graphs are returned directly in place of the one created here.
PGraph BuildLayout(Layout layout, const Colorarray& col) {
  auto g = std::make_shared<TGraph>(col);
  switch (layout) {
    case Layout::kK33:
      return CreateKlika33(col, false, false);
    case Layout::kPetersen:
      return CreatePetersen(col, false, false);
    case Layout::kK4:
      g->Create(4);
      break;
    case Layout::kK5:
      g->Create(5);
      break;
    case Layout::kLongWeights:
      // "e1 (100000)" and its like are wider than the edges' room between the discs.
      g->Create(4);
      g->Vzves = true;
      for (int j = 1; j <= g->ECount(); ++j) g->E[j]->ves = 100000 * j;
      break;
    case Layout::kOppositeArcs:
      // Two pairs of opposite arcs, 1–2 and 2–3, and a lone arc 1→3, so curved and straight edges
      // compete for label space in one picture.
      test::Fill(*g, 3, {{1, 2}, {2, 1}, {2, 3}, {3, 2}, {1, 3}},
                 {.directed = true, .places = {{60, 60}, {250, 70}, {200, 250}}});
      break;
    case Layout::kShortEdgeLongLabel:
      // Vertices 1 and 2 are 60 apart, leaving 40 pixels between their discs, while "e1 (100000)"
      // is 11 characters or 77 pixels wide. Vertex 3 sits just below, so there is little room on
      // that side either.
      test::Fill(*g, 3, {{1, 2, 100000}, {2, 3, 7}},
                 {.weighted = true, .places = {{100, 100}, {160, 100}, {150, 120}}});
      break;
  }
  return g;
}

class DrawLayoutTest : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(DrawLayoutTest, LabelsClearOfDiscsAndOneAnother) {
  Colorarray col = DistinctColors();
  col.ShowVes = true;
  const PGraph g = BuildLayout(GetParam().layout, col);
  RecordingCanvas canvas;
  // Placement measures text with the canvas's current font. Without this line the spots would be
  // computed for the starting height 13 while Draw, after writing the numbers, measures at 12.
  canvas.SetFontHeight(col.sizefont);  // the font the numbers leave for the labels
  const std::vector<TLabelSpot> spots = EdgeLabelSpots(*g, canvas, *g);
  ASSERT_EQ(spots.size(), g->E.size());
  ExpectReadable(*g, spots);

  // Draw writes every label where the placement put it, in edge order.
  Draw(*g, canvas, *g, false);
  const auto texts = canvas.Of(Op::kText);
  ASSERT_EQ(texts.size(), static_cast<std::size_t>(g->VCount() + g->ECount()));
  for (int j = 1; j <= g->ECount(); ++j) {
    // The vertex numbers come first, so label j follows them at VCount + j - 1; in K4 the label of
    // edge 1 is at index 4.
    const Op& text = texts[static_cast<std::size_t>(g->VCount() + j - 1)];
    EXPECT_EQ(text.text, spots[j].text);
    EXPECT_EQ(std::pair(text.x1, text.y1), std::pair(spots[j].x, spots[j].y)) << text.text;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Graphs, DrawLayoutTest,
    ::testing::Values(LayoutCase{"K33", Layout::kK33}, LayoutCase{"K4", Layout::kK4},
                      LayoutCase{"K5", Layout::kK5}, LayoutCase{"Petersen", Layout::kPetersen},
                      LayoutCase{"OppositeArcs", Layout::kOppositeArcs},
                      LayoutCase{"LongWeights", Layout::kLongWeights},
                      LayoutCase{"ShortEdgeLongLabel", Layout::kShortEdgeLongLabel}),
    [](const auto& info) { return std::string(info.param.name); });

// With no room anywhere the label still gets written, and the placement stays the same from
// one drawing to the next.
TEST_F(DrawTest, CrowdedLabelsWrittenSameEveryTime) {
  col.ShowVes = true;
  g.Vzves = true;
  const TV a = g.Create(20, 20), b = g.Create(40, 20), c = g.Create(30, 38);
  for (auto [p, q] : {std::pair{a, b}, {b, c}, {c, a}}) g.Create(p, q)->ves = 1234567;
  // Shrunk after the graph is built, which works because the graph shares `col`. Each label is 12
  // characters, 84 pixels, so none can fit in an area 60 wide.
  col.wi = col.he = 60;
  canvas.SetFontHeight(col.sizefont);
  const auto first = EdgeLabelSpots(g, canvas, g);
  const auto second = EdgeLabelSpots(g, canvas, g);
  for (int j = 1; j <= 3; ++j) {
    EXPECT_EQ(first[j].text, "e" + std::to_string(j) + " (1234567)");
    EXPECT_EQ(std::pair(first[j].x, first[j].y), std::pair(second[j].x, second[j].y));
  }
}

// A cut of a network holds the network's edge handles but is not a network itself; its
// highlight must write the network's own labels over them, in the same places, or the
// narrower "e5" leaves the end of "2 [3]" showing ("e53]").
TEST_F(DrawTest, HighlightedCutWritesTheNetworksLabelsInPlace) {
  g.Web = true;
  g.Orgraph = true;
  const TV s = g.Create(40, 180), a = g.Create(150, 80), b = g.Create(150, 280),
           t = g.Create(300, 180);
  for (auto [p, q, capacity, flow] :
       {std::tuple{s, a, 5, 5}, {s, b, 3, 3}, {a, t, 4, 4}, {b, t, 5, 4}, {b, a, 1, 1}}) {
    const TR e = g.Create(p, q);
    e->ves = capacity;
    e->potok = flow;
  }
  // Only edges are added, no vertices, so the highlight writes no numbers and its texts are three
  // labels. The shared canvas still has the font height left by the full drawing, so the labels
  // are measured the same way both times.
  TGraph cut(col);
  cut.Orgraph = true;  // as the window sets it; `Web` stays false
  cut.Add(g.E[1]);
  cut.Add(g.E[2]);
  cut.Add(g.E[5]);
  Draw(g, canvas, g, false);
  const auto full = canvas.Of(Op::kText);
  canvas.ops.clear();
  Draw(cut, canvas, g, true);
  const auto lit = canvas.Of(Op::kText);
  ASSERT_EQ(lit.size(), 3u);
  const int n = g.VCount();
  // Pairs a position in the highlight with the edge's number in the network. The third highlighted
  // edge is network edge 5, whose label in the full picture is at 4 + 5 - 1 = 8.
  for (auto [i, j] : {std::pair{0, 1}, {1, 2}, {2, 5}}) {
    const Op& want = full[static_cast<std::size_t>(n + j - 1)];
    EXPECT_EQ(lit[i].text, want.text);
    EXPECT_EQ(std::pair(lit[i].x1, lit[i].y1), std::pair(want.x1, want.y1)) << want.text;
  }
  EXPECT_EQ(lit[2].text, "1 [1]");
}

// --- Opposite arcs ---

TEST_F(DrawTest, OppositeArcsTwoCurvesEitherSideLoneArcStraight) {
  col.ShowNameV = false;
  g.Orgraph = true;
  const TV a = g.Create(100, 100), b = g.Create(200, 100), c = g.Create(200, 200);
  g.Create(a, b);
  g.Create(b, a);
  g.Create(b, c);
  Draw(g, canvas, g, false);
  const auto curves = canvas.Of(Op::kCurve);
  ASSERT_EQ(curves.size(), 2u);
  EXPECT_GT(curves[0].cy, 100) << "a→b bends to the right of its way: down";
  EXPECT_LT(curves[1].cy, 100) << "b→a bends the other way: up";
  for (const Op& curve : curves) {
    // The ends are cut `rad` from the centres, as a straight edge's are.
    const int tailX = curve.x1 < 150 ? 100 : 200;
    EXPECT_NEAR(std::hypot(curve.x1 - tailX, curve.y1 - 100), 10, 1);
    EXPECT_NEAR(std::hypot(curve.x2 - (300 - tailX), curve.y2 - 100), 10, 1);
  }
  // Three arrowheads of two strokes each and the lone arc's straight line.
  EXPECT_EQ(canvas.Of(Op::kLine).size(), 7u);
  const auto texts = canvas.Of(Op::kText);
  ASSERT_EQ(texts.size(), 3u);
  EXPECT_GT(texts[0].y1, 100) << "e1 beside its own curve";
  // Adding the label's height, 13 because hidden numbers leave the starting font alone, gives its
  // lower edge, which must still be above the chord.
  EXPECT_LT(texts[1].y1 + 13, 100) << "e2 beside its own curve";

  EXPECT_TRUE(DrawnAsArc(g, *g.E[1]));
  EXPECT_FALSE(DrawnAsArc(g, *g.E[3]));
  g.Orgraph = false;
  EXPECT_FALSE(DrawnAsArc(g, *g.E[1])) << "an undirected graph draws every edge straight";
}

// A highlighted arc is drawn on the very curve of the full picture, also when the result
// graph does not hold its opposite arc.
TEST_F(DrawTest, HighlightedArcOnTheSameCurve) {
  g.Orgraph = true;
  const TV a = g.Create(100, 100), b = g.Create(200, 140);
  g.Create(a, b);
  const TR back = g.Create(b, a);
  Draw(g, canvas, g, false);
  // Copied, not referenced, because Of() returns a temporary list and the operations are cleared
  // before the comparison. Index 1 is the arc b→a; its label is text 3, after two numbers and
  // "e1".
  const Op full = canvas.Of(Op::kCurve)[1];
  const Op fullLabel = canvas.Of(Op::kText)[3];
  TGraph route(col);
  route.Add(b);
  route.Add(a);
  route.Add(back);
  canvas.ops.clear();
  // `route` has no arc a→b, so on its own b→a would look like a lone arc and come out straight.
  // The opposite arc is found in `g`, the main graph.
  Draw(route, canvas, g, true);
  const auto curves = canvas.Of(Op::kCurve);
  ASSERT_EQ(curves.size(), 1u);
  EXPECT_EQ(std::vector<int>({curves[0].x1, curves[0].y1, curves[0].cx, curves[0].cy, curves[0].x2,
                              curves[0].y2}),
            std::vector<int>({full.x1, full.y1, full.cx, full.cy, full.x2, full.y2}));
  EXPECT_EQ(curves[0].pen_width, 2);
  const Op label = canvas.Of(Op::kText)[2];
  EXPECT_EQ(label.text, "e2");
  EXPECT_EQ(std::pair(label.x1, label.y1), std::pair(fullLabel.x1, fullLabel.y1));
}

TEST(DrawArc, CutAtOffsetArrowAlongTheCurve) {
  RecordingCanvas canvas;
  const TQuadCurve c = ArcCurve(0, 0, 100, 0, 10);
  EXPECT_DOUBLE_EQ(c.y1, 30) << "middle 15 from the chord: control twice as far";
  DrawArc(canvas, true, 10, c);
  ASSERT_EQ(canvas.Kinds(), "MCLML");
  const Op& curve = canvas.ops[1];
  // Rounding moves each coordinate by up to half a pixel, about 0.71 along the diagonal, so 0.75
  // is just wide enough for the distance from the centre.
  EXPECT_NEAR(std::hypot(curve.x1, curve.y1), 10, 0.75);
  EXPECT_NEAR(std::hypot(curve.x2 - 100, curve.y2), 10, 0.75);
  // The strokes go back up the curve (to the left and downwards) about `offset` long.
  for (int i : {2, 4}) {
    const Op& stroke = canvas.ops[static_cast<std::size_t>(i)];
    EXPECT_EQ(std::pair(stroke.x1, stroke.y1), std::pair(curve.x2, curve.y2));
    EXPECT_NEAR(std::hypot(stroke.x2 - stroke.x1, stroke.y2 - stroke.y1), 10, 1.5);
    EXPECT_LT(stroke.x2, stroke.x1);
    EXPECT_EQ(stroke.pen_width, 2);
  }
  EXPECT_EQ(canvas.PenWidth(), 1);
  EXPECT_EQ(canvas.PenPos().x, canvas.ops[4].x2) << "the pen ends where the arrowhead does";

  // Cut parts that reach the middle leave nothing to draw.
  canvas.ops.clear();
  // The middle of the curve is at (50, 15), about 52 from either end, so cuts of 60 from both ends
  // pass each other. Unlike a straight edge whose ends cross, the arc is then left out, arrowhead
  // included.
  DrawArc(canvas, true, 60, c);
  EXPECT_TRUE(canvas.ops.empty());
}

// The plain canvas paints a curve as straight pieces from end to end.
TEST(TCanvasCurve, DefaultPaintsPiecesThroughTheEnds) {
  // A separate canvas is needed because RecordingCanvas overrides Curve and would hide the
  // default. This one overrides only Line among the protected hooks, so QuadTo has to arrive here
  // as segments.
  class LinesOnly : public TCanvas {
   public:
    void Rectangle(int, int, int, int) override {}
    void Ellipse(int, int, int, int) override {}
    void TextOut(int, int, const std::string&) override {}
    int TextWidth(const std::string&) override { return 0; }
    int TextHeight(const std::string&) override { return 0; }
    std::vector<std::pair<TPoint, TPoint>> lines;

   protected:
    void Line(TPoint from, TPoint to) override { lines.emplace_back(from, to); }
  } canvas;
  canvas.MoveTo(0, 0);
  canvas.QuadTo(50, 100, 100, 0);
  ASSERT_EQ(canvas.lines.size(), static_cast<std::size_t>(16));
  EXPECT_EQ(canvas.lines.front().first.x, 0);
  EXPECT_EQ(canvas.lines.back().second.x, 100);
  // The eighth of sixteen pieces ends at parameter 0.5, where y = 2 · 0.5 · 0.5 · 100 = 50.
  EXPECT_EQ(canvas.lines[7].second.y, 50) << "the middle lies halfway to the control point";
  EXPECT_EQ(canvas.PenPos().x, 100);
}

// --- Vertex numbers on dark fills ---

struct FillCase {
  const char* name;
  TColor fill;
  TColor number;
};

void PrintTo(const FillCase& c, std::ostream* os) {
  *os << c.name;
}

class NumberColorTest : public ::testing::TestWithParam<FillCase> {};

// Checks the colour choice alone and then through Draw, where the dark vertex is followed by a
// white one and an edge label. This shows that a white font chosen for one number does not carry
// over to later texts or remain on the canvas.
TEST_P(NumberColorTest, WhiteOnDarkFillBlackOnLight) {
  const FillCase& c = GetParam();
  EXPECT_EQ(NumberColor(c.fill), c.number);
  Colorarray col = DistinctColors();
  TGraph g(col);
  const TV v = g.Create(50, 50);
  v->color = c.fill;
  g.Create(v, g.Create(100, 50));
  RecordingCanvas canvas;
  Draw(g, canvas, g, false);
  const auto texts = canvas.Of(Op::kText);
  ASSERT_EQ(texts.size(), 3u);
  EXPECT_EQ(texts[0].font, c.number);
  EXPECT_EQ(texts[1].font, 0) << "the white vertex";
  EXPECT_EQ(texts[2].font, 0) << "edge labels stay black";
  EXPECT_EQ(canvas.FontColor(), 0);
}

// Colours have red in the lowest byte, so 0x0000FF is red and 0x800000 navy. White and black
// contrast equally where 1.05 / (L + 0.05) = (L + 0.05) / 0.05, at a luminance L of about 0.179;
// below it the number is white, above it black.
INSTANTIATE_TEST_SUITE_P(
    Fills, NumberColorTest,
    ::testing::Values(FillCase{"Black", 0x000000, kWhite}, FillCase{"White", kWhite, 0},
                      FillCase{"Navy", 0x800000, kWhite}, FillCase{"Green", 0x008000, kWhite},
                      FillCase{"Red", 0x0000FF, 0}, FillCase{"Yellow", 0x00FFFF, 0},
                      // Relative luminance 0.178 and 0.181 either side of the even point.
                      FillCase{"GreyJustDark", 0x757575, kWhite},
                      FillCase{"GreyJustLight", 0x767676, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// --- Positions brought into the drawing area ---

struct AreaCase {
  const char* name;
  int x, y;
  int wantX, wantY;
};

void PrintTo(const AreaCase& c, std::ostream* os) {
  *os << c.name;
}

class BringIntoAreaTest : public ::testing::TestWithParam<AreaCase> {};

TEST_P(BringIntoAreaTest, VertexWithinReach) {
  const AreaCase& c = GetParam();
  Colorarray col;  // 360 × 360, rad 10
  TGraph g(col);
  const TV inside = g.Create(180, 180);
  const TV v = g.Create(c.x, c.y);
  const bool moves = c.x != c.wantX || c.y != c.wantY;
  // The result is the number of vertices moved. The vertex at the centre is already within bounds,
  // so it must neither move nor be counted.
  EXPECT_EQ(BringIntoArea(g), moves ? 1 : 0);
  EXPECT_EQ(std::pair(v->x, v->y), std::pair(c.wantX, c.wantY));
  EXPECT_EQ(std::pair(inside->x, inside->y), std::pair(180, 180));
  EXPECT_EQ(GetVChoord(g, v->x, v->y), v) << "the mouse reaches it";
}

// Centres are kept `rad` from each side, so both coordinates end up in 10 to 350, bounds included;
// (10, 350) therefore counts as unmoved. Each axis is handled separately: (200, 361) changes only
// its y. The smallest int is written as a subtraction because 2147483648 does not fit in an int.
INSTANTIATE_TEST_SUITE_P(Positions, BringIntoAreaTest,
                         ::testing::Values(AreaCase{"FarRight", 5000, 100, 350, 100},
                                           AreaCase{"AboveLeft", -20, -3, 10, 10},
                                           AreaCase{"BelowArea", 200, 361, 200, 350},
                                           AreaCase{"OnTheBoundsStays", 10, 350, 10, 350},
                                           AreaCase{"IntExtremes", 2147483647, -2147483647 - 1, 350,
                                                    10}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(BringIntoArea, AreaNarrowerThanDiscCentres) {
  Colorarray col;
  col.wi = 15;
  col.he = 100;
  TGraph g(col);
  const TV v = g.Create(3, 50);
  // With a width of 15 the usual bounds would be 10 and 5, the wrong way round, so x goes to the
  // middle, 15 / 2 = 7. The height of 100 leaves the range 10 to 90, and y = 50 stays.
  EXPECT_EQ(BringIntoArea(g), 1);
  EXPECT_EQ(std::pair(v->x, v->y), std::pair(7, 50));
}

// Vertices at the ends of the int range: drawing computes no position that overflows.
TEST_F(DrawTest, FarAwayVerticesDrawnWithoutOverflow) {
  g.Orgraph = true;
  const TV a = g.Create(2147483647, 2147483647), b = g.Create(-2147483647 - 1, 100);
  const TV c = g.Create(100, 100);
  // The first two edges are opposite and take the curved path, the third is lone and takes the
  // straight one, so both kinds of geometry meet the extreme coordinates. Three numbers and three
  // labels make the six texts expected below.
  g.Create(a, b);
  g.Create(b, a);
  g.Create(c, a);
  Draw(g, canvas, g, false);
  EXPECT_EQ(canvas.Texts().size(), 6u);
}

}  // namespace
}  // namespace uz
