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

// One edge for each joined pair of different vertices, the pairs in increasing order of
// (lower end, higher end): the one `better` prefers among the edges joining them.
struct TPair {
  int a;
  int b;
  int edge;
};

template <class Better>
std::vector<TPair> DistinctPairs(const TGraph& g, const EdgeEnds& ends, Better better) {
  std::vector<TPair> all;
  all.reserve(static_cast<std::size_t>(g.ECount()));
  for (int j = 1; j <= g.ECount(); ++j) {
    const int a = ends.p1[j], b = ends.p2[j];
    if (a == 0 || b == 0 || a == b) continue;
    all.push_back({std::min(a, b), std::max(a, b), j});
  }
  std::sort(all.begin(), all.end(), [&](const TPair& x, const TPair& y) {
    if (x.a != y.a) return x.a < y.a;
    if (x.b != y.b) return x.b < y.b;
    return better(x.edge, y.edge);
  });
  std::vector<TPair> distinct;
  distinct.reserve(all.size());
  for (const TPair& p : all)
    if (distinct.empty() || distinct.back().a != p.a || distinct.back().b != p.b)
      distinct.push_back(p);
  return distinct;
}

// Hopcroft and Karp: phases of breadth-first layers from the free vertices of part 0, then
// vertex-disjoint shortest augmenting paths along them. `mate` is filled for both parts.
void HopcroftKarp(int n, const std::vector<TPair>& pairs, const std::vector<char>& inFirst,
                  std::vector<int>& mate) {
  std::vector<int> start(static_cast<std::size_t>(n) + 2, 0);
  for (const TPair& p : pairs) ++start[(inFirst[p.a] ? p.a : p.b) + 1];
  for (int v = 1; v <= n + 1; ++v) start[v] += start[v - 1];
  std::vector<int> next(start.begin(), start.end());
  std::vector<int> to(pairs.size());
  for (const TPair& p : pairs) {
    const int left = inFirst[p.a] ? p.a : p.b;
    to[next[left]++] = left == p.a ? p.b : p.a;
  }
  constexpr int kUnreached = -1;
  std::vector<int> layer(static_cast<std::size_t>(n) + 1), at(static_cast<std::size_t>(n) + 1);
  std::vector<int> queue, stack;
  mate.assign(static_cast<std::size_t>(n) + 1, 0);
  // A greedy start halves the phases that follow.
  for (int u = 1; u <= n; ++u)
    if (inFirst[u])
      for (int q = start[u]; q < start[u + 1]; ++q)
        if (!mate[to[q]]) {
          mate[u] = to[q];
          mate[to[q]] = u;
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
    for (std::size_t h = 0; h < queue.size(); ++h) {
      const int u = queue[h];
      for (int q = start[u]; q < start[u + 1]; ++q) {
        const int w = mate[to[q]];
        if (!w)
          free = true;
        else if (layer[w] == kUnreached) {
          layer[w] = layer[u] + 1;
          queue.push_back(w);
        }
      }
    }
    if (!free) return;
    for (int u = 1; u <= n; ++u) at[u] = start[u];
    for (int root = 1; root <= n; ++root) {
      if (!inFirst[root] || mate[root] || layer[root] != 0) continue;
      stack.assign(1, root);
      while (!stack.empty()) {
        const int u = stack.back();
        if (at[u] == start[u + 1]) {
          layer[u] = kUnreached;  // a dead end for the rest of the phase
          stack.pop_back();
          if (!stack.empty()) ++at[stack.back()];
          continue;
        }
        const int v = to[at[u]];
        const int w = mate[v];
        if (!w) {
          for (int x : stack) {
            const int y = to[at[x]];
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

// Kőnig's cover from a maximum matching of a bipartite graph: the vertices of part 0 not
// reached by alternating paths from its free vertices, and those of part 1 reached.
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

void Edmonds(int n, const std::vector<TPair>& pairs, std::vector<int>& mate) {
  using Graph = boost::adjacency_list<boost::vecS, boost::vecS, boost::undirectedS>;
  Graph graph(static_cast<std::size_t>(n));
  for (const TPair& p : pairs) boost::add_edge(p.a - 1, p.b - 1, graph);
  std::vector<Graph::vertex_descriptor> mates(static_cast<std::size_t>(n));
  boost::edmonds_maximum_cardinality_matching(graph, mates.data());
  mate.assign(static_cast<std::size_t>(n) + 1, 0);
  for (int v = 0; v < n; ++v)
    if (mates[v] != boost::graph_traits<Graph>::null_vertex())
      mate[v + 1] = static_cast<int>(mates[v]) + 1;
}

}  // namespace

TMatching MaximumMatching(const TGraph& g) {
  const int n = g.VCount();
  const EdgeEnds ends = NumberEdgeEnds(g);
  const std::vector<TPair> pairs = DistinctPairs(g, ends, std::less<int>());
  const TLinks links = NumberedLinks(g, ends, LinkSide::kBoth, LinkOrder::kByNeighbour);
  const TTwoColouring colouring = TwoColour(links, n);
  TMatching r;
  if (colouring.bipartite) {
    std::vector<char> inFirst(static_cast<std::size_t>(n) + 1, 0);
    for (int v : colouring.parts[0]) inFirst[v] = 1;
    HopcroftKarp(n, pairs, inFirst, r.mate);
    r.vertexCover = KoenigCover(links, n, inFirst, r.mate);
  } else {
    Edmonds(n, pairs, r.mate);
  }
  for (const TPair& p : pairs)
    if (r.mate[p.a] == p.b) r.edges.push_back(p.edge);
  std::sort(r.edges.begin(), r.edges.end());
  r.perfect = 2 * r.Size() == n;
  return r;
}

TWeightMatching MaximumWeightMatching(const TGraph& g) {
  const EdgeEnds ends = NumberEdgeEnds(g);
  const auto heavier = [&](int x, int y) {
    return g.E[x]->ves != g.E[y]->ves ? g.E[x]->ves > g.E[y]->ves : x < y;
  };
  std::vector<TWeightedPair> weighted;
  std::vector<int> edgeOf;
  for (const TPair& p : DistinctPairs(g, ends, heavier))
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
