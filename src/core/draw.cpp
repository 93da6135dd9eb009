#include "core/draw.h"

#include <cmath>
#include <limits>

namespace uz {

namespace {

// Pixel positions far outside the int range (vertices placed absurdly far away) are pinned
// to its ends instead of overflowing the conversion.
int ToPixel(double value) {
  constexpr double kLow = std::numeric_limits<int>::min();
  constexpr double kHigh = std::numeric_limits<int>::max();
  if (std::isnan(value)) return 0;
  if (value <= kLow) return std::numeric_limits<int>::min();
  if (value >= kHigh) return std::numeric_limits<int>::max();
  return RoundHalfEven(value);
}

int ShownNumber(const TGraph& mainGraph, const TV& v, int own) {
  const int n = mainGraph.Num(v);
  return n != 0 ? n : own;
}

int ShownNumber(const TGraph& mainGraph, const TR& e, int own) {
  const int n = mainGraph.Num(e);
  return n != 0 ? n : own;
}

void DrawFrame(const Colorarray& col, TCanvas& canvas) {
  canvas.SetPenWidth(1);
  canvas.SetPenColor(col.Rect);
  canvas.SetBrushColor(kWhite);
  canvas.SetBrushStyle(TBrushStyle::bsSolid);
  canvas.Rectangle(0, 0, col.wi, col.he);
}

void DrawVertex(const Colorarray& col, TCanvas& canvas, TVC& v, int number, bool highlight) {
  if (highlight) {
    canvas.SetPenColor(col.selV);
    canvas.SetPenWidth(2);
  } else {
    canvas.SetPenColor(v.status);
    canvas.SetPenWidth(1);
  }
  // The pen already holds the hover colour for this one painting.
  if (v.status == col.movev) v.status = col.colorV;
  canvas.SetBrushColor(v.color);
  canvas.Ellipse(v.x - col.rad, v.y - col.rad, v.x + col.rad, v.y + col.rad);
  canvas.SetBrushColor(kWhite);
  if (!col.ShowNameV) return;
  canvas.SetFontColor(0);
  canvas.SetFontHeight(col.sizefont);
  canvas.SetBrushStyle(TBrushStyle::bsClear);
  const std::string text = std::to_string(number);
  const int w = canvas.TextWidth(text);
  const int h = canvas.TextHeight(text);
  canvas.TextOut(v.x - RoundHalfEven(w / 2.0), v.y - RoundHalfEven(h / 2.0), text);
  canvas.SetBrushStyle(TBrushStyle::bsSolid);
}

void DrawEdge(const TGraph& g, TCanvas& canvas, TRC& e, bool highlight) {
  const Colorarray& col = *g.col;
  if (highlight) {
    canvas.SetPenColor(col.sele);
    canvas.SetPenWidth(2);
  } else {
    canvas.SetPenColor(e.status);
    canvas.SetPenWidth(1);
  }
  if (e.status == col.mevee) e.status = col.colore;
  const int offset = RoundHalfEven(static_cast<double>(col.rad) * col.scale / 100.0);
  DrawReb(canvas, g.Orgraph || g.Web, offset, e.p1->x, e.p1->y, e.p2->x, e.p2->y);
}

bool HasEnds(const TR& e) {
  return e && e->p1 && e->p2;
}

}  // namespace

void TCanvas::MoveTo(int x, int y) {
  pen_pos_ = {x, y};
  Moved(pen_pos_);
}

void TCanvas::LineTo(int x, int y) {
  const TPoint from = pen_pos_;
  pen_pos_ = {x, y};
  Line(from, pen_pos_);
}

std::string EdgeLabel(const TGraph& g, const TRC& e, int number) {
  const Colorarray& col = *g.col;
  if (g.Web) {
    const std::string capacity = "[" + std::to_string(e.ves) + "]";
    return e.potok > 0 ? std::to_string(e.potok) + " " + capacity : capacity;
  }
  const bool weights = col.ShowVes && g.Vzves;
  const std::string weight = "(" + std::to_string(e.ves) + ")";
  if (col.ShownameE) {
    const std::string name = "e" + std::to_string(number);
    return weights ? name + " " + weight : name;
  }
  return weights ? weight : std::string();
}

void Draw(const TGraph& g, TCanvas& canvas, const TGraph& mainGraph, bool highlight) {
  const Colorarray& col = *g.col;
  if (!highlight) DrawFrame(col, canvas);
  for (int i = 1; i <= g.VCount(); ++i) {
    if (!g.V[i]) continue;
    DrawVertex(col, canvas, *g.V[i], ShownNumber(mainGraph, g.V[i], i), highlight);
  }
  for (int j = 1; j <= g.ECount(); ++j)
    if (HasEnds(g.E[j])) DrawEdge(g, canvas, *g.E[j], highlight);
  for (int j = 1; j <= g.ECount(); ++j) {
    if (!HasEnds(g.E[j])) continue;
    const TRC& e = *g.E[j];
    const std::string label = EdgeLabel(g, e, ShownNumber(mainGraph, g.E[j], j));
    if (label.empty()) continue;
    canvas.TextOut(RoundHalfEven((static_cast<double>(e.p1->x) + e.p2->x) / 2),
                   RoundHalfEven((static_cast<double>(e.p1->y) + e.p2->y) / 2), label);
  }
}

void DrawReb(TCanvas& canvas, bool arrow, int offset, double x1, double y1, double x2, double y2) {
  if (x1 == x2 && y1 == y2) return;
  const double l = std::sqrt((x1 - x2) * (x1 - x2) + (y1 - y2) * (y1 - y2));
  const double ax = x1 + (x2 - x1) * offset / l;
  const double ay = y1 + (y2 - y1) * offset / l;
  const double bx = x2 + (x1 - x2) * offset / l;
  const double by = y2 + (y1 - y2) * offset / l;
  if (ax == bx && ay == by) return;
  canvas.MoveTo(ToPixel(ax), ToPixel(ay));
  canvas.LineTo(ToPixel(bx), ToPixel(by));
  if (!arrow) return;
  canvas.SetPenWidth(canvas.PenWidth() + 1);
  const double l2 = std::sqrt((bx - ax) * (bx - ax) + (by - ay) * (by - ay));
  const double cx = bx - (bx - ax) * offset / l2;
  const double cy = by - (by - ay) * offset / l2;
  const double dx = bx - cx;
  const double dy = by - cy;
  canvas.LineTo(ToPixel(cx - dy / 5), ToPixel(cy + dx / 5));
  canvas.MoveTo(ToPixel(bx), ToPixel(by));
  canvas.LineTo(ToPixel(cx + dy / 5), ToPixel(cy - dx / 5));
  canvas.SetPenWidth(canvas.PenWidth() - 1);
}

}  // namespace uz
