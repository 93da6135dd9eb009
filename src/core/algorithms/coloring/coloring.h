#pragma once
// Greedy vertex colouring by maximal independent sets, with random, well-separated colours.

#include <cstdint>
#include <random>
#include <vector>

#include "core/model/colorarray.h"
#include "core/model/graph.h"
#include "core/search_control.h"

namespace uz {

/// Colour candidates drawn for one colour before the search gives up on the separation
/// test: the colour then taken is the candidate drawn whose smallest byte difference to the
/// palette was the largest (so it still differs as far as the draws allowed). The test can
/// fail for every candidate only with many colours (each palette colour forbids about 255 / n
/// values of every byte, so from about 30 colours on the bytes can run out).
inline constexpr int kColoringMaxDraws = 20000;

/// Result codes of `Coloring`.
inline constexpr std::int8_t kColoringDone = 1;
inline constexpr std::int8_t kColoringDirected = -1;
/// The search for the independent sets was stopped on request: nothing was changed.
inline constexpr std::int8_t kColoringStopped = 0;

/// Work one colour class's search may spend before it takes the best set found so far,
/// counted as 4·W words per free vertex of every node it visits (some 5 to 30 ms).
inline constexpr std::uint64_t kColourClassWork = std::uint64_t{1} << 23;

/// How `ColourClasses` chose its classes.
enum class ColourClassesEnd {
  kExact,      ///< every class by the rule
  kWorkLimit,  ///< some class searches were cut at their work limit
  kStopped,    ///< the caller asked to stop; no classes
};

/// The colour classes of the greedy colouring of an undirected G, in the order they are
/// coloured, each in increasing vertex number: repeatedly, the first maximal independent set
/// in the order of `SearchNezav` that holds the most uncoloured vertices gives them one
/// class. Found without the list: a branch-and-bound search over the sets in list order,
/// which leaves out a branch when its set's uncoloured vertices and a clique cover of its
/// free uncoloured vertices cannot beat the best set so far, and keeps the first best set.
/// A class search that spends `workLimit` (in those units) ends there and takes the
/// larger of the best set found so far and the uncoloured vertices taken greedily by number
/// (each unless adjacent to one taken before), the first on a tie; the classes are then a proper
/// colouring that follows the rule as far as the searches went. `how` (when given) says
/// which. Pumps messages and asks to stop as the set searches do. Exponential at worst, each
/// class bounded by the work limit: O(colours · (workLimit + n · W)).
std::vector<std::vector<int>> ColourClasses(const TGraph& G, const SearchControl& control,
                                            std::uint64_t workLimit = kColourClassWork,
                                            ColourClassesEnd* how = nullptr);

/// A seed for `Coloring` taken from the clock (a new one at every call).
std::uint64_t ColoringSeedFromClock();

/// True when candidate keeps apart from every palette colour: for each p the wrapped 32-bit
/// difference p − candidate has its bytes at bits 0–7, 16–23 and 8–15 all at least 255 / n.
/// Also gives the smallest of those byte values (256 for an empty palette). O(palette).
bool ColorKeepsApart(const std::vector<TColor>& palette, TColor candidate, int n,
                     int* smallestByte = nullptr);

/// The colouring's generator: each candidate is three uniformly distributed bytes, drawn
/// red, green, blue (the top byte of a 64-bit Mersenne Twister draw each), packed $00BBGGRR.
class ColorSource {
 public:
  explicit ColorSource(std::uint64_t seed) : generator_(seed) {}
  /// The next candidate colour. O(1).
  TColor Next();

 private:
  std::mt19937_64 generator_;
};

/// Draws candidates until one keeps apart from the palette (`ColorKeepsApart` with n); after
/// kColoringMaxDraws rejected draws, the rejected candidate whose smallest byte difference
/// was the largest (the first such). O(draws · palette).
TColor ChooseColor(const std::vector<TColor>& palette, int n, ColorSource& source);

/// Colours G's vertices greedily: repeatedly the first maximal independent set (in the
/// order of `SearchNezav`) holding the most uncoloured vertices gives them one new colour,
/// drawn from a generator seeded with `seed` (three bytes red, green, blue per candidate)
/// until `ColorKeepsApart` accepts it (at most kColoringMaxDraws draws). Writes the colours
/// into the vertices' `color` and the number of colours into ChromaticNumber (0 without
/// vertices); the vertices of one colour are never adjacent.
/// Result kColoringDone; kColoringDirected for a directed G (nothing changed, ChromaticNumber
/// not written); kColoringStopped when control stopped the search (nothing changed).
/// The classes come from `ColourClasses` (no set list is made): by the rule wherever each
/// class search ends within kColourClassWork node visits, else as that function says.
/// Time: `ColourClasses` plus the colour draws.
/// `classes`, when given, receives the vertex numbers of each colour class in the order the
/// classes were coloured, each in increasing number.
std::int8_t Coloring(TGraph& G, std::uint64_t seed, const SearchControl& control,
                     std::int32_t& ChromaticNumber,
                     std::vector<std::vector<int>>* classes = nullptr);
std::int8_t Coloring(TGraph& G, std::uint64_t seed, std::int32_t& ChromaticNumber);

}  // namespace uz
