#include "core/draw.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <optional>
#include <tuple>
#include <unordered_map>
#include <unordered_set>
#include <utility>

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

// Which pixels of the drawing area vertex discs and placed labels cover, one bit each.
class Occupancy {
 public:
  // Areas larger than this are treated as this large (no window is).
  static constexpr int kMaxSide = 4096;

  Occupancy(int width, int height)
      : w_(std::clamp(width, 1, kMaxSide)),
        h_(std::clamp(height, 1, kMaxSide)),
        words_((w_ + 63) / 64),
        bits_(static_cast<std::size_t>(words_) * static_cast<std::size_t>(h_), 0) {}

  int Width() const { return w_; }
  int Height() const { return h_; }

  // Marks the pixels of the box x … x + w − 1, y … y + h − 1.
  void MarkRect(std::int64_t x, std::int64_t y, std::int64_t w, std::int64_t h) {
    const Clip c = Clipped(x, y, w, h);
    for (int row = c.y0; row < c.y1; ++row) MarkRow(row, c.x0, c.x1);
  }
  // The disc of radius r centred on (cx, cy), as a disc with the box (cx − r, cy − r) to
  // (cx + r, cy + r) covers it: the pixels whose centres lie within r.
  void MarkDisc(std::int64_t cx, std::int64_t cy, int r) {
    if (r <= 0 || cx + r <= 0 || cy + r <= 0 || cx - r >= w_ || cy - r >= h_) return;
    for (std::int64_t y = std::max<std::int64_t>(cy - r, 0); y < std::min<std::int64_t>(cy + r, h_);
         ++y) {
      const double dy = static_cast<double>(y) + 0.5 - static_cast<double>(cy);
      const double half = std::sqrt(std::max(0.0, static_cast<double>(r) * r - dy * dy));
      const auto x0 = static_cast<std::int64_t>(std::ceil(static_cast<double>(cx) - half - 0.5));
      const auto x1 = static_cast<std::int64_t>(std::floor(static_cast<double>(cx) + half - 0.5));
      const Clip c = Clipped(x0, y, x1 + 1 - x0, 1);
      MarkRow(static_cast<int>(y), c.x0, c.x1);
    }
  }
  // The covered pixels of the box x … x + w − 1, y … y + h − 1, counted up to `limit`.
  int Count(std::int64_t x, std::int64_t y, std::int64_t w, std::int64_t h, int limit) const {
    int count = 0;
    const Clip c = Clipped(x, y, w, h);
    for (int row = c.y0; row < c.y1; ++row) {
      for (int px = c.x0; px < c.x1;) {
        const int bit = px % 64;
        const int n = std::min(64 - bit, c.x1 - px);
        count += std::popcount(Word(px, row) & Mask(bit, n));
        if (count >= limit) return count;
        px += n;
      }
    }
    return count;
  }

 private:
  // A box cut to the area: pixels x0 … x1 − 1, y0 … y1 − 1 (empty when x1 ≤ x0 or y1 ≤ y0).
  struct Clip {
    int x0, x1, y0, y1;
  };
  Clip Clipped(std::int64_t x, std::int64_t y, std::int64_t w, std::int64_t h) const {
    auto cut = [](std::int64_t v, int size) {
      return static_cast<int>(std::clamp<std::int64_t>(v, 0, size));
    };
    return {cut(x, w_), cut(x + w, w_), cut(y, h_), cut(y + h, h_)};
  }
  void MarkRow(int y, int x0, int x1) {
    for (int x = x0; x < x1;) {
      const int bit = x % 64;
      const int n = std::min(64 - bit, x1 - x);
      Word(x, y) |= Mask(bit, n);
      x += n;
    }
  }
  static std::uint64_t Mask(int bit, int n) {
    const std::uint64_t ones = n >= 64 ? ~std::uint64_t{0} : (std::uint64_t{1} << n) - 1;
    return ones << bit;
  }
  std::uint64_t& Word(int x, int y) {
    return bits_[static_cast<std::size_t>(y) * words_ + static_cast<std::size_t>(x / 64)];
  }
  std::uint64_t Word(int x, int y) const {
    return bits_[static_cast<std::size_t>(y) * words_ + static_cast<std::size_t>(x / 64)];
  }
  int w_, h_, words_;
  std::vector<std::uint64_t> bits_;
};

// The edges' paths by cells of the drawing area, to count how many other edges a label
// would cover.
class Crossings {
 public:
  // Above this many edges the paths are not indexed and no label avoids them.
  static constexpr int kMaxEdges = 4000;
  static constexpr int kCell = 32;

  Crossings(const TGraph& g, const ArcPairs& pairs, int width, int height)
      : cols_((std::max(width, 1) + kCell - 1) / kCell),
        rows_((std::max(height, 1) + kCell - 1) / kCell),
        cells_(static_cast<std::size_t>(cols_) * static_cast<std::size_t>(rows_)) {
    if (g.ECount() > kMaxEdges) return;
    for (int j = 1; j <= g.ECount(); ++j) {
      if (!HasEnds(g.E[j])) continue;
      const TRC& e = *g.E[j];
      if (!pairs.Curved(e)) {
        Add(j, e.p1->x, e.p1->y, e.p2->x, e.p2->y);
        continue;
      }
      const TQuadCurve c = ArcCurve(e.p1->x, e.p1->y, e.p2->x, e.p2->y, g.col->rad);
      double ax = c.x0, ay = c.y0;
      for (int i = 1; i <= kArcPieces; ++i) {
        double bx = 0, by = 0;
        c.At(static_cast<double>(i) / kArcPieces, bx, by);
        Add(j, ax, ay, bx, by);
        ax = bx;
        ay = by;
      }
    }
    seen_.assign(pieces_.size(), 0);
  }

  // How many edges other than edge `own` pass through the box x … x + w, y … y + h,
  // counted up to `limit`.
  int Count(int own, int x, int y, int w, int h, int limit) {
    if (pieces_.empty()) return 0;
    ++stamp_;
    int count = 0;
    const int c0 = CellOf(x, cols_), c1 = CellOf(static_cast<double>(x) + w, cols_);
    const int r0 = CellOf(y, rows_), r1 = CellOf(static_cast<double>(y) + h, rows_);
    for (int r = r0; r <= r1; ++r)
      for (int c = c0; c <= c1; ++c)
        for (int k : cells_[static_cast<std::size_t>(r) * cols_ + c]) {
          const Piece& p = pieces_[k];
          if (p.edge == own || seen_[p.edge_slot] == stamp_) continue;
          if (!Meets(p, x, y, static_cast<double>(x) + w, static_cast<double>(y) + h)) continue;
          seen_[p.edge_slot] = stamp_;
          if (++count >= limit) return count;
        }
    return count;
  }

 private:
  static constexpr int kArcPieces = 8;
  static constexpr double kStep = 4;
  struct Piece {
    int edge;
    std::size_t edge_slot;  // the first piece of the edge: marks the edge as counted
    double ax, ay, bx, by;
  };

  void Add(int edge, double ax, double ay, double bx, double by) {
    if (last_edge_ != edge) {
      last_edge_ = edge;
      first_piece_ = pieces_.size();
    }
    // A line runs through pixel centres.
    pieces_.push_back({edge, first_piece_, ax + 0.5, ay + 0.5, bx + 0.5, by + 0.5});
    // The cells along the part inside the grid, sampled every kStep pixels: a crossing of
    // a cell's corner shorter than that may go uncounted, which only makes a label's
    // choice a little less careful.
    const Piece& piece = pieces_.back();
    double t0 = 0, t1 = 1;
    if (!Clip(piece, 0, 0, cols_ * double{kCell}, rows_ * double{kCell}, t0, t1)) return;
    const double dx = piece.bx - piece.ax, dy = piece.by - piece.ay;
    const double length = std::sqrt(dx * dx + dy * dy) * (t1 - t0);
    const int samples = 1 + static_cast<int>(std::ceil(length / kStep));
    int last = -1;
    for (int i = 0; i <= samples; ++i) {
      const double t = t0 + (t1 - t0) * i / samples;
      const int cell = CellOf(piece.ay + dy * t, rows_) * cols_ + CellOf(piece.ax + dx * t, cols_);
      if (cell == last) continue;
      last = cell;
      cells_[static_cast<std::size_t>(cell)].push_back(static_cast<int>(pieces_.size() - 1));
    }
  }
  // The cell of a coordinate, pinned to the grid (coordinates may lie anywhere).
  static int CellOf(double v, int count) {
    const double cell = std::floor(v / kCell);
    if (!(cell >= 0)) return 0;
    return cell >= count - 1 ? count - 1 : static_cast<int>(cell);
  }

  // Whether the segment meets the box [x0, x1] × [y0, y1]; [t0, t1] narrows to the part of
  // it inside the box.
  static bool Clip(const Piece& p, double x0, double y0, double x1, double y1, double& t0,
                   double& t1) {
    const double dx = p.bx - p.ax, dy = p.by - p.ay;
    auto clip = [&](double q, double r) {
      if (q == 0) return r >= 0;
      const double t = r / q;
      if (q < 0) {
        if (t > t1) return false;
        t0 = std::max(t0, t);
      } else {
        if (t < t0) return false;
        t1 = std::min(t1, t);
      }
      return true;
    };
    return clip(-dx, p.ax - x0) && clip(dx, x1 - p.ax) && clip(-dy, p.ay - y0) &&
           clip(dy, y1 - p.ay) && t0 <= t1;
  }
  static bool Meets(const Piece& p, double x0, double y0, double x1, double y1) {
    double t0 = 0, t1 = 1;
    return Clip(p, x0, y0, x1, y1, t0, t1);
  }

  int cols_, rows_;
  std::vector<std::vector<int>> cells_;
  std::vector<Piece> pieces_;
  std::vector<int> seen_;
  int stamp_ = 0;
  int last_edge_ = 0;
  std::size_t first_piece_ = 0;
};

// Space kept between a label and the line it is placed beside.
constexpr double kLabelGap = 2;
// Where along an edge its label is tried: the middle first, then outwards.
constexpr double kAlong[] = {0.5, 0.4, 0.6, 0.3, 0.7, 0.2, 0.8, 0.1, 0.9};

// The corner of a w × h label beside the point (px, py) on the side `side` (+1 or −1) of
// the unit normal (nx, ny), just clear of the line and `farther` pixels more; side 0
// centres it on the point.
TPoint Beside(double px, double py, double nx, double ny, int w, int h, int side,
              double farther = 0) {
  const double reach = (std::abs(nx) * w + std::abs(ny) * h) / 2 + kLabelGap + farther;
  const double cx = px + side * nx * reach;
  const double cy = py + side * ny * reach;
  return {RoundHalfEven(cx - w / 2.0), RoundHalfEven(cy - h / 2.0)};
}

TPoint Midpoint(const TRC& e) {
  return {RoundHalfEven((static_cast<double>(e.p1->x) + e.p2->x) / 2),
          RoundHalfEven((static_cast<double>(e.p1->y) + e.p2->y) / 2)};
}

// A path's point and unit normal at a parameter.
using PathAt = std::function<void(double t, double& px, double& py, double& nx, double& ny)>;

// One place per point along the path, on one side, `farther` pixels beyond the nearest.
void AlongPath(const PathAt& at, int side, double farther, int w, int h, std::vector<TPoint>& out) {
  for (double t : kAlong) {
    double px = 0, py = 0, nx = 0, ny = 0;
    at(t, px, py, nx, ny);
    out.push_back(Beside(px, py, nx, ny, w, h, side, farther));
  }
}

// Places farther out in steps, for labels that find no room next to the path (a long
// label on a short edge between two vertices): both sides at each point, `side` first.
void FartherOut(const PathAt& at, int side, int w, int h, std::vector<TPoint>& out) {
  for (double farther : {6.0, 12.0, 18.0, 24.0})
    for (double t : kAlong) {
      double px = 0, py = 0, nx = 0, ny = 0;
      at(t, px, py, nx, ny);
      out.push_back(Beside(px, py, nx, ny, w, h, side, farther));
      out.push_back(Beside(px, py, nx, ny, w, h, -side, farther));
    }
}

void StraightCandidates(const TRC& e, int w, int h, std::vector<TPoint>& out) {
  out.push_back(Midpoint(e));
  const double x1 = e.p1->x, y1 = e.p1->y, x2 = e.p2->x, y2 = e.p2->y;
  const double l = std::sqrt((x2 - x1) * (x2 - x1) + (y2 - y1) * (y2 - y1));
  const PathAt at = [&](double t, double& px, double& py, double& nx, double& ny) {
    px = x1 + (x2 - x1) * t;
    py = y1 + (y2 - y1) * t;
    nx = -(y2 - y1) / l;
    ny = (x2 - x1) / l;
  };
  // Both sides at each point before the next point.
  for (double t : kAlong) {
    double px = 0, py = 0, nx = 0, ny = 0;
    at(t, px, py, nx, ny);
    out.push_back(Beside(px, py, nx, ny, w, h, 1));
    out.push_back(Beside(px, py, nx, ny, w, h, -1));
  }
  AlongPath(at, 0, 0, w, h, out);
  FartherOut(at, 1, w, h, out);
}

void ArcCandidates(const TQuadCurve& c, int w, int h, std::vector<TPoint>& out) {
  const PathAt at = [&c](double t, double& px, double& py, double& nx, double& ny) {
    c.At(t, px, py);
    const double tx = (1 - t) * (c.x1 - c.x0) + t * (c.x2 - c.x1);
    const double ty = (1 - t) * (c.y1 - c.y0) + t * (c.y2 - c.y1);
    const double l = std::sqrt(tx * tx + ty * ty);
    nx = -ty / l;
    ny = tx / l;
  };
  // The arc bends to the right of its way, so its outer side is the right-hand normal.
  for (int side : {1, 0, -1}) AlongPath(at, side, 0, w, h, out);
  FartherOut(at, 1, w, h, out);
}

void PointCandidates(const TRC& e, int rad, int w, int h, std::vector<TPoint>& out) {
  out.push_back({e.p1->x, e.p1->y});
  const double d = std::sqrt(0.5);
  const double dirs[][2] = {{1, 0}, {0, 1}, {-1, 0}, {0, -1}, {d, d}, {-d, d}, {-d, -d}, {d, -d}};
  for (const auto& dir : dirs) {
    // Centred beyond the disc by the label's own extent in that direction.
    const double reach = rad + 1 + kLabelGap;
    out.push_back(
        Beside(e.p1->x + dir[0] * reach, e.p1->y + dir[1] * reach, dir[0], dir[1], w, h, 1));
  }
}

// What covering another edge's line costs a label, in places further down its list: a
// label may go about two rings farther out to keep clear of other edges.
constexpr std::size_t kCrossingCost = 40;

// The candidate a label takes (see `EdgeLabelSpots`): among those inside the frame that
// keep 1 pixel from every disc and placed label, the one whose place in the list plus
// kCrossingCost per other edge it covers is least; when none keeps clear, the one that
// covers the fewest such pixels.
template <typename Inside>
std::size_t Choose(const std::vector<TPoint>& candidates, const TLabelSpot& spot, int edge,
                   const Occupancy& taken, Crossings& crossings, Inside inside) {
  std::size_t best = 0, cost = std::numeric_limits<std::size_t>::max();
  int fewest = std::numeric_limits<int>::max();
  for (std::size_t k = 0; k < candidates.size() && k < cost; ++k) {
    const TPoint p = candidates[k];
    if (!inside(p, spot.w, spot.h)) continue;
    // One pixel of room on every side.
    const int covered = taken.Count(p.x - 1, p.y - 1, spot.w + 2, spot.h + 2, std::max(fewest, 1));
    if (covered > 0) {
      if (covered < fewest && fewest > 0) {
        fewest = covered;
        best = k;
      }
      continue;
    }
    fewest = 0;
    // Only as many crossings as could still make this place the cheapest are counted.
    const std::size_t room = cost == std::numeric_limits<std::size_t>::max()
                                 ? candidates.size()
                                 : (cost - k - 1) / kCrossingCost + 1;
    const std::size_t here =
        k + kCrossingCost * static_cast<std::size_t>(crossings.Count(edge, p.x, p.y, spot.w, spot.h,
                                                                     static_cast<int>(room)));
    if (here < cost) {
      cost = here;
      best = k;
    }
  }
  return best;
}

// Places the labels of `g`'s edges (see `EdgeLabelSpots`).
std::vector<TLabelSpot> PlaceLabels(const TGraph& g, TCanvas& canvas, const Positions& numbers,
                                    const ArcPairs& pairs) {
  const Colorarray& col = *g.col;
  std::vector<TLabelSpot> spots(g.E.size());
  Occupancy taken(col.wi, col.he);
  for (int i = 1; i <= g.VCount(); ++i)
    if (g.V[i]) taken.MarkDisc(g.V[i]->x, g.V[i]->y, col.rad);
  // Inside the frame: the frame is the area's outermost pixel ring.
  auto inside = [&taken](TPoint p, int w, int h) {
    return p.x >= 1 && p.y >= 1 && std::int64_t{p.x} + w <= taken.Width() - 1 &&
           std::int64_t{p.y} + h <= taken.Height() - 1;
  };
  Crossings crossings(g, pairs, taken.Width(), taken.Height());
  std::vector<TPoint> candidates;
  int placed = 0;
  for (int j = 1; j <= g.ECount(); ++j) {
    if (!HasEnds(g.E[j])) continue;
    const TRC& e = *g.E[j];
    TLabelSpot& spot = spots[j];
    spot.text = EdgeLabel(g, e, numbers.Shown(g.E[j], j));
    if (spot.text.empty()) continue;
    spot.w = canvas.TextWidth(spot.text);
    spot.h = canvas.TextHeight(spot.text);
    candidates.clear();
    if (pairs.Curved(e))
      ArcCandidates(ArcCurve(e.p1->x, e.p1->y, e.p2->x, e.p2->y, col.rad), spot.w, spot.h,
                    candidates);
    else if (e.p1->x == e.p2->x && e.p1->y == e.p2->y)
      PointCandidates(e, col.rad, spot.w, spot.h, candidates);
    else
      StraightCandidates(e, spot.w, spot.h, candidates);
    std::size_t best = 0;
    if (placed < kPlacedLabels) {
      best = Choose(candidates, spot, j, taken, crossings, inside);
      ++placed;
    }
    spot.x = candidates[best].x;
    spot.y = candidates[best].y;
    taken.MarkRect(spot.x, spot.y, spot.w, spot.h);
  }
  return spots;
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
  canvas.SetFontColor(NumberColor(v.color));
  canvas.SetFontHeight(col.sizefont);
  canvas.SetBrushStyle(TBrushStyle::bsClear);
  const std::string text = std::to_string(number);
  const int w = canvas.TextWidth(text);
  const int h = canvas.TextHeight(text);
  canvas.TextOut(v.x - RoundHalfEven(w / 2.0), v.y - RoundHalfEven(h / 2.0), text);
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
