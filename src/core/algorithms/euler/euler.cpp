#include "core/algorithms/euler/euler.h"

#include <algorithm>

namespace uz {

namespace {

// The edges outside the component of the first edge with both ends in g.
std::vector<int> EdgesOutsideOneComponent(const TGraph& g, const EdgeEnds& ends,
                                          const TLinks& both) {
  const int n = g.VCount();
  const int m = g.ECount();
  std::vector<char> reached(static_cast<std::size_t>(n) + 1, 0);
  int first = 1;
  while (first <= m && (ends.p1[first] == 0 || ends.p2[first] == 0)) ++first;
  if (first <= m) {
    std::vector<int> stack{ends.p1[first]};
    reached[ends.p1[first]] = 1;
    while (!stack.empty()) {
      const int u = stack.back();
      stack.pop_back();
      for (const TLink& l : both.Of(u))
        if (!reached[l.to]) reached[l.to] = 1, stack.push_back(l.to);
    }
  }
  std::vector<int> outside;
  for (int j = 1; j <= m; ++j)
    if (ends.p1[j] == 0 || ends.p2[j] == 0 || !reached[ends.p1[j]]) outside.push_back(j);
  return outside;
}

}  // namespace

TEuler FindEuler(const TGraph& g) {
  TEuler r;
  const int n = g.VCount();
  const int m = g.ECount();
  if (m == 0) {
    r.noEdges = true;
    return r;
  }
  const EdgeEnds ends = NumberEdgeEnds(g);
  const TLinks out = NumberedLinks(g, ends, LinkSide::kOut, LinkOrder::kByEdge);
  r.outsideEdges = EdgesOutsideOneComponent(
      g, ends, g.Orgraph ? NumberedLinks(g, ends, LinkSide::kBoth, LinkOrder::kByEdge) : out);

  // Degrees: an undirected loop counts 2; balance = out − in for a directed graph.
  std::vector<int> balance(static_cast<std::size_t>(n) + 1, 0);
  for (int j = 1; j <= m; ++j) {
    const int a = ends.p1[j], b = ends.p2[j];
    if (a == 0 || b == 0) continue;
    if (g.Orgraph) {
      ++balance[a], --balance[b];
    } else {
      ++balance[a], ++balance[b];
    }
  }
  int start = 0;
  std::vector<int> odd;
  if (g.Orgraph) {
    int plus = 0, minus = 0, tail = 0;
    for (int v = 1; v <= n; ++v) {
      if (balance[v] != 0) odd.push_back(v);
      if (balance[v] == 1) ++plus, tail = v;
      if (balance[v] == -1) ++minus;
    }
    if (odd.size() == 2 && plus == 1 && minus == 1) start = tail, odd.clear();
  } else {
    for (int v = 1; v <= n; ++v)
      if (balance[v] % 2 != 0) odd.push_back(v);
    if (odd.size() == 2) start = odd.front(), odd.clear();
  }
  r.oddVertices = odd;
  if (!r.oddVertices.empty() || !r.outsideEdges.empty()) return r;
  if (start == 0) {
    r.kind = EulerKind::kCycle;
    start = std::min(ends.p1[1], ends.p2[1]);
    for (int j = 2; j <= m; ++j) start = std::min({start, ends.p1[j], ends.p2[j]});
  } else {
    r.kind = EulerKind::kPath;
  }

  // Hierholzer: walk on from the top of the stack while it has an unused edge; a vertex
  // left without one is final and goes to the walk, which is thus built from its end.
  std::vector<char> used(static_cast<std::size_t>(m) + 1, 0);
  std::vector<int> next(out.start.begin(), out.start.end() - 1);
  struct Step {
    int vertex;
    int edge;  // the edge that led here (0 at the start)
  };
  std::vector<Step> stack{{start, 0}};
  std::vector<Step> reversed;
  reversed.reserve(static_cast<std::size_t>(m) + 1);
  while (!stack.empty()) {
    const int v = stack.back().vertex;
    int& k = next[v];
    const int stop = out.start[v + 1];
    while (k < stop && used[out.links[k].edge]) ++k;
    if (k < stop) {
      const TLink l = out.links[k++];
      used[l.edge] = 1;
      stack.push_back({l.to, l.edge});
    } else {
      reversed.push_back(stack.back());
      stack.pop_back();
    }
  }
  for (auto it = reversed.rbegin(); it != reversed.rend(); ++it) {
    r.walk.vertices.push_back(it->vertex);
    if (it->edge) r.walk.edges.push_back(it->edge);
  }
  return r;
}

}  // namespace uz
