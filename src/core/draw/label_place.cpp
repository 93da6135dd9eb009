#include "core/draw/label_place.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>

namespace uz {

namespace {

bool HasEnds(const TR& e) {
  return e && e->p1 && e->p2;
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

  Crossings(const TGraph& g, const std::function<bool(const TRC&)>& arc, int width, int height)
      : cols_((std::max(width, 1) + kCell - 1) / kCell),
        rows_((std::max(height, 1) + kCell - 1) / kCell),
        cells_(static_cast<std::size_t>(cols_) * static_cast<std::size_t>(rows_)) {
    if (g.ECount() > kMaxEdges) return;
    for (int j = 1; j <= g.ECount(); ++j) {
      if (!HasEnds(g.E[j])) continue;
      const TRC& e = *g.E[j];
      if (!arc(e)) {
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

}  // namespace

std::vector<TLabelSpot> PlaceEdgeLabels(const TGraph& g, TCanvas& canvas,
                                        const std::function<std::string(int)>& text,
                                        const std::function<bool(const TRC&)>& arc) {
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
  Crossings crossings(g, arc, taken.Width(), taken.Height());
  std::vector<TPoint> candidates;
  int placed = 0;
  for (int j = 1; j <= g.ECount(); ++j) {
    if (!HasEnds(g.E[j])) continue;
    const TRC& e = *g.E[j];
    TLabelSpot& spot = spots[j];
    spot.text = text(j);
    if (spot.text.empty()) continue;
    spot.w = canvas.TextWidth(spot.text);
    spot.h = canvas.TextHeight(spot.text);
    candidates.clear();
    if (arc(e))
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

}  // namespace uz
