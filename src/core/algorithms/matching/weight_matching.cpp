#include "core/algorithms/matching/weight_matching.h"

#include <algorithm>
#include <utility>

namespace uz {

namespace {

// Vertices are 0 … n − 1, blossoms n … 2n − 1. Edge k has the endpoints 2k (its end a) and
// 2k + 1 (its end b); p ^ 1 is the other endpoint of the same edge. A vertex's mate is the
// endpoint at the far end of its matched edge. Labels: 0 free, 1 outer (S), 2 inner (T); bit 4
// marks a blossom on the path while looking for a common base.
class BlossomMatcher {
 public:
  BlossomMatcher(int n, const std::vector<TWeightedPair>& pairs)
      : n_(n), pairs_(pairs), m_(static_cast<int>(pairs.size())) {
    endpoint_.resize(2 * static_cast<std::size_t>(m_));
    std::vector<int> count(static_cast<std::size_t>(n) + 1, 0);
    std::int64_t maxWeight = 0;
    for (int k = 0; k < m_; ++k) {
      endpoint_[2 * k] = pairs[k].a;
      endpoint_[2 * k + 1] = pairs[k].b;
      ++count[pairs[k].a + 1];
      ++count[pairs[k].b + 1];
      maxWeight = std::max(maxWeight, pairs[k].weight);
    }
    for (int v = 0; v < n; ++v) count[v + 1] += count[v];
    neighbourStart_ = count;
    neighbourEnds_.resize(2 * static_cast<std::size_t>(m_));
    for (int k = 0; k < m_; ++k) {
      neighbourEnds_[count[pairs[k].a]++] = 2 * k + 1;
      neighbourEnds_[count[pairs[k].b]++] = 2 * k;
    }
    const std::size_t all = 2 * static_cast<std::size_t>(n);
    mate_.assign(static_cast<std::size_t>(n), -1);
    label_.assign(all, 0);
    labelEnd_.assign(all, -1);
    inBlossom_.resize(static_cast<std::size_t>(n));
    for (int v = 0; v < n; ++v) inBlossom_[v] = v;
    parent_.assign(all, -1);
    children_.resize(all);
    endps_.resize(all);
    base_.assign(all, -1);
    for (int v = 0; v < n; ++v) base_[v] = v;
    bestEdge_.assign(all, -1);
    bestEdges_.resize(all);
    hasBestEdges_.assign(all, 0);
    for (int b = 2 * n - 1; b >= n; --b) unused_.push_back(b);
    dual_.assign(all, 0);
    for (int v = 0; v < n; ++v) dual_[v] = maxWeight;
    allowed_.assign(static_cast<std::size_t>(m_), 0);
    bestTo_.assign(all, -1);
  }

  std::vector<int> Run() {
    for (int stage = 0; stage < n_; ++stage) {
      std::fill(label_.begin(), label_.end(), 0);
      std::fill(bestEdge_.begin(), bestEdge_.end(), -1);
      for (int b = n_; b < 2 * n_; ++b) ClearBestEdges(b);
      std::fill(allowed_.begin(), allowed_.end(), 0);
      queue_.clear();
      for (int v = 0; v < n_; ++v)
        if (mate_[v] == -1 && label_[inBlossom_[v]] == 0) AssignLabel(v, 1, -1);
      if (!Grow()) break;
      // Outer blossoms whose dual reached 0 are opened at the end of a stage.
      for (int b = n_; b < 2 * n_; ++b)
        if (parent_[b] == -1 && base_[b] >= 0 && label_[b] == 1 && dual_[b] == 0) Expand(b, true);
    }
    std::vector<int> matchedPair(static_cast<std::size_t>(n_), -1);
    for (int v = 0; v < n_; ++v)
      if (mate_[v] >= 0) matchedPair[v] = mate_[v] / 2;
    return matchedPair;
  }

 private:
  std::int64_t Slack(int k) const {
    return dual_[pairs_[k].a] + dual_[pairs_[k].b] - 2 * pairs_[k].weight;
  }

  void ClearBestEdges(int b) {
    bestEdges_[b].clear();
    hasBestEdges_[b] = 0;
  }

  // The vertices inside blossom b (b itself when a vertex).
  void Leaves(int b, std::vector<int>& out) const {
    out.clear();
    std::vector<int> stack{b};
    while (!stack.empty()) {
      const int t = stack.back();
      stack.pop_back();
      if (t < n_) {
        out.push_back(t);
      } else {
        for (auto it = children_[t].rbegin(); it != children_[t].rend(); ++it) stack.push_back(*it);
      }
    }
  }

  int At(const std::vector<int>& ring, int j) const {
    const int size = static_cast<int>(ring.size());
    return ring[static_cast<std::size_t>(((j % size) + size) % size)];
  }

  // The way round the ring of a blossom's children from `child` to the base (index 0) that
  // passes an even number of them: forwards from an odd index (counted below 0, so that the
  // walk ends at 0), backwards from an even one. `trick` says which entry of the endpoint list
  // joins the child at j to the next on the way (j − trick) and which of its two endpoints
  // faces forward (^ trick).
  struct RingWay {
    int at;
    int step;
    int trick;
  };
  static RingWay EvenWayToBase(const std::vector<int>& ring, int child) {
    const int j = static_cast<int>(std::find(ring.begin(), ring.end(), child) - ring.begin());
    if (j & 1) return {j - static_cast<int>(ring.size()), 1, 0};
    return {j, -1, 1};
  }

  void AssignLabel(int w, int t, int p) {
    const int b = inBlossom_[w];
    label_[w] = label_[b] = t;
    labelEnd_[w] = labelEnd_[b] = p;
    bestEdge_[w] = bestEdge_[b] = -1;
    if (t == 1) {
      Leaves(b, leaves_);
      queue_.insert(queue_.end(), leaves_.begin(), leaves_.end());
    } else {
      const int baseMate = mate_[base_[b]];
      AssignLabel(endpoint_[baseMate], 1, baseMate ^ 1);
    }
  }

  // The base of the blossom that edge v–w closes, or −1 when the edge joins two trees.
  int ScanBlossom(int v, int w) {
    std::vector<int> path;
    int found = -1;
    while (v != -1 || w != -1) {
      int b = inBlossom_[v];
      if (label_[b] & 4) {
        found = base_[b];
        break;
      }
      path.push_back(b);
      label_[b] = 5;
      if (labelEnd_[b] == -1) {
        v = -1;
      } else {
        v = endpoint_[labelEnd_[b]];
        b = inBlossom_[v];
        v = endpoint_[labelEnd_[b]];
      }
      if (w != -1) std::swap(v, w);
    }
    for (int b : path) label_[b] = 1;
    return found;
  }

  void AddBlossom(int base, int k) {
    int v = pairs_[k].a, w = pairs_[k].b;
    const int bb = inBlossom_[base];
    int bv = inBlossom_[v], bw = inBlossom_[w];
    const int b = unused_.back();
    unused_.pop_back();
    base_[b] = base;
    parent_[b] = -1;
    parent_[bb] = b;
    std::vector<int>& path = children_[b];
    std::vector<int>& endps = endps_[b];
    path.clear();
    endps.clear();
    while (bv != bb) {
      parent_[bv] = b;
      path.push_back(bv);
      endps.push_back(labelEnd_[bv]);
      v = endpoint_[labelEnd_[bv]];
      bv = inBlossom_[v];
    }
    path.push_back(bb);
    std::reverse(path.begin(), path.end());
    std::reverse(endps.begin(), endps.end());
    endps.push_back(2 * k);
    while (bw != bb) {
      parent_[bw] = b;
      path.push_back(bw);
      endps.push_back(labelEnd_[bw] ^ 1);
      w = endpoint_[labelEnd_[bw]];
      bw = inBlossom_[w];
    }
    label_[b] = 1;
    labelEnd_[b] = labelEnd_[bb];
    dual_[b] = 0;
    Leaves(b, leaves_);
    for (int x : leaves_) {
      if (label_[inBlossom_[x]] == 2) queue_.push_back(x);
      inBlossom_[x] = b;
    }
    // The least-slack edge from the new blossom to each other outer blossom.
    touched_.clear();
    const auto consider = [&](int e) {
      int j = pairs_[e].b;
      if (inBlossom_[j] == b) j = pairs_[e].a;
      const int bj = inBlossom_[j];
      if (bj == b || label_[bj] != 1) return;
      if (bestTo_[bj] == -1) {
        touched_.push_back(bj);
        bestTo_[bj] = e;
      } else if (Slack(e) < Slack(bestTo_[bj])) {
        bestTo_[bj] = e;
      }
    };
    for (int child : path) {
      if (!hasBestEdges_[child]) {
        std::vector<int> inner;
        Leaves(child, inner);
        for (int x : inner)
          for (int q = neighbourStart_[x]; q < neighbourStart_[x + 1]; ++q)
            consider(neighbourEnds_[q] / 2);
      } else {
        for (int e : bestEdges_[child]) consider(e);
      }
      ClearBestEdges(child);
      bestEdge_[child] = -1;
    }
    // In the order of the blossoms they lead to, so that the result does not depend on it.
    std::sort(touched_.begin(), touched_.end());
    std::vector<int>& best = bestEdges_[b];
    best.clear();
    hasBestEdges_[b] = 1;
    bestEdge_[b] = -1;
    for (int bj : touched_) {
      const int e = bestTo_[bj];
      bestTo_[bj] = -1;
      best.push_back(e);
      if (bestEdge_[b] == -1 || Slack(e) < Slack(bestEdge_[b])) bestEdge_[b] = e;
    }
  }

  void Expand(int b, bool endStage) {
    for (int s : children_[b]) {
      parent_[s] = -1;
      if (s < n_) {
        inBlossom_[s] = s;
      } else if (endStage && dual_[s] == 0) {
        Expand(s, endStage);
      } else {
        std::vector<int> inner;
        Leaves(s, inner);
        for (int x : inner) inBlossom_[x] = s;
      }
    }
    if (!endStage && label_[b] == 2) Relabel(b);
    label_[b] = labelEnd_[b] = -1;
    children_[b].clear();
    endps_[b].clear();
    base_[b] = -1;
    ClearBestEdges(b);
    bestEdge_[b] = -1;
    unused_.push_back(b);
  }

  // An inner blossom b opened during a stage: its children on the even path from where the tree
  // enters to its base become inner and outer in turn, the others lose their labels unless a
  // vertex in them was reached from outside.
  void Relabel(int b) {
    const std::vector<int>& ring = children_[b];
    const std::vector<int>& endps = endps_[b];
    const int entryChild = inBlossom_[endpoint_[labelEnd_[b] ^ 1]];
    auto [j, step, trick] = EvenWayToBase(ring, entryChild);
    int p = labelEnd_[b];
    while (j != 0) {
      label_[endpoint_[p ^ 1]] = 0;
      label_[endpoint_[At(endps, j - trick) ^ trick ^ 1]] = 0;
      AssignLabel(endpoint_[p ^ 1], 2, p);
      allowed_[At(endps, j - trick) / 2] = 1;
      j += step;
      p = At(endps, j - trick) ^ trick;
      allowed_[p / 2] = 1;
      j += step;
    }
    const int bv = At(ring, j);
    label_[endpoint_[p ^ 1]] = label_[bv] = 2;
    labelEnd_[endpoint_[p ^ 1]] = labelEnd_[bv] = p;
    bestEdge_[bv] = -1;
    j += step;
    while (At(ring, j) != entryChild) {
      const int child = At(ring, j);
      if (label_[child] == 1) {
        j += step;
        continue;
      }
      Leaves(child, leaves_);
      for (int x : leaves_) {
        if (label_[x] == 0) continue;
        label_[x] = 0;
        label_[endpoint_[mate_[base_[child]]]] = 0;
        AssignLabel(x, 2, labelEnd_[x]);
        break;
      }
      j += step;
    }
  }

  // Flips the matched and unmatched edges on the path inside blossom b from vertex v to its
  // base, making v the base.
  void AugmentBlossom(int b, int v) {
    int t = v;
    while (parent_[t] != b) t = parent_[t];
    if (t >= n_) AugmentBlossom(t, v);
    std::vector<int>& ring = children_[b];
    std::vector<int>& endps = endps_[b];
    const int i = static_cast<int>(std::find(ring.begin(), ring.end(), t) - ring.begin());
    auto [j, step, trick] = EvenWayToBase(ring, t);
    while (j != 0) {
      j += step;
      t = At(ring, j);
      const int p = At(endps, j - trick) ^ trick;
      if (t >= n_) AugmentBlossom(t, endpoint_[p]);
      j += step;
      t = At(ring, j);
      if (t >= n_) AugmentBlossom(t, endpoint_[p ^ 1]);
      mate_[endpoint_[p]] = p ^ 1;
      mate_[endpoint_[p ^ 1]] = p;
    }
    std::rotate(ring.begin(), ring.begin() + i, ring.end());
    std::rotate(endps.begin(), endps.begin() + i, endps.end());
    base_[b] = base_[ring[0]];
  }

  void AugmentMatching(int k) {
    const std::pair<int, int> sides[2] = {{pairs_[k].a, 2 * k + 1}, {pairs_[k].b, 2 * k}};
    for (auto [s, p] : sides) {
      for (;;) {
        const int bs = inBlossom_[s];
        if (bs >= n_) AugmentBlossom(bs, s);
        mate_[s] = p;
        if (labelEnd_[bs] == -1) break;
        const int t = endpoint_[labelEnd_[bs]];
        const int bt = inBlossom_[t];
        s = endpoint_[labelEnd_[bt]];
        const int j = endpoint_[labelEnd_[bt] ^ 1];
        if (bt >= n_) AugmentBlossom(bt, j);
        mate_[j] = labelEnd_[bt];
        p = labelEnd_[bt] ^ 1;
      }
    }
  }

  // Grows the trees of one stage, changing the duals as needed; true when it augmented.
  bool Grow() {
    for (;;) {
      while (!queue_.empty()) {
        const int v = queue_.back();
        queue_.pop_back();
        for (int q = neighbourStart_[v]; q < neighbourStart_[v + 1]; ++q) {
          const int p = neighbourEnds_[q];
          const int k = p / 2;
          const int w = endpoint_[p];
          if (inBlossom_[v] == inBlossom_[w]) continue;
          std::int64_t slack = 0;
          if (!allowed_[k]) {
            slack = Slack(k);
            if (slack <= 0) allowed_[k] = 1;
          }
          const int bw = inBlossom_[w];
          if (allowed_[k]) {
            if (label_[bw] == 0) {
              AssignLabel(w, 2, p ^ 1);
            } else if (label_[bw] == 1) {
              const int base = ScanBlossom(v, w);
              if (base >= 0) {
                AddBlossom(base, k);
              } else {
                AugmentMatching(k);
                return true;
              }
            } else if (label_[w] == 0) {
              label_[w] = 2;
              labelEnd_[w] = p ^ 1;
            }
          } else if (label_[bw] == 1) {
            const int b = inBlossom_[v];
            if (bestEdge_[b] == -1 || slack < Slack(bestEdge_[b])) bestEdge_[b] = k;
          } else if (label_[w] == 0) {
            if (bestEdge_[w] == -1 || slack < Slack(bestEdge_[w])) bestEdge_[w] = k;
          }
        }
      }
      if (!ChangeDuals()) return false;
    }
  }

  // The least dual change that lets a tree grow, a blossom form or open, or shows that no
  // matching is heavier; false in the last case.
  bool ChangeDuals() {
    int type = 1, edge = -1, blossom = -1;
    std::int64_t delta = dual_[0];
    for (int v = 1; v < n_; ++v) delta = std::min(delta, dual_[v]);
    for (int v = 0; v < n_; ++v)
      if (label_[inBlossom_[v]] == 0 && bestEdge_[v] != -1) {
        const std::int64_t d = Slack(bestEdge_[v]);
        if (d < delta) {
          delta = d;
          type = 2;
          edge = bestEdge_[v];
        }
      }
    for (int b = 0; b < 2 * n_; ++b)
      if (parent_[b] == -1 && label_[b] == 1 && bestEdge_[b] != -1 && (b < n_ || base_[b] >= 0)) {
        // Between two outer vertices the slack is even: both duals moved alike since 0.
        const std::int64_t d = Slack(bestEdge_[b]) / 2;
        if (d < delta) {
          delta = d;
          type = 3;
          edge = bestEdge_[b];
        }
      }
    for (int b = n_; b < 2 * n_; ++b)
      if (base_[b] >= 0 && parent_[b] == -1 && label_[b] == 2 && dual_[b] < delta) {
        delta = dual_[b];
        type = 4;
        blossom = b;
      }
    for (int v = 0; v < n_; ++v) {
      const int l = label_[inBlossom_[v]];
      if (l == 1)
        dual_[v] -= delta;
      else if (l == 2)
        dual_[v] += delta;
    }
    for (int b = n_; b < 2 * n_; ++b)
      if (base_[b] >= 0 && parent_[b] == -1) {
        if (label_[b] == 1)
          dual_[b] += delta;
        else if (label_[b] == 2)
          dual_[b] -= delta;
      }
    switch (type) {
      case 1:
        return false;
      case 2: {
        allowed_[edge] = 1;
        int i = pairs_[edge].a;
        if (label_[inBlossom_[i]] == 0) i = pairs_[edge].b;
        queue_.push_back(i);
        return true;
      }
      case 3:
        allowed_[edge] = 1;
        queue_.push_back(pairs_[edge].a);
        return true;
      default:
        Expand(blossom, false);
        return true;
    }
  }

  int n_;
  const std::vector<TWeightedPair>& pairs_;
  int m_;
  std::vector<int> endpoint_;
  std::vector<int> neighbourStart_;
  std::vector<int> neighbourEnds_;
  std::vector<int> mate_;
  std::vector<int> label_;
  std::vector<int> labelEnd_;
  std::vector<int> inBlossom_;
  std::vector<int> parent_;
  std::vector<std::vector<int>> children_;
  std::vector<std::vector<int>> endps_;
  std::vector<int> base_;
  std::vector<int> bestEdge_;
  std::vector<std::vector<int>> bestEdges_;
  std::vector<char> hasBestEdges_;
  std::vector<int> unused_;
  std::vector<std::int64_t> dual_;
  std::vector<char> allowed_;
  std::vector<int> queue_;
  std::vector<int> bestTo_;
  std::vector<int> touched_;
  std::vector<int> leaves_;
};

}  // namespace

std::vector<int> WeightMatchingPairs(int n, const std::vector<TWeightedPair>& pairs) {
  if (n <= 0) return {};
  return BlossomMatcher(n, pairs).Run();
}

}  // namespace uz
