#pragma once
// Vertex sets as bit sets, and the depth-first enumeration of the maximal independent sets of
// a graph held that way: shared by the vertex-set searches (sets.h) and the colouring
// (coloring.h). Internal to the core.

#include <algorithm>
#include <bit>
#include <cstdint>
#include <vector>

#include "core/model/graph.h"
#include "core/model/graph_numbers.h"
#include "core/search_control.h"

namespace uz::bitsets {

/// One word of a bit set; vertex k (from 0) is bit k % 64 of word k / 64.
using Word = std::uint64_t;
inline constexpr int kWordBits = 64;

/// Words of a bit set of n vertices; the bit of k; set and clear k in s. O(1).
inline int WordsFor(int n) {
  return (n + kWordBits - 1) / kWordBits;
}
inline Word BitOf(int k) {
  return Word{1} << (k % kWordBits);
}
inline void SetBit(Word* s, int k) {
  s[k / kWordBits] |= BitOf(k);
}
inline void ClearBit(Word* s, int k) {
  s[k / kWordBits] &= ~BitOf(k);
}

/// Lowest member of s that is at least `from`, or −1. O(words). Inlined: the searches call
/// it at every step, mostly with one or two words.
[[gnu::always_inline]] inline int NextBit(const Word* s, int words, int from) {
  int w = from / kWordBits;
  if (w >= words) return -1;
  Word bits = s[w] & (~Word{0} << (from % kWordBits));
  while (bits == 0) {
    if (++w >= words) return -1;
    bits = s[w];
  }
  return w * kWordBits + std::countr_zero(bits);
}

/// Whether s has no member. O(words).
inline bool IsEmpty(const Word* s, int words) {
  for (int w = 0; w < words; ++w)
    if (s[w] != 0) return false;
  return true;
}

/// A graph as bit sets: row i holds the vertices related to vertex i. Vertices are numbered
/// from 0 here (vertex number − 1), so that 64 vertices fit one word.
struct BitGraph {
  int n = 0;
  int words = 0;
  std::vector<Word> rows;

  explicit BitGraph(int count)
      : n(count), words(WordsFor(count)), rows(static_cast<std::size_t>(count) * words) {}
  Word* Row(int i) { return rows.data() + static_cast<std::size_t>(i) * words; }
  const Word* Row(int i) const { return rows.data() + static_cast<std::size_t>(i) * words; }
  void Join(int a, int b) {
    SetBit(Row(a), b);
    SetBit(Row(b), a);
  }
};

/// Which edges relate two vertices: an undirected graph relates any joined pair; a directed
/// one only along its edges from the lower to the higher number (the independent sets read
/// the adjacency matrix above its diagonal) or from the higher to the lower (the complement
/// tests the pair (i, j), i > j, with GetE(V[i], V[j])).
enum class Along { kLowToHigh, kHighToLow };

/// G's relation `along` as bit sets, from its edge ends by number; loops and edges with an
/// end outside G relate nothing. O(n · words + m).
inline BitGraph Relation(const TGraph& G, const EdgeEnds& edges, Along along) {
  BitGraph g(G.VCount());
  for (int j = 1; j <= G.ECount(); ++j) {
    const int a = edges.p1[j], b = edges.p2[j];
    if (a == 0 || b == 0 || a == b) continue;
    if (G.Orgraph && (along == Along::kLowToHigh) != (a < b)) continue;
    g.Join(a - 1, b - 1);
  }
  return g;
}

/// Highest member of s, or −1. O(words).
inline int HighestBit(const Word* s, int words) {
  for (int w = words - 1; w >= 0; --w)
    if (s[w] != 0) return w * kWordBits + kWordBits - 1 - std::countl_zero(s[w]);
  return -1;
}

/// Members of a ∩ b. O(words).
inline int CountCommon(const Word* a, const Word* b, int words) {
  int count = 0;
  for (int w = 0; w < words; ++w) count += std::popcount(a[w] & b[w]);
  return count;
}

/// Enumerates the maximal independent sets of g in lexicographic order of their increasing
/// member sequences, handing each to emit as a bit set of g.words words (vertex v at bit v),
/// which returns false to end the search. A node is a step of `pacer`; returns false when
/// the pacer says to stop. O(n · words) per node.
//
// This is the depth-first search that extends a set by ever higher vertices, the branches
// taken in increasing order. "Free" vertices are neither members nor adjacent to one; a
// maximal set is reached when none is left. Two rules cut it short without changing which
// sets are reached or their order:
// - a free vertex above the last member with no free neighbour can only end up in the set,
//   so it is taken at once (every set below the branch holds it; the branches still differ
//   first at their next chosen vertex, so the order stays lexicographic);
// - a free vertex u must be taken or dominated by a free neighbour, so the next chosen
//   vertex can be no higher than max(u, highest free neighbour of u) for every free u: above
//   that bound, and in a branch where a skipped vertex has no free neighbour left, no set
//   below could be maximal.
//
// `cut(set, free)` may end a branch early: called at every node that still has free
// vertices, true leaves out every set below it (a bound, for searches that want only the
// best sets).
/// The cut that leaves out nothing.
struct NoCut {
  bool operator()(const Word*, const Word*) const { return false; }
};

// `kWords` is g's row width when known at compile time (0: g.words).
template <int kWords, class Emit, class Cut>
bool EnumerateMaximalIndependentIn(const BitGraph& g, SearchPacer& pacer, Emit& emit, Cut& cut) {
  const int n = g.n;
  const int words = kWords > 0 ? kWords : g.words;
  if (n == 0) return true;
  // Per depth d: the set, its free vertices, the last chosen vertex, the next candidate to
  // try and the highest candidate worth trying.
  std::vector<Word> sets(static_cast<std::size_t>(n + 1) * words);
  std::vector<Word> free(static_cast<std::size_t>(n + 1) * words);
  std::vector<int> cursor(n + 1), bound(n + 1);
  std::vector<Word> commonFree(words);
  const auto setAt = [&](int d) { return sets.data() + static_cast<std::size_t>(d) * words; };
  const auto freeAt = [&](int d) { return free.data() + static_cast<std::size_t>(d) * words; };
  for (int k = 0; k < n; ++k) SetBit(freeAt(0), k);
  std::size_t found = 0;

  // Prepares node d whose set was just made with `last` chosen last; false when nothing
  // is to be searched below it (a maximal set, handed on, or a dead branch).
  bool ended = false;  // emit asked to end
  const auto enter = [&](int d, int last) {
    Word* s = setAt(d);
    Word* f = freeAt(d);
    for (int u = NextBit(f, words, last + 1); u >= 0; u = NextBit(f, words, u + 1)) {
      const Word* row = g.Row(u);
      bool isolated = true;
      for (int w = 0; w < words && isolated; ++w) isolated = (row[w] & f[w]) == 0;
      if (!isolated) continue;
      ClearBit(f, u);
      SetBit(s, u);
    }
    if (IsEmpty(f, words)) {
      ++found;
      if (!emit(static_cast<const Word*>(s))) ended = true;
      return false;
    }
    if (cut(s, f)) return false;
    int limit = n;
    Word* common = commonFree.data();
    for (int u = NextBit(f, words, 0); u >= 0 && u < limit; u = NextBit(f, words, u + 1)) {
      const Word* row = g.Row(u);
      for (int w = 0; w < words; ++w) common[w] = row[w] & f[w];
      limit = std::min(limit, std::max(u, HighestBit(common, words)));
    }
    if (limit <= last) return false;
    bound[d] = limit;
    cursor[d] = last + 1;
    return true;
  };

  int d = 0;
  if (!enter(0, -1)) return true;
  while (d >= 0) {
    if (pacer.Tick(found)) return false;
    const Word* f = freeAt(d);
    const int j = NextBit(f, words, cursor[d]);
    if (j < 0 || j > bound[d]) {
      --d;
      continue;
    }
    cursor[d] = j + 1;
    const Word* row = g.Row(j);
    Word* childFree = freeAt(d + 1);
    for (int w = 0; w < words; ++w) childFree[w] = f[w] & ~row[w];
    ClearBit(childFree, j);
    Word* childSet = setAt(d + 1);
    std::copy(setAt(d), setAt(d) + words, childSet);
    SetBit(childSet, j);
    if (enter(d + 1, j)) {
      ++d;
    } else if (ended) {
      return true;
    }
  }
  return true;
}

/// `EnumerateMaximalIndependentIn` for g's width.
template <class Emit, class Cut = NoCut>
bool EnumerateMaximalIndependent(const BitGraph& g, SearchPacer& pacer, Emit&& emit,
                                 Cut&& cut = Cut{}) {
  switch (g.words) {
    case 1:
      return EnumerateMaximalIndependentIn<1>(g, pacer, emit, cut);
    case 2:
      return EnumerateMaximalIndependentIn<2>(g, pacer, emit, cut);
    default:
      return EnumerateMaximalIndependentIn<0>(g, pacer, emit, cut);
  }
}

}  // namespace uz::bitsets
