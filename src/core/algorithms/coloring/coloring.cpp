// Greedy vertex colouring by maximal independent sets.
#include "core/algorithms/coloring/coloring.h"

#include <algorithm>
#include <chrono>

#include "core/algorithms/sets/bit_sets.h"
#include "core/model/graph_numbers.h"

namespace uz {

using namespace bitsets;

namespace {

// Whether a greedy cover of `candidates` by cliques takes at most `most` cliques: then no
// independent set holds more than `most` of them (it holds at most one vertex of each
// clique). The cover stops once it needs more.
template <int kWords>
bool CliqueCoverWithinIn(const BitGraph& g, const Word* candidates, int most, Word* left,
                         Word* grow) {
  const int words = kWords > 0 ? kWords : g.words;
  std::copy(candidates, candidates + words, left);
  int cliques = 0;
  for (int v = NextBit(left, words, 0); v >= 0; v = NextBit(left, words, 0)) {
    if (++cliques > most) return false;
    ClearBit(left, v);
    const Word* row = g.Row(v);
    for (int w = 0; w < words; ++w) grow[w] = left[w] & row[w];
    for (int u = NextBit(grow, words, 0); u >= 0; u = NextBit(grow, words, u + 1)) {
      ClearBit(left, u);
      const Word* near = g.Row(u);
      for (int w = 0; w < words; ++w) grow[w] &= near[w];
    }
  }
  return true;
}

bool CliqueCoverWithin(const BitGraph& g, const Word* candidates, int most, std::vector<Word>& left,
                       std::vector<Word>& grow) {
  if (most < 0) return false;
  left.resize(static_cast<std::size_t>(g.words));
  grow.resize(static_cast<std::size_t>(g.words));
  switch (g.words) {
    case 1:
      return CliqueCoverWithinIn<1>(g, candidates, most, left.data(), grow.data());
    case 2:
      return CliqueCoverWithinIn<2>(g, candidates, most, left.data(), grow.data());
    default:
      return CliqueCoverWithinIn<0>(g, candidates, most, left.data(), grow.data());
  }
}

}  // namespace

std::vector<std::vector<int>> ColourClasses(const TGraph& G, const SearchControl& control,
                                            std::uint64_t workLimit, ColourClassesEnd* how) {
  const BitGraph g = Relation(G, NumberEdgeEnds(G), Along::kLowToHigh);
  const int n = g.n;
  const int words = g.words;
  std::vector<Word> uncoloured(static_cast<std::size_t>(std::max(words, 1)), 0);
  for (int v = 0; v < n; ++v) SetBit(uncoloured.data(), v);
  int remaining = n;
  std::vector<std::vector<int>> classes;
  std::vector<Word> left(uncoloured.size()), grow(uncoloured.size()), wanted(uncoloured.size());
  std::vector<Word> best(uncoloured.size());
  ColourClassesEnd end = ColourClassesEnd::kExact;
  SearchPacer pacer(control);
  while (remaining > 0) {
    // A class search may end before its first check point: the stop request is also asked
    // before each.
    if (control.StopRequested()) {
      if (how) *how = ColourClassesEnd::kStopped;
      return {};
    }
    // The first maximal independent set in list order with the most uncoloured vertices:
    // the sets in list order, a branch left out when even all its free uncoloured vertices
    // (bounded by a clique cover) could not beat the best set so far.
    int bestCount = 0;
    std::uint64_t work = 0;
    bool cutShort = false;
    const bool completed = EnumerateMaximalIndependent(
        g, pacer,
        [&](const Word* set) {
          const int count = CountCommon(set, uncoloured.data(), words);
          if (count > bestCount) {
            bestCount = count;
            std::copy(set, set + words, best.begin());
          }
          return bestCount < remaining;
        },
        [&](const Word* s, const Word* f) {
          // A node costs a few passes over the free vertices, each a set of W words.
          work += static_cast<std::uint64_t>(CountCommon(f, f, words) + 1) * words * 4;
          if (work > workLimit) {
            cutShort = true;
            return true;
          }
          for (int w = 0; w < words; ++w) wanted[w] = f[w] & uncoloured[w];
          return CliqueCoverWithin(
              g, wanted.data(), bestCount - CountCommon(s, uncoloured.data(), words), left, grow);
        });
    if (!completed) {
      if (how) *how = ColourClassesEnd::kStopped;
      return {};
    }
    std::vector<int> members;
    if (cutShort) end = ColourClassesEnd::kWorkLimit;
    if (cutShort) {
      // The uncoloured vertices taken greedily by number, each unless adjacent to one taken
      // before, when they are more than the best set found holds.
      std::fill(left.begin(), left.end(), 0);
      for (int v = NextBit(uncoloured.data(), words, 0); v >= 0;
           v = NextBit(uncoloured.data(), words, v + 1))
        if (CountCommon(g.Row(v), left.data(), words) == 0) SetBit(left.data(), v);
      if (CountCommon(left.data(), left.data(), words) > bestCount) best = left;
    }
    for (int v = NextBit(best.data(), words, 0); v >= 0; v = NextBit(best.data(), words, v + 1)) {
      if (!(uncoloured[v / kWordBits] & BitOf(v))) continue;
      ClearBit(uncoloured.data(), v);
      --remaining;
      members.push_back(v + 1);
    }
    classes.push_back(std::move(members));
  }
  if (how) *how = end;
  return classes;
}

TColor ColorSource::Next() {
  const auto byte = [this] { return static_cast<TColor>(generator_() >> 56); };
  const TColor red = byte();
  const TColor green = byte();
  const TColor blue = byte();
  return red + 256 * green + 65536 * blue;
}

TColor ChooseColor(const std::vector<TColor>& palette, int n, ColorSource& source) {
  TColor best = 0;
  int bestSmallest = -1;
  for (int draw = 0; draw < kColoringMaxDraws; ++draw) {
    const TColor candidate = source.Next();
    int smallest = 0;
    if (ColorKeepsApart(palette, candidate, n, &smallest)) return candidate;
    if (smallest > bestSmallest) {
      bestSmallest = smallest;
      best = candidate;
    }
  }
  return best;
}

std::uint64_t ColoringSeedFromClock() {
  return static_cast<std::uint64_t>(
      std::chrono::high_resolution_clock::now().time_since_epoch().count());
}

bool ColorKeepsApart(const std::vector<TColor>& palette, TColor candidate, int n,
                     int* smallestByte) {
  const double threshold = 255.0 / std::max(n, 1);
  int smallest = 256;
  for (TColor p : palette) {
    // The packed values are subtracted as 32-bit integers: a borrow passes into the next byte.
    const std::uint32_t d = static_cast<std::uint32_t>(p) - static_cast<std::uint32_t>(candidate);
    smallest = std::min({smallest, static_cast<int>(d & 0xFF), static_cast<int>((d >> 16) & 0xFF),
                         static_cast<int>((d >> 8) & 0xFF)});
  }
  if (smallestByte) *smallestByte = smallest;
  return smallest >= threshold;
}

std::int8_t Coloring(TGraph& G, std::uint64_t seed, const SearchControl& control,
                     std::int32_t& ChromaticNumber, std::vector<std::vector<int>>* classes) {
  if (G.Orgraph) return kColoringDirected;
  ColourClassesEnd how = ColourClassesEnd::kExact;
  std::vector<std::vector<int>> chosen = ColourClasses(G, control, kColourClassWork, &how);
  if (how == ColourClassesEnd::kStopped) return kColoringStopped;
  const int n = G.VCount();
  std::vector<TColor> palette;
  ColorSource source(seed);
  for (const auto& members : chosen) {
    const TColor color = ChooseColor(palette, n, source);
    palette.push_back(color);
    for (int v : members) G.V[v]->color = color;
  }
  ChromaticNumber = static_cast<std::int32_t>(chosen.size());
  if (classes) *classes = std::move(chosen);
  return kColoringDone;
}

std::int8_t Coloring(TGraph& G, std::uint64_t seed, std::int32_t& ChromaticNumber) {
  return Coloring(G, seed, SearchControl{}, ChromaticNumber);
}

}  // namespace uz
