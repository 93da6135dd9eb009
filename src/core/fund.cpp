#include "core/fund.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "core/connectivity.h"
#include "core/ostov.h"

namespace uz {

namespace {

// A component with its tree, numbered locally: vertex i + 1 is the component's vertex i,
// edge k its edge k.
struct ComponentTree {
  const ComponentNumbers* comp = nullptr;
  std::vector<std::pair<int, int>> ends;  // local ends of every component edge
  PrimTree tree;
  std::vector<int> parent;      // parent vertex in the tree; 0 at the root
  std::vector<int> parentRank;  // place in the tree's edge order of the edge to the parent
  std::vector<int> depth;
  std::vector<char> inTree;  // per component edge
};

// Runs `visit` on the tree of every component, in component order.
template <class Visit>
void ForEachComponentTree(const TGraph& g, Visit&& visit) {
  const EdgeEnds numbers = NumberEdgeEnds(g);
  const auto comps = ComponentsByNumber(g);
  std::vector<int> local(static_cast<std::size_t>(g.VCount()) + 1, 0);
  for (const auto& comp : comps) {
    ComponentTree t;
    t.comp = &comp;
    const int n = static_cast<int>(comp.vertices.size());
    for (int i = 0; i < n; ++i) local[comp.vertices[i]] = i + 1;
    std::vector<std::int32_t> ves;
    for (int e : comp.edges) {
      t.ends.emplace_back(local[numbers.p1[e]], local[numbers.p2[e]]);
      ves.push_back(g.E[e]->ves);
    }
    t.tree = MinOstovPrim(n, t.ends, ves);
    t.parent.assign(static_cast<std::size_t>(n) + 1, 0);
    t.parentRank.assign(t.parent.size(), -1);
    t.depth.assign(t.parent.size(), 0);
    t.inTree.assign(comp.edges.size(), 0);
    for (std::size_t r = 0; r < t.tree.edges.size(); ++r) {
      const int k = t.tree.edges[r];
      const int child = t.tree.vertices[r + 1];  // the vertex this edge brought in
      const int up = t.ends[k].first == child ? t.ends[k].second : t.ends[k].first;
      t.parent[child] = up;
      t.parentRank[child] = static_cast<int>(r);
      t.depth[child] = t.depth[up] + 1;
      t.inTree[k] = 1;
    }
    visit(t);
  }
}

void EnsureSlotZero(TArrG& list) {
  if (list.empty()) list.push_back(nullptr);
}

}  // namespace

int SearchFundCycles(const TGraph& g, const SearchControl& control, TArrG& list) {
  control.PumpMessages();
  EnsureSlotZero(list);
  int count = 0;
  // Vertices already in the cycle being made, by number in g: stamped with the cycle's
  // count.
  std::vector<int> stamp(static_cast<std::size_t>(g.VCount()) + 1, 0);
  const EdgeEnds numbers = NumberEdgeEnds(g);
  ForEachComponentTree(g, [&](const ComponentTree& t) {
    std::vector<int> up, down, ranks;
    for (std::size_t k = 0; k < t.ends.size(); ++k) {
      if (t.inTree[k]) continue;
      // The tree path between the chord's ends in two runs, each climbing towards the
      // meeting vertex; a vertex joins the tree after its parent, so the ranks of its edges
      // fall along each run and the two runs merge into the tree's edge order.
      up.clear();
      down.clear();
      auto [u, w] = t.ends[k];
      while (u != w) {
        if (t.depth[u] >= t.depth[w]) {
          up.push_back(t.parentRank[u]);
          u = t.parent[u];
        } else {
          down.push_back(t.parentRank[w]);
          w = t.parent[w];
        }
      }
      ranks.resize(up.size() + down.size());
      std::merge(up.rbegin(), up.rend(), down.rbegin(), down.rend(), ranks.begin());
      auto z = std::make_shared<TGraph>(*g.col);
      z->E.reserve(ranks.size() + 2);
      z->V.reserve(ranks.size() + 2);
      for (int r : ranks) z->E.push_back(g.E[t.comp->edges[t.tree.edges[r]]]);
      z->E.push_back(g.E[t.comp->edges[k]]);
      ++count;
      for (std::size_t i = 1; i < z->E.size(); ++i) {
        const int e = t.comp->edges[i <= ranks.size() ? t.tree.edges[ranks[i - 1]] : k];
        for (int end : {numbers.p1[e], numbers.p2[e]})
          if (stamp[end] != count) {
            stamp[end] = count;
            z->V.push_back(g.V[end]);
          }
      }
      list.push_back(std::move(z));
    }
  });
  return count;
}

int SearchFundCycles(const TGraph& g, TArrG& list) {
  return SearchFundCycles(g, SearchControl{}, list);
}

int SearchFundRazrez(const TGraph& g, const SearchControl& control, TArrG& list) {
  control.PumpMessages();
  EnsureSlotZero(list);
  int count = 0;
  ForEachComponentTree(g, [&](const ComponentTree& t) {
    // An edge joins the two parts of the tree without tree edge r exactly when r lies on the
    // tree path between its ends: each edge, in the component's edge order, is appended to
    // the cuts of the tree edges on its path.
    // Two walks: the first counts the edges of every cut, so that each is made at its size.
    std::vector<std::size_t> sizes(t.tree.edges.size(), 0);
    const auto walk = [&](auto&& visit) {
      for (std::size_t k = 0; k < t.ends.size(); ++k) {
        auto [u, w] = t.ends[k];
        while (u != w) {
          int& x = t.depth[u] >= t.depth[w] ? u : w;
          visit(t.parentRank[x], k);
          x = t.parent[x];
        }
      }
    };
    walk([&](int r, std::size_t) { ++sizes[r]; });
    std::vector<PGraph> cuts(t.tree.edges.size());
    for (std::size_t r = 0; r < cuts.size(); ++r) {
      cuts[r] = std::make_shared<TGraph>(*g.col);
      cuts[r]->E.reserve(sizes[r] + 1);
    }
    walk([&](int r, std::size_t k) { cuts[r]->E.push_back(g.E[t.comp->edges[k]]); });
    for (auto& cut : cuts) {
      list.push_back(std::move(cut));
      ++count;
    }
  });
  return count;
}

int SearchFundRazrez(const TGraph& g, TArrG& list) {
  return SearchFundRazrez(g, SearchControl{}, list);
}

}  // namespace uz
