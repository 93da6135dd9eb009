// Greedy vertex colouring by maximal independent sets.
#include "core/coloring.h"

#include <algorithm>
#include <chrono>

#include "core/result_store.h"
#include "core/sets.h"

namespace uz {

TColor ColorSource::Next() {
  const auto byte = [this] { return static_cast<TColor>(generator_() >> 56); };
  // Each draw is its own statement because the calls inside one expression could run in any order,
  // and one seed could then give different colours.
  const TColor red = byte();
  const TColor green = byte();
  const TColor blue = byte();
  return red + 256 * green + 65536 * blue;
}

TColor ChooseColor(const std::vector<TColor>& palette, int n, ColorSource& source) {
  TColor best = 0;
  // Lower than any byte value, so the first rejected candidate always replaces the initial 0.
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
  // The max avoids dividing by zero. With n = 10 the threshold is 25.5, so a smallest byte of 25
  // fails and 26 passes.
  const double threshold = 255.0 / std::max(n, 1);
  int smallest = 256;
  for (TColor p : palette) {
    // The packed values are subtracted as 32-bit integers: a borrow passes into the next byte.
    const std::uint32_t d = static_cast<std::uint32_t>(p) - static_cast<std::uint32_t>(candidate);
    // For p = 0x010000 and candidate 0x000001, d is 0x00FFFF: the bytes are 255, 255 and 0, so
    // smallest becomes 0. Bits 24–31, which only take the last borrow, are ignored.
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
  // Leaves before the loop below writes any vertex colour.
  if (how == ColourClassesEnd::kStopped) return kColoringStopped;
  const int n = G.VCount();
  std::vector<TColor> palette;
  ColorSource source(seed);
  for (const auto& members : chosen) {
    // Each choice depends on the generator's state and all earlier colours, so the class order
    // affects the result.
    const TColor color = ChooseColor(palette, n, source);
    palette.push_back(color);
    for (int v : members) G.V[v]->color = color;
  }
  // The count must be read before chosen is moved from.
  ChromaticNumber = static_cast<std::int32_t>(chosen.size());
  if (classes) *classes = std::move(chosen);
  return kColoringDone;
}

std::int8_t Coloring(TGraph& G, std::uint64_t seed, std::int32_t& ChromaticNumber) {
  return Coloring(G, seed, SearchControl{}, ChromaticNumber);
}

}  // namespace uz
