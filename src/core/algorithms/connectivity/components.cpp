#include "core/algorithms/connectivity/components.h"

#include <algorithm>
#include <climits>
#include <string>
#include <utility>

#include "core/captions.h"
#include "core/model/graph_numbers.h"

namespace uz {

namespace {

// A neighbour of a vertex and the first edge from the vertex to it (0 when every edge
// between them starts at the neighbour).
struct Link {
  int to;
  int edge;
};

// Neighbour lists in increasing number, flat: the links of vertex v are
// links[start[v] … start[v + 1]]. A loop makes a vertex its own neighbour in an undirected
// graph only, as the adjacency matrix of a directed graph is read without its diagonal.
struct ComponentLinkLists {
  std::vector<int> start;
  std::vector<Link> links;
};

ComponentLinkLists ComponentLinks(const TGraph& g, const EdgeEnds& ends) {
  const int n = g.VCount();
  const auto each = [&](auto&& add) {
    for (int j = 1; j <= g.ECount(); ++j) {
      const int a = ends.p1[j];
      const int b = ends.p2[j];
      if (a == 0 || b == 0) continue;
      if (a == b) {
        if (!g.Orgraph) add(a, Link{a, j});
        continue;
      }
      add(a, Link{b, j});
      add(b, Link{a, 0});
    }
  };
  ComponentLinkLists out;
  std::vector<int> fill(static_cast<std::size_t>(n) + 2, 0);
  each([&](int v, Link) { ++fill[v + 1]; });
  for (int v = 1; v <= n; ++v) fill[v + 1] += fill[v];
  out.links.resize(static_cast<std::size_t>(fill[n + 1]));
  std::vector<int> first(fill.begin(), fill.end() - 1);
  each([&](int v, Link l) { out.links[first[v]++] = l; });
  // Each list sorted and cut to the first link to each neighbour, moved down in place.
  out.start.assign(static_cast<std::size_t>(n) + 2, 0);
  const auto key = [](const Link& l) {
    return std::make_pair(l.to, l.edge == 0 ? INT_MAX : l.edge);
  };
  int kept = 0;
  for (int v = 0; v <= n; ++v) {
    out.start[v] = kept;
    const auto from = out.links.begin() + fill[v], to = out.links.begin() + fill[v + 1];
    std::sort(from, to, [&](const Link& x, const Link& y) { return key(x) < key(y); });
    for (auto it = from; it != to; ++it)
      if (it == from || it->to != (it - 1)->to) out.links[kept++] = *it;
  }
  out.start[n + 1] = kept;
  out.links.resize(static_cast<std::size_t>(kept));
  return out;
}

}  // namespace

std::vector<ComponentNumbers> ComponentsByNumber(const TGraph& g) {
  const int n = g.VCount();
  const auto links = ComponentLinks(g, NumberEdgeEnds(g));
  std::vector<char> seen(static_cast<std::size_t>(n) + 1, 0);
  std::vector<ComponentNumbers> comps;
  std::vector<std::pair<int, std::size_t>> frames;
  for (int r = 1; r <= n; ++r) {
    if (seen[r]) continue;
    ComponentNumbers c;
    seen[r] = 1;
    c.vertices.push_back(r);
    frames.emplace_back(r, links.start[r]);
    while (!frames.empty()) {
      auto& [v, k] = frames.back();
      if (k == static_cast<std::size_t>(links.start[v + 1])) {
        frames.pop_back();
        continue;
      }
      const Link l = links.links[k++];
      if (l.edge != 0) c.edges.push_back(l.edge);
      if (seen[l.to]) continue;
      seen[l.to] = 1;
      c.vertices.push_back(l.to);
      frames.emplace_back(l.to, links.start[l.to]);
    }
    comps.push_back(std::move(c));
  }
  return comps;
}

void SearchComponents(const TGraph& g, const SearchControl& control, TArrG& list) {
  control.PumpMessages();
  list.assign(1, nullptr);
  int c = 0;
  for (const auto& comp : ComponentsByNumber(g))
    list.push_back(
        NumbersToGraph(g, comp.vertices, comp.edges, captions::kComponent + std::to_string(++c)));
}

void SearchComponents(const TGraph& g, TArrG& list) {
  SearchComponents(g, SearchControl{}, list);
}

}  // namespace uz
