#pragma once
// Drawing a graph onto an abstract canvas: the full picture of the drawing area or a
// highlight laid over it, the shortened edge segment or arc with its optional arrowhead,
// and keeping vertices inside the drawing area.

#include <string>
#include <vector>

#include "core/model/colorarray.h"
#include "core/model/graph.h"

namespace uz {

/// Brush styles of a canvas: a solid brush fills shapes and text cells, a clear one does not.
enum class TBrushStyle { bsSolid, bsClear };

/// A 2D drawing surface with the few operations the drawing needs. The canvas keeps the
/// pen, brush, font and pen position; a concrete surface implements the painting
/// primitives and reads that state when it paints. A fresh canvas has a black pen 1 pixel
/// wide at (0, 0), a white solid brush and a black font of the surface's default height.
///
/// Geometry follows the usual raster convention: a rectangle or ellipse with the bounding
/// box (x1, y1)–(x2, y2) covers the pixels x1 … x2 − 1 and y1 … y2 − 1, is outlined with the
/// pen and filled with the brush when the brush is solid. `TextOut` puts the top left corner
/// of the text's cell at (x, y) and fills the cell with the brush colour first when the
/// brush is solid. The font height is the cell height of the characters in pixels.
class TCanvas {
 public:
  virtual ~TCanvas() = default;

  void SetPenColor(TColor color) { pen_color_ = color; }
  TColor PenColor() const { return pen_color_; }
  void SetPenWidth(int width) { pen_width_ = width; }
  int PenWidth() const { return pen_width_; }

  void SetBrushColor(TColor color) { brush_color_ = color; }
  TColor BrushColor() const { return brush_color_; }
  void SetBrushStyle(TBrushStyle style) { brush_style_ = style; }
  TBrushStyle BrushStyle() const { return brush_style_; }

  void SetFontColor(TColor color) { font_color_ = color; }
  TColor FontColor() const { return font_color_; }
  void SetFontHeight(int height) { font_height_ = height; }
  int FontHeight() const { return font_height_; }

  /// The pen position: where the last `MoveTo` or `LineTo` ended.
  TPoint PenPos() const { return pen_pos_; }
  /// Moves the pen without drawing.
  void MoveTo(int x, int y);
  /// Draws a line with the pen from the pen position to (x, y) and moves the pen there.
  void LineTo(int x, int y);
  /// Draws a quadratic Bézier curve with the pen from the pen position to (x, y), pulled
  /// towards the control point (cx, cy), and moves the pen to (x, y).
  void QuadTo(int cx, int cy, int x, int y);

  virtual void Rectangle(int x1, int y1, int x2, int y2) = 0;
  virtual void Ellipse(int x1, int y1, int x2, int y2) = 0;
  virtual void TextOut(int x, int y, const std::string& text) = 0;
  /// Width in pixels of `text` in the current font.
  virtual int TextWidth(const std::string& text) = 0;
  /// Height in pixels of `text`'s cell in the current font.
  virtual int TextHeight(const std::string& text) = 0;

 protected:
  explicit TCanvas(int default_font_height = 13) : font_height_(default_font_height) {}
  /// Paints the line from `from` to `to` with the current pen.
  virtual void Line(TPoint from, TPoint to) = 0;
  /// Paints the quadratic curve from `from` to `to` pulled towards `control` with the
  /// current pen. This default paints it as kCurvePieces straight pieces through `Line`.
  virtual void Curve(TPoint from, TPoint control, TPoint to);
  static constexpr int kCurvePieces = 16;
  /// Told of every pen move without drawing (a recording canvas lists them).
  virtual void Moved(TPoint /*to*/) {}

 private:
  TColor pen_color_ = 0;
  int pen_width_ = 1;
  TColor brush_color_ = kWhite;
  TBrushStyle brush_style_ = TBrushStyle::bsSolid;
  TColor font_color_ = 0;
  int font_height_;
  TPoint pen_pos_{0, 0};
};

/// A quadratic Bézier curve from (x0, y0) to (x2, y2) pulled towards (x1, y1).
struct TQuadCurve {
  double x0, y0, x1, y1, x2, y2;
  /// The point at parameter t (0 the start, 1 the end).
  void At(double t, double& x, double& y) const;
};

/// The curve on which an arc from centre (x1, y1) to centre (x2, y2) is drawn when an arc
/// in the opposite direction joins the same two vertices: it bends to the right of its
/// direction of travel (on the screen, y downwards), so the two arcs of a pair lie on either
/// side of the straight line, and its middle lies min(0.15·L, 3·rad) from that line for
/// centres L apart. The caller makes sure the centres differ. O(1).
TQuadCurve ArcCurve(double x1, double y1, double x2, double y2, int rad);

/// True when edge `e` of `g` is drawn as a curve (`ArcCurve`): `g` is directed, some other
/// edge of `g` goes from e.p2 to e.p1, and the two end centres differ. Every other edge is
/// drawn straight. O(m).
bool DrawnAsArc(const TGraph& g, const TRC& e);

/// Paints `g` onto `canvas` with the settings of `g.col`.
///
/// `highlight` false: the full picture of the drawing area — the frame in `Rect` over a white
/// area of `wi` × `he`, then every vertex disc (outline `status`, fill `color`) with its
/// number, then every edge (colour `status`, an arrowhead at `p2` when `g` is directed or a
/// flow network), then the edge labels; pens 1 pixel wide. `highlight` true: no frame and
/// no background, vertices outlined in `selV` and edges drawn in `sele` with pens 2 pixels
/// wide, numbers and labels written again.
///
/// The number shown for an element is its position in `mainGraph` when `mainGraph` holds
/// that very handle, and its own position in `g` otherwise (a preview is numbered 1, 2, 3…).
/// A vertex number is written black, or white on a fill too dark for black
/// (`NumberColor`). Edge labels (`EdgeLabel`): on a flow network "<flow> [<capacity>]"
/// (flow > 0) or "[<capacity>]"; otherwise with edge names shown "e<n> (<weight>)" or
/// "e<n>"; with only weights shown "(<weight>)" on a weighted graph; else none. Each label
/// is written where `EdgeLabelSpots` puts it, clear of the vertices and of the other labels.
///
/// An edge that `mainGraph` holds looks as in the picture of `mainGraph` whatever graph it
/// is drawn from: its label text and place, its curve and its arrowhead follow `mainGraph`'s
/// flags and edges, so a highlighted result (a cut, a route) lays exactly over the full
/// picture. Other edges follow `g`. An arc of a pair of opposite arcs is drawn as a curve
/// (`DrawnAsArc`, `DrawArc`), every other edge as a segment (`DrawReb`).
///
/// Hover colours are one-shot: a vertex whose `status` is `movev` (an edge whose `status`
/// is `mevee`) is painted so once and set back to `colorV` (`colore`). The graph itself is
/// not changed — `g` is const — but those element objects, shared by handle with every graph
/// that holds them, are. Leaves the brush white and solid; with vertex numbers shown, the
/// font black at height `sizefont`. Edges with a missing end are skipped.
/// O(n + N + (m + M)·k) for n, m elements of `g`, N, M of `mainGraph` and k the label
/// positions tried per label (at most a few dozen).
void Draw(const TGraph& g, TCanvas& canvas, const TGraph& mainGraph, bool highlight);

/// Draws the segment (x1, y1)–(x2, y2) shortened by `offset` pixels at each end with the
/// current pen; with `arrow` an open arrowhead at the (x2, y2) end: two strokes, one pixel
/// wider than the line, from the tip back to points `offset` behind it and `offset` / 5 to
/// either side. Nothing is drawn for a zero-length segment or when the moved ends meet.
/// Changes only the pen position (and the pen width during the arrowhead). Positions are
/// rounded halves to even. O(1).
void DrawReb(TCanvas& canvas, bool arrow, int offset, double x1, double y1, double x2, double y2);

/// Draws `curve` without its parts within `offset` pixels of its two ends, with the current
/// pen, as one `QuadTo`; with `arrow` an arrowhead at the end as `DrawReb` draws it, along
/// the curve's direction at the tip. Nothing is drawn when the cut parts reach the middle of
/// the curve. Changes only the pen position (and the pen width during the arrowhead). O(1).
void DrawArc(TCanvas& canvas, bool arrow, int offset, const TQuadCurve& curve);

/// The label `Draw` writes for edge `e` of `g` shown with number `number`; empty when none.
std::string EdgeLabel(const TGraph& g, const TRC& e, int number);

/// Where `Draw` writes an edge label: top left corner and cell size in the current font.
struct TLabelSpot {
  std::string text;  ///< empty: no label
  int x = 0, y = 0, w = 0, h = 0;
};

/// The labels of `g`'s edges as `Draw` writes them in a full picture of `g`, by edge index
/// (slot 0 and edges with a missing end have no label), numbered as `Draw` numbers them
/// against `mainGraph`; sizes are measured with `canvas`'s current font.
///
/// Edges are placed in edge order, each at one of its candidate places that lies inside the
/// frame and keeps at least 1 pixel from every vertex disc and from every label placed
/// before it: the first such place, unless a little further down the list one covers fewer
/// of the other edges' paths (`PlaceEdgeLabels`). When no place keeps clear, the candidate
/// inside the frame that covers the fewest such pixels (the first on a tie; the first
/// candidate when none fits the frame). The candidates of a straight edge: the label's
/// corner at the midpoint of the centre line (where labels have always been written), then
/// the label beside the line on either side at the middle and at 0.4, 0.6, 0.3, 0.7 … 0.1,
/// 0.9 of its length, centred on the line at those points, then beside it 6, 12, 18 and 24
/// pixels farther out; of an arc: beside the curve on its outer side, centred on it, on its
/// inner side, then farther out, at the same points of the curve; of an edge whose ends lie
/// on one point: the corner at that point, then beside the disc in eight directions. Beyond
/// the first kPlacedLabels labels every label takes its first candidate. Deterministic.
/// O(n + m·k) with k the candidates tried.
std::vector<TLabelSpot> EdgeLabelSpots(const TGraph& g, TCanvas& canvas, const TGraph& mainGraph);
inline constexpr int kPlacedLabels = 2000;

/// The colour `Draw` writes a vertex number in on a disc filled with `fill`: black, or white
/// when white contrasts more with the fill (relative luminance of the fill below about
/// 0.179, as the WCAG contrast ratio counts it). O(1).
TColor NumberColor(TColor fill);

/// Moves every vertex of `g` whose centre lies outside the drawing area of `g.col` (`wi` ×
/// `he`, keeping the disc of radius `rad` inside: x in rad … wi − rad, y in rad … he − rad)
/// to the nearest point inside, as the editor keeps a dragged vertex; an area narrower than
/// 2·rad puts the centres on its middle. Returns how many vertices moved. Meant for a graph
/// just read from a file, so that no vertex is out of the mouse's reach. O(n).
int BringIntoArea(TGraph& g);

}  // namespace uz
