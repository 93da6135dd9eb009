/*
 * Splits a graph's vertices into two sides by the parity of their breadth-first depth, one search
 * per component. An edge joining equal parities stops everything, and the parent links recorded so
 * far turn it into an odd cycle.
 */
#include "core/algorithms/matching/two_colouring.h"

#include <algorithm>

namespace uz {

namespace {

// The odd cycle closed by edge `closing` from a to b, both of one side of the tree given by
// `parent` links: from the meeting vertex down to a, across, and up from b.
TWalk OddCycle(const std::vector<TLink>& parent, const std::vector<int>& depth, int a, int b,
               int closing) {
  std::vector<int> downA{a}, edgesA, upB{b}, edgesB;
  int x = a, y = b;
  while (x != y) {
    // The deeper end climbs first, so neither passes the meeting vertex; a loop has a equal to b
    // and skips this.
    if (depth[x] >= depth[y]) {
      edgesA.push_back(parent[x].edge);
      x = parent[x].to;
      downA.push_back(x);
    } else {
      edgesB.push_back(parent[y].edge);
      y = parent[y].to;
      upB.push_back(y);
    }
  }
  TWalk w;
  w.vertices.assign(downA.rbegin(), downA.rend());
  w.edges.assign(edgesA.rbegin(), edgesA.rend());
  w.edges.push_back(closing);
  // The meeting vertex stands at both ends: in a triangle searched from 1, closing edge 2–3 gives
  // 1, 2, 3, 1.
  w.vertices.insert(w.vertices.end(), upB.begin(), upB.end());
  w.edges.insert(w.edges.end(), edgesB.begin(), edgesB.end());
  return w;
}

}  // namespace

TTwoColouring TwoColour(const TLinks& links, int n) {
  TTwoColouring r;
  std::vector<int> depth(static_cast<std::size_t>(n) + 1, -1);
  std::vector<TLink> parent(static_cast<std::size_t>(n) + 1);
  std::vector<int> queue;
  queue.reserve(static_cast<std::size_t>(n));
  for (int s = 1; s <= n; ++s) {
    if (depth[s] >= 0) continue;
    depth[s] = 0;
    queue.assign(1, s);
    for (std::size_t head = 0; head < queue.size(); ++head) {
      const int u = queue[head];
      for (const TLink& l : links.Of(u)) {
        if (depth[l.to] < 0) {
          depth[l.to] = depth[u] + 1;
          parent[l.to] = {u, l.edge};
          queue.push_back(l.to);
        } else if ((depth[l.to] - depth[u]) % 2 == 0) {
          // Depths across an edge differ by at most 1, so equal parity means equal depth.
          r.bipartite = false;
          r.oddCycle = OddCycle(parent, depth, u, l.to, l.edge);
          return r;
        }
      }
    }
  }
  // Ascending v keeps both sides sorted.
  for (int v = 1; v <= n; ++v) r.sides[depth[v] % 2].push_back(v);
  return r;
}

TTwoColouring TwoColour(const TGraph& g) {
  const EdgeEnds ends = NumberEdgeEnds(g);
  return TwoColour(NumberedLinks(g, ends, LinkSide::kBoth, LinkOrder::kByEdge), g.VCount());
}

}  // namespace uz
