#include "core/algorithms/planarity/planarity.h"

#include <algorithm>
#include <boost/graph/adjacency_list.hpp>
#include <boost/graph/boyer_myrvold_planar_test.hpp>
#include <boost/graph/chrobak_payne_drawing.hpp>
#include <boost/graph/make_biconnected_planar.hpp>
#include <boost/graph/make_connected.hpp>
#include <boost/graph/make_maximal_planar.hpp>
#include <boost/graph/planar_canonical_ordering.hpp>
#include <boost/graph/planar_face_traversal.hpp>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <limits>
#include <numbers>
#include <unordered_map>
#include <utility>

#include "core/captions.h"
#include "core/model/pair_set.h"

namespace uz {

namespace {

using BGraph = boost::adjacency_list<boost::vecS, boost::vecS, boost::undirectedS,
                                     boost::property<boost::vertex_index_t, int>,
                                     boost::property<boost::edge_index_t, int>>;
using BEdge = boost::graph_traits<BGraph>::edge_descriptor;
using Embedding = std::vector<std::vector<BEdge>>;
using Adjacency = std::vector<std::vector<int>>;

// g without directions and without a second edge between the same two vertices; vertices
// 0..n−1 stand for g's 1..n.
struct SimpleGraph {
  int n = 0;
  std::vector<std::pair<int, int>> ends;
  std::vector<int> number;  // g's number of each edge
};

SimpleGraph Underlying(const TGraph& g) {
  SimpleGraph s;
  s.n = g.VCount();
  const TVertexIndex index(g);
  VertexPairSet joined(false);
  for (int j = 1; j <= g.ECount(); ++j) {
    const TR& e = g.E[j];
    if (!e || !e->p1 || !e->p2) continue;
    const int a = index.Of(e->p1) - 1;  // vertices from 0
    const int b = index.Of(e->p2) - 1;
    if (a < 0 || b < 0 || a == b) continue;
    if (!joined.Insert(a, b)) continue;
    s.ends.emplace_back(a, b);
    s.number.push_back(j);
  }
  return s;
}

void IndexEdges(BGraph& bg) {
  int k = 0;
  for (auto [it, end] = boost::edges(bg); it != end; ++it)
    boost::put(boost::edge_index, bg, *it, k++);
}

// The graph of the chosen edges of s (all when `chosen` is null), edge index = position in s.
BGraph ToBoost(const SimpleGraph& s, const std::vector<int>* chosen = nullptr) {
  BGraph bg(static_cast<std::size_t>(s.n));
  auto add = [&](int k) {
    const BEdge e = boost::add_edge(s.ends[k].first, s.ends[k].second, bg).first;
    boost::put(boost::edge_index, bg, e, k);
  };
  if (chosen) {
    for (int k : *chosen) add(k);
  } else {
    for (int k = 0; k < static_cast<int>(s.ends.size()); ++k) add(k);
  }
  return bg;
}

// The structure of a subdivision: its kind, branch vertices and paths (vertices from 0).
struct Structure {
  KuratowskiSubgraph::Kind kind;
  std::vector<int> branch;  // in the documented order
  std::vector<std::vector<int>> paths;
};

// The subdivision of K5 or K3,3 formed by the chosen edges of s; nullopt when they form none.
std::optional<Structure> Classify(const SimpleGraph& s, const std::vector<int>& chosen) {
  std::vector<std::vector<int>> incident(static_cast<std::size_t>(s.n));
  for (int k : chosen) {
    incident[s.ends[k].first].push_back(k);
    incident[s.ends[k].second].push_back(k);
  }
  std::vector<int> branch;
  for (int v = 0; v < s.n; ++v) {
    const std::size_t d = incident[v].size();
    if (d == 0 || d == 2) continue;
    if (d != 3 && d != 4) return std::nullopt;
    branch.push_back(v);
  }
  Structure st;
  if (branch.size() == 5) {
    st.kind = KuratowskiSubgraph::Kind::kK5;
    for (int b : branch)
      if (incident[b].size() != 4) return std::nullopt;
  } else if (branch.size() == 6) {
    st.kind = KuratowskiSubgraph::Kind::kK33;
    for (int b : branch)
      if (incident[b].size() != 3) return std::nullopt;
  } else {
    return std::nullopt;
  }
  std::vector<char> isBranch(static_cast<std::size_t>(s.n), 0);
  for (int b : branch) isBranch[b] = 1;
  std::unordered_map<int, char> used;
  auto other = [&](int k, int v) {
    return s.ends[k].first == v ? s.ends[k].second : s.ends[k].first;
  };
  std::vector<std::vector<int>> paths;
  for (int b : branch)
    for (int first : incident[b]) {
      if (used.count(first)) continue;
      std::vector<int> path{b};
      int edge = first;
      int at = b;
      while (true) {
        used[edge] = 1;
        at = other(edge, at);
        path.push_back(at);
        if (isBranch[at]) break;
        const std::vector<int>& two = incident[at];
        edge = two[0] == edge ? two[1] : two[0];
        if (used.count(edge)) return std::nullopt;
      }
      if (at == b) return std::nullopt;
      if (path.front() > path.back()) std::reverse(path.begin(), path.end());
      paths.push_back(std::move(path));
    }
  if (used.size() != chosen.size()) return std::nullopt;  // a cycle apart from the branches
  std::sort(paths.begin(), paths.end(), [](const auto& a, const auto& b) {
    return std::make_pair(a.front(), a.back()) < std::make_pair(b.front(), b.back());
  });
  for (std::size_t i = 1; i < paths.size(); ++i)
    if (paths[i].front() == paths[i - 1].front() && paths[i].back() == paths[i - 1].back())
      return std::nullopt;  // two paths between the same branch vertices
  if (st.kind == KuratowskiSubgraph::Kind::kK5) {
    if (paths.size() != 10) return std::nullopt;
    st.branch = branch;
  } else {
    if (paths.size() != 9) return std::nullopt;
    // Side of branch[0]: the branch vertices not joined to it, itself included.
    std::vector<int> side, across;
    for (int b : branch) {
      const bool joined = std::any_of(paths.begin(), paths.end(), [&](const auto& p) {
        return (p.front() == branch[0] && p.back() == b) ||
               (p.back() == branch[0] && p.front() == b);
      });
      (joined ? across : side).push_back(b);
    }
    if (side.size() != 3 || across.size() != 3) return std::nullopt;
    for (const auto& p : paths) {
      const bool a = std::count(side.begin(), side.end(), p.front()) > 0;
      const bool c = std::count(side.begin(), side.end(), p.back()) > 0;
      if (a == c) return std::nullopt;
    }
    st.branch = side;
    st.branch.insert(st.branch.end(), across.begin(), across.end());
  }
  st.paths = std::move(paths);
  return st;
}

// Whether the edges `edges` of s (positions in s) form a planar graph; when they do not, and
// `isolated` is given, it gets the edges of a Kuratowski subgraph among them, in increasing
// position. O(n + k) for k edges.
bool PlanarOrIsolated(const SimpleGraph& s, const std::vector<int>& edges,
                      std::vector<int>* isolated) {
  BGraph bg(static_cast<std::size_t>(s.n));
  // The test numbers edges itself through the index map: it is dense, a place in `edges`.
  for (std::size_t i = 0; i < edges.size(); ++i) {
    const auto [a, b] = s.ends[edges[i]];
    boost::put(boost::edge_index, bg, boost::add_edge(a, b, bg).first, static_cast<int>(i));
  }
  if (!isolated) return boost::boyer_myrvold_planarity_test(bg);
  std::vector<BEdge> found;
  if (boost::boyer_myrvold_planarity_test(
          boost::boyer_myrvold_params::graph = bg,
          boost::boyer_myrvold_params::kuratowski_subgraph = std::back_inserter(found)))
    return true;
  isolated->clear();
  for (const BEdge& e : found) isolated->push_back(edges[boost::get(boost::edge_index, bg, e)]);
  std::sort(isolated->begin(), isolated->end());
  isolated->erase(std::unique(isolated->begin(), isolated->end()), isolated->end());
  return false;
}

// Drops edges of a non-planar edge set while it stays non-planar, trying them in order: what
// is left is edge-minimal non-planar, a subdivision of K5 or K3,3. Boost's isolation often
// keeps edges more than a subdivision needs, on a large sparse graph thousands of them. So
// when an edge can go, the set becomes the Kuratowski subgraph Boost isolates without it,
// and two facts spare most tests, as the set only shrinks and stays non-planar:
// - an edge with an end of degree one goes: a graph and the graph without a pendant edge are
//   planar alike;
// - an edge on a chain (a path through vertices of degree two) whose earlier edge was kept
//   stays: without either edge the chain's rest is pendant, so both leave the same planar
//   graph as when that earlier edge was tried, less some edges.
// An edge tried and kept stays needed, as a subset of a planar graph is planar. About one
// test is made per chain and per shrinking: O(t·k) for k edges and t tests.
std::vector<int> Thin(const SimpleGraph& s, const std::vector<int>& chosen) {
  // The chosen edges on their own vertices, so that each test costs O(k), not O(n).
  SimpleGraph small;
  std::unordered_map<int, int> local;
  auto at = [&](int v) {
    const auto [it, added] = local.emplace(v, small.n);
    if (added) ++small.n;
    return it->second;
  };
  for (int k : chosen) {
    const int a = at(s.ends[k].first);
    const int b = at(s.ends[k].second);
    small.ends.emplace_back(a, b);
  }
  const int count = static_cast<int>(chosen.size());
  std::vector<std::vector<int>> incident(static_cast<std::size_t>(small.n));
  for (int i = 0; i < count; ++i) {
    incident[small.ends[i].first].push_back(i);
    incident[small.ends[i].second].push_back(i);
  }
  std::vector<char> present(static_cast<std::size_t>(count), 1);
  std::vector<int> degree(static_cast<std::size_t>(small.n));
  const auto keepOnly = [&](const std::vector<int>& edges) {
    std::fill(present.begin(), present.end(), 0);
    std::fill(degree.begin(), degree.end(), 0);
    for (int e : edges) {
      present[e] = 1;
      ++degree[small.ends[e].first];
      ++degree[small.ends[e].second];
    }
  };
  std::vector<int> rest(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) rest[i] = i;
  keepOnly(rest);
  const auto otherEdge = [&](int v, int edge) {
    for (int e : incident[v])
      if (e != edge && present[e]) return e;
    return -1;
  };
  // Whether an edge before i lies on i's chain: walked from both ends of i through vertices
  // of degree two (a chain that closes on itself ends where it began).
  const auto chainHoldsEarlier = [&](int i) {
    for (int v : {small.ends[i].first, small.ends[i].second}) {
      int edge = i;
      while (degree[v] == 2) {
        edge = otherEdge(v, edge);
        if (edge == i) return false;
        if (edge < i) return true;
        v = small.ends[edge].first == v ? small.ends[edge].second : small.ends[edge].first;
      }
    }
    return false;
  };
  std::vector<int> isolated;
  for (int i = 0; i < count; ++i) {
    if (!present[i]) continue;
    const auto [a, b] = small.ends[i];
    if (degree[a] == 1 || degree[b] == 1) {
      present[i] = 0;
      --degree[a];
      --degree[b];
      continue;
    }
    if (chainHoldsEarlier(i)) continue;
    rest.clear();
    for (int k = 0; k < count; ++k)
      if (present[k] && k != i) rest.push_back(k);
    if (!PlanarOrIsolated(small, rest, &isolated)) keepOnly(isolated);
  }
  std::vector<int> out;
  for (int i = 0; i < count; ++i)
    if (present[i]) out.push_back(chosen[i]);
  return out;
}

// --- Drawing ---

struct Point {
  double x;
  double y;
};

struct Box {
  double left, top, right, bottom;
};

// The affine map of `points` onto the box (each axis stretched on its own, which keeps
// straight-line drawings free of crossings), rounded to pixels.
std::vector<TPoint> Stretch(const std::vector<Point>& points, const Box& box) {
  double minX = std::numeric_limits<double>::max(), maxX = std::numeric_limits<double>::lowest();
  double minY = minX, maxY = maxX;
  for (const Point& p : points) {
    minX = std::min(minX, p.x);
    maxX = std::max(maxX, p.x);
    minY = std::min(minY, p.y);
    maxY = std::max(maxY, p.y);
  }
  auto axis = [](double v, double lo, double hi, double from, double to) {
    if (hi - lo < 1e-12) return (from + to) / 2;
    return from + (v - lo) / (hi - lo) * (to - from);
  };
  std::vector<TPoint> out;
  out.reserve(points.size());
  for (const Point& p : points)
    out.push_back({RoundHalfEven(axis(p.x, minX, maxX, box.left, box.right)),
                   RoundHalfEven(axis(p.y, minY, maxY, box.top, box.bottom))});
  return out;
}

// Grid points scaled by whole factors (so the drawing stays exact) when the grid fits the box,
// otherwise stretched and rounded.
std::vector<TPoint> PlaceGrid(const std::vector<Point>& grid, const Box& box) {
  double maxX = 0, maxY = 0;
  for (const Point& p : grid) {
    maxX = std::max(maxX, p.x);
    maxY = std::max(maxY, p.y);
  }
  const double width = box.right - box.left, height = box.bottom - box.top;
  const int fx = maxX > 0 ? static_cast<int>(std::floor(width / maxX)) : 1;
  const int fy = maxY > 0 ? static_cast<int>(std::floor(height / maxY)) : 1;
  if (fx < 1 || fy < 1) return Stretch(grid, box);
  const int x0 = RoundHalfEven(box.left + (width - fx * maxX) / 2);
  const int y0 = RoundHalfEven(box.top + (height - fy * maxY) / 2);
  std::vector<TPoint> out;
  for (const Point& p : grid)
    out.push_back({x0 + fx * static_cast<int>(p.x), y0 + fy * static_cast<int>(p.y)});
  return out;
}

std::int64_t Cross(TPoint o, TPoint a, TPoint b) {
  return static_cast<std::int64_t>(a.x - o.x) * (b.y - o.y) -
         static_cast<std::int64_t>(a.y - o.y) * (b.x - o.x);
}

bool OnSegment(TPoint p, TPoint a, TPoint b) {
  return Cross(a, b, p) == 0 && std::min(a.x, b.x) <= p.x && p.x <= std::max(a.x, b.x) &&
         std::min(a.y, b.y) <= p.y && p.y <= std::max(a.y, b.y);
}

bool SegmentsMeet(TPoint a, TPoint b, TPoint c, TPoint d) {
  const std::int64_t d1 = Cross(c, d, a), d2 = Cross(c, d, b);
  const std::int64_t d3 = Cross(a, b, c), d4 = Cross(a, b, d);
  if (((d1 > 0 && d2 < 0) || (d1 < 0 && d2 > 0)) && ((d3 > 0 && d4 < 0) || (d3 < 0 && d4 > 0)))
    return true;
  return OnSegment(a, c, d) || OnSegment(b, c, d) || OnSegment(c, a, b) || OnSegment(d, a, b);
}

// True when the rounded drawing keeps vertices apart, no vertex on an edge it does not end
// at, and edges meeting only at shared ends. O(n·m + m²).
bool DrawsCleanly(const SimpleGraph& s, const std::vector<TPoint>& at) {
  for (int u = 0; u < s.n; ++u)
    for (int v = u + 1; v < s.n; ++v)
      if (at[u].x == at[v].x && at[u].y == at[v].y) return false;
  const std::size_t m = s.ends.size();
  for (std::size_t k = 0; k < m; ++k) {
    const auto [a, b] = s.ends[k];
    for (int v = 0; v < s.n; ++v)
      if (v != a && v != b && OnSegment(at[v], at[a], at[b])) return false;
    for (std::size_t l = k + 1; l < m; ++l) {
      const auto [c, d] = s.ends[l];
      if (a == c || a == d || b == c || b == d) continue;  // collinear overlaps meet a vertex
      if (SegmentsMeet(at[a], at[b], at[c], at[d])) return false;
    }
  }
  return true;
}

// --- Relaxing a drawing without crossings ---

double Orient(Point o, Point a, Point b) {
  return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

double PointSegmentDistance(Point p, Point a, Point b) {
  const double dx = b.x - a.x, dy = b.y - a.y;
  const double len2 = dx * dx + dy * dy;
  double t = len2 > 0 ? ((p.x - a.x) * dx + (p.y - a.y) * dy) / len2 : 0;
  t = std::clamp(t, 0.0, 1.0);
  return std::hypot(p.x - (a.x + t * dx), p.y - (a.y + t * dy));
}

// True when the segments ab and cd cross or come within `gap` of each other at an end.
bool SegmentsClose(Point a, Point b, Point c, Point d, double gap) {
  const double d1 = Orient(c, d, a), d2 = Orient(c, d, b);
  const double d3 = Orient(a, b, c), d4 = Orient(a, b, d);
  if (((d1 > 0 && d2 < 0) || (d1 < 0 && d2 > 0)) && ((d3 > 0 && d4 < 0) || (d3 < 0 && d4 > 0)))
    return true;
  return PointSegmentDistance(a, c, d) < gap || PointSegmentDistance(b, c, d) < gap ||
         PointSegmentDistance(c, a, b) < gap || PointSegmentDistance(d, a, b) < gap;
}

// How freely vertex v stands at p: −1 when one of its edges would cross an edge without a
// common end, otherwise the least distance between v and edges not at it, between v's edges and
// other vertices, and between v and other vertices.
double Clearance(const SimpleGraph& s, const Adjacency& adj, const std::vector<Point>& at, int v,
                 Point p) {
  double least = std::numeric_limits<double>::max();
  for (std::size_t k = 0; k < s.ends.size(); ++k) {
    const auto [a, b] = s.ends[k];
    if (a == v || b == v) continue;
    least = std::min(least, PointSegmentDistance(p, at[a], at[b]));
    for (int w : adj[v]) {
      if (w == a || w == b) continue;  // edges with a common end meet there
      if (SegmentsClose(p, at[w], at[a], at[b], 0)) return -1;
    }
  }
  for (int u = 0; u < s.n; ++u) {
    if (u == v) continue;
    least = std::min(least, std::hypot(at[u].x - p.x, at[u].y - p.y));
    for (int w : adj[v])
      if (u != w) least = std::min(least, PointSegmentDistance(at[u], p, at[w]));
  }
  return least;
}

// Spreads a drawing without crossings by forces (vertices repel each other and nearby edges,
// edges pull their ends together) while never moving a vertex to where an edge would cross:
// the result is still free of crossings, with the vertices evenly apart. O(iterations · n · (n
// + m · deg)).
std::vector<Point> Relax(const SimpleGraph& s, std::vector<Point> at, const Box& box) {
  Adjacency adj(static_cast<std::size_t>(s.n));
  for (const auto& [a, b] : s.ends) {
    adj[a].push_back(b);
    adj[b].push_back(a);
  }
  const double width = box.right - box.left, height = box.bottom - box.top;
  if (width <= 0 || height <= 0) return at;
  const double ideal = 0.75 * std::sqrt(width * height / s.n);
  constexpr int kIterations = 120;
  // Pixels a move keeps between vertices and edges, so that rounding keeps the drawing clean;
  // a vertex the start put closer may move as long as it gets no closer.
  constexpr double kGap = 2;
  for (int it = 0; it < kIterations; ++it) {
    const double temperature =
        std::max(1.0, width / 10 * (1 - static_cast<double>(it) / kIterations));
    for (int v = 0; v < s.n; ++v) {
      double fx = 0, fy = 0;
      for (int u = 0; u < s.n; ++u) {
        if (u == v) continue;
        double dx = at[v].x - at[u].x, dy = at[v].y - at[u].y;
        const double d = std::max(std::hypot(dx, dy), 0.5);
        fx += dx / d * ideal * ideal / d;
        fy += dy / d * ideal * ideal / d;
      }
      for (int u : adj[v]) {
        const double dx = at[u].x - at[v].x, dy = at[u].y - at[v].y;
        const double d = std::hypot(dx, dy);
        fx += dx * d / ideal;
        fy += dy * d / ideal;
      }
      for (const auto& [a, b] : s.ends) {
        if (a == v || b == v) continue;
        const double d = PointSegmentDistance(at[v], at[a], at[b]);
        if (d >= ideal / 2 || d <= 0) continue;
        // Away from the segment's nearest point.
        const double dx = at[b].x - at[a].x, dy = at[b].y - at[a].y;
        const double len2 = dx * dx + dy * dy;
        const double t =
            len2 > 0
                ? std::clamp(((at[v].x - at[a].x) * dx + (at[v].y - at[a].y) * dy) / len2, 0.0, 1.0)
                : 0;
        const double nx = at[v].x - (at[a].x + t * dx), ny = at[v].y - (at[a].y + t * dy);
        fx += nx / d * ideal * ideal / d;
        fy += ny / d * ideal * ideal / d;
      }
      const double f = std::hypot(fx, fy);
      if (f < 1e-9) continue;
      const double now = Clearance(s, adj, at, v, at[v]);
      const double needed = std::min(kGap, now);
      double step = std::min(f, temperature);
      for (int attempt = 0; attempt < 3; ++attempt, step /= 2) {
        const Point p{std::clamp(at[v].x + fx / f * step, box.left, box.right),
                      std::clamp(at[v].y + fy / f * step, box.top, box.bottom)};
        if (Clearance(s, adj, at, v, p) >= needed && needed >= 0) {
          at[v] = p;
          break;
        }
      }
    }
  }
  return at;
}

double MinDistance(const std::vector<TPoint>& at) {
  double best = std::numeric_limits<double>::max();
  for (std::size_t u = 0; u < at.size(); ++u)
    for (std::size_t v = u + 1; v < at.size(); ++v)
      best = std::min(best, std::hypot(at[u].x - at[v].x, at[u].y - at[v].y));
  return best;
}

Adjacency AdjacencyOf(const BGraph& bg) {
  Adjacency adj(boost::num_vertices(bg));
  for (auto [it, end] = boost::edges(bg); it != end; ++it) {
    const int a = static_cast<int>(boost::source(*it, bg));
    const int b = static_cast<int>(boost::target(*it, bg));
    adj[a].push_back(b);
    adj[b].push_back(a);
  }
  return adj;
}

Embedding Embed(BGraph& bg) {
  IndexEdges(bg);
  Embedding embedding(boost::num_vertices(bg));
  boost::boyer_myrvold_planarity_test(boost::boyer_myrvold_params::graph = bg,
                                      boost::boyer_myrvold_params::embedding = &embedding[0]);
  return embedding;
}

// Makes a planar graph (n ≥ 3) connected and biconnected by adding edges; returns its embedding.
Embedding Biconnect(BGraph& bg) {
  boost::make_connected(bg);
  Embedding embedding = Embed(bg);
  boost::make_biconnected_planar(bg, &embedding[0]);
  return Embed(bg);
}

// Completes a biconnected planar graph to a triangulation; returns its embedding.
Embedding Triangulate(BGraph& bg, Embedding embedding) {
  boost::make_maximal_planar(bg, &embedding[0]);
  return Embed(bg);
}

struct FaceCollector : public boost::planar_face_traversal_visitor {
  explicit FaceCollector(std::vector<std::vector<int>>& faces) : faces(faces) {}
  void begin_face() { faces.emplace_back(); }
  template <typename Vertex>
  void next_vertex(Vertex v) {
    faces.back().push_back(static_cast<int>(v));
  }
  std::vector<std::vector<int>>& faces;
};

std::vector<std::vector<int>> Faces(const BGraph& bg, Embedding embedding) {
  using VertexIndex = boost::property_map<BGraph, boost::vertex_index_t>::type;
  boost::iterator_property_map<Embedding::iterator, VertexIndex> rotation(
      embedding.begin(), boost::get(boost::vertex_index, bg));
  std::vector<std::vector<int>> faces;
  FaceCollector visitor(faces);
  boost::planar_face_traversal(bg, rotation, visitor);
  return faces;
}

// Tutte's barycentric drawing: the vertices of `outer` on a regular polygon in their order,
// every other vertex at the mean of its neighbours. Solved densely (the system is positive
// definite when every vertex is connected to the polygon).
std::vector<Point> Barycentric(const Adjacency& adj, const std::vector<int>& outer) {
  const int n = static_cast<int>(adj.size());
  std::vector<Point> at(static_cast<std::size_t>(n), Point{0, 0});
  std::vector<int> unknown(static_cast<std::size_t>(n), -1);
  const double k = static_cast<double>(outer.size());
  for (std::size_t i = 0; i < outer.size(); ++i) {
    // Starting at the top, so that a triangle stands on its base.
    const double theta = -std::numbers::pi / 2 + 2 * std::numbers::pi * static_cast<double>(i) / k;
    at[outer[i]] = {std::cos(theta), std::sin(theta)};
    unknown[outer[i]] = -2;
  }
  int count = 0;
  for (int v = 0; v < n; ++v)
    if (unknown[v] == -1) unknown[v] = count++;
  if (count == 0) return at;
  const std::size_t width = static_cast<std::size_t>(count) + 2;  // two right-hand sides
  std::vector<double> m(static_cast<std::size_t>(count) * width, 0.0);
  auto cell = [&](int r, int col) -> double& {
    return m[static_cast<std::size_t>(r) * width + col];
  };
  for (int v = 0; v < n; ++v) {
    const int r = unknown[v];
    if (r < 0) continue;
    for (int u : adj[v]) {
      cell(r, r) += 1;
      if (unknown[u] >= 0) {
        cell(r, unknown[u]) -= 1;
      } else {
        cell(r, count) += at[u].x;
        cell(r, count + 1) += at[u].y;
      }
    }
  }
  for (int d = 0; d < count; ++d) {
    const double pivot = cell(d, d);
    if (pivot == 0) return at;  // a part not tied to the polygon; the check refuses the drawing
    for (int r = d + 1; r < count; ++r) {
      const double f = cell(r, d) / pivot;
      if (f == 0) continue;
      for (int col = d; col < count + 2; ++col) cell(r, col) -= f * cell(d, col);
    }
  }
  std::vector<double> x(static_cast<std::size_t>(count)), y(static_cast<std::size_t>(count));
  for (int d = count - 1; d >= 0; --d) {
    double sx = cell(d, count), sy = cell(d, count + 1);
    for (int col = d + 1; col < count; ++col) {
      sx -= cell(d, col) * x[col];
      sy -= cell(d, col) * y[col];
    }
    x[d] = sx / cell(d, d);
    y[d] = sy / cell(d, d);
  }
  for (int v = 0; v < n; ++v)
    if (unknown[v] >= 0) at[v] = {x[unknown[v]], y[unknown[v]]};
  return at;
}

// The biconnected graph with its largest face outside and a new vertex inside every other face
// of more than three vertices, joined to all of them: Tutte's drawing of that spreads the
// vertices over the polygon instead of pulling them towards a few hubs.
std::vector<Point> StarBarycentric(const BGraph& bg, const Embedding& embedding, int n) {
  const std::vector<std::vector<int>> faces = Faces(bg, embedding);
  std::size_t outer = 0;
  for (std::size_t f = 1; f < faces.size(); ++f)
    if (faces[f].size() > faces[outer].size()) outer = f;
  Adjacency adj = AdjacencyOf(bg);
  for (std::size_t f = 0; f < faces.size(); ++f) {
    if (f == outer || faces[f].size() <= 3) continue;
    const int centre = static_cast<int>(adj.size());
    adj.emplace_back(faces[f]);
    for (int v : faces[f]) adj[v].push_back(centre);
  }
  std::vector<Point> at = Barycentric(adj, faces[outer]);
  at.resize(static_cast<std::size_t>(n));
  return at;
}

std::vector<Point> ChrobakPayne(BGraph& bg, Embedding embedding) {
  struct Coord {
    std::size_t x;
    std::size_t y;
  };
  using VertexIndex = boost::property_map<BGraph, boost::vertex_index_t>::type;
  const VertexIndex index = boost::get(boost::vertex_index, bg);
  boost::iterator_property_map<Embedding::iterator, VertexIndex> rotation(embedding.begin(), index);
  std::vector<std::size_t> ordering;
  boost::planar_canonical_ordering(bg, rotation, std::back_inserter(ordering));
  std::vector<Coord> grid(boost::num_vertices(bg));
  boost::iterator_property_map<std::vector<Coord>::iterator, VertexIndex> drawing(grid.begin(),
                                                                                  index);
  boost::chrobak_payne_straight_line_drawing(bg, rotation, ordering.begin(), ordering.end(),
                                             drawing);
  std::vector<Point> out;
  for (const Coord& c : grid) out.push_back({static_cast<double>(c.x), static_cast<double>(c.y)});
  return out;
}

constexpr int kBarycentricLimit = 300;  // vertices; the dense solve is cubic
constexpr int kOuterFaceTries = 6;
constexpr int kRelaxLimit = 60;  // vertices; each relaxing round is O(n · m · deg)

}  // namespace

PlanarityResult TestPlanarity(const TGraph& g) {
  const SimpleGraph s = Underlying(g);
  BGraph bg = ToBoost(s);
  std::vector<BEdge> found;
  if (boost::boyer_myrvold_planarity_test(
          boost::boyer_myrvold_params::graph = bg,
          boost::boyer_myrvold_params::kuratowski_subgraph = std::back_inserter(found)))
    return {};
  std::vector<int> chosen;
  for (const BEdge& e : found) chosen.push_back(boost::get(boost::edge_index, bg, e));
  std::sort(chosen.begin(), chosen.end());
  chosen.erase(std::unique(chosen.begin(), chosen.end()), chosen.end());
  std::optional<Structure> st = Classify(s, chosen);
  if (!st) {
    chosen = Thin(s, chosen);
    st = Classify(s, chosen);
  }
  PlanarityResult result;
  result.planar = false;
  if (!st) return result;  // cannot happen: an edge-minimal non-planar graph is a subdivision
  KuratowskiSubgraph k;
  k.kind = st->kind;
  for (int b : st->branch) k.vertices.push_back(b + 1);
  std::vector<int> inner;
  for (const auto& p : st->paths) {
    std::vector<int> numbered;
    for (int v : p) numbered.push_back(v + 1);
    for (std::size_t i = 1; i + 1 < p.size(); ++i) inner.push_back(p[i] + 1);
    k.paths.push_back(std::move(numbered));
  }
  std::sort(inner.begin(), inner.end());
  k.vertices.insert(k.vertices.end(), inner.begin(), inner.end());
  for (int e : chosen) k.edges.push_back(s.number[e]);
  std::sort(k.edges.begin(), k.edges.end());
  result.kuratowski = std::move(k);
  return result;
}

std::optional<std::vector<TPoint>> PlanarEmbeddingPositions(const TGraph& g,
                                                            const Colorarray& settings) {
  const SimpleGraph s = Underlying(g);
  const double margin = settings.rad + 10.0;
  Box box{margin, margin, settings.wi - margin, settings.he - margin};
  if (box.right < box.left) box.left = box.right = settings.wi / 2.0;
  if (box.bottom < box.top) box.top = box.bottom = settings.he / 2.0;
  std::vector<TPoint> result(1, TPoint{0, 0});
  // A clean drawing is relaxed and kept relaxed when rounding leaves it clean.
  auto finish = [&](const std::vector<TPoint>& at) {
    std::vector<TPoint> chosen = at;
    if (s.n >= 3 && s.n <= kRelaxLimit) {
      std::vector<Point> start;
      for (const TPoint& p : at)
        start.push_back({static_cast<double>(p.x), static_cast<double>(p.y)});
      // Stretched again to fill the area: the forces may leave a margin on some side.
      const std::vector<TPoint> relaxed = Stretch(Relax(s, start, box), box);
      if (DrawsCleanly(s, relaxed)) chosen = relaxed;
    }
    result.insert(result.end(), chosen.begin(), chosen.end());
    return result;
  };
  if (s.n <= 2) {
    std::vector<Point> line;
    for (int v = 0; v < s.n; ++v) line.push_back({static_cast<double>(v), 0});
    return finish(Stretch(line, box));
  }
  BGraph bg = ToBoost(s);
  IndexEdges(bg);
  if (!boost::boyer_myrvold_planarity_test(bg)) return std::nullopt;
  const Embedding biconnected = Biconnect(bg);
  if (s.n <= kBarycentricLimit) {
    const std::vector<TPoint> at = Stretch(StarBarycentric(bg, biconnected, s.n), box);
    if (DrawsCleanly(s, at)) return finish(at);
  }
  const Embedding embedding = Triangulate(bg, biconnected);
  if (s.n <= kBarycentricLimit) {
    // Tutte's drawing of the triangulation with a few faces around the vertex of highest
    // degree outside; keep the clean one whose closest two vertices stand farthest apart.
    const Adjacency adj = AdjacencyOf(bg);
    int hub = 0;
    for (int v = 1; v < s.n; ++v)
      if (embedding[v].size() > embedding[hub].size()) hub = v;
    const std::vector<BEdge>& around = embedding[hub];
    const std::size_t d = around.size();
    auto neighbour = [&](const BEdge& e) {
      const int a = static_cast<int>(boost::source(e, bg));
      return a == hub ? static_cast<int>(boost::target(e, bg)) : a;
    };
    std::optional<std::vector<TPoint>> best;
    double bestScore = -1;
    const std::size_t tries = std::min<std::size_t>(d, kOuterFaceTries);
    for (std::size_t t = 0; t < tries; ++t) {
      const std::size_t i = t * d / tries;
      const std::vector<int> face{hub, neighbour(around[i]), neighbour(around[(i + 1) % d])};
      const std::vector<TPoint> at = Stretch(Barycentric(adj, face), box);
      if (!DrawsCleanly(s, at)) continue;
      const double score = MinDistance(at);
      if (score > bestScore) {
        bestScore = score;
        best = at;
      }
    }
    if (best) return finish(*best);
  }
  return finish(PlaceGrid(ChrobakPayne(bg, embedding), box));
}

bool HasKlika5(const TResultStore& cliques) {
  bool found = false;
  cliques.ForEach([&](std::size_t, const TResultStore::View& view) {
    if (view.vertices.size() >= 5) found = true;
  });
  return found;
}

const char* PlanarVerdict(const TResultStore& cliques) {
  return HasKlika5(cliques) ? captions::kNotPlanar : captions::kMaybePlanar;
}

}  // namespace uz
