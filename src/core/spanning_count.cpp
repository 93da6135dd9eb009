/*
 * Counts the spanning trees of a graph exactly and returns the number as decimal text. The graph
 * is first reduced to index pairs without loops and tested for connectivity, so that the later
 * elimination works on a nonzero determinant. Leaves are peeled off through a worklist, and the
 * vertices that remain get consecutive matrix rows, the last of them being dropped. Elimination on
 * big integers then gives the determinant, and a stop request is looked at before each pivot.
 */
#include "core/spanning_count.h"

#include <boost/multiprecision/cpp_int.hpp>
#include <unordered_map>
#include <utility>
#include <vector>

namespace uz {

namespace {

using Integer = boost::multiprecision::cpp_int;

// Vertices 0..n−1 and the edges between different vertices, each once per edge of g.
struct Multigraph {
  int n = 0;
  std::vector<std::pair<int, int>> ends;
};

// Vertices and edges of g are numbered from 1, so vertex i becomes index i − 1. Loops are dropped
// because no tree can hold one, while parallel edges stay separate: two vertices joined by three
// edges give 3.
Multigraph Underlying(const TGraph& g) {
  Multigraph mg;
  mg.n = g.VCount();
  std::unordered_map<const TVC*, int> index;
  index.reserve(g.V.size());
  for (int i = 1; i <= mg.n; ++i) index.emplace(g.V[i].get(), i - 1);
  for (int j = 1; j <= g.ECount(); ++j) {
    const TR& e = g.E[j];
    if (!e || !e->p1 || !e->p2) continue;
    const auto a = index.find(e->p1.get());
    const auto b = index.find(e->p2.get());
    if (a == index.end() || b == index.end() || a->second == b->second) continue;
    mg.ends.emplace_back(a->second, b->second);
  }
  return mg;
}

// Needs at least one vertex, as the search starts at index 0; the caller answers the empty graph
// before.
bool Connected(const Multigraph& mg, const std::vector<std::vector<int>>& around) {
  std::vector<char> seen(static_cast<std::size_t>(mg.n), 0);
  std::vector<int> stack{0};
  seen[0] = 1;
  int reached = 1;
  while (!stack.empty()) {
    const int v = stack.back();
    stack.pop_back();
    for (int k : around[v]) {
      const int u = mg.ends[k].first == v ? mg.ends[k].second : mg.ends[k].first;
      if (!seen[u]) {
        seen[u] = 1;
        ++reached;
        stack.push_back(u);
      }
    }
  }
  return reached == mg.n;
}

}  // namespace

std::optional<std::string> SpanningTreeCount(const TGraph& g, const SearchControl& control) {
  const Multigraph mg = Underlying(g);
  if (mg.n == 0) return "0";
  std::vector<std::vector<int>> around(static_cast<std::size_t>(mg.n));
  for (int k = 0; k < static_cast<int>(mg.ends.size()); ++k) {
    around[mg.ends[k].first].push_back(k);
    around[mg.ends[k].second].push_back(k);
  }
  if (!Connected(mg, around)) return "0";
  // Strip leaves: a vertex of degree 1 lies on every spanning tree through its one edge.
  std::vector<int> degree(static_cast<std::size_t>(mg.n));
  std::vector<char> gone(static_cast<std::size_t>(mg.n), 0);
  std::vector<char> edgeGone(mg.ends.size(), 0);
  std::vector<int> leaves;
  for (int v = 0; v < mg.n; ++v) {
    degree[v] = static_cast<int>(around[v].size());
    if (degree[v] == 1) leaves.push_back(v);
  }
  int left = mg.n;
  // The bound on `left` keeps the last vertex. With two vertices joined by one edge both are
  // queued; removing one brings `left` to 1 and the loop ends, so the count is 1.
  while (!leaves.empty() && left > 1) {
    const int v = leaves.back();
    leaves.pop_back();
    if (gone[v] || degree[v] != 1) continue;
    gone[v] = 1;
    --left;
    for (int k : around[v]) {
      if (edgeGone[k]) continue;
      edgeGone[k] = 1;
      const int u = mg.ends[k].first == v ? mg.ends[k].second : mg.ends[k].first;
      if (--degree[u] == 1) leaves.push_back(u);
    }
  }
  if (left == 1) return "1";
  // The reduced Laplacian: the remaining vertices but the last one.
  std::vector<int> row(static_cast<std::size_t>(mg.n), -1);
  int r = 0;
  for (int v = 0; v < mg.n; ++v)
    if (!gone[v]) row[v] = r++;
  const int size = r - 1;
  std::vector<std::vector<Integer>> a(static_cast<std::size_t>(size),
                                      std::vector<Integer>(static_cast<std::size_t>(size)));
  for (std::size_t k = 0; k < mg.ends.size(); ++k) {
    if (edgeGone[k]) continue;
    const int x = row[mg.ends[k].first], y = row[mg.ends[k].second];
    // The dropped vertex has the row number `size`, so an edge to it adds only to the degree of
    // its other end. A triangle gives the rows (2, −1) and (−1, 2).
    if (x < size) a[x][x] += 1;
    if (y < size) a[y][y] += 1;
    if (x < size && y < size) {
      a[x][y] -= 1;
      a[y][x] -= 1;
    }
  }
  // Bareiss: every division is exact, and the last pivot is the determinant.
  Integer previous = 1;
  bool negative = false;
  for (int k = 0; k < size; ++k) {
    if (control.StopRequested()) return std::nullopt;
    if (a[k][k] == 0) {
      int swap = k + 1;
      while (swap < size && a[swap][k] == 0) ++swap;
      if (swap == size) return "0";  // cannot happen for a connected graph
      std::swap(a[k], a[swap]);
      negative = !negative;
    }
    // For the triangle the first pivot turns the lower right entry into (2·2 − (−1)·(−1)) / 1 = 3,
    // which is the count.
    for (int i = k + 1; i < size; ++i) {
      for (int j = k + 1; j < size; ++j)
        a[i][j] = (a[i][j] * a[k][k] - a[i][k] * a[k][j]) / previous;
      a[i][k] = 0;
    }
    previous = a[k][k];
  }
  Integer det = size > 0 ? a[size - 1][size - 1] : Integer(1);
  if (negative) det = -det;
  return det.str();
}

}  // namespace uz
