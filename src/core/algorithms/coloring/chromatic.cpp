#include "core/algorithms/coloring/chromatic.h"

#include <algorithm>
#include <bit>
#include <cstdint>

#include "core/algorithms/sets/bit_sets.h"
#include "core/model/graph_numbers.h"

namespace uz {

using namespace bitsets;

namespace {

// Vertices from 0 here; the result is numbered from 1.
class ChromaticSearch {
 public:
  ChromaticSearch(const TGraph& g, const SearchControl& control)
      : n_(g.VCount()), bits_(g.VCount()), pacer_(control) {
    const EdgeEnds ends = NumberEdgeEnds(g);
    for (int j = 1; j <= g.ECount(); ++j) {
      const int a = ends.p1[j], b = ends.p2[j];
      if (a != 0 && b != 0 && a != b) bits_.Join(a - 1, b - 1);
    }
    neighbours_.resize(static_cast<std::size_t>(n_));
    for (int v = 0; v < n_; ++v)
      for (int u = NextBit(bits_.Row(v), bits_.words, 0); u >= 0;
           u = NextBit(bits_.Row(v), bits_.words, u + 1))
        neighbours_[v].push_back(u);
  }

  TChromatic Run() {
    TChromatic r;
    r.colouring.assign(static_cast<std::size_t>(n_) + 1, 0);
    if (n_ == 0) return r;
    clique_ = GreedyClique();
    Greedy();
    if (best_ > static_cast<int>(clique_.size())) Exact();
    r.value = best_;
    for (int v = 0; v < n_; ++v) r.colouring[v + 1] = bestColour_[v];
    for (int v : clique_) r.clique.push_back(v + 1);
    std::sort(r.clique.begin(), r.clique.end());
    r.end = stopped_ ? SearchEnd::kStopped : SearchEnd::kComplete;
    return r;
  }

 private:
  std::vector<int> GreedyClique() const {
    std::vector<int> best;
    std::vector<Word> candidates(static_cast<std::size_t>(bits_.words));
    for (int s = 0; s < n_; ++s) {
      if (neighbours_[s].size() < best.size()) continue;  // cannot start a larger clique
      std::vector<int> clique{s};
      std::copy(bits_.Row(s), bits_.Row(s) + bits_.words, candidates.begin());
      for (;;) {
        int pick = -1, most = -1;
        for (int u = NextBit(candidates.data(), bits_.words, 0); u >= 0;
             u = NextBit(candidates.data(), bits_.words, u + 1)) {
          int inside = 0;
          const Word* row = bits_.Row(u);
          for (int w = 0; w < bits_.words; ++w) inside += std::popcount(row[w] & candidates[w]);
          if (inside > most) {
            most = inside;
            pick = u;
          }
        }
        if (pick < 0) break;
        clique.push_back(pick);
        const Word* row = bits_.Row(pick);
        for (int w = 0; w < bits_.words; ++w) candidates[w] &= row[w];
      }
      if (clique.size() > best.size()) best = clique;
    }
    return best;
  }

  // No greedy colouring takes more colours than k with k(k − 1)/2 at most the joined pairs: the
  // vertex of the last colour k sees each colour below it, a vertex of colour k − 1 each
  // colour below that, and so on, each edge counted at its higher-coloured end. So the colour
  // counts a colouring keeps per vertex stay within 450 for 100 000 edges.
  int GreedyBound() const {
    std::int64_t pairs = 0;
    for (const auto& list : neighbours_) pairs += static_cast<std::int64_t>(list.size());
    pairs /= 2;
    int k = 1;
    while (static_cast<std::int64_t>(k + 1) * k / 2 <= pairs) ++k;
    return std::min(k, n_);
  }

  void Reset() {
    colour_.assign(static_cast<std::size_t>(n_), 0);
    palette_ = static_cast<std::size_t>(best_) + 2;
    seen_.assign(static_cast<std::size_t>(n_) * palette_, 0);
    saturation_.assign(static_cast<std::size_t>(n_), 0);
    used_ = 0;
  }

  void Paint(int v, int c) {
    colour_[v] = c;
    for (int u : neighbours_[v])
      if (seen_[u * palette_ + c]++ == 0) ++saturation_[u];
  }

  void Unpaint(int v, int c) {
    colour_[v] = 0;
    for (int u : neighbours_[v])
      if (--seen_[u * palette_ + c] == 0) --saturation_[u];
  }

  // The uncoloured vertex seeing the most colours, then of most neighbours, then the lowest;
  // −1 when every vertex is coloured.
  int Next() const {
    int pick = -1;
    for (int v = 0; v < n_; ++v) {
      if (colour_[v]) continue;
      if (pick < 0 || saturation_[v] > saturation_[pick] ||
          (saturation_[v] == saturation_[pick] && neighbours_[v].size() > neighbours_[pick].size()))
        pick = v;
    }
    return pick;
  }

  void Keep(int colours) {
    best_ = colours;
    bestColour_ = colour_;
  }

  // DSATUR without going back: each vertex takes its lowest colour.
  void Greedy() {
    best_ = GreedyBound();
    Reset();
    for (int v = Next(); v >= 0; v = Next()) {
      int c = 1;
      while (seen_[v * palette_ + c]) ++c;
      Paint(v, c);
      used_ = std::max(used_, c);
    }
    Keep(used_);
  }

  void Exact() {
    Reset();
    for (std::size_t i = 0; i < clique_.size(); ++i) Paint(clique_[i], static_cast<int>(i) + 1);
    used_ = static_cast<int>(clique_.size());
    Branch();
  }

  // True when the search is over: stopped, or the best colouring meets the clique.
  bool Branch() {
    if (pacer_.Tick(0)) {
      stopped_ = true;
      return true;
    }
    if (used_ >= best_) return false;  // a better colouring was found meanwhile
    const int v = Next();
    if (v < 0) {
      Keep(used_);
      return best_ <= static_cast<int>(clique_.size());
    }
    // The bound is read anew each time: a deeper branch may have lowered it.
    for (int c = 1; c <= std::min(used_ + 1, best_ - 1); ++c) {
      if (seen_[v * palette_ + c]) continue;
      const int before = used_;
      used_ = std::max(used_, c);
      Paint(v, c);
      const bool over = Branch();
      Unpaint(v, c);
      used_ = before;
      if (over) return true;
    }
    return false;
  }

  int n_;
  BitGraph bits_;
  SearchPacer pacer_;
  std::vector<std::vector<int>> neighbours_;
  std::vector<int> clique_;
  std::vector<int> colour_;
  std::vector<int> bestColour_;
  std::size_t palette_ = 0;
  std::vector<int> seen_;  // seen_[v · palette_ + c]: neighbours of v coloured c
  std::vector<int> saturation_;
  int used_ = 0;
  int best_ = 0;
  bool stopped_ = false;
};

}  // namespace

TChromatic FindChromaticNumber(const TGraph& g, const SearchControl& control) {
  return ChromaticSearch(g, control).Run();
}

}  // namespace uz
