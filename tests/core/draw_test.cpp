/*
 * Runs Draw and DrawReb against a canvas that paints nothing and logs each operation together with
 * the pen, brush and font in force at that moment. A test sets up the settings and a graph, draws,
 * and then reads the log by position, by kind or as a string of one letter per operation, so the
 * painting order is checked as well as coordinates and colours. The log grows from call to call,
 * so tests that draw again clear it where they read positions afresh. Draw also changes the graph:
 * it resets hover colours, and several tests read the status fields afterwards.
 */
#include "core/draw.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <tuple>
#include <vector>

#include "core/graph.h"

namespace uz {
namespace {

// One painting operation with the canvas state it was painted in.
struct Op {
  // The order is tied to the string "REMLT" in Kinds, which is indexed by these values; a new kind
  // needs its letter at the same position.
  enum Kind { kRectangle, kEllipse, kMoveTo, kLine, kText };
  Kind kind = kRectangle;
  // A text or a move uses only the first point and leaves x2 and y2 at 0, which is why expected
  // moves end in two zeros.
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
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
  RecordingCanvas() : TCanvas(13) {}
  void Rectangle(int x1, int y1, int x2, int y2) override { Add(Op::kRectangle, x1, y1, x2, y2); }
  void Ellipse(int x1, int y1, int x2, int y2) override { Add(Op::kEllipse, x1, y1, x2, y2); }
  // The text is filled in after the operation has been logged, through the reference that Add
  // returns.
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

  // Returns copies in painting order, so a result stays valid after ops is cleared or grows.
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
  // One letter per operation: R frame, E disc, M move, L line, T text. A directed edge alone reads
  // MLLML: move, shaft, first stroke, move back to the head, second stroke.
  std::string Kinds() const {
    std::string out;
    for (const Op& op : ops) out += "REMLT"[op.kind];
    return out;
  }

 protected:
  // The start point is handed in by the base class, which tracks the pen position, so the recorder
  // needs no position of its own.
  void Line(TPoint from, TPoint to) override { Add(Op::kLine, from.x, from.y, to.x, to.y); }
  void Moved(TPoint to) override { Add(Op::kMoveTo, to.x, to.y, 0, 0); }

 private:
  // Copies the canvas state at the time of the call, because the drawing code changes pen and
  // brush between operations and a later look would show only the last values. The returned
  // reference is good until the next Add, which may move the vector's storage.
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
  // The eight values differ from one another, so a recorded pen colour points to exactly one
  // setting.
  c.colorV = 0x000001;
  c.movev = 0x000002;
  c.dragv = 0x000003;
  c.colore = 0x000010;
  c.mevee = 0x000020;
  c.Rect = 0x000100;
  c.selV = 0x001000;
  c.sele = 0x002000;
  // With this radius a disc centred at (100, 100) is painted in the box from 90 to 110.
  c.rad = 10;
  c.sizefont = 12;
  return c;
}

// The members are initialised in the order written, and g is made from col, so col has to stand
// first. Tests change col after g exists and expect the next Draw to follow.
class DrawTest : public ::testing::Test {
 protected:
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

  // The frame comes first, then disc and number for one vertex after the other, then move, line
  // and label of the edge. The indexes into ops below rest on this order.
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
  // The number is written with a clear brush so that the disc's fill stays visible behind it,
  // whereas the edge label further down uses solid white to cover the line.
  EXPECT_EQ(number.style, TBrushStyle::bsClear);
  EXPECT_EQ(number.font, 0);
  EXPECT_EQ(number.font_height, 12);
  EXPECT_EQ(canvas.ops[3].brush, kWhite) << "brush back to white after the disc";
  EXPECT_EQ(canvas.ops[4].text, "2");

  const Op& label = canvas.ops[7];
  EXPECT_EQ(label.text, "e1");
  // The text starts exactly at the midpoint of the centres, (100 + 200) / 2 = 150; unlike a vertex
  // number it is not shifted by half its size.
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
  // The frame belongs to the plain drawing only, so a highlight of an empty graph leaves no trace
  // on the canvas.
  Draw(g, canvas, g, true);
  EXPECT_TRUE(canvas.ops.empty());
}

TEST_F(DrawTest, NumbersHiddenDiscsOnly) {
  col.ShowNameV = false;
  col.ShownameE = false;
  const TV a = g.Create(100, 100);
  g.Create(a, g.Create(150, 150));
  // Any height other than sizefont, 12 here, will do: it shows that Draw sets the font only when
  // it has vertex numbers to write.
  canvas.SetFontHeight(30);
  Draw(g, canvas, g, false);
  EXPECT_EQ(canvas.Kinds(), "REEML");
  EXPECT_EQ(canvas.FontHeight(), 30) << "font untouched without numbers";
}

// A number w pixels wide and h high is centred by subtracting w/2 and h/2 rounded halves
// to even: 15 → 8, 13 → 6, 12 → 6.
TEST_F(DrawTest, NumberCentredHalvesToEven) {
  col.ShownameE = false;
  // The odd y tells two ways of rounding apart. Height 9 gives 101 − 4 = 97, whereas rounding the
  // whole difference 96.5 would give 96.
  g.Create(100, 101);
  for (auto [width, height, x, y] : {std::tuple{15, 12, 92, 95}, std::tuple{13, 13, 94, 95},
                                     std::tuple{14, 11, 93, 95}, std::tuple{17, 9, 92, 97}}) {
    SCOPED_TRACE(testing::Message() << "width " << width << " height " << height);
    canvas.ops.clear();
    canvas.fixed_width = width;
    // The recorder reports the current font height as text height, so the height is steered
    // through sizefont, and Draw has to set the font before it measures.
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
  const TV c = g.Create(103, 100);
  g.Create(a, b);  // midpoint (150.5, 101.5) → (150, 102)
  g.Create(c, b);  // midpoint (152, 101.5) → (152, 102)
  Draw(g, canvas, g, false);
  const auto texts = canvas.Of(Op::kText);
  // Three vertex numbers come before the two edge labels, hence the indexes 3 and 4.
  ASSERT_EQ(texts.size(), 5u);
  EXPECT_EQ(texts[3].text, "e1");
  EXPECT_EQ(std::pair(texts[3].x1, texts[3].y1), std::pair(150, 102));
  EXPECT_EQ(texts[4].text, "e2");
  EXPECT_EQ(std::pair(texts[4].x1, texts[4].y1), std::pair(152, 102));
}

// Label texts for edge 2 of a three-vertex path, by graph kind and switches.
struct LabelCase {
  const char* name;
  // web makes the graph a flow network and directed as well; vzves marks the graph itself as
  // weighted; names and weights are the display switches. A weight shows only if both vzves and
  // weights are set, and a flow network ignores both switches.
  bool web, vzves, names, weights;
  // In a flow network ves is the number in square brackets and potok is written before it only
  // when positive: 5 and 3 give "3 [5]", while 5 and −2 give "[5]".
  int ves, potok;
  const char* label;  // "" = no edge labels at all
};

void PrintTo(const LabelCase& c, std::ostream* os) {
  *os << c.name;
}

class DrawLabelTest : public ::testing::TestWithParam<LabelCase> {};

TEST_P(DrawLabelTest, SecondEdgeLabel) {
  const LabelCase& c = GetParam();
  Colorarray col = DistinctColors();
  // With vertex numbers off, the only texts on the canvas are edge labels.
  col.ShowNameV = false;
  col.ShownameE = c.names;
  col.ShowVes = c.weights;
  TGraph g(col);
  g.Web = c.web;
  g.Orgraph = c.web;
  g.Vzves = c.vzves;
  const TV a = g.Create(10, 10), b = g.Create(60, 10), d = g.Create(60, 60);
  // This edge only takes number 1, so that the edge under test must show its real position, 2, in
  // its label.
  g.Create(a, b);
  const TR e = g.Create(b, d);
  e->ves = c.ves;
  e->potok = c.potok;
  RecordingCanvas canvas;
  Draw(g, canvas, g, false);
  const auto texts = canvas.Texts();
  // A case without a label expects no text for either edge, not two blank ones.
  if (std::string(c.label).empty()) {
    EXPECT_TRUE(texts.empty()) << texts.front();
  } else {
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[1], c.label);
    // The label function is also called directly, with the edge's number passed in, and must agree
    // with what Draw painted.
    EXPECT_EQ(EdgeLabel(g, *e, 2), c.label);
  }
}

// The values after the name are web, vzves, names, weights, ves, potok and the expected label.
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

// The third argument of Draw supplies the numbers. The result graph shares its vertices and edge
// with g, so v3 is painted as 3 although it was added first, and its only edge is e2. The
// preview's vertices are not in g, so they count by their place in the preview.
TEST_F(DrawTest, ResultGraphNumberedAsMainPreviewByOwnIndex) {
  const TV v1 = g.Create(10, 10), v2 = g.Create(60, 10), v3 = g.Create(60, 60);
  g.Create(v1, v2);
  const TR e2 = g.Create(v2, v3);
  TGraph result(col);
  result.Add(v3);
  result.Add(v2);
  result.Add(e2);
  Draw(result, canvas, g, true);
  EXPECT_EQ(canvas.Texts(), (std::vector<std::string>{"3", "2", "e2"}));

  TGraph preview(col);
  const TV p = preview.Create(10, 10);
  preview.Create(p, preview.Create(20, 30));
  canvas.ops.clear();
  Draw(preview, canvas, g, false);
  EXPECT_EQ(canvas.Texts(), (std::vector<std::string>{"1", "2", "e1"}));
}

// Hover is stored in status as a colour. Draw paints with it and then puts the normal colour back,
// so the second Draw of the same graph shows no hover. Both settings of ShowNameV are run because
// the reset must not depend on numbers being written.
TEST_F(DrawTest, HoverColoursPaintedOnceThenNormal) {
  for (bool numbers : {true, false}) {
    SCOPED_TRACE(numbers ? "numbers shown" : "numbers hidden");
    col.ShowNameV = numbers;
    // Empties the graph left by the first round, so that a is again the first disc and e the first
    // line.
    g.Delete();
    const TV a = g.Create(100, 100);
    const TR e = g.Create(a, g.Create(200, 100));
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

// The reset compares colours and knows no separate hover flag: a status of dragv survives as long
// as it differs from movev, and is reset once the two settings are equal.
TEST_F(DrawTest, DraggedVertexStaysUnlessDragColourIsHoverColour) {
  const TV a = g.Create(100, 100);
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
  a->status = col.movev;
  // The vertex still holds the hover colour here. The highlight paints selV instead, yet resets
  // the status just as the plain drawing does.
  Draw(g, canvas, g, true);
  EXPECT_TRUE(canvas.Of(Op::kRectangle).empty());
  for (const Op& op : canvas.Of(Op::kEllipse)) {
    EXPECT_EQ(op.pen, col.selV);
    EXPECT_EQ(op.pen_width, 2);
  }
  const auto lines = canvas.Of(Op::kLine);
  // One shaft and two arrowhead strokes. The strokes are one pixel wider than the shaft, 3 against
  // 2, and the pen must be back at 2 afterwards.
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
  // C++ leaves open which inner call runs first, so the vertex numbers are not fixed; the edge
  // still runs from the first argument to the second, which is all that this test reads.
  g.Create(g.Create(100, 100), g.Create(200, 100));
  Draw(g, canvas, g, false);
  EXPECT_EQ(canvas.Kinds(), "REEMLLML");
  auto at = [&](int i) {
    const Op& op = canvas.ops[i];
    return std::vector<int>{op.x1, op.y1, op.x2, op.y2, op.pen_width};
  };
  EXPECT_EQ(at(3), (std::vector<int>{110, 100, 0, 0, 1}));
  EXPECT_EQ(at(4), (std::vector<int>{110, 100, 190, 100, 1}));
  EXPECT_EQ(at(5), (std::vector<int>{190, 100, 180, 102, 2}));
  // The first stroke ends away from the head, so the pen has to move back to (190, 100) before the
  // second one. This move already carries the wider pen.
  EXPECT_EQ(at(6), (std::vector<int>{190, 100, 0, 0, 2}));
  EXPECT_EQ(at(7), (std::vector<int>{190, 100, 180, 98, 2}));
  EXPECT_EQ(canvas.PenWidth(), 1);
}

// Orgraph is left unset: Web alone is enough for the shaft and the two strokes.
TEST_F(DrawTest, FlowNetworkGetsArrowheads) {
  g.Web = true;
  g.Create(g.Create(100, 100), g.Create(100, 200));
  Draw(g, canvas, g, false);
  EXPECT_EQ(canvas.Of(Op::kLine).size(), 3u);
}

TEST_F(DrawTest, OffsetIsRadTimesScaleRoundedHalvesToEven) {
  col.ShowNameV = false;
  col.ShownameE = false;
  g.Create(g.Create(100, 100), g.Create(200, 100));
  // The scale is a percentage of rad: 10 · 55 / 100 = 5.5 rounds to 6 and gives 106 and 194, while
  // 4.5 rounds to 4 and gives 104 and 196.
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

TEST_F(DrawTest, CoincidentVerticesNoLineLabelStillWritten) {
  col.ShowNameV = false;
  g.Orgraph = true;
  g.Create(g.Create(50, 60), g.Create(50, 60));
  Draw(g, canvas, g, false);
  EXPECT_TRUE(canvas.Of(Op::kLine).empty());
  const auto texts = canvas.Of(Op::kText);
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_EQ(std::pair(texts[0].x1, texts[0].y1), std::pair(50, 60));
}

TEST_F(DrawTest, EdgeWithMissingEndSkipped) {
  const TV a = g.Create(10, 10);
  auto broken = std::make_shared<TRC>();
  broken->p1 = a;
  // Pushed straight into E because the edge has only p1 set. Draw must pass over it without a line
  // or a label and still finish the vertex.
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
  EXPECT_EQ(canvas.ops[1].x1, 110);
  EXPECT_EQ(canvas.ops[1].x2, 105);
  canvas.ops.clear();
  // Equal points give no direction to shorten along, so nothing may be painted, not even a move.
  DrawReb(canvas, true, 10, 7, 7, 7, 7);
  EXPECT_TRUE(canvas.ops.empty());
}

TEST(DrawReb, RoundsHalvesToEvenAndKeepsTheRestOfTheCanvas) {
  RecordingCanvas canvas;
  canvas.SetPenColor(0x123456);
  canvas.SetPenWidth(4);
  canvas.SetBrushStyle(TBrushStyle::bsClear);
  DrawReb(canvas, false, 0, 0.5, 1.5, 3.5, 2.5);
  ASSERT_EQ(canvas.Kinds(), "ML");
  // Rounding halves upwards would give 1, 2, 4, 3 here; the 0 and the last 2 show that ties go to
  // the even number.
  EXPECT_EQ(
      std::vector<int>({canvas.ops[1].x1, canvas.ops[1].y1, canvas.ops[1].x2, canvas.ops[1].y2}),
      std::vector<int>({0, 2, 4, 2}));
  EXPECT_EQ(canvas.ops[1].pen_width, 4);
  EXPECT_EQ(canvas.PenColor(), 0x123456);
  EXPECT_EQ(canvas.BrushStyle(), TBrushStyle::bsClear);
  // The pen stays at the rounded end of the segment.
  EXPECT_EQ(canvas.PenPos().x, 4);
}

// A slanted arrow: tail (0, 0), head (30, 40), offset 10. The segment runs (6, 8)–(24, 32);
// the back point is C = (18, 24), (dx, dy) = (6, 8), so the strokes end at
// (18 − 1.6, 24 + 1.2) → (16, 25) and (18 + 1.6, 24 − 1.2) → (20, 23).
TEST(DrawReb, SlantedArrowhead) {
  RecordingCanvas canvas;
  DrawReb(canvas, true, 10, 0, 0, 30, 40);
  ASSERT_EQ(canvas.Kinds(), "MLLML");
  // Operation 3 is the move back to the head, so the strokes are read at 2 and 4.
  auto end = [&](int i) { return std::pair(canvas.ops[i].x2, canvas.ops[i].y2); };
  EXPECT_EQ(std::pair(canvas.ops[0].x1, canvas.ops[0].y1), std::pair(6, 8));
  EXPECT_EQ(end(1), std::pair(24, 32));
  EXPECT_EQ(end(2), std::pair(16, 25));
  EXPECT_EQ(end(4), std::pair(20, 23));
}

}  // namespace
}  // namespace uz
