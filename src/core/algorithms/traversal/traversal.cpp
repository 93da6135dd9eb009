#include "core/algorithms/traversal/traversal.h"

#include <functional>
#include <queue>

namespace uz {

namespace {

void BreadthFirst(const TLinks& links, int n, int start, TBfsResult& r) {
  r.level.assign(static_cast<std::size_t>(n) + 1, -1);
  r.level[start] = 0;
  r.order.push_back(start);
  // `order` is the queue: vertices leave it in the order they entered.
  for (std::size_t head = 0; head < r.order.size(); ++head) {
    const int u = r.order[head];
    if (static_cast<int>(r.levels.size()) <= r.level[u]) r.levels.emplace_back();
    r.levels[r.level[u]].push_back(u);
    for (const TLink& l : links.Of(u)) {
      if (r.level[l.to] >= 0) continue;
      r.level[l.to] = r.level[u] + 1;
      r.order.push_back(l.to);
      r.treeEdges.push_back(l.edge);
    }
  }
}

void DepthFirst(const TLinks& links, int n, int m, bool directed, int start, TDfsResult& r) {
  r.edgeClass.assign(static_cast<std::size_t>(m) + 1, EdgeClass::kNone);
  r.discovery.assign(static_cast<std::size_t>(n) + 1, 0);
  r.finish.assign(static_cast<std::size_t>(n) + 1, 0);
  struct Frame {
    int vertex;
    int next;  // position in the vertex's links
  };
  std::vector<Frame> stack;
  int clock = 0;
  auto discover = [&](int v, int viaEdge) {
    r.discovery[v] = ++clock;
    r.order.push_back(v);
    if (viaEdge) r.treeEdges.push_back(viaEdge);
    stack.push_back({v, links.start[v]});
  };
  discover(start, 0);
  while (!stack.empty()) {
    Frame& f = stack.back();
    if (f.next == links.start[f.vertex + 1]) {
      r.finish[f.vertex] = ++clock;
      stack.pop_back();
      continue;
    }
    const TLink l = links.links[f.next++];
    // An undirected edge seen from its other end already (the tree edge to the parent too).
    if (r.edgeClass[l.edge] != EdgeClass::kNone) continue;
    const int w = l.to;
    if (r.discovery[w] == 0) {
      r.edgeClass[l.edge] = EdgeClass::kTree;
      discover(w, l.edge);  // invalidates f
    } else if (r.finish[w] == 0) {
      r.edgeClass[l.edge] = EdgeClass::kBack;
    } else if (!directed) {
      // Unreachable for an undirected edge: a finished neighbour has examined it already.
      r.edgeClass[l.edge] = EdgeClass::kBack;
    } else if (r.discovery[w] > r.discovery[f.vertex]) {
      r.edgeClass[l.edge] = EdgeClass::kForward;
    } else {
      r.edgeClass[l.edge] = EdgeClass::kCross;
    }
  }
}

}  // namespace

bool Traverse(const TGraph& g, int start, TTraversal& out) {
  const int n = g.VCount();
  if (start < 1 || start > n) return false;
  const EdgeEnds ends = NumberEdgeEnds(g);
  const TLinks links = NumberedLinks(g, ends, LinkSide::kOut, LinkOrder::kByNeighbour);
  TTraversal r;
  r.start = start;
  BreadthFirst(links, n, start, r.bfs);
  DepthFirst(links, n, g.ECount(), g.Orgraph, start, r.dfs);
  for (int v = 1; v <= n; ++v)
    if (r.bfs.level[v] < 0) r.unreached.push_back(v);
  out = std::move(r);
  return true;
}

TTopological TopologicalOrder(const TGraph& g) {
  TTopological r;
  if (!g.Orgraph) return r;
  const int n = g.VCount();
  const EdgeEnds ends = NumberEdgeEnds(g);
  const TLinks out = NumberedLinks(g, ends, LinkSide::kOut, LinkOrder::kByEdge);
  std::vector<int> entering(static_cast<std::size_t>(n) + 1, 0);
  for (const TLink& l : out.links) ++entering[l.to];
  std::priority_queue<int, std::vector<int>, std::greater<>> ready;
  for (int v = 1; v <= n; ++v)
    if (entering[v] == 0) ready.push(v);
  while (!ready.empty()) {
    const int u = ready.top();
    ready.pop();
    r.order.push_back(u);
    for (const TLink& l : out.Of(u))
      if (--entering[l.to] == 0) ready.push(l.to);
  }
  if (static_cast<int>(r.order.size()) == n) {
    r.status = TopologicalStatus::kOrder;
    return r;
  }
  r.status = TopologicalStatus::kCycle;
  r.order.clear();
  // A vertex left over keeps an entering arc from another one left over (`entering` > 0), so
  // the walk back never stops before a vertex repeats.
  const TLinks in = NumberedLinks(g, ends, LinkSide::kIn, LinkOrder::kByEdge);
  int first = 1;
  while (entering[first] == 0) ++first;
  std::vector<int> seenAt(static_cast<std::size_t>(n) + 1, -1);
  std::vector<int> back;       // vertices walked back through
  std::vector<int> backEdges;  // backEdges[k] enters back[k] from back[k + 1]
  int v = first;
  while (seenAt[v] < 0) {
    seenAt[v] = static_cast<int>(back.size());
    back.push_back(v);
    for (const TLink& l : in.Of(v))
      if (entering[l.to] > 0) {
        backEdges.push_back(l.edge);
        v = l.to;
        break;
      }
  }
  // The cycle is back[j], back[last], …, back[j + 1] with j = seenAt[v]: backEdges[i] enters
  // back[i], from back[i + 1] or, for the last, from v itself.
  const std::size_t j = static_cast<std::size_t>(seenAt[v]);
  std::vector<int> cv{back[j]};
  std::vector<int> ce;
  for (std::size_t i = back.size(); i-- > j;) {
    ce.push_back(backEdges[i]);
    if (i > j) cv.push_back(back[i]);
  }
  const std::size_t k = cv.size();
  std::size_t low = 0;
  for (std::size_t i = 1; i < k; ++i)
    if (cv[i] < cv[low]) low = i;
  for (std::size_t s = 0; s < k; ++s) {
    r.cycle.vertices.push_back(cv[(low + s) % k]);
    r.cycle.edges.push_back(ce[(low + s) % k]);
  }
  r.cycle.vertices.push_back(cv[low]);
  return r;
}

}  // namespace uz
