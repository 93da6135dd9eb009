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
  ForEachComponentTree(g, [&](const ComponentTree& t) {
    std::vector<int> ranks;
    for (std::size_t k = 0; k < t.ends.size(); ++k) {
      if (t.inTree[k]) continue;
      ranks.clear();
      auto [u, w] = t.ends[k];
      while (u != w) {
        if (t.depth[u] < t.depth[w]) std::swap(u, w);
        ranks.push_back(t.parentRank[u]);
        u = t.parent[u];
      }
      std::sort(ranks.begin(), ranks.end());
      auto z = std::make_shared<TGraph>(*g.col);
      for (int r : ranks) z->E.push_back(g.E[t.comp->edges[t.tree.edges[r]]]);
      z->E.push_back(g.E[t.comp->edges[k]]);
      // The cycle is short; its vertex list is checked directly.
      for (std::size_t i = 1; i < z->E.size(); ++i)
        for (const TV* end : {&z->E[i]->p1, &z->E[i]->p2})
          if (std::find(z->V.begin() + 1, z->V.end(), *end) == z->V.end()) z->V.push_back(*end);
      list.push_back(std::move(z));
      ++count;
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
    // Entry and exit times of a depth-first walk of the tree: x lies below c exactly when
    // first[c] <= first[x] <= last[c].
    const int n = static_cast<int>(t.parent.size()) - 1;
    std::vector<std::vector<int>> children(t.parent.size());
    for (int v = 1; v <= n; ++v)
      if (t.parent[v] != 0) children[t.parent[v]].push_back(v);
    std::vector<int> first(t.parent.size(), 0), last(t.parent.size(), 0);
    int clock = 0;
    std::vector<std::pair<int, std::size_t>> frames{{1, 0}};
    first[1] = ++clock;
    while (!frames.empty()) {
      auto& [v, i] = frames.back();
      if (i < children[v].size()) {
        const int c = children[v][i++];
        first[c] = ++clock;
        frames.emplace_back(c, 0);
        continue;
      }
      last[v] = clock;
      frames.pop_back();
    }
    for (std::size_t r = 0; r < t.tree.edges.size(); ++r) {
      const int c = t.tree.vertices[r + 1];
      auto below = [&](int x) { return first[c] <= first[x] && first[x] <= last[c]; };
      auto cut = std::make_shared<TGraph>(*g.col);
      for (std::size_t k = 0; k < t.ends.size(); ++k)
        if (below(t.ends[k].first) != below(t.ends[k].second))
          cut->E.push_back(g.E[t.comp->edges[k]]);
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
