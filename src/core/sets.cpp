// Maximal independent sets, dominating sets, cliques and the planarity verdict.
#include "core/sets.h"

#include <algorithm>
#include <bit>
#include <climits>
#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>

#include "core/captions.h"

namespace uz {

namespace {

using Word = std::uint64_t;
constexpr int kWordBits = 64;

int WordsFor(int n) {
  return (n + kWordBits - 1) / kWordBits;
}
Word BitOf(int k) {
  return Word{1} << (k % kWordBits);
}
void SetBit(Word* s, int k) {
  s[k / kWordBits] |= BitOf(k);
}
void ClearBit(Word* s, int k) {
  s[k / kWordBits] &= ~BitOf(k);
}

// Lowest member of s that is at least `from`, or −1.
int NextBit(const Word* s, int words, int from) {
  int w = from / kWordBits;
  if (w >= words) return -1;
  Word bits = s[w] & (~Word{0} << (from % kWordBits));
  while (bits == 0) {
    if (++w >= words) return -1;
    bits = s[w];
  }
  return w * kWordBits + std::countr_zero(bits);
}

bool IsEmpty(const Word* s, int words) {
  for (int w = 0; w < words; ++w)
    if (s[w] != 0) return false;
  return true;
}

// A graph as bit sets: row i holds the vertices related to vertex i. Vertices are numbered
// from 0 here (vertex number − 1), so that 64 vertices fit one word.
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

// The vertex numbers (from 1) of every edge's ends, 0 for an end that is not a vertex of G
// (the first slot of a handle wins, as in Num).
struct EdgeEnds {
  std::vector<std::pair<int, int>> ends;  // ends[j] for edge j; slot 0 unused
};

EdgeEnds NumberEdgeEnds(const TGraph& G) {
  std::unordered_map<const TVC*, int> number;
  number.reserve(G.V.size());
  for (int i = 1; i <= G.VCount(); ++i) number.emplace(G.V[i].get(), i);
  const auto lookup = [&](const TV& v) {
    auto it = number.find(v.get());
    return it == number.end() ? 0 : it->second;
  };
  EdgeEnds result;
  result.ends.resize(G.E.size());
  for (int j = 1; j <= G.ECount(); ++j) result.ends[j] = {lookup(G.E[j]->p1), lookup(G.E[j]->p2)};
  return result;
}

// Which edges relate two vertices: an undirected graph relates any joined pair; a directed
// one only along its edges from the lower to the higher number (the independent sets read
// the adjacency matrix above its diagonal) or from the higher to the lower (the complement
// tests the pair (i, j), i > j, with GetE(V[i], V[j])).
enum class Along { kLowToHigh, kHighToLow };

BitGraph Relation(const TGraph& G, const EdgeEnds& edges, Along along) {
  BitGraph g(G.VCount());
  for (int j = 1; j <= G.ECount(); ++j) {
    const auto [a, b] = edges.ends[j];
    if (a == 0 || b == 0 || a == b) continue;
    if (G.Orgraph && (along == Along::kLowToHigh) != (a < b)) continue;
    g.Join(a - 1, b - 1);
  }
  return g;
}

BitGraph Complement(const BitGraph& g) {
  BitGraph h(g.n);
  for (int i = 0; i < g.n; ++i) {
    const Word* row = g.Row(i);
    Word* inverse = h.Row(i);
    for (int w = 0; w < g.words; ++w) inverse[w] = ~row[w];
    if (g.n % kWordBits != 0) inverse[g.words - 1] &= BitOf(g.n) - 1;
    ClearBit(inverse, i);
  }
  return h;
}

// The low 32 bits of the vertex-set code of members (numbered from 0).
std::int32_t SetCode(std::span<const std::int32_t> vertices) {
  std::uint32_t code = 0;
  for (std::int32_t v : vertices)
    if (v < 32) code |= std::uint32_t{1} << v;
  return static_cast<std::int32_t>(code);
}

// Message pump, stop test and progress every kSetsCheckInterval steps (a few milliseconds),
// so that a long search on a large graph leaves the window responsive.
class StepClock {
 public:
  explicit StepClock(const SearchControl& control) : control_(control) {}
  // False when the caller asked to stop.
  bool Tick(std::size_t found) {
    if (++steps_ < kSetsCheckInterval) return true;
    steps_ = 0;
    control_.PumpMessages();
    if (control_.StopRequested()) return false;
    control_.Progress(found);
    return true;
  }

 private:
  const SearchControl& control_;
  std::uint32_t steps_ = 0;
};

// Whether one more result may be stored; sets `list.end` when not.
bool RoomForOne(std::size_t extraBytes, const SearchControl& control, TResultStore& list) {
  if (list.size() >= control.resultLimit || list.MemoryBytes() + extraBytes > kSetsMemoryLimit) {
    list.end = SearchEnd::kLimit;
    return false;
  }
  return true;
}

// Highest member of s, or −1.
int HighestBit(const Word* s, int words) {
  for (int w = words - 1; w >= 0; --w)
    if (s[w] != 0) return w * kWordBits + kWordBits - 1 - std::countl_zero(s[w]);
  return -1;
}

// Enumerates the maximal independent sets of g in lexicographic order of their increasing
// member sequences, handing each to emit (members from 0, increasing), which returns false
// to end the search. Returns false when stopped.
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
struct NoCut {
  bool operator()(const Word*, const Word*) const { return false; }
};

template <class Emit, class Cut = NoCut>
bool EnumerateMaximalIndependent(const BitGraph& g, StepClock& clock, Emit&& emit,
                                 Cut&& cut = Cut{}) {
  const int n = g.n;
  const int words = g.words;
  if (n == 0) return true;
  // Per depth d: the set, its free vertices, the last chosen vertex, the next candidate to
  // try and the highest candidate worth trying.
  std::vector<Word> sets(static_cast<std::size_t>(n + 1) * words);
  std::vector<Word> free(static_cast<std::size_t>(n + 1) * words);
  std::vector<int> cursor(n + 1), bound(n + 1);
  std::vector<int> members;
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
      members.clear();
      for (int k = NextBit(s, words, 0); k >= 0; k = NextBit(s, words, k + 1)) members.push_back(k);
      if (!emit(std::span<const int>(members))) ended = true;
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
    if (!clock.Tick(found)) return false;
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

// Vertex sets seen so far: for up to kDirectSeenVertices vertices one bit per possible set
// (at most 8 MiB, and no hashing), above that an open-addressing hash table of the sets.
constexpr int kDirectSeenVertices = 26;

class SetTable {
 public:
  SetTable(int n, int words) : words_(words) {
    if (n <= kDirectSeenVertices)
      direct_.assign(((std::size_t{1} << n) + kWordBits - 1) / kWordBits, 0);
    else
      slots_.assign(1024, 0);
  }

  // True when s was not in the table (and now is).
  bool Insert(const Word* s) {
    if (!direct_.empty()) {
      Word& bits = direct_[s[0] / kWordBits];
      const Word bit = BitOf(static_cast<int>(s[0] % kWordBits));
      if (bits & bit) return false;
      bits |= bit;
      return true;
    }
    if ((count_ + 1) * 2 > slots_.size()) Grow();
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t i = Hash(s) & mask;; i = (i + 1) & mask) {
      const std::uint32_t slot = slots_[i];
      if (slot == 0) {
        keys_.insert(keys_.end(), s, s + words_);
        slots_[i] = static_cast<std::uint32_t>(++count_);
        return true;
      }
      if (std::equal(s, s + words_, Key(slot - 1))) return false;
    }
  }
  std::size_t MemoryBytes() const {
    return (direct_.capacity() + keys_.capacity()) * sizeof(Word) +
           slots_.capacity() * sizeof(std::uint32_t);
  }

 private:
  const Word* Key(std::size_t i) const { return keys_.data() + i * words_; }
  std::size_t Hash(const Word* s) const {
    Word h = 0x9E3779B97F4A7C15ull;
    for (int w = 0; w < words_; ++w) {
      // splitmix64 finaliser over the running value
      Word x = h ^ s[w];
      x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
      x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
      h = x ^ (x >> 31);
    }
    return static_cast<std::size_t>(h);
  }
  void Grow() {
    std::vector<std::uint32_t> old(slots_.size() * 2, 0);
    old.swap(slots_);
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t k = 0; k < count_; ++k) {
      std::size_t i = Hash(Key(k)) & mask;
      while (slots_[i] != 0) i = (i + 1) & mask;
      slots_[i] = static_cast<std::uint32_t>(k + 1);
    }
  }

  int words_;
  std::vector<Word> direct_;
  std::size_t count_ = 0;
  std::vector<Word> keys_;
  std::vector<std::uint32_t> slots_;
};

void AppendNumber(std::string& text, std::int32_t v) {
  text += " v";
  text += std::to_string(v);
}

std::string NezavText(const TResultStore& store, std::size_t i) {
  std::string text;
  for (std::int32_t v : store.Vertices(i)) AppendNumber(text, v);
  if (!text.empty()) text.erase(0, 1);  // the first vertex has no leading blank
  return text;
}

std::string DominText(const TResultStore& store, std::size_t i) {
  std::string text;
  for (std::int32_t v : store.Vertices(i)) AppendNumber(text, v);
  return text;
}

std::string KlikaText(const TResultStore& store, std::size_t i) {
  return captions::kKlika + std::to_string(store.Vertices(i).size());
}

void ResetList(TResultStore& list, TResultStore::Formatter formatter) {
  list.clear();
  list.formatter = std::move(formatter);
  list.orgraph = false;
  list.vzves = false;
}

void Finish(bool completed, TResultStore& list) {
  if (!completed) list.end = SearchEnd::kStopped;
}

// Members of a ∩ b.
int CountCommon(const Word* a, const Word* b, int words) {
  int count = 0;
  for (int w = 0; w < words; ++w) count += std::popcount(a[w] & b[w]);
  return count;
}

// An upper bound of the independent vertices among `candidates`: the number of cliques of a
// greedy cover (an independent set holds at most one vertex of each clique).
int CliqueCoverBound(const BitGraph& g, const Word* candidates, std::vector<Word>& left,
                     std::vector<Word>& grow) {
  const int words = g.words;
  left.assign(candidates, candidates + words);
  int cliques = 0;
  for (int v = NextBit(left.data(), words, 0); v >= 0; v = NextBit(left.data(), words, 0)) {
    ++cliques;
    ClearBit(left.data(), v);
    const Word* row = g.Row(v);
    for (int w = 0; w < words; ++w) grow[w] = left[w] & row[w];
    for (int u = NextBit(grow.data(), words, 0); u >= 0; u = NextBit(grow.data(), words, u + 1)) {
      ClearBit(left.data(), u);
      const Word* near = g.Row(u);
      for (int w = 0; w < words; ++w) grow[w] &= near[w];
    }
  }
  return cliques;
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
  StepClock clock(control);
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
        g, clock,
        [&](std::span<const int> set) {
          int count = 0;
          for (int v : set) count += (uncoloured[v / kWordBits] & BitOf(v)) != 0;
          if (count > bestCount) {
            bestCount = count;
            std::fill(best.begin(), best.end(), 0);
            for (int v : set) SetBit(best.data(), v);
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
          return CountCommon(s, uncoloured.data(), words) +
                     CliqueCoverBound(g, wanted.data(), left, grow) <=
                 bestCount;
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

void SearchNezav(const TGraph& G, const SearchControl& control, TResultStore& list) {
  ResetList(list, NezavText);
  const BitGraph g = Relation(G, NumberEdgeEnds(G), Along::kLowToHigh);
  StepClock clock(control);
  std::vector<std::int32_t> vertices;
  const bool completed = EnumerateMaximalIndependent(g, clock, [&](std::span<const int> set) {
    if (!RoomForOne(0, control, list)) return false;
    vertices.assign(set.begin(), set.end());
    for (auto& v : vertices) ++v;
    list.Add(vertices, {}, SetCode(vertices));
    return true;
  });
  Finish(completed, list);
}

void SearchNezav(const TGraph& G, TResultStore& list) {
  SearchNezav(G, SearchControl{}, list);
}

void SearchDomin(const TGraph& G, const SearchControl& control, TResultStore& list) {
  ResetList(list, DominText);
  const int n = G.VCount();
  if (n == 0) return;
  const EdgeEnds edges = NumberEdgeEnds(G);
  // closed.Row(v): v and the vertices it dominates; count[u]: members of the current set
  // that dominate u; critical: the vertices dominated by one member only. A member can go
  // exactly when nothing it dominates is critical.
  BitGraph closed(n);
  for (int j = 1; j <= G.ECount(); ++j) {
    const auto [a, b] = edges.ends[j];
    if (a == 0 || b == 0 || a == b) continue;
    SetBit(closed.Row(a - 1), b - 1);
    if (!G.Orgraph) SetBit(closed.Row(b - 1), a - 1);
  }
  for (int v = 0; v < n; ++v) SetBit(closed.Row(v), v);
  std::vector<std::vector<int>> covers(n);
  std::vector<int> count(n, 0);
  for (int v = 0; v < n; ++v)
    for (int u = NextBit(closed.Row(v), closed.words, 0); u >= 0;
         u = NextBit(closed.Row(v), closed.words, u + 1)) {
      covers[v].push_back(u);
      ++count[u];
    }
  std::vector<Word> critical(closed.words);
  for (int u = 0; u < n; ++u)
    if (count[u] == 1) SetBit(critical.data(), u);

  // Depth-first search from the whole set; frame d holds a dominating set, the next member
  // to try to remove and (for d > 0) the member removed to reach it.
  const int words = closed.words;
  std::vector<Word> sets(static_cast<std::size_t>(n + 1) * words);
  std::vector<int> cursor(n + 1), removed(n + 1);
  const auto setAt = [&](int d) { return sets.data() + static_cast<std::size_t>(d) * words; };
  for (int k = 0; k < n; ++k) SetBit(setAt(0), k);
  SetTable seen(n, words);
  StepClock clock(control);
  std::vector<std::int32_t> vertices;
  const auto change = [&](int v, int delta) {
    for (int u : covers[v]) {
      count[u] += delta;
      if (count[u] == 1)
        SetBit(critical.data(), u);
      else
        ClearBit(critical.data(), u);
    }
  };

  int d = 0;
  cursor[0] = 0;
  while (d >= 0) {
    if (!clock.Tick(list.size())) return Finish(false, list);
    const Word* s = setAt(d);
    const int v = NextBit(s, words, cursor[d]);
    if (v < 0) {
      if (d > 0) change(removed[d], +1);
      --d;
      continue;
    }
    cursor[d] = v + 1;
    // Without v the set still dominates when everything v covers has another dominator.
    const Word* row = closed.Row(v);
    bool removable = true;
    for (int w = 0; w < words && removable; ++w) removable = (row[w] & critical[w]) == 0;
    if (!removable) continue;
    Word* t = setAt(d + 1);
    std::copy(s, s + words, t);
    ClearBit(t, v);
    if (!seen.Insert(t)) continue;
    if (!RoomForOne(seen.MemoryBytes(), control, list)) return;
    list.AddVertexSet({t, static_cast<std::size_t>(words)});
    change(v, -1);
    ++d;
    removed[d] = v;
    cursor[d] = 0;
  }
}

void SearchDomin(const TGraph& G, TResultStore& list) {
  SearchDomin(G, SearchControl{}, list);
}

void SearchKliki(const TGraph& G, const SearchControl& control, TResultStore& list) {
  ResetList(list, KlikaText);
  const EdgeEnds edges = NumberEdgeEnds(G);
  const BitGraph joined = Relation(G, edges, Along::kHighToLow);
  const BitGraph complement = Complement(joined);
  // GetE(K[b], K[a]) for members b > a: the first edge from the higher to the lower vertex,
  // either way round when undirected.
  std::unordered_map<std::uint64_t, std::int32_t> firstEdge;
  const auto key = [](int from, int to) {
    return static_cast<std::uint64_t>(from) << 32 | static_cast<std::uint32_t>(to);
  };
  for (int j = 1; j <= G.ECount(); ++j) {
    const auto [a, b] = edges.ends[j];
    if (a == 0 || b == 0) continue;
    firstEdge.emplace(key(a, b), j);
    if (!G.Orgraph) firstEdge.emplace(key(b, a), j);
  }

  StepClock clock(control);
  std::size_t reference = 0;  // size of the set listed last (at first: of the first set)
  bool first = true;
  std::vector<std::int32_t> vertices, cliqueEdges;
  const bool completed =
      EnumerateMaximalIndependent(complement, clock, [&](std::span<const int> set) {
        if (first) {
          reference = set.size();
          first = false;
        }
        if (set.size() < reference || set.size() < 3) return true;
        if (!RoomForOne(0, control, list)) return false;
        vertices.assign(set.begin(), set.end());
        for (auto& v : vertices) ++v;
        cliqueEdges.clear();
        for (std::size_t b = 1; b < vertices.size(); ++b)
          for (std::size_t a = 0; a < b; ++a) {
            auto it = firstEdge.find(key(vertices[b], vertices[a]));
            if (it != firstEdge.end()) cliqueEdges.push_back(it->second);
          }
        list.Add(vertices, cliqueEdges, SetCode(vertices));
        reference = set.size();
        return true;
      });
  Finish(completed, list);
}

void SearchKliki(const TGraph& G, TResultStore& list) {
  SearchKliki(G, SearchControl{}, list);
}

bool HasKlika5(const TResultStore& cliques) {
  bool found = false;
  cliques.ForEach([&](std::size_t, const TResultStore::View& view) {
    if (view.vertices.size() >= 5) found = true;
  });
  return found;
}

const char* PlanarVerdict(const TResultStore& cliques) {
  return HasKlika5(cliques) ? captions::kNotPlanar : captions::kMaybePlanar;
}

namespace {

template <class Better>
std::vector<std::size_t> ExtremeSets(const TResultStore& sets, Better better) {
  std::vector<std::size_t> result;
  std::size_t best = 0;
  sets.ForEachVertexCount([&](std::size_t i, std::size_t size) {
    if (result.empty() || better(size, best)) {
      result.clear();
      best = size;
    }
    if (size == best) result.push_back(i);
  });
  return result;
}

}  // namespace

std::vector<std::size_t> LargestSets(const TResultStore& sets) {
  return ExtremeSets(sets, [](std::size_t a, std::size_t b) { return a > b; });
}

std::vector<std::size_t> SmallestSets(const TResultStore& sets) {
  return ExtremeSets(sets, [](std::size_t a, std::size_t b) { return a < b; });
}

namespace {

// Families of sets of the vertices 1 … kSubsetSortVertices that are dense (at least one set
// per kSubsetSortDensity subsets) are sorted by walking all subsets in caption order.
constexpr int kSubsetSortVertices = 24;
constexpr std::size_t kSubsetSortDensity = 8;

// The positions in caption order for a dense family of sets of the vertices 1 … highest
// (given as bits, vertex v at bit v − 1), or nothing for a family that is not dense. The captions
// in order are the preorder of a tree of subsets: below a set whose highest member is x come the
// sets that add one member y > x, the y in the order of their decimal texts, each followed by its
// own subtree (a caption sorts before every caption it starts). Equal sets keep list order.
// O(2^highest + results).
std::optional<std::vector<std::size_t>> SortedSubsetsByText(
    const std::vector<std::uint32_t>& masks, std::int32_t highest,
    const std::vector<std::int32_t>& byText) {
  const std::size_t count = masks.size();
  if (highest > kSubsetSortVertices || count == 0 ||
      (std::size_t{1} << highest) > kSubsetSortDensity * count)
    return std::nullopt;
  constexpr std::uint32_t kNone = UINT32_MAX;
  std::vector<std::uint32_t> head(std::size_t{1} << highest, kNone), next(count, kNone);
  for (std::size_t i = count; i-- > 0;) {
    next[i] = head[masks[i]];
    head[masks[i]] = static_cast<std::uint32_t>(i);
  }
  // The members that may follow x (0: none yet), in text order.
  std::vector<std::vector<std::int32_t>> after(static_cast<std::size_t>(highest) + 1);
  for (std::int32_t x = 0; x <= highest; ++x)
    for (std::int32_t y : byText)
      if (y > x) after[x].push_back(y);
  std::vector<std::size_t> order;
  order.reserve(count);
  struct Frame {
    std::uint32_t mask;
    std::int32_t last;
    std::size_t child;
  };
  std::vector<Frame> frames{{0, 0, 0}};
  for (std::uint32_t i = head[0]; i != kNone; i = next[i]) order.push_back(i);
  while (!frames.empty()) {
    Frame& f = frames.back();
    if (f.child == after[f.last].size()) {
      frames.pop_back();
      continue;
    }
    const std::int32_t y = after[f.last][f.child++];
    const std::uint32_t mask = f.mask | std::uint32_t{1} << (y - 1);
    for (std::uint32_t i = head[mask]; i != kNone; i = next[i]) order.push_back(i);
    frames.push_back({mask, y, 0});
  }
  return order;
}

}  // namespace

std::vector<std::size_t> SortedByText(const TResultStore& sets) {
  // The captions are runs of "v<number>" parts after a blank (the first blank may be
  // missing, alike in every caption). Compared character by character, two captions first
  // differ inside the first differing part, where a blank or the caption's end sorts before
  // any digit: so the parts compare as their decimal texts do, a shorter text that starts
  // another one first, and a caption that ends early sorts first. Each number is replaced
  // by the rank of its decimal text.
  const std::size_t count = sets.size();
  std::int32_t highest = 0;
  std::size_t longest = 0, total = 0;
  // Each caption's members as bits of vertices 1 … kSubsetSortVertices, for the walk over
  // the subsets (given up at the first member outside or repeated).
  std::vector<std::uint32_t> masks(count);
  bool subsets = true;
  sets.ForEach([&](std::size_t i, const TResultStore::View& view) {
    std::uint32_t mask = 0;
    for (std::int32_t v : view.vertices) {
      highest = std::max(highest, v);
      if (v < 1 || v > kSubsetSortVertices || (mask >> (v - 1) & 1)) subsets = false;
      if (subsets) mask |= std::uint32_t{1} << (v - 1);
    }
    if (subsets) masks[i] = mask;
    longest = std::max(longest, view.vertices.size());
    total += view.vertices.size();
  });
  std::vector<std::int32_t> byText(static_cast<std::size_t>(highest) + 1);
  for (std::int32_t v = 0; v <= highest; ++v) byText[v] = v;
  std::sort(byText.begin(), byText.end(),
            [](std::int32_t a, std::int32_t b) { return std::to_string(a) < std::to_string(b); });
  if (subsets) {
    if (auto order = SortedSubsetsByText(masks, highest, byText)) return *order;
  }
  std::vector<std::uint32_t> rank(byText.size());
  for (std::size_t r = 0; r < byText.size(); ++r) rank[byText[r]] = static_cast<std::uint32_t>(r);
  // The ranks of every caption's numbers back to back (decoded once), 1 added so that 0
  // stands for a caption that has already ended.
  std::vector<std::uint32_t> ranks(total);
  std::vector<std::size_t> first(count + 1, 0);
  sets.ForEach([&](std::size_t i, const TResultStore::View& view) {
    first[i + 1] = first[i] + view.vertices.size();
    for (std::size_t k = 0; k < view.vertices.size(); ++k)
      ranks[first[i] + k] = rank[view.vertices[k]] + 1;
  });

  // Least significant position first, a stable counting sort per position over the ranks,
  // so that equal captions keep list order.
  std::vector<std::uint32_t> order(count), next(count);
  for (std::size_t i = 0; i < count; ++i) order[i] = static_cast<std::uint32_t>(i);
  std::vector<std::size_t> bucket(rank.size() + 2);
  const auto digit = [&](std::uint32_t i, std::size_t position) {
    return first[i] + position < first[i + 1] ? ranks[first[i] + position] : 0;
  };
  for (std::size_t position = longest; position-- > 0;) {
    std::fill(bucket.begin(), bucket.end(), 0);
    for (std::uint32_t i = 0; i < count; ++i) ++bucket[digit(i, position) + 1];
    for (std::size_t b = 1; b < bucket.size(); ++b) bucket[b] += bucket[b - 1];
    for (std::uint32_t i : order) next[bucket[digit(i, position)]++] = i;
    order.swap(next);
  }
  return std::vector<std::size_t>(order.begin(), order.end());
}

TArrG SetsToArrG(const TGraph& G, const TResultStore& sets) {
  TArrG result(1);
  result.reserve(sets.size() + 1);
  for (std::size_t i = 0; i < sets.size(); ++i) result.push_back(sets.Materialize(G, i));
  return result;
}

}  // namespace uz
