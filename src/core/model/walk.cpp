#include "core/model/walk.h"

#include <utility>

namespace uz {

namespace {

// The links of `side` in edge order: one pass to count, one to fill.
TLinks LinksByEdge(const TGraph& g, const EdgeEnds& ends, LinkSide side) {
  const int n = g.VCount();
  const int m = g.ECount();
  const bool directed = g.Orgraph && side != LinkSide::kBoth;
  TLinks out;
  out.start.assign(static_cast<std::size_t>(n) + 2, 0);
  const auto each = [&](auto&& add) {
    for (int j = 1; j <= m; ++j) {
      const int a = ends.p1[j];
      const int b = ends.p2[j];
      if (a == 0 || b == 0) continue;
      if (!directed) {
        add(a, b, j);
        if (a != b) add(b, a, j);
      } else if (side == LinkSide::kOut) {
        add(a, b, j);
      } else {
        add(b, a, j);
      }
    }
  };
  each([&](int owner, int, int) { ++out.start[owner + 1]; });
  for (int v = 1; v <= n + 1; ++v) out.start[v] += out.start[v - 1];
  out.links.resize(static_cast<std::size_t>(out.start[n + 1]));
  std::vector<int> next(out.start.begin(), out.start.end());
  each([&](int owner, int to, int edge) { out.links[next[owner]++] = {to, edge}; });
  return out;
}

// The reverse of every link, owners taken in increasing number: the lists come out ordered by
// neighbour, and for one neighbour in the order they had there.
TLinks Transposed(const TLinks& in, int n) {
  TLinks out;
  out.start.assign(static_cast<std::size_t>(n) + 2, 0);
  for (const TLink& l : in.links) ++out.start[l.to + 1];
  for (int v = 1; v <= n + 1; ++v) out.start[v] += out.start[v - 1];
  out.links.resize(in.links.size());
  std::vector<int> next(out.start.begin(), out.start.end());
  for (int u = 1; u <= n; ++u)
    for (const TLink& l : in.Of(u)) out.links[next[l.to]++] = {u, l.edge};
  return out;
}

}  // namespace

TLinks NumberedLinks(const TGraph& g, const EdgeEnds& ends, LinkSide side, LinkOrder order) {
  if (order == LinkOrder::kByEdge) return LinksByEdge(g, ends, side);
  // Undirected links are their own reverse; directed ones are reversed twice.
  LinkSide from = side;
  if (g.Orgraph && side != LinkSide::kBoth)
    from = side == LinkSide::kOut ? LinkSide::kIn : LinkSide::kOut;
  return Transposed(LinksByEdge(g, ends, from), g.VCount());
}

PGraph NumbersGraph(const TGraph& g, std::span<const int> vertices, std::span<const int> edges,
                    std::string comment) {
  auto r = std::make_shared<TGraph>(*g.col);
  std::vector<char> taken(static_cast<std::size_t>(g.VCount()) + 1, 0);
  r->V.reserve(vertices.size() + 1);
  r->E.reserve(edges.size() + 1);
  for (int v : vertices) {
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
