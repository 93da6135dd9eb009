// Greedy vertex colouring by maximal independent sets.
#include "core/coloring.h"

#include <algorithm>
#include <chrono>

#include "core/result_store.h"
#include "core/sets.h"

namespace uz {

namespace {

// The uncoloured vertices taken greedily by number, each unless adjacent to one taken
// before; used only when the set list was cut short and holds none of them.
std::vector<int> GreedyIndependent(const TGraph& G, const std::vector<char>& uncoloured) {
  const int n = G.VCount();
  const TMatrixC adjacency = G.GetMatrixSm();
  std::vector<int> taken;
  for (int v = 1; v <= n; ++v) {
    if (!uncoloured[v]) continue;
    const bool free = std::none_of(taken.begin(), taken.end(), [&](int u) {
      return adjacency(u, v) != 0 || adjacency(v, u) != 0;
    });
    if (free) taken.push_back(v);
  }
  return taken;
}

}  // namespace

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
  TResultStore sets;
  SearchNezav(G, control, sets);
  if (sets.end == SearchEnd::kStopped) return kColoringStopped;

  const int n = G.VCount();
  std::vector<char> uncoloured(static_cast<std::size_t>(n) + 1, 1);
  int remaining = n;
  std::vector<TColor> palette;
  ColorSource source(seed);
  ChromaticNumber = 0;
  if (classes) classes->clear();
  while (remaining > 0) {
    // The first set in list order with the most uncoloured vertices.
    std::size_t most = 0;
    std::size_t best = 0;
    for (std::size_t s = 0; s < sets.size(); ++s) {
      std::size_t count = 0;
      for (std::int32_t v : sets.Vertices(s)) count += uncoloured[v];
      if (count > most) {
        most = count;
        best = s;
      }
    }
    const TColor color = ChooseColor(palette, n, source);
    palette.push_back(color);
    std::vector<int> members;
    if (most > 0) {
      const auto set = sets.Vertices(best);
      members.assign(set.begin(), set.end());
    } else {
      members = GreedyIndependent(G, uncoloured);
    }
    if (classes) classes->emplace_back();
    for (int v : members) {
      if (!uncoloured[v]) continue;
      G.V[v]->color = color;
      uncoloured[v] = 0;
      --remaining;
      if (classes) classes->back().push_back(v);
    }
    ++ChromaticNumber;
  }
  return kColoringDone;
}

std::int8_t Coloring(TGraph& G, std::uint64_t seed, std::int32_t& ChromaticNumber) {
  return Coloring(G, seed, SearchControl{}, ChromaticNumber);
}

}  // namespace uz
