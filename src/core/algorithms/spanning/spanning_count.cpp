#include "core/algorithms/spanning/spanning_count.h"

#include <algorithm>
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
  std::vector<std::vector<int>> around;  // edge positions at each vertex
  int Other(int k, int v) const { return ends[k].first == v ? ends[k].second : ends[k].first; }
};

Multigraph Underlying(const TGraph& g) {
  Multigraph mg;
  mg.n = g.VCount();
  const TVertexIndex index(g);
  for (int j = 1; j <= g.ECount(); ++j) {
    const TR& e = g.E[j];
    if (!e || !e->p1 || !e->p2) continue;
    const int a = index.Of(e->p1) - 1;  // vertices from 0
    const int b = index.Of(e->p2) - 1;
    if (a < 0 || b < 0 || a == b) continue;
    mg.ends.emplace_back(a, b);
  }
  mg.around.resize(static_cast<std::size_t>(mg.n));
  for (int k = 0; k < static_cast<int>(mg.ends.size()); ++k) {
    mg.around[mg.ends[k].first].push_back(k);
    mg.around[mg.ends[k].second].push_back(k);
  }
  return mg;
}

// The biconnected blocks as lists of edge positions (Tarjan's search with an edge stack, kept
// iterative for deep graphs). Parallel edges are told apart by position, so two opposite arcs
// form a block of their own. Sets `connected` to whether one search reached every vertex.
std::vector<std::vector<int>> Blocks(const Multigraph& mg, bool& connected) {
  std::vector<int> disc(static_cast<std::size_t>(mg.n), -1), low(disc.size(), 0);
  std::vector<std::vector<int>> blocks;
  std::vector<int> edges;
  struct Frame {
    int v;
    int via;  // edge position from the parent, −1 at the root
    std::size_t next;
  };
  int time = 0;
  disc[0] = low[0] = time++;
  std::vector<Frame> stack{{0, -1, 0}};
  while (!stack.empty()) {
    Frame& f = stack.back();
    if (f.next < mg.around[f.v].size()) {
      const int k = mg.around[f.v][f.next++];
      if (k == f.via) continue;
      const int u = mg.Other(k, f.v);
      if (disc[u] < 0) {
        edges.push_back(k);
        disc[u] = low[u] = time++;
        stack.push_back({u, k, 0});
      } else if (disc[u] < disc[f.v]) {
        edges.push_back(k);
        low[f.v] = std::min(low[f.v], disc[u]);
      }
      continue;
    }
    const Frame done = f;
    stack.pop_back();
    if (stack.empty()) break;
    const int parent = stack.back().v;
    low[parent] = std::min(low[parent], low[done.v]);
    if (low[done.v] >= disc[parent]) {
      std::vector<int> block;
      while (true) {
        const int k = edges.back();
        edges.pop_back();
        block.push_back(k);
        if (k == done.via) break;
      }
      blocks.push_back(std::move(block));
    }
  }
  connected = std::all_of(disc.begin(), disc.end(), [](int d) { return d >= 0; });
  return blocks;
}

// The number of spanning trees of one block: the determinant of its Laplacian without the row
// and column of its last vertex. False when stopped.
bool BlockCount(const Multigraph& mg, const std::vector<int>& block, const SearchControl& control,
                Integer& count) {
  std::unordered_map<int, int> local;
  for (int k : block)
    for (int v : {mg.ends[k].first, mg.ends[k].second})
      local.emplace(v, static_cast<int>(local.size()));
  const int size = static_cast<int>(local.size()) - 1;
  std::vector<std::vector<Integer>> a(static_cast<std::size_t>(size),
                                      std::vector<Integer>(static_cast<std::size_t>(size)));
  for (int k : block) {
    const int x = local[mg.ends[k].first], y = local[mg.ends[k].second];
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
    if (control.StopRequested()) return false;
    if (a[k][k] == 0) {
      int swap = k + 1;
      while (swap < size && a[swap][k] == 0) ++swap;
      if (swap == size) {  // cannot happen for a connected block
        count = 0;
        return true;
      }
      std::swap(a[k], a[swap]);
      negative = !negative;
    }
    for (int i = k + 1; i < size; ++i) {
      for (int j = k + 1; j < size; ++j)
        a[i][j] = (a[i][j] * a[k][k] - a[i][k] * a[k][j]) / previous;
      a[i][k] = 0;
    }
    previous = a[k][k];
  }
  count = size > 0 ? a[size - 1][size - 1] : Integer(1);
  if (negative) count = -count;
  return true;
}

}  // namespace

SpanningTreeCountResult SpanningTreeCount(const TGraph& g, const SearchControl& control) {
  const Multigraph mg = Underlying(g);
  if (mg.n == 0) return {SearchEnd::kComplete, "0"};
  bool connected = false;
  const std::vector<std::vector<int>> blocks = Blocks(mg, connected);
  if (!connected) return {SearchEnd::kComplete, "0"};
  // Every block is counted only after all of them are known to fit.
  for (const auto& block : blocks)
    if (static_cast<int>(block.size()) > kSpanningCountBlockLimit) {
      std::unordered_map<int, char> vertices;
      for (int k : block) vertices[mg.ends[k].first] = vertices[mg.ends[k].second] = 1;
      if (static_cast<int>(vertices.size()) > kSpanningCountBlockLimit)
        return {SearchEnd::kLimit, {}};
    }
  Integer total = 1;
  for (const auto& block : blocks) {
    if (block.size() == 1) continue;  // a bridge lies on every tree
    Integer count;
    if (!BlockCount(mg, block, control, count)) return {SearchEnd::kStopped, {}};
    total *= count;
  }
  return {SearchEnd::kComplete, total.str()};
}

}  // namespace uz
