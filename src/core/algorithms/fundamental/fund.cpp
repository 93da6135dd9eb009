#include "core/algorithms/fundamental/fund.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "core/algorithms/connectivity/components.h"
#include "core/algorithms/spanning/ostov.h"
#include "core/model/graph_numbers.h"

namespace uz {

namespace {

// The cycles and then the cuts of one component, appended to `sets`. Vertex i + 1 of the
// tree is the component's vertex i, edge k its edge k; `rankOf` (by edge slot of g) and
// `stamp` (by vertex of g) are scratch arrays shared by all components.
class ComponentSets {
 public:
  ComponentSets(const TGraph& g, const EdgeEnds& numbers, const ComponentNumbers& comp,
                std::vector<int>& local)
      : comp_(comp) {
    const int n = static_cast<int>(comp.vertices.size());
    for (int i = 0; i < n; ++i) local[comp.vertices[i]] = i + 1;
    ends_.reserve(comp.edges.size());
    std::vector<std::int32_t> ves;
    ves.reserve(comp.edges.size());
    for (int e : comp.edges) {
      ends_.emplace_back(local[numbers.p1[e]], local[numbers.p2[e]]);
      ves.push_back(g.E[e]->ves);
    }
    tree_ = MinOstovPrim(n, ends_, ves);
    parent_.assign(static_cast<std::size_t>(n) + 1, 0);
    parentRank_.assign(parent_.size(), -1);
    depth_.assign(parent_.size(), 0);
    inTree_.assign(comp.edges.size(), 0);
    const std::size_t ranks = tree_.edges.size();
    rankEdge_.resize(ranks);
    rankEnds_.resize(ranks);
    childIsP1_.resize(ranks);
    for (std::size_t r = 0; r < ranks; ++r) {
      const int k = tree_.edges[r];
      const int child = tree_.vertices[r + 1];  // the vertex this edge brought in
      const int up = ends_[k].first == child ? ends_[k].second : ends_[k].first;
      parent_[child] = up;
      parentRank_[child] = static_cast<int>(r);
      depth_[child] = depth_[up] + 1;
      inTree_[k] = 1;
      const int e = comp.edges[k];
      rankEdge_[r] = e;
      rankEnds_[r] = {numbers.p1[e], numbers.p2[e]};
      childIsP1_[r] = ends_[k].first == child;
    }
  }

  // For each chord in the component's edge order, the tree path between its ends, walked
  // from the chord's p2 back to its p1, then the chord.
  void Cycles(const EdgeEnds& numbers, std::vector<int>& stamp, FundSets& sets) {
    firstCycle_ = sets.CycleCount();
    std::vector<int> up, down;
    for (std::size_t k = 0; k < ends_.size(); ++k) {
      if (inTree_[k]) continue;
      // Two runs, each climbing towards the meeting vertex; a vertex joins the tree after its
      // parent, so the ranks fall along each run and the two runs merge into the tree's edge
      // order. The p1 run is walked downwards (from a parent to its child), the p2 run
      // upwards.
      up.clear();
      down.clear();
      auto [u, w] = ends_[k];
      while (u != w) {
        if (depth_[u] >= depth_[w]) {
          up.push_back(parentRank_[u]);
          u = parent_[u];
        } else {
          down.push_back(parentRank_[w]);
          w = parent_[w];
        }
      }
      const std::size_t length = up.size() + down.size() + 1;
      const std::size_t from = sets.cycleEdges.size();
      sets.cycleEdges.resize(from + length);
      sets.cycleSigns.resize(from + length);
      std::int32_t* edge = sets.cycleEdges.data() + from;
      std::int8_t* sign = sets.cycleSigns.data() + from;
      // A cycle of l edges has l vertices (a loop one).
      const std::size_t firstVertex = sets.cycleVertices.size();
      sets.cycleVertices.resize(firstVertex + length);
      std::int32_t* vertex = sets.cycleVertices.data() + firstVertex;
      const int mark = static_cast<int>(sets.CycleCount()) + 1;
      const auto meet = [&](int end) {
        if (stamp[end] != mark) {
          stamp[end] = mark;
          *vertex++ = end;
        }
      };
      auto a = up.rbegin();
      auto b = down.rbegin();
      while (a != up.rend() || b != down.rend()) {
        const bool downwards = b == down.rend() || (a != up.rend() && *a < *b);
        const int r = downwards ? *a++ : *b++;
        *edge++ = rankEdge_[r];
        *sign++ = childIsP1_[r] != downwards ? 1 : -1;
        meet(rankEnds_[r].first);
        meet(rankEnds_[r].second);
      }
      const int chord = comp_.edges[k];
      *edge = chord;
      *sign = 1;
      meet(numbers.p1[chord]);
      meet(numbers.p2[chord]);
      sets.cycleStart.push_back(sets.cycleEdges.size());
      sets.cycleVertices.resize(static_cast<std::size_t>(vertex - sets.cycleVertices.data()));
      sets.cycleVertexStart.push_back(sets.cycleVertices.size());
    }
  }

  // An edge joins the two parts of the tree without tree edge r exactly when r lies on its
  // tree path: a tree edge is in its own cut only, a chord in the cuts of the tree edges of
  // its cycle. Counted first, so that each cut is filled in place, in the component's edge
  // order. A chord crosses the cut of a tree edge against the way its cycle goes round.
  void Cuts(std::vector<int>& rankOf, FundSets& sets) const {
    const std::size_t cuts = tree_.edges.size();
    for (std::size_t r = 0; r < cuts; ++r)
      rankOf[comp_.edges[tree_.edges[r]]] = static_cast<int>(r);
    const std::size_t lastCycle = sets.CycleCount();
    std::vector<std::size_t> at(cuts + 1, 0);
    for (std::size_t r = 0; r < cuts; ++r) at[r + 1] = 1;
    for (std::size_t c = firstCycle_; c < lastCycle; ++c)
      for (std::size_t i = sets.cycleStart[c]; i + 1 < sets.cycleStart[c + 1]; ++i)
        ++at[rankOf[sets.cycleEdges[i]] + 1];
    const std::size_t base = sets.cutEdges.size();
    for (std::size_t r = 0; r < cuts; ++r) {
      at[r + 1] += at[r];
      sets.cutStart.push_back(base + at[r + 1]);
    }
    sets.cutEdges.resize(base + at[cuts]);
    sets.cutSigns.resize(sets.cutEdges.size());
    std::size_t c = firstCycle_;
    for (std::size_t k = 0; k < ends_.size(); ++k) {
      const int e = comp_.edges[k];
      if (inTree_[k]) {
        const std::size_t i = base + at[rankOf[e]]++;
        sets.cutEdges[i] = e;
        sets.cutSigns[i] = 1;
        continue;
      }
      for (std::size_t j = sets.cycleStart[c]; j + 1 < sets.cycleStart[c + 1]; ++j) {
        const std::size_t i = base + at[rankOf[sets.cycleEdges[j]]]++;
        sets.cutEdges[i] = e;
        sets.cutSigns[i] = static_cast<std::int8_t>(-sets.cycleSigns[j]);
      }
      ++c;
    }
  }

 private:
  const ComponentNumbers& comp_;
  std::vector<std::pair<int, int>> ends_;  // local ends of every component edge
  PrimTree tree_;
  std::vector<int> parent_;      // parent vertex in the tree; 0 at the root
  std::vector<int> parentRank_;  // place in the tree's edge order of the edge to the parent
  std::vector<int> depth_;
  std::vector<char> inTree_;  // per component edge
  // Per tree edge, by its place in the tree's edge order: its slot in g, its ends' numbers in
  // g, whether its p1 is the vertex it brought into the tree.
  std::vector<std::int32_t> rankEdge_;
  std::vector<std::pair<int, int>> rankEnds_;
  std::vector<char> childIsP1_;
  std::size_t firstCycle_ = 0;
};

void EnsureSlotZero(TArrG& list) {
  if (list.empty()) list.push_back(nullptr);
}

}  // namespace

FundSets FundamentalSets(const TGraph& g, const SearchControl& control) {
  control.PumpMessages();
  FundSets sets;
  const EdgeEnds numbers = NumberEdgeEnds(g);
  const auto comps = ComponentsByNumber(g);
  std::vector<int> local(static_cast<std::size_t>(g.VCount()) + 1, 0);
  std::vector<int> stamp(local.size(), 0);
  std::vector<int> rankOf(g.E.size(), 0);
  for (const auto& comp : comps) {
    ComponentSets c(g, numbers, comp, local);
    c.Cycles(numbers, stamp, sets);
    c.Cuts(rankOf, sets);
  }
  return sets;
}

int SearchFundCycles(const TGraph& g, const SearchControl& control, TArrG& list) {
  const FundSets sets = FundamentalSets(g, control);
  EnsureSlotZero(list);
  for (std::size_t k = 0; k < sets.CycleCount(); ++k) {
    auto z = std::make_shared<TGraph>(*g.col);
    for (int e : sets.CycleEdges(k)) z->E.push_back(g.E[e]);
    for (int v : sets.CycleVertices(k)) z->V.push_back(g.V[v]);
    list.push_back(std::move(z));
  }
  return static_cast<int>(sets.CycleCount());
}

int SearchFundCycles(const TGraph& g, TArrG& list) {
  return SearchFundCycles(g, SearchControl{}, list);
}

int SearchFundRazrez(const TGraph& g, const SearchControl& control, TArrG& list) {
  const FundSets sets = FundamentalSets(g, control);
  EnsureSlotZero(list);
  for (std::size_t k = 0; k < sets.CutCount(); ++k) {
    auto cut = std::make_shared<TGraph>(*g.col);
    for (int e : sets.CutEdges(k)) cut->E.push_back(g.E[e]);
    list.push_back(std::move(cut));
  }
  return static_cast<int>(sets.CutCount());
}

int SearchFundRazrez(const TGraph& g, TArrG& list) {
  return SearchFundRazrez(g, SearchControl{}, list);
}

}  // namespace uz
