#pragma once
// Drawing a graph onto an abstract canvas: the full picture of the drawing area or a
// highlight laid over it, and the shortened edge segment with its optional arrowhead.

#include <string>

#include "core/colorarray.h"
#include "core/graph.h"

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
/// Edge labels: on a flow network "<flow> [<capacity>]" (flow > 0) or "[<capacity>]";
/// otherwise with edge names shown "e<n> (<weight>)" or "e<n>"; with only weights shown
/// "(<weight>)" on a weighted graph; else none.
///
/// Hover colours are one-shot: a vertex whose `status` is `movev` (an edge whose `status`
/// is `mevee`) is painted so once and set back to `colorV` (`colore`). The graph itself is
/// not changed — `g` is const — but those element objects, shared by handle with every graph
/// that holds them, are. Leaves the brush white and solid; with vertex numbers shown, the
/// font black at height `sizefont`. Edges with a missing end are skipped.
/// O(n·N + m·M) for n, m elements of `g` and N, M of `mainGraph` (one number search each).
void Draw(const TGraph& g, TCanvas& canvas, const TGraph& mainGraph, bool highlight);

/// Draws the segment (x1, y1)–(x2, y2) shortened by `offset` pixels at each end with the
/// current pen; with `arrow` an open arrowhead at the (x2, y2) end: two strokes, one pixel
/// wider than the line, from the tip back to points `offset` behind it and `offset` / 5 to
/// either side. Nothing is drawn for a zero-length segment or when the moved ends meet.
/// Changes only the pen position (and the pen width during the arrowhead). Positions are
/// rounded halves to even. O(1).
void DrawReb(TCanvas& canvas, bool arrow, int offset, double x1, double y1, double x2, double y2);

/// The label `Draw` writes for edge `e` of `g` shown with number `number`; empty when none.
std::string EdgeLabel(const TGraph& g, const TRC& e, int number);

}  // namespace uz
