#include "core/algorithms/spanning/ostov.h"

#include <algorithm>
#include <numeric>
#include <queue>
#include <string>
#include <tuple>
#include <unordered_map>

#include "core/captions.h"
#include "core/model/graph_numbers.h"

namespace uz {

namespace {

// The low 32 bits of a sum of weights, as a graph's 32-bit `service` holds it.
std::int32_t Wrap32(std::int64_t sum) {
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(static_cast<std::uint64_t>(sum)));
}

// The rest of the sum: sum = High32(sum) · 2^32 + Wrap32(sum).
std::int32_t High32(std::int64_t sum) {
  return static_cast<std::int32_t>((sum - Wrap32(sum)) / (std::int64_t{1} << 32));
}

std::string EdgeCaption(std::span<const std::int32_t> edges) {
  std::string text;
  for (std::int32_t e : edges) text += " e" + std::to_string(e);
  return text;
}

// Union-find with union by size and no path compression, so that every union can be
// undone in reverse order.
class UndoableForest {
 public:
  explicit UndoableForest(int n)
      : parent_(static_cast<std::size_t>(n) + 1), size_(parent_.size(), 1) {
    std::iota(parent_.begin(), parent_.end(), 0);
  }
  int Find(int v) const {
    while (parent_[v] != v) v = parent_[v];
    return v;
  }
  // Joins the trees of two roots; returns the root that was hung below the other.
  int Unite(int a, int b) {
    if (size_[a] < size_[b]) std::swap(a, b);
    parent_[b] = a;
    size_[a] += size_[b];
    return b;
  }
  void Undo(int hung) {
    const int root = parent_[hung];
    size_[root] -= size_[hung];
    parent_[hung] = hung;
  }

 private:
  std::vector<int> parent_;
  std::vector<int> size_;
};

// The enumeration of SearchOstovs as a loop over an explicit stack (the edge count bounds its
// depth, which may be far beyond what recursion allows).
class OstovEnumerator {
 public:
  OstovEnumerator(const TGraph& g, const SearchControl& control, TResultStore& list)
      : pacer_(control), list_(list), n_(g.VCount()), m_(g.ECount()), forest_(n_) {
    const EdgeEnds ends = NumberEdgeEnds(g);
    a_ = ends.p1;
    b_ = ends.p2;
    ves_.assign(static_cast<std::size_t>(m_) + 1, 0);
    for (int j = 1; j <= m_; ++j) {
      if (g.E[j]) ves_[j] = g.E[j]->ves;
      // A loop or an edge with an end outside the graph is in no tree.
      if (a_[j] == b_[j] || a_[j] == 0 || b_[j] == 0) a_[j] = b_[j] = 0;
    }
    vertices_.resize(static_cast<std::size_t>(n_));
    std::iota(vertices_.begin(), vertices_.end(), 1);
    scratch_.resize(static_cast<std::size_t>(n_) + 1);
    // The store keeps n vertex and n − 1 edge numbers and six counters per tree.
    const std::size_t perTree = (2 * static_cast<std::size_t>(n_)) * sizeof(std::int32_t) + 24;
    limit_ = std::min(control.resultLimit, kOstovStoreBudget / perTree);
  }

  SearchEnd Run() {
    if (n_ == 0 || !Connectable(1)) return SearchEnd::kComplete;
    struct Frame {
      int j;
      bool entered;
      int hung;  // the root hung below another when edge j was taken; 0 when it was not
    };
    std::vector<Frame> stack{{1, false, 0}};
    const int target = n_ - 1;
    while (!stack.empty()) {
      if (pacer_.Step() && pacer_.Check(list_.size())) return SearchEnd::kStopped;
      Frame& f = stack.back();
      if (!f.entered) {
        f.entered = true;
        if (static_cast<int>(chosen_.size()) == target) {
          if (list_.size() >= limit_) return SearchEnd::kLimit;
          list_.Add(vertices_, chosen_, Wrap32(weight_), High32(weight_));
          stack.pop_back();
          continue;
        }
        if (f.j > m_) {
          stack.pop_back();
          continue;
        }
        const int j = f.j;
        if (a_[j] != 0) {
          const int ra = forest_.Find(a_[j]);
          const int rb = forest_.Find(b_[j]);
          if (ra != rb) {
            f.hung = forest_.Unite(ra, rb);
            chosen_.push_back(j);
            weight_ += ves_[j];
            stack.push_back({j + 1, false, 0});
          }
        }
        continue;
      }
      // Both branches with edge j taken are done; now the sets without it.
      // Leaving out an edge that closes a cycle loses nothing; leaving out one that joins
      // two parts may leave the rest unable to connect them.
      const int j = f.j;
      const int hung = f.hung;
      stack.pop_back();
      if (hung != 0) {
        forest_.Undo(hung);
        chosen_.pop_back();
        weight_ -= ves_[j];
      }
      if (hung == 0 || Connectable(j + 1)) stack.push_back({j + 1, false, 0});
    }
    return SearchEnd::kComplete;
  }

 private:
  // True when the chosen edges with the edges from number `from` on connect every vertex.
  bool Connectable(int from) {
    int parts = n_ - static_cast<int>(chosen_.size());
    if (parts <= 1) return true;
    for (int v = 1; v <= n_; ++v) scratch_[v] = v;
    auto find = [&](int v) {
      v = forest_.Find(v);
      while (scratch_[v] != v) v = scratch_[v] = scratch_[scratch_[v]];
      return v;
    };
    for (int k = from; k <= m_; ++k) {
      if (a_[k] == 0) continue;
      const int x = find(a_[k]);
      const int y = find(b_[k]);
      if (x == y) continue;
      scratch_[x] = y;
      if (--parts == 1) return true;
    }
    return false;
  }

  SearchPacer pacer_;
  TResultStore& list_;
  int n_;
  int m_;
  UndoableForest forest_;
  std::vector<int> a_, b_;
  std::vector<std::int32_t> ves_;
  std::vector<std::int32_t> vertices_;
  std::vector<std::int32_t> chosen_;
  std::vector<int> scratch_;
  std::int64_t weight_ = 0;
  std::size_t limit_ = 0;
};

}  // namespace

SearchEnd SearchOstovs(const TGraph& g, const SearchControl& control, TResultStore& list) {
  list.clear();
  list.orgraph = false;
  list.vzves = false;
  list.formatter = [](const TResultStore& s, std::size_t i) { return EdgeCaption(s.Edges(i)); };
  control.PumpMessages();
  // A stop that came with the first messages ends the search before its first step.
  list.end =
      control.StopRequested() ? SearchEnd::kStopped : OstovEnumerator(g, control, list).Run();
  control.Progress(list.size());
  return list.end;
}

PrimTree MinOstovPrim(int n, std::span<const std::pair<int, int>> ends,
                      std::span<const std::int32_t> ves) {
  PrimTree tree;
  if (n < 1) return tree;
  // The edges at each vertex in position order, kept flat: those of v from incident[first[v]].
  const auto usable = [&](std::size_t k) {
    const auto [a, b] = ends[k];
    return a >= 1 && b >= 1 && a <= n && b <= n && a != b;
  };
  std::vector<int> first(static_cast<std::size_t>(n) + 2, 0);
  for (std::size_t k = 0; k < ends.size(); ++k)
    if (usable(k)) {
      ++first[ends[k].first + 1];
      ++first[ends[k].second + 1];
    }
  for (int v = 1; v <= n + 1; ++v) first[v] += first[v - 1];
  std::vector<int> incident(static_cast<std::size_t>(first[n + 1]));
  {
    std::vector<int> at(first.begin(), first.end() - 1);
    for (std::size_t k = 0; k < ends.size(); ++k)
      if (usable(k)) {
        incident[at[ends[k].first]++] = static_cast<int>(k);
        incident[at[ends[k].second]++] = static_cast<int>(k);
      }
  }
  // The frontier ordered by weight, then by the time the edge entered it, both in one key:
  // the weight (its sign bit flipped) above the entry number; `enteredEdge` names the edge.
  std::priority_queue<std::uint64_t, std::vector<std::uint64_t>, std::greater<>> frontier;
  std::vector<int> enteredEdge;
  enteredEdge.reserve(incident.size());
  const auto edgeOf = [&](std::uint64_t key) { return enteredEdge[key & 0xffffffffu]; };
  std::vector<char> inTree(static_cast<std::size_t>(n) + 1, 0);
  auto join = [&](int v) {
    inTree[v] = 1;
    tree.vertices.push_back(v);
    for (int i = first[v]; i < first[v + 1]; ++i) {
      const int k = incident[i];
      const int other = ends[k].first == v ? ends[k].second : ends[k].first;
      if (inTree[other]) continue;
      const std::uint64_t weight = static_cast<std::uint32_t>(ves[k]) ^ 0x80000000u;
      frontier.push(weight << 32 | enteredEdge.size());
      enteredEdge.push_back(k);
    }
  };
  join(1);
  while (static_cast<int>(tree.vertices.size()) < n) {
    // Edges whose both ends have joined the tree since they entered leave the frontier.
    while (!frontier.empty()) {
      const int k = edgeOf(frontier.top());
      if (!inTree[ends[k].first] || !inTree[ends[k].second]) break;
      frontier.pop();
    }
    if (frontier.empty()) break;
    const int k = edgeOf(frontier.top());
    frontier.pop();
    tree.edges.push_back(k);
    tree.weight += ves[k];
    join(inTree[ends[k].first] ? ends[k].second : ends[k].first);
  }
  tree.spanning = static_cast<int>(tree.vertices.size()) == n;
  return tree;
}

PGraph SearchMinOstov(TGraph& g, const TGraph& numbering) {
  g.minOstov.reset();
  PGraph t = MinimalSpanningTree(g, numbering);
  // A tree that reaches every vertex has a caption (at least "Остов"); a partial one may not.
  if (t->VCount() == g.VCount() && g.VCount() > 0) g.minOstov = t;
  return t;
}

PGraph MinimalSpanningTree(const TGraph& g, const TGraph& numbering) {
  auto t = std::make_shared<TGraph>(*g.col);
  const int n = g.VCount();
  if (n == 0) return t;
  const EdgeEnds numbers = NumberEdgeEnds(g);
  std::vector<std::pair<int, int>> ends(static_cast<std::size_t>(g.ECount()));
  std::vector<std::int32_t> ves(ends.size(), 0);
  for (int j = 1; j <= g.ECount(); ++j) {
    ends[j - 1] = {numbers.p1[j], numbers.p2[j]};
    if (g.E[j]) ves[j - 1] = g.E[j]->ves;
  }
  const PrimTree tree = MinOstovPrim(n, ends, ves);
  std::unordered_map<const TRC*, int> shownNumber;
  if (&numbering != &g)
    for (int j = numbering.ECount(); j >= 1; --j) shownNumber[numbering.E[j].get()] = j;
  for (int v : tree.vertices) t->V.push_back(g.V[v]);
  for (int k : tree.edges) {
    const TR& e = g.E[k + 1];
    t->E.push_back(e);
    auto it = shownNumber.find(e.get());
    t->comment += " e" + std::to_string(it != shownNumber.end() ? it->second : k + 1);
  }
  t->service = Wrap32(tree.weight);
  if (tree.spanning && t->comment.empty()) t->comment = captions::kOstov;
  return t;
}

PGraph SearchMinOstov(TGraph& g) {
  return SearchMinOstov(g, g);
}

std::int64_t OstovWeight(const TResultStore& trees, std::size_t i) {
  return std::int64_t{trees.Tag(i)} * (std::int64_t{1} << 32) + trees.Service(i);
}

std::int64_t TreeWeight(const TGraph& tree) {
  std::int64_t weight = 0;
  for (int j = 1; j <= tree.ECount(); ++j)
    if (tree.E[j]) weight += tree.E[j]->ves;
  return weight;
}

}  // namespace uz
