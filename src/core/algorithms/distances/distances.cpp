#include "core/algorithms/distances/distances.h"

#include <algorithm>
#include <deque>
#include <functional>
#include <queue>
#include <utility>

#include "core/search_control.h"

namespace uz {

TDistances::TDistances(const TGraph& g) : n_(g.VCount()), weighted_(g.Vzves) {
  const EdgeEnds ends = NumberEdgeEnds(g);
  links_ = NumberedLinks(g, ends, LinkSide::kOut, LinkOrder::kByNeighbour);
  if (!weighted_) return;
  weight_.assign(static_cast<std::size_t>(g.ECount()) + 1, 0);
  bool negative = false;
  for (int j = 1; j <= g.ECount(); ++j) {
    weight_[j] = g.E[j]->ves;
    if (weight_[j] >= 0 || ends.p1[j] == 0 || ends.p2[j] == 0) continue;
    if (!g.Orgraph && !negative) {
      negativeCycle_ = {{ends.p1[j], ends.p2[j], ends.p1[j]}, {j, j}};
      if (ends.p1[j] == ends.p2[j]) negativeCycle_ = {{ends.p1[j], ends.p1[j]}, {j}};
      negativeWeight_ = weight_[j] * static_cast<std::int64_t>(negativeCycle_.edges.size());
    }
    negative = true;
  }
  if (negative && g.Orgraph) FindPotentials();
}

void TDistances::FindPotentials() {
  // Every vertex starts at 0, as if a new vertex led to each with weight 0.
  potential_.assign(static_cast<std::size_t>(n_) + 1, 0);
  std::vector<TLink> last(static_cast<std::size_t>(n_) + 1);  // the improvement's tail, edge
  std::vector<char> queued(static_cast<std::size_t>(n_) + 1, 1);
  std::deque<int> queue;
  for (int v = 1; v <= n_; ++v) queue.push_back(v);
  std::vector<int> mark(static_cast<std::size_t>(n_) + 1, 0);
  // A cycle in the tree of last improvements always weighs less than 0; once some cycle of
  // negative weight exists the tree closes one sooner or later.
  auto treeCycle = [&]() -> bool {
    std::fill(mark.begin(), mark.end(), 0);
    for (int v = 1; v <= n_; ++v) {
      int x = v;
      while (x != 0 && mark[x] == 0) {
        mark[x] = v;
        x = last[x].to;
      }
      if (x == 0 || mark[x] != v) continue;
      // x lies on the cycle: walk it back, then turn it round to run along the arcs.
      std::vector<int> cv{x};
      std::vector<int> ce;
      for (int y = x;;) {
        ce.push_back(last[y].edge);
        y = last[y].to;
        if (y == x) break;
        cv.push_back(y);
      }
      std::reverse(cv.begin() + 1, cv.end());
      std::reverse(ce.begin(), ce.end());
      // cv[i] → cv[i + 1] over ce[i] now; start at the lowest vertex.
      const std::size_t k = cv.size();
      const std::size_t low =
          static_cast<std::size_t>(std::min_element(cv.begin(), cv.end()) - cv.begin());
      negativeCycle_ = {};
      negativeWeight_ = 0;
      for (std::size_t s = 0; s < k; ++s) {
        negativeCycle_.vertices.push_back(cv[(low + s) % k]);
        negativeCycle_.edges.push_back(ce[(low + s) % k]);
        negativeWeight_ += weight_[ce[(low + s) % k]];
      }
      negativeCycle_.vertices.push_back(cv[low]);
      return true;
    }
    return false;
  };
  std::size_t improvements = 0;
  while (!queue.empty()) {
    const int u = queue.front();
    queue.pop_front();
    queued[u] = 0;
    for (const TLink& l : links_.Of(u)) {
      const std::int64_t d = potential_[u] + weight_[l.edge];
      if (d >= potential_[l.to]) continue;
      potential_[l.to] = d;
      last[l.to] = {u, l.edge};
      if (!queued[l.to]) queued[l.to] = 1, queue.push_back(l.to);
      if (++improvements % static_cast<std::size_t>(n_) == 0 && treeCycle()) {
        potential_.clear();
        return;
      }
    }
  }
  if (treeCycle()) potential_.clear();
}

bool TDistances::Row(int s, std::vector<std::int64_t>& out) const {
  if (s < 1 || s > n_ || HasNegativeCycle()) return false;
  out.assign(static_cast<std::size_t>(n_) + 1, kNoWay);
  out[s] = 0;
  if (!weighted_) {
    std::vector<int> queue{s};
    for (std::size_t head = 0; head < queue.size(); ++head) {
      const int u = queue[head];
      for (const TLink& l : links_.Of(u))
        if (out[l.to] == kNoWay) out[l.to] = out[u] + 1, queue.push_back(l.to);
    }
    return true;
  }
  // Dijkstra on the weights w(u, v) + p(u) − p(v), which are 0 or more; the true distance is
  // the reweighted one − p(s) + p(v).
  const bool shifted = !potential_.empty();
  auto reduced = [&](int u, const TLink& l) {
    return weight_[l.edge] + (shifted ? potential_[u] - potential_[l.to] : 0);
  };
  using Item = std::pair<std::int64_t, int>;
  std::priority_queue<Item, std::vector<Item>, std::greater<>> heap;
  heap.push({0, s});
  while (!heap.empty()) {
    const auto [d, u] = heap.top();
    heap.pop();
    if (d != out[u]) continue;
    for (const TLink& l : links_.Of(u)) {
      const std::int64_t e = d + reduced(u, l);
      if (e < out[l.to]) out[l.to] = e, heap.push({e, l.to});
    }
  }
  if (shifted)
    for (int v = 1; v <= n_; ++v)
      if (out[v] != kNoWay) out[v] += potential_[v] - potential_[s];
  return true;
}

SearchEnd ShortestCycle(const TGraph& g, const SearchControl& control, TWalk& cycle) {
  cycle = {};
  const int n = g.VCount();
  const EdgeEnds ends = NumberEdgeEnds(g);
  const TLinks links = NumberedLinks(g, ends, LinkSide::kOut, LinkOrder::kByNeighbour);
  const bool directed = g.Orgraph;
  std::vector<int> depth(static_cast<std::size_t>(n) + 1, -1);
  std::vector<TLink> up(static_cast<std::size_t>(n) + 1);  // parent and tree edge
  std::vector<int> queue;
  SearchPacer pacer(control);
  bool stopped = false;
  // The best cycle so far: through s, closed by `edge` examined at u towards w.
  int best = std::numeric_limits<int>::max();
  int bestS = 0, bestU = 0, bestW = 0, bestEdge = 0;
  // Breadth-first from s through the vertices above s; `full` searches to the end, otherwise
  // the search stops where no shorter cycle than `best` can be closed.
  auto search = [&](int s, bool full) {
    for (int v : queue) depth[v] = -1;
    queue.assign(1, s);
    depth[s] = 0;
    up[s] = {};
    for (std::size_t head = 0; head < queue.size(); ++head) {
      const int u = queue[head];
      if (!full && (directed ? depth[u] + 1 : 2 * depth[u]) >= best) break;
      if (pacer.Tick(0)) {
        stopped = true;
        return;
      }
      for (const TLink& l : links.Of(u)) {
        const int w = l.to;
        if (w < s) continue;
        if (directed) {
          if (w == s && depth[u] + 1 < best)
            best = depth[u] + 1, bestS = s, bestU = u, bestW = w, bestEdge = l.edge;
        } else if (l.edge != up[u].edge && depth[w] >= 0) {
          const int length = depth[u] + depth[w] + 1;
          if (length < best) best = length, bestS = s, bestU = u, bestW = w, bestEdge = l.edge;
        }
        if (depth[w] < 0) {
          depth[w] = depth[u] + 1;
          up[w] = {u, l.edge};
          queue.push_back(w);
        }
      }
    }
  };
  // No cycle is shorter than a loop (1), two edges between the same two vertices (2) or else a
  // triangle (3; 2 for a directed graph, where two arcs may run both ways): once one that
  // short is found, the search ends.
  int floor = directed ? 2 : 3;
  for (int v = 1; v <= n; ++v) {
    const auto l = links.Of(v);
    for (std::size_t k = 0; k < l.size(); ++k) {
      if (l[k].to == v) floor = 1;
      if (k > 0 && l[k].to == l[k - 1].to) floor = std::min(floor, 2);
    }
  }
  for (int s = 1; s <= n && !stopped && best > floor; ++s) search(s, false);
  if (stopped) return SearchEnd::kStopped;
  if (bestS == 0) return SearchEnd::kComplete;
  search(bestS, true);
  if (stopped) return SearchEnd::kStopped;
  // s … u along the tree, then the closing edge to w, then w … s back along the tree.
  std::vector<int> down;  // u up to s
  std::vector<int> downEdges;
  for (int x = bestU; x != bestS; x = up[x].to) down.push_back(x), downEdges.push_back(up[x].edge);
  cycle.vertices.push_back(bestS);
  for (std::size_t i = down.size(); i-- > 0;) {
    cycle.edges.push_back(downEdges[i]);
    cycle.vertices.push_back(down[i]);
  }
  cycle.edges.push_back(bestEdge);
  for (int x = bestW; x != bestS; x = up[x].to) {
    cycle.vertices.push_back(x);
    cycle.edges.push_back(up[x].edge);
  }
  cycle.vertices.push_back(bestS);
  return SearchEnd::kComplete;
}

namespace {

TDistanceSummary Stopped() {
  TDistanceSummary r;
  r.end = SearchEnd::kStopped;
  return r;
}

}  // namespace

TDistanceSummary MeasureDistances(const TGraph& g, const SearchControl& control) {
  TDistanceSummary r;
  const int n = g.VCount();
  if (n == 0) return r;
  const TDistances distances(g);
  SearchPacer pacer(control);
  if (distances.HasNegativeCycle()) {
    r.verdict = DistanceVerdict::kNegativeCycle;
    r.negativeCycle = distances.NegativeCycle();
    r.negativeCycleWeight = distances.NegativeCycleWeight();
  } else {
    r.eccentricity.assign(static_cast<std::size_t>(n) + 1, 0);
    std::vector<std::int64_t> row;
    bool all = true;
    for (int s = 1; s <= n; ++s) {
      // A row takes up to milliseconds: a long step.
      if (pacer.LongTick(0)) return Stopped();
      distances.Row(s, row);
      r.eccentricity[s] = *std::max_element(row.begin() + 1, row.end());
      all = all && r.eccentricity[s] != kNoWay;
    }
    r.verdict = all ? DistanceVerdict::kConnected : DistanceVerdict::kDisconnected;
    if (all) {
      r.radius = *std::min_element(r.eccentricity.begin() + 1, r.eccentricity.end());
      r.diameter = *std::max_element(r.eccentricity.begin() + 1, r.eccentricity.end());
      for (int v = 1; v <= n; ++v) {
        if (r.eccentricity[v] == *r.radius) r.center.push_back(v);
        if (r.eccentricity[v] == *r.diameter) r.periphery.push_back(v);
      }
    }
  }
  if (ShortestCycle(g, control, r.shortestCycle) == SearchEnd::kStopped) return Stopped();
  if (!r.shortestCycle.edges.empty()) r.girth = static_cast<int>(r.shortestCycle.edges.size());
  return r;
}

}  // namespace uz
