/*
 * Builds an adjacency index of a graph and picks numbered vertices and edges out into a new graph.
 * NumberedLinks buckets links by owning vertex in compressed form: `start` holds offsets into the
 * flat `links` array. WalkGraph hands a walk's number lists to NumbersGraph. Vertex and edge
 * numbers start at 1.
 */
#include "core/walk.h"

#include <utility>

namespace uz {

TLinks NumberedLinks(const TGraph& g, const EdgeEnds& ends, LinkSide side, LinkOrder order) {
  const int n = g.VCount();
  const int m = g.ECount();
  // Each edge as (owner, neighbour) pairs; sorted by two stable counting passes, first by the
  // secondary key, then by owner, so the result is linear in n + m.
  std::vector<TLink> raw;  // `to` the neighbour, owner kept apart
  std::vector<int> owner;
  raw.reserve(static_cast<std::size_t>(g.Orgraph && side != LinkSide::kBoth ? m : 2 * m));
  owner.reserve(raw.capacity());
  for (int j = 1; j <= m; ++j) {
    const int a = ends.p1[j];
    const int b = ends.p2[j];
    // An end numbered 0 leaves the edge out of the index.
    if (a == 0 || b == 0) continue;
    if (g.Orgraph && side != LinkSide::kBoth) {
      if (side == LinkSide::kOut) {
        owner.push_back(a), raw.push_back({b, j});
      } else {
        owner.push_back(b), raw.push_back({a, j});
      }
    } else {
      owner.push_back(a), raw.push_back({b, j});
      // An undirected loop is listed once, not twice, under its vertex.
      if (a != b) owner.push_back(b), raw.push_back({a, j});
    }
  }
  const std::size_t k = raw.size();
  std::vector<std::size_t> byKey(k);
  if (order == LinkOrder::kByNeighbour) {
    std::vector<int> count(static_cast<std::size_t>(n) + 2, 0);
    for (const TLink& l : raw) ++count[l.to + 1];
    // Afterwards count[v] is the number of links with a neighbour below v, hence the first free
    // slot for v.
    for (int v = 1; v <= n + 1; ++v) count[v] += count[v - 1];
    for (std::size_t i = 0; i < k; ++i) byKey[count[raw[i].to]++] = i;
  } else {
    for (std::size_t i = 0; i < k; ++i) byKey[i] = i;  // already in edge order
  }
  TLinks out;
  out.start.assign(static_cast<std::size_t>(n) + 2, 0);
  for (int o : owner) ++out.start[o + 1];
  // The links of v occupy start[v] up to, not including, start[v + 1]; owners 1, 2, 1 give
  // start[1] = 0, start[2] = 2, start[3] = 3.
  for (int v = 1; v <= n + 1; ++v) out.start[v] += out.start[v - 1];
  std::vector<int> next(out.start.begin(), out.start.end());
  out.links.resize(k);
  for (std::size_t i : byKey) out.links[next[owner[i]]++] = raw[i];
  return out;
}

PGraph NumbersGraph(const TGraph& g, std::span<const int> vertices, std::span<const int> edges,
                    std::string comment) {
  auto r = std::make_shared<TGraph>(*g.col);
  std::vector<char> taken(static_cast<std::size_t>(g.VCount()) + 1, 0);
  r->V.reserve(vertices.size() + 1);
  r->E.reserve(edges.size() + 1);
  for (int v : vertices) {
    // Out-of-range and repeated vertices are dropped, so a closed walk's start appears once; edges
    // are only range-checked.
    if (v < 1 || v > g.VCount() || taken[v]) continue;
    taken[v] = 1;
    r->V.push_back(g.V[v]);
  }
  for (int e : edges)
    if (e >= 1 && e <= g.ECount()) r->E.push_back(g.E[e]);
  r->comment = std::move(comment);
  return r;
}

PGraph WalkGraph(const TGraph& g, const TWalk& walk, std::string comment) {
  return NumbersGraph(g, walk.vertices, walk.edges, std::move(comment));
}

}  // namespace uz
