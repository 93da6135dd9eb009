#include "core/algorithms/matching/matching.h"

#include <algorithm>
#include <boost/graph/adjacency_list.hpp>
#include <boost/graph/max_cardinality_matching.hpp>
#include <utility>

#include "core/algorithms/matching/two_colouring.h"
#include "core/algorithms/matching/weight_matching.h"
#include "core/model/graph_numbers.h"
#include "core/model/walk.h"

namespace uz {

namespace {

// For each joined pair of different vertices a < b, in increasing order of (a, b), the edge
// `better` prefers among those joining them. `links` are ordered by neighbour.
struct TPair {
  int a;
  int b;
  int edge;
};

template <class Better>
std::vector<TPair> DistinctPairs(const TLinks& links, int n, Better better) {
  std::vector<TPair> pairs;
  pairs.reserve(links.links.size() / 2);
  for (int a = 1; a <= n; ++a)
    for (const TLink& l : links.Of(a)) {
      if (l.to <= a) continue;
      if (!pairs.empty() && pairs.back().a == a && pairs.back().b == l.to) {
        if (better(l.edge, pairs.back().edge)) pairs.back().edge = l.edge;
      } else {
        pairs.push_back({a, l.to, l.edge});
      }
    }
  return pairs;
}

// Hopcroft and Karp: phases of breadth-first layers from the free vertices of side 0, then
// vertex-disjoint shortest augmenting paths along them. `mate` is filled for both sides.
void HopcroftKarp(const TLinks& links, int n, const std::vector<char>& inFirst,
                  std::vector<int>& mate) {
  constexpr int kUnreached = -1;
  std::vector<int> layer(static_cast<std::size_t>(n) + 1), at(static_cast<std::size_t>(n) + 1);
  std::vector<int> queue, stack;
  mate.assign(static_cast<std::size_t>(n) + 1, 0);
  // A greedy start leaves few phases to the search.
  for (int u = 1; u <= n; ++u)
    if (inFirst[u])
      for (const TLink& l : links.Of(u))
        if (!mate[l.to]) {
          mate[u] = l.to;
          mate[l.to] = u;
          break;
        }
  for (;;) {
    queue.clear();
    for (int u = 1; u <= n; ++u) {
      layer[u] = kUnreached;
      if (inFirst[u] && !mate[u]) {
        layer[u] = 0;
        queue.push_back(u);
      }
    }
    bool free = false;
    for (std::size_t h = 0; h < queue.size(); ++h)
      for (const TLink& l : links.Of(queue[h])) {
        const int w = mate[l.to];
        if (!w) {
          free = true;
        } else if (layer[w] == kUnreached) {
          layer[w] = layer[queue[h]] + 1;
          queue.push_back(w);
        }
      }
    if (!free) return;
    for (int u = 1; u <= n; ++u) at[u] = links.start[u];
    for (int root = 1; root <= n; ++root) {
      if (!inFirst[root] || mate[root] || layer[root] != 0) continue;
      stack.assign(1, root);
      while (!stack.empty()) {
        const int u = stack.back();
        if (at[u] == links.start[u + 1]) {
          layer[u] = kUnreached;  // a dead end for the rest of the phase
          stack.pop_back();
          if (!stack.empty()) ++at[stack.back()];
          continue;
        }
        const int w = mate[links.links[at[u]].to];
        if (!w) {
          for (int x : stack) {
            const int y = links.links[at[x]].to;
            mate[x] = y;
            mate[y] = x;
          }
          break;
        }
        if (layer[w] == layer[u] + 1)
          stack.push_back(w);
        else
          ++at[u];
      }
    }
  }
}

// Kőnig's cover from a maximum matching of a bipartite graph: the vertices of side 0 not
// reached by alternating paths from its free vertices, and those of side 1 reached.
std::vector<int> KoenigCover(const TLinks& links, int n, const std::vector<char>& inFirst,
                             const std::vector<int>& mate) {
  std::vector<char> reached(static_cast<std::size_t>(n) + 1, 0);
  std::vector<int> queue;
  for (int u = 1; u <= n; ++u)
    if (inFirst[u] && !mate[u]) {
      reached[u] = 1;
      queue.push_back(u);
    }
  for (std::size_t h = 0; h < queue.size(); ++h)
    for (const TLink& l : links.Of(queue[h])) {
      if (reached[l.to]) continue;
      reached[l.to] = 1;
      const int back = mate[l.to];
      if (back && !reached[back]) {
        reached[back] = 1;
        queue.push_back(back);
      }
    }
  std::vector<int> cover;
  for (int v = 1; v <= n; ++v)
    if (inFirst[v] != reached[v]) cover.push_back(v);
  return cover;
}

void Edmonds(const TLinks& links, int n, std::vector<int>& mate) {
  using Graph = boost::adjacency_list<boost::vecS, boost::vecS, boost::undirectedS>;
  Graph graph(static_cast<std::size_t>(n));
  for (int u = 1; u <= n; ++u)
    for (const TLink& l : links.Of(u))
      if (l.to > u) boost::add_edge(u - 1, l.to - 1, graph);
  std::vector<Graph::vertex_descriptor> mates(static_cast<std::size_t>(n));
  boost::edmonds_maximum_cardinality_matching(graph, mates.data());
  mate.assign(static_cast<std::size_t>(n) + 1, 0);
  for (int v = 0; v < n; ++v)
    if (mates[v] != boost::graph_traits<Graph>::null_vertex())
      mate[v + 1] = static_cast<int>(mates[v]) + 1;
}

}  // namespace

TMatching MaximumMatching(const TLinks& links, int n) {
  const TTwoColouring colouring = TwoColour(links, n);
  TMatching r;
  if (colouring.bipartite) {
    std::vector<char> inFirst(static_cast<std::size_t>(n) + 1, 0);
    for (int v : colouring.sides[0]) inFirst[v] = 1;
    HopcroftKarp(links, n, inFirst, r.mate);
    r.vertexCover = KoenigCover(links, n, inFirst, r.mate);
  } else {
    Edmonds(links, n, r.mate);
  }
  for (int u = 1; u <= n; ++u) {
    if (r.mate[u] < u) continue;
    int edge = 0;
    for (const TLink& l : links.Of(u))
      if (l.to == r.mate[u] && (edge == 0 || l.edge < edge)) edge = l.edge;
    r.edges.push_back(edge);
  }
  std::sort(r.edges.begin(), r.edges.end());
  r.perfect = 2 * r.Size() == n;
  return r;
}

TMatching MaximumMatching(const TGraph& g) {
  return MaximumMatching(NumberedLinks(g, NumberEdgeEnds(g), LinkSide::kBoth, LinkOrder::kByEdge),
                         g.VCount());
}

TWeightMatching MaximumWeightMatching(const TGraph& g) {
  const EdgeEnds ends = NumberEdgeEnds(g);
  const auto heavier = [&](int x, int y) {
    return g.E[x]->ves != g.E[y]->ves ? g.E[x]->ves > g.E[y]->ves : x < y;
  };
  std::vector<TWeightedPair> weighted;
  std::vector<int> edgeOf;
  const TLinks links = NumberedLinks(g, ends, LinkSide::kBoth, LinkOrder::kByNeighbour);
  for (const TPair& p : DistinctPairs(links, g.VCount(), heavier))
    if (g.E[p.edge]->ves > 0) {
      weighted.push_back({p.a - 1, p.b - 1, g.E[p.edge]->ves});
      edgeOf.push_back(p.edge);
    }
  const std::vector<int> matched = WeightMatchingPairs(g.VCount(), weighted);
  TWeightMatching r;
  for (int v = 0; v < g.VCount(); ++v) {
    const int k = matched[v];
    if (k >= 0 && weighted[k].a == v) {
      r.edges.push_back(edgeOf[k]);
      r.weight += weighted[k].weight;
    }
  }
  std::sort(r.edges.begin(), r.edges.end());
  return r;
}

}  // namespace uz
