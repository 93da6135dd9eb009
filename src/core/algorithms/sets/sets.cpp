// Maximal independent sets, dominating sets and cliques.
#include "core/algorithms/sets/sets.h"

#include <algorithm>
#include <array>
#include <bit>
#include <climits>
#include <cstdint>
#include <optional>
#include <string>
#include <type_traits>
#include <unordered_map>

#include "core/algorithms/sets/bit_sets.h"
#include "core/captions.h"
#include "core/model/graph_numbers.h"

namespace uz {

using namespace bitsets;

namespace {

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

// Whether one more result may be stored; sets `list.end` when not.
bool RoomForOne(std::size_t extraBytes, const SearchControl& control, TResultStore& list) {
  if (list.size() >= control.resultLimit || list.MemoryBytes() + extraBytes > kSetsMemoryLimit) {
    list.end = SearchEnd::kLimit;
    return false;
  }
  return true;
}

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

}  // namespace

void SearchNezav(const TGraph& G, const SearchControl& control, TResultStore& list) {
  ResetList(list, NezavText);
  const BitGraph g = Relation(G, NumberEdgeEnds(G), Along::kLowToHigh);
  SearchPacer pacer(control);
  const auto words = static_cast<std::size_t>(g.words);
  const bool completed = EnumerateMaximalIndependent(g, pacer, [&](const Word* set) {
    if (!RoomForOne(0, control, list)) return false;
    list.AddVertexSet({set, words});
    return true;
  });
  Finish(completed, list);
}

void SearchNezav(const TGraph& G, TResultStore& list) {
  SearchNezav(G, SearchControl{}, list);
}

namespace {

// How many members of the current set dominate each vertex, and the critical vertices: those
// dominated by one member only. Starts with every vertex a member. Any width.
class CoverCounts {
 public:
  explicit CoverCounts(const BitGraph& closed)
      : coverStart_(closed.n + 1, 0), count_(closed.n, 0), critical_(closed.words) {
    for (int v = 0; v < closed.n; ++v) {
      for (int u = NextBit(closed.Row(v), closed.words, 0); u >= 0;
           u = NextBit(closed.Row(v), closed.words, u + 1)) {
        covers_.push_back(u);
        ++count_[u];
      }
      coverStart_[v + 1] = static_cast<int>(covers_.size());
    }
    for (int u = 0; u < closed.n; ++u)
      if (count_[u] == 1) SetBit(critical_.data(), u);
  }
  void Remove(int v) { Change(v, -1); }
  void Restore(int v) { Change(v, +1); }
  const Word* Critical() const { return critical_.data(); }
  /// The vertices v dominates.
  std::span<const int> Covers(int v) const {
    return {covers_.data() + coverStart_[v], covers_.data() + coverStart_[v + 1]};
  }
  /// Whether reading the vertices a member dominates costs less than reading its row.
  bool SparserThanRows(int words) const {
    return covers_.size() < static_cast<std::size_t>(count_.size()) * words;
  }

 private:
  void Change(int v, int delta) {
    for (int k = coverStart_[v]; k < coverStart_[v + 1]; ++k) {
      const int u = covers_[k];
      count_[u] += delta;
      Word& bits = critical_[u / kWordBits];
      bits = (bits & ~BitOf(u)) | (Word{count_[u] == 1} << (u % kWordBits));
    }
  }
  std::vector<int> coverStart_, covers_;  // covers_[coverStart_[v] …]: what v dominates
  std::vector<int> count_;
  std::vector<Word> critical_;
};

// The same for at most 64 · kWords vertices, the counts held as bit slices (slice i: bit i
// of every vertex's count), so that a member's removal changes all it dominates a word at a
// time.
template <int kWords>
class SlicedCoverCounts {
 public:
  explicit SlicedCoverCounts(const BitGraph& closed) : closed_(closed) {
    for (int v = 0; v < closed.n; ++v) Restore(v);
  }
  void Remove(int v) { Count<-1>(v); }
  void Restore(int v) { Count<+1>(v); }
  const Word* Critical() const { return critical_.data(); }

 private:
  // Adds kDelta (±1) to the count of everything v dominates: a ripple of borrows or carries
  // through the slices, a word of vertices at a time.
  template <int kDelta>
  void Count(int v) {
    const Word* row = closed_.Row(v);
    for (int w = 0; w < kWords; ++w) {
      Word ripple = row[w];
      for (auto& slice : slices_) {
        const Word was = slice[w];
        slice[w] ^= ripple;
        ripple &= kDelta < 0 ? ~was : was;
        if (ripple == 0) break;
      }
    }
    Update();
  }
  void Update() {
    for (int w = 0; w < kWords; ++w) {
      Word above = 0;
      for (std::size_t i = 1; i < slices_.size(); ++i) above |= slices_[i][w];
      critical_[w] = slices_[0][w] & ~above;
    }
  }
  const BitGraph& closed_;
  // Counts up to 2^slices − 1, at least the 64 · kWords members a vertex can have.
  std::array<std::array<Word, kWords>, std::bit_width(64u * kWords)> slices_{};
  std::array<Word, kWords> critical_{};
};

// The dominating sets below the whole vertex set of a graph given as `closed` (row v: v and
// the vertices it dominates), in order of discovery; `kFixedWords` is the rows' width when
// known at compile time (0: closed.words).
template <int kFixedWords>
void ReduceDominating(const BitGraph& closed, const SearchControl& control, TResultStore& list) {
  const int n = closed.n;
  const int words = kFixedWords > 0 ? kFixedWords : closed.words;
  // A member can go exactly when nothing it dominates is critical.
  std::conditional_t<kFixedWords != 0, SlicedCoverCounts<kFixedWords>, CoverCounts> counts(closed);
  // Keeps in `candidates` the members whose removal leaves the current set dominating.
  bool byCovers = false;  // what each candidate dominates read as a list, not as its row
  if constexpr (kFixedWords == 0) byCovers = counts.SparserThanRows(words);
  const auto keepRemovable = [&](Word* candidates) {
    const Word* critical = counts.Critical();
    for (int u = NextBit(candidates, words, 0); u >= 0; u = NextBit(candidates, words, u + 1)) {
      if constexpr (kFixedWords == 0)
        if (byCovers) {
          for (int x : counts.Covers(u))
            if (critical[x / kWordBits] & BitOf(x)) {
              ClearBit(candidates, u);
              break;
            }
          continue;
        }
      const Word* row = closed.Row(u);
      for (int w = 0; w < words; ++w)
        if (row[w] & critical[w]) {
          ClearBit(candidates, u);
          break;
        }
    }
  };

  // A dominating set T is first reached by removing the vertices outside it in increasing
  // order: every set on that way contains T and so dominates, and a removal out of order
  // would lead to a subset of a set whose subtree the search has already walked. So the
  // search removes only members above the last one removed, without a table of the sets
  // seen. A member that cannot go cannot go from any subset either (what only it
  // dominates stays so), so each frame keeps just the removable members above its last
  // removal: frame d holds its set, those candidates, and the member removed to reach it.
  std::vector<Word> sets(static_cast<std::size_t>(n + 1) * words);
  std::vector<Word> candidates(static_cast<std::size_t>(n + 1) * words);
  std::vector<int> cursor(n + 1), removed(n + 1);
  const auto setAt = [&](int d) { return sets.data() + static_cast<std::size_t>(d) * words; };
  const auto candidatesAt = [&](int d) {
    return candidates.data() + static_cast<std::size_t>(d) * words;
  };
  for (int k = 0; k < n; ++k) {
    SetBit(setAt(0), k);
    SetBit(candidatesAt(0), k);
  }
  keepRemovable(candidatesAt(0));
  SearchPacer pacer(control);

  int d = 0;
  cursor[0] = 0;
  while (d >= 0) {
    if (pacer.Tick(list.size())) return Finish(false, list);
    const int v = NextBit(candidatesAt(d), words, cursor[d]);
    if (v < 0) {
      if (d > 0) counts.Restore(removed[d]);
      --d;
      continue;
    }
    cursor[d] = v + 1;
    if (!RoomForOne(0, control, list)) return;
    Word* t = setAt(d + 1);
    std::copy(setAt(d), setAt(d) + words, t);
    ClearBit(t, v);
    list.AddVertexSet({t, static_cast<std::size_t>(words)});
    counts.Remove(v);
    // The candidates above v, those of them that may still go.
    Word* next = candidatesAt(d + 1);
    const Word* here = candidatesAt(d);
    for (int w = 0; w < words; ++w) {
      const int low = v + 1 - w * kWordBits;
      next[w] = low <= 0 ? here[w] : low >= kWordBits ? 0 : here[w] & (~Word{0} << low);
    }
    keepRemovable(next);
    ++d;
    removed[d] = v;
    cursor[d] = v + 1;
  }
}

}  // namespace

void SearchDomin(const TGraph& G, const SearchControl& control, TResultStore& list) {
  ResetList(list, DominText);
  const int n = G.VCount();
  if (n == 0) return;
  const EdgeEnds edges = NumberEdgeEnds(G);
  BitGraph closed(n);
  for (int j = 1; j <= G.ECount(); ++j) {
    const int a = edges.p1[j], b = edges.p2[j];
    if (a == 0 || b == 0 || a == b) continue;
    SetBit(closed.Row(a - 1), b - 1);
    if (!G.Orgraph) SetBit(closed.Row(b - 1), a - 1);
  }
  for (int v = 0; v < n; ++v) SetBit(closed.Row(v), v);
  if (closed.words == 1)
    ReduceDominating<1>(closed, control, list);
  else if (closed.words == 2)
    ReduceDominating<2>(closed, control, list);
  else
    ReduceDominating<0>(closed, control, list);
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
    const int a = edges.p1[j], b = edges.p2[j];
    if (a == 0 || b == 0) continue;
    firstEdge.emplace(key(a, b), j);
    if (!G.Orgraph) firstEdge.emplace(key(b, a), j);
  }

  SearchPacer pacer(control);
  std::size_t reference = 0;  // size of the set listed last (at first: of the first set)
  bool first = true;
  std::vector<std::int32_t> vertices, cliqueEdges;
  const bool completed = EnumerateMaximalIndependent(complement, pacer, [&](const Word* set) {
    const auto size = static_cast<std::size_t>(CountCommon(set, set, complement.words));
    if (first) {
      reference = size;
      first = false;
    }
    if (size < reference || size < 3) return true;
    if (!RoomForOne(0, control, list)) return false;
    vertices.clear();
    for (int w = 0; w < complement.words; ++w)
      for (Word b = set[w]; b != 0; b &= b - 1)
        vertices.push_back(w * kWordBits + std::countr_zero(b) + 1);
    cliqueEdges.clear();
    for (std::size_t b = 1; b < vertices.size(); ++b)
      for (std::size_t a = 0; a < b; ++a) {
        auto it = firstEdge.find(key(vertices[b], vertices[a]));
        if (it != firstEdge.end()) cliqueEdges.push_back(it->second);
      }
    list.Add(vertices, cliqueEdges, SetCode(vertices));
    reference = size;
    return true;
  });
  Finish(completed, list);
}

void SearchKliki(const TGraph& G, TResultStore& list) {
  SearchKliki(G, SearchControl{}, list);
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

// Places of up to 96 bits packed with a position of 32 bits.
__extension__ using Wide = unsigned __int128;

// Sorts `entries` stably on their bits from … to − 1, least significant digit first.
template <class Entry>
void SortOnBits(std::vector<Entry>& entries, int from, int to) {
  constexpr int kDigitBits = 11;
  constexpr std::size_t kDigits = std::size_t{1} << kDigitBits;
  std::vector<Entry> moved(entries.size());
  std::vector<std::size_t> bucket(kDigits + 1);
  for (int shift = from; shift < to; shift += kDigitBits) {
    const auto digit = [&](const Entry& e) {
      return static_cast<std::size_t>(e >> shift) & (kDigits - 1);
    };
    std::fill(bucket.begin(), bucket.end(), 0);
    for (const Entry& e : entries) ++bucket[digit(e) + 1];
    // A digit that all entries share leaves the order as it is.
    if (std::find(bucket.begin(), bucket.end(), entries.size()) != bucket.end()) continue;
    for (std::size_t b = 1; b < bucket.size(); ++b) bucket[b] += bucket[b - 1];
    for (const Entry& e : entries) moved[bucket[digit(e)]++] = e;
    entries.swap(moved);
  }
}

// Positions of results whose members are among the vertices 1 … highest (at most 99: one
// or two digits), by the captions' places in the caption order of all sets of those
// vertices. That order is the preorder of a tree of sets: below a set whose highest member
// is x come the sets that add one member y > x, the y in the order of their texts, each
// followed by its own subtree of W(y) = 2^(highest − y) sets (a caption sorts before every
// caption it starts). A set m1 < … < mk has the place Σ (1 + before(m(i−1), mi)), m0 = 0,
// where before(x, y) sums W over the y' > x whose text precedes y's. Each entry is the place
// above the position (32 bits), so equal sets keep list order: `Packed` is 64 bits wide for
// up to 32 vertices, else 128 for up to 96. O(r·(highest / 8)) for r results.
template <class Packed>
std::vector<std::size_t> SortedByPlace(const TResultStore& sets, std::int32_t highest,
                                       const std::vector<std::int32_t>& byText) {
  const std::size_t count = sets.size();
  const std::size_t side = static_cast<std::size_t>(highest) + 1;
  const int words = WordsFor(highest);
  const auto weight = [&](std::int32_t y) { return Packed{1} << (highest - y); };
  // before(x, y) = F(y) − P(x) + E(x, y): F(y) sums W over every y' whose text precedes
  // y's, P(x) over y' = 1 … x, and E(x, y) over the y' ≤ x whose text follows y's. The
  // place is therefore Σ (1 + F(y) − P(y)) over the members, plus P of the highest member,
  // plus Σ E(m(i−1), mi). A smaller number whose text follows a larger one's has one digit
  // and the larger two, so E(x, y) is 0 for y ≤ 9 and equals E(9, y) for x ≥ 9: each member
  // y ≥ 10 adds E(9, y), except the lowest one when the member before it is below 9.
  constexpr std::int32_t kDigitEnd = 9;
  std::vector<Packed> follows(static_cast<std::size_t>(kDigitEnd + 1) * side);  // E
  std::vector<Packed> alone(side), upTo(side);                                  // 1 + F − P, P
  Packed preceding = 0;
  for (std::size_t r = 0; r < byText.size(); ++r) {
    const std::int32_t y = byText[r];
    if (y == 0) continue;
    alone[y] = 1 + preceding;
    preceding += weight(y);
    for (std::size_t earlier = 0; earlier < r; ++earlier) {
      const std::int32_t z = byText[earlier];
      for (std::int32_t x = y; x <= kDigitEnd && y < z; ++x) follows[x * side + z] += weight(y);
    }
  }
  for (std::int32_t y = 1; y <= highest; ++y) {
    upTo[y] = upTo[y - 1] + weight(y);
    alone[y] -= upTo[y];
    if (y > kDigitEnd) alone[y] += follows[kDigitEnd * side + y];
  }
  // Σ alone over the members a byte of the bit set holds, for every byte and place.
  const std::size_t bytes = (static_cast<std::size_t>(highest) + 7) / 8;
  std::vector<Packed> byByte(bytes * 256);
  for (std::size_t b = 0; b < bytes; ++b)
    for (unsigned value = 1; value < 256; ++value) {
      const unsigned low = static_cast<unsigned>(std::countr_zero(value));
      const std::size_t y = 8 * b + low + 1;
      byByte[b * 256 + value] =
          byByte[b * 256 + (value & (value - 1))] + (y <= side - 1 ? alone[y] : Packed{0});
    }
  // The results' bit sets, a slice at a time.
  constexpr std::size_t kSlice = 4096;
  std::vector<Word> bits(kSlice * words);
  std::vector<Packed> entries(count);
  for (std::size_t from = 0; from < count; from += kSlice) {
    const std::size_t to = std::min(count, from + kSlice);
    sets.VertexBits(from, to, static_cast<std::size_t>(words), bits.data());
    for (std::size_t i = from; i < to; ++i) {
      const Word* set = bits.data() + (i - from) * words;
      Packed place = 0;
      for (std::size_t b = 0; b < bytes; ++b)
        place += byByte[b * 256 + (set[b / 8] >> (8 * (b % 8)) & 0xff)];
      int top = -1;
      for (int w = words - 1; w >= 0 && top < 0; --w)
        if (set[w] != 0) top = w * kWordBits + kWordBits - 1 - std::countl_zero(set[w]);
      if (top >= 0) place += upTo[top + 1];
      const int low = NextBit(set, words, kDigitEnd);  // the lowest member from 10 on
      const Word digits = set[0] & ((Word{1} << kDigitEnd) - 1);
      const int before = digits != 0 ? kWordBits - std::countl_zero(digits) : 0;
      if (low >= 0 && before < kDigitEnd)
        place += follows[before * side + low + 1] - follows[kDigitEnd * side + low + 1];
      entries[i] = place << 32 | i;
    }
  }
  bits = {};
  SortOnBits(entries, 32, 32 + highest);
  std::vector<std::size_t> order(count);
  for (std::size_t i = 0; i < count; ++i) order[i] = static_cast<std::uint32_t>(entries[i]);
  return order;
}

}  // namespace

namespace {

// The order of two captions made of the members of bit sets a and b (vertex v at bit v − 1)
// in increasing number: −1, 0 or 1. Both captions hold the members below their lowest
// difference x; there one holds x and the other its next member y above x, or ends first.
int CompareCaptions(const Word* a, const Word* b, int words,
                    const std::vector<std::int32_t>& rank) {
  for (int w = 0; w < words; ++w) {
    const Word differ = a[w] ^ b[w];
    if (differ == 0) continue;
    const int x = w * kWordBits + std::countr_zero(differ);
    const bool inA = (a[w] & BitOf(x)) != 0;
    const int y = NextBit(inA ? b : a, words, x + 1);
    const bool holderFirst = y >= 0 && rank[x + 1] < rank[y + 1];
    return holderFirst == inA ? -1 : 1;
  }
  return 0;
}

}  // namespace

std::vector<std::size_t> SortedByText(const TResultStore& sets, std::size_t blockBytes) {
  // Compared character by character, two captions first differ inside the first differing
  // " v<number>" part, where a blank or the caption's end sorts before any digit: so the
  // parts compare as their decimal texts do, a shorter text that starts another one first,
  // and a caption that ends early sorts first. Each number stands for the rank of its text.
  const std::size_t count = sets.size();
  if (count == 0) return {};
  const std::int32_t highest = std::max(sets.HighestVertex(), 1);
  std::vector<std::int32_t> byText(static_cast<std::size_t>(highest) + 1);
  for (std::int32_t v = 0; v <= highest; ++v) byText[v] = v;
  std::sort(byText.begin(), byText.end(),
            [](std::int32_t a, std::int32_t b) { return std::to_string(a) < std::to_string(b); });
  // Positions are kept in 32 bits: a set search's store holds far fewer results.
  if (highest <= 32) return SortedByPlace<std::uint64_t>(sets, highest, byText);
  if (highest <= 96) return SortedByPlace<Wide>(sets, highest, byText);
  std::vector<std::int32_t> rank(byText.size());
  for (std::size_t r = 0; r < byText.size(); ++r) rank[byText[r]] = static_cast<std::int32_t>(r);

  // Sorted runs of blocks of consecutive results, each block's bit sets held at once.
  const int words = WordsFor(highest);
  const std::size_t rowBytes = static_cast<std::size_t>(words) * sizeof(Word);
  const std::size_t block = std::clamp<std::size_t>(blockBytes / rowBytes, 1, count);
  std::vector<std::uint32_t> runs(count);
  std::vector<Word> rows(block * words);
  for (std::size_t from = 0; from < count; from += block) {
    const std::size_t to = std::min(count, from + block);
    sets.VertexBits(from, to, static_cast<std::size_t>(words), rows.data());
    const auto row = [&](std::uint32_t i) { return rows.data() + (i - from) * words; };
    for (std::size_t i = from; i < to; ++i) runs[i] = static_cast<std::uint32_t>(i);
    std::sort(runs.begin() + from, runs.begin() + to, [&](std::uint32_t i, std::uint32_t j) {
      const int c = CompareCaptions(row(i), row(j), words, rank);
      return c != 0 ? c < 0 : i < j;
    });
  }
  if (block >= count) return std::vector<std::size_t>(runs.begin(), runs.end());
  rows = {};

  // The runs merged: each run's first result not yet taken, as bit sets; equal captions
  // go by position, as in a run.
  const std::size_t runCount = (count + block - 1) / block;
  std::vector<Word> heads(runCount * words);
  std::vector<std::size_t> next(runCount);
  const auto head = [&](std::size_t r) { return heads.data() + r * words; };
  const auto later = [&](std::size_t r, std::size_t q) {
    const int c = CompareCaptions(head(r), head(q), words, rank);
    return c != 0 ? c > 0 : runs[next[r]] > runs[next[q]];
  };
  std::vector<std::size_t> queue;
  for (std::size_t r = 0; r < runCount; ++r) {
    next[r] = r * block;
    sets.VertexBits(runs[next[r]], runs[next[r]] + 1, static_cast<std::size_t>(words), head(r));
    queue.push_back(r);
  }
  std::make_heap(queue.begin(), queue.end(), later);
  std::vector<std::size_t> order;
  order.reserve(count);
  while (!queue.empty()) {
    std::pop_heap(queue.begin(), queue.end(), later);
    const std::size_t r = queue.back();
    order.push_back(runs[next[r]]);
    if (++next[r] == std::min(count, (r + 1) * block)) {
      queue.pop_back();
      continue;
    }
    sets.VertexBits(runs[next[r]], runs[next[r]] + 1, static_cast<std::size_t>(words), head(r));
    std::push_heap(queue.begin(), queue.end(), later);
  }
  return order;
}

TArrG SetsToArrG(const TGraph& G, const TResultStore& sets) {
  TArrG result(1);
  result.reserve(sets.size() + 1);
  for (std::size_t i = 0; i < sets.size(); ++i) result.push_back(sets.Materialize(G, i));
  return result;
}

}  // namespace uz
