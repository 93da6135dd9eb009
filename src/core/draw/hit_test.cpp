#include "core/draw/hit_test.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "core/draw/draw.h"

namespace uz {

namespace {

// Pieces of the straight path along which an arc is tested.
constexpr int kArcPieces = 32;

double SquaredDistanceToSegment(double px, double py, double ax, double ay, double bx, double by) {
  const double vx = bx - ax, vy = by - ay;
  const double l2 = vx * vx + vy * vy;
  double t = l2 > 0 ? ((px - ax) * vx + (py - ay) * vy) / l2 : 0;
  t = std::clamp(t, 0.0, 1.0);
  const double dx = px - (ax + t * vx), dy = py - (ay + t * vy);
  return dx * dx + dy * dy;
}

// True when (x, y) lies within `reach` of the curve from centre to centre.
bool NearArc(const TQuadCurve& c, double x, double y, double reach) {
  double ax = c.x0, ay = c.y0;
  for (int i = 1; i <= kArcPieces; ++i) {
    double bx = 0, by = 0;
    c.At(static_cast<double>(i) / kArcPieces, bx, by);
    if (SquaredDistanceToSegment(x, y, ax, ay, bx, by) <= reach * reach) return true;
    ax = bx;
    ay = by;
  }
  return false;
}

// The result of examining one edge: a pick, or go on with the next edge.
TR PickAt(const TGraph& g, const TR& edge, double x, double y, double d) {
  const TRC& e = *edge;
  const double x1 = e.p1->x, y1 = e.p1->y, x2 = e.p2->x, y2 = e.p2->y;
  const TR partner = g.GetE(e.p2, e.p1);
  // An arc with an opposite arc is drawn as a curve of its own (`DrawnAsArc`); the band
  // follows it, half a pixel wider so that the drawn pixels count with delta 0.
  if (g.Orgraph && partner && (x1 != x2 || y1 != y2))
    return NearArc(ArcCurve(x1, y1, x2, y2, g.col->rad), x, y, d + 0.5) ? edge : nullptr;
  if (x1 != x2) {
    // The tolerance is taken along y, at the height of the centre line over x.
    const double yl = (y2 - y1) / (x2 - x1) * (x - x1) + y1;
    const bool onLine = yl - d <= y && y <= yl + d;
    const double xmin = std::min(x1, x2), xmax = std::max(x1, x2);
    const double mx = (x1 + x2) / 2;
    if (!partner) return (xmin - d <= x && x <= xmax + d && onLine) ? edge : nullptr;
    if (xmin - d <= x && x <= mx + d) return onLine ? partner : nullptr;
    return (mx + d <= x && x <= xmax + d && onLine) ? edge : nullptr;
  }
  if (x < x1 - d || x > x1 + d) return nullptr;
  const double ymin = std::min(y1, y2), ymax = std::max(y1, y2);
  const double my = (y1 + y2) / 2;
  if (!partner) return (ymin - d <= y && y <= ymax + d) ? edge : nullptr;
  if (my - d <= y && y <= ymax + d) return partner;
  // The upper half reaches d above its end centre like every other band, so no strip
  // around the upper vertex picks neither half.
  const double top = ymin - d;
  return (top <= y && y <= my - d) ? edge : nullptr;
}

}  // namespace

TV GetVChoord(const TGraph& g, int x, int y) {
  // 64-bit and an early bound test, so far-away points cannot overflow the squares.
  const std::int64_t r = std::llabs(static_cast<std::int64_t>(g.col->rad));
  for (int i = 1; i <= g.VCount(); ++i) {
    const TV& v = g.V[i];
    if (!v) continue;
    const std::int64_t dx = std::llabs(static_cast<std::int64_t>(v->x) - x);
    const std::int64_t dy = std::llabs(static_cast<std::int64_t>(v->y) - y);
    if (dx >= r || dy >= r) continue;
    if (dx * dx + dy * dy < r * r) return v;
  }
  return nullptr;
}

TR GetEChoord(const TGraph& g, int x, int y) {
  const double d = g.col->delta;
  for (int j = 1; j <= g.ECount(); ++j) {
    const TR& e = g.E[j];
    if (!e || !e->p1 || !e->p2) continue;
    if (TR picked = PickAt(g, e, x, y, d)) return picked;
  }
  return nullptr;
}

}  // namespace uz
