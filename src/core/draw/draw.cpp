#include "core/draw/draw.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <optional>
#include <tuple>
#include <unordered_map>
#include <unordered_set>
#include <utility>

#include "core/draw/label_place.h"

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

// a + b pinned to the int range, for boxes around vertices placed at its ends.
int Shifted(int a, int b) {
  return static_cast<int>(std::clamp<std::int64_t>(
      std::int64_t{a} + b, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

bool HasEnds(const TR& e) {
  return e && e->p1 && e->p2;
}

// The positions of a graph's elements, found in O(1) instead of a linear `Num` each.
class Positions {
 public:
  explicit Positions(const TGraph& g) {
    vertices_.reserve(g.V.size());
    edges_.reserve(g.E.size());
    // The first position wins, as `Num` finds it.
    for (int i = g.VCount(); i >= 1; --i)
      if (g.V[i]) vertices_[g.V[i].get()] = i;
    for (int j = g.ECount(); j >= 1; --j)
      if (g.E[j]) edges_[g.E[j].get()] = j;
  }
  /// The position of `v` in the graph; 0 when it does not hold it.
  int Of(const TV& v) const { return Find(vertices_, v.get()); }
  int Of(const TR& e) const { return Find(edges_, e.get()); }
  /// The number shown for an element that is at `own` in the graph being drawn.
  int Shown(const TV& v, int own) const { return Or(Of(v), own); }
  int Shown(const TR& e, int own) const { return Or(Of(e), own); }

 private:
  template <typename T>
  static int Find(const std::unordered_map<const T*, int>& map, const T* key) {
    const auto it = map.find(key);
    return it == map.end() ? 0 : it->second;
  }
  static int Or(int held, int own) { return held != 0 ? held : own; }
  std::unordered_map<const TVC*, int> vertices_;
  std::unordered_map<const TRC*, int> edges_;
};

// The ordered vertex pairs a graph's edges join, to tell in O(1) which arcs have an
// opposite arc.
class ArcPairs {
 public:
  explicit ArcPairs(const TGraph& g) : directed_(g.Orgraph) {
    if (!directed_) return;
    for (int j = 1; j <= g.ECount(); ++j) {
      const TR& e = g.E[j];
      if (e && e->p1 && e->p2) pairs_.insert(Key(e->p1.get(), e->p2.get()));
    }
  }
  bool Curved(const TRC& e) const {
    return directed_ && (e.p1->x != e.p2->x || e.p1->y != e.p2->y) &&
           pairs_.count(Key(e.p2.get(), e.p1.get())) != 0;
  }

 private:
  using Pair = std::pair<const TVC*, const TVC*>;
  struct PairHash {
    std::size_t operator()(const Pair& p) const {
      const std::size_t a = std::hash<const TVC*>()(p.first);
      return a ^ (std::hash<const TVC*>()(p.second) + 0x9E3779B97F4A7C15ULL + (a << 6) + (a >> 2));
    }
  };
  static Pair Key(const TVC* a, const TVC* b) { return {a, b}; }
  bool directed_;
  std::unordered_set<Pair, PairHash> pairs_;
};

// How one edge is drawn: straight or along its arc, with or without an arrowhead.
struct EdgeLook {
  bool arrow = false;
  bool arc = false;
  TQuadCurve curve{};
};

EdgeLook LookOf(const TGraph& g, const ArcPairs& pairs, const TRC& e) {
  EdgeLook look;
  look.arrow = g.Orgraph || g.Web;
  look.arc = pairs.Curved(e);
  if (look.arc) look.curve = ArcCurve(e.p1->x, e.p1->y, e.p2->x, e.p2->y, g.col->rad);
  return look;
}

// Places the labels of `g`'s edges (see `EdgeLabelSpots`).
std::vector<TLabelSpot> PlaceLabels(const TGraph& g, TCanvas& canvas, const Positions& numbers,
                                    const ArcPairs& pairs) {
  return PlaceEdgeLabels(
      g, canvas, [&](int j) { return EdgeLabel(g, *g.E[j], numbers.Shown(g.E[j], j)); },
      [&pairs](const TRC& e) { return pairs.Curved(e); });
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
  canvas.Ellipse(Shifted(v.x, -col.rad), Shifted(v.y, -col.rad), Shifted(v.x, col.rad),
                 Shifted(v.y, col.rad));
  canvas.SetBrushColor(kWhite);
  if (!col.ShowNameV) return;
  canvas.SetFontColor(NumberColor(v.color));
  canvas.SetFontHeight(col.sizefont);
  canvas.SetBrushStyle(TBrushStyle::bsClear);
  const std::string text = std::to_string(number);
  const int w = canvas.TextWidth(text);
  const int h = canvas.TextHeight(text);
  canvas.TextOut(Shifted(v.x, -RoundHalfEven(w / 2.0)), Shifted(v.y, -RoundHalfEven(h / 2.0)),
                 text);
  canvas.SetBrushStyle(TBrushStyle::bsSolid);
  // Edge labels are written in the font the numbers leave behind: black.
  canvas.SetFontColor(0);
}

void DrawEdge(const Colorarray& col, TCanvas& canvas, TRC& e, const EdgeLook& look,
              bool highlight) {
  if (highlight) {
    canvas.SetPenColor(col.sele);
    canvas.SetPenWidth(2);
  } else {
    canvas.SetPenColor(e.status);
    canvas.SetPenWidth(1);
  }
  if (e.status == col.mevee) e.status = col.colore;
  const int offset = RoundHalfEven(static_cast<double>(col.rad) * col.scale / 100.0);
  if (look.arc)
    DrawArc(canvas, look.arrow, offset, look.curve);
  else
    DrawReb(canvas, look.arrow, offset, e.p1->x, e.p1->y, e.p2->x, e.p2->y);
}

// An open arrowhead with its tip at (bx, by), the pen standing there, pointing along
// (dirx, diry): two strokes one pixel wider than the line back `offset` and `offset` / 5
// to either side.
void DrawArrowhead(TCanvas& canvas, int offset, double bx, double by, double dirx, double diry) {
  canvas.SetPenWidth(canvas.PenWidth() + 1);
  const double l = std::sqrt(dirx * dirx + diry * diry);
  const double cx = bx - dirx * offset / l;
  const double cy = by - diry * offset / l;
  const double dx = bx - cx;
  const double dy = by - cy;
  canvas.LineTo(ToPixel(cx - dy / 5), ToPixel(cy + dx / 5));
  canvas.MoveTo(ToPixel(bx), ToPixel(by));
  canvas.LineTo(ToPixel(cx + dy / 5), ToPixel(cy - dx / 5));
  canvas.SetPenWidth(canvas.PenWidth() - 1);
}

// The parameter in [from, to] at which the curve's distance from (px, py) reaches `r`; the
// distance grows from `from` towards `to`.
double ParameterAtDistance(const TQuadCurve& c, double px, double py, double r, double from,
                           double to) {
  for (int i = 0; i < 50; ++i) {
    const double mid = (from + to) / 2;
    double x = 0, y = 0;
    c.At(mid, x, y);
    if ((x - px) * (x - px) + (y - py) * (y - py) < r * r)
      from = mid;
    else
      to = mid;
  }
  return (from + to) / 2;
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

void TCanvas::QuadTo(int cx, int cy, int x, int y) {
  const TPoint from = pen_pos_;
  pen_pos_ = {x, y};
  Curve(from, {cx, cy}, pen_pos_);
}

void TCanvas::Curve(TPoint from, TPoint control, TPoint to) {
  const TQuadCurve c{static_cast<double>(from.x),    static_cast<double>(from.y),
                     static_cast<double>(control.x), static_cast<double>(control.y),
                     static_cast<double>(to.x),      static_cast<double>(to.y)};
  TPoint last = from;
  for (int i = 1; i <= kCurvePieces; ++i) {
    double x = 0, y = 0;
    c.At(static_cast<double>(i) / kCurvePieces, x, y);
    const TPoint next{ToPixel(x), ToPixel(y)};
    Line(last, next);
    last = next;
  }
}

void TQuadCurve::At(double t, double& x, double& y) const {
  const double u = 1 - t;
  x = u * u * x0 + 2 * u * t * x1 + t * t * x2;
  y = u * u * y0 + 2 * u * t * y1 + t * t * y2;
}

TQuadCurve ArcCurve(double x1, double y1, double x2, double y2, int rad) {
  const double l = std::sqrt((x2 - x1) * (x2 - x1) + (y2 - y1) * (y2 - y1));
  // The right-hand normal of the way from the first centre to the second (y downwards).
  const double nx = -(y2 - y1) / l, ny = (x2 - x1) / l;
  const double bend = std::min(0.15 * l, 2.0 * std::max(rad, 0));
  // A quadratic curve's middle lies halfway between the chord and the control point.
  return {x1, y1, (x1 + x2) / 2 + 2 * bend * nx, (y1 + y2) / 2 + 2 * bend * ny, x2, y2};
}

bool DrawnAsArc(const TGraph& g, const TRC& e) {
  if (!g.Orgraph || !e.p1 || !e.p2) return false;
  if (e.p1->x == e.p2->x && e.p1->y == e.p2->y) return false;
  for (int j = 1; j <= g.ECount(); ++j) {
    const TR& f = g.E[j];
    if (f && f->p1 == e.p2 && f->p2 == e.p1) return true;
  }
  return false;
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

std::vector<TLabelSpot> EdgeLabelSpots(const TGraph& g, TCanvas& canvas, const TGraph& mainGraph) {
  return PlaceLabels(g, canvas, Positions(mainGraph), ArcPairs(g));
}

TColor NumberColor(TColor fill) {
  const auto c = static_cast<std::uint32_t>(fill);
  auto linear = [](std::uint32_t channel) {
    const double v = (channel & 0xFF) / 255.0;
    return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
  };
  const double luminance = 0.2126 * linear(c) + 0.7152 * linear(c >> 8) + 0.0722 * linear(c >> 16);
  // Contrast with white (1.05 / (L + 0.05)) beats contrast with black ((L + 0.05) / 0.05).
  return (luminance + 0.05) * (luminance + 0.05) < 1.05 * 0.05 ? kWhite : 0;
}

void Draw(const TGraph& g, TCanvas& canvas, const TGraph& mainGraph, bool highlight) {
  const Colorarray& col = *g.col;
  const Positions main(mainGraph);
  if (!highlight) DrawFrame(col, canvas);
  for (int i = 1; i <= g.VCount(); ++i) {
    if (!g.V[i]) continue;
    DrawVertex(col, canvas, *g.V[i], main.Shown(g.V[i], i), highlight);
  }

  // An edge the working graph holds is drawn as in the working graph's picture; only the
  // others (a preview's) follow the graph being drawn.
  const bool self = &g == &mainGraph;
  bool held = false, own = false;
  for (int j = 1; j <= g.ECount(); ++j) {
    if (!HasEnds(g.E[j])) continue;
    (self || main.Of(g.E[j]) != 0 ? held : own) = true;
  }
  std::optional<ArcPairs> mainPairs, ownPairs;
  if (held) mainPairs.emplace(mainGraph);
  if (own) ownPairs.emplace(g);
  auto layout = [&](const TR& e, int j) {
    const int k = self ? j : main.Of(e);
    return k != 0 ? std::tuple(&mainGraph, &*mainPairs, k) : std::tuple(&g, &*ownPairs, j);
  };
  for (int j = 1; j <= g.ECount(); ++j) {
    if (!HasEnds(g.E[j])) continue;
    const auto [shape, pairs, k] = layout(g.E[j], j);
    DrawEdge(col, canvas, *g.E[j], LookOf(*shape, *pairs, *g.E[j]), highlight);
  }

  std::vector<TLabelSpot> mainSpots, ownSpots;
  if (held) mainSpots = PlaceLabels(mainGraph, canvas, main, *mainPairs);
  if (own) ownSpots = PlaceLabels(g, canvas, main, *ownPairs);
  for (int j = 1; j <= g.ECount(); ++j) {
    if (!HasEnds(g.E[j])) continue;
    const auto [shape, pairs, k] = layout(g.E[j], j);
    const TLabelSpot& spot = (shape == &mainGraph && held ? mainSpots : ownSpots)[k];
    if (!spot.text.empty()) canvas.TextOut(spot.x, spot.y, spot.text);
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
  if (arrow) DrawArrowhead(canvas, offset, bx, by, bx - ax, by - ay);
}

void DrawArc(TCanvas& canvas, bool arrow, int offset, const TQuadCurve& c) {
  double mx = 0, my = 0;
  c.At(0.5, mx, my);
  const double r = std::max(offset, 0);
  const double toStart = std::sqrt((mx - c.x0) * (mx - c.x0) + (my - c.y0) * (my - c.y0));
  const double toEnd = std::sqrt((mx - c.x2) * (mx - c.x2) + (my - c.y2) * (my - c.y2));
  if (toStart <= r || toEnd <= r) return;
  const double t0 = r > 0 ? ParameterAtDistance(c, c.x0, c.y0, r, 0, 0.5) : 0;
  const double t1 = r > 0 ? ParameterAtDistance(c, c.x2, c.y2, r, 1, 0.5) : 1;
  double sx = 0, sy = 0, ex = 0, ey = 0;
  c.At(t0, sx, sy);
  c.At(t1, ex, ey);
  // The control point of the part between t0 and t1 (the curve's blossom at t0, t1).
  const double w0 = (1 - t0) * (1 - t1), w1 = (1 - t0) * t1 + t0 * (1 - t1), w2 = t0 * t1;
  const double qx = w0 * c.x0 + w1 * c.x1 + w2 * c.x2;
  const double qy = w0 * c.y0 + w1 * c.y1 + w2 * c.y2;
  canvas.MoveTo(ToPixel(sx), ToPixel(sy));
  canvas.QuadTo(ToPixel(qx), ToPixel(qy), ToPixel(ex), ToPixel(ey));
  if (!arrow) return;
  if (ex == qx && ey == qy)
    DrawArrowhead(canvas, offset, ex, ey, ex - sx, ey - sy);
  else
    DrawArrowhead(canvas, offset, ex, ey, ex - qx, ey - qy);
}

int BringIntoArea(TGraph& g) {
  const Colorarray& col = *g.col;
  auto into = [rad = col.rad](std::int32_t value, std::int32_t size) {
    const std::int64_t low = rad, high = static_cast<std::int64_t>(size) - rad;
    if (high < low) return static_cast<std::int32_t>(size / 2);
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(value, low, high));
  };
  int moved = 0;
  for (int i = 1; i <= g.VCount(); ++i) {
    if (!g.V[i]) continue;
    TVC& v = *g.V[i];
    const std::int32_t x = into(v.x, col.wi), y = into(v.y, col.he);
    if (x == v.x && y == v.y) continue;
    v.x = x;
    v.y = y;
    ++moved;
  }
  return moved;
}

}  // namespace uz
