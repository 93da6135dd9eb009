#pragma once
// Small graphs for the tests: vertices, edges, arcs and weights from an edge list, and random
// graphs from seeds that name themselves in a failing case's trace.
//
//   const TGraph g = test::Graph(4, {{1, 2}, {2, 3, 5}}, {.directed = true, .weighted = true});
//   for (const test::Seed seed : test::Seeds(1, 300)) {
//     SCOPED_TRACE(seed);  // "seed 17" on every failure of this round
//     const TGraph r = test::RandomGraph(seed, options);

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "core/model/graph.h"
#include "reference/route_random.h"

namespace uz::test {

/// An edge of a builder's list: tail and head (vertex numbers from 1; either way round when
/// undirected) and the weight, which is also the capacity of a flow network.
struct Arc {
  int tail;
  int head;
  std::int32_t weight = 0;
};
using Arcs = std::vector<Arc>;

/// Where vertex i of n (i from 1) stands.
using Layout = std::array<int, 2> (*)(int i, int n);

/// (10·i, 10·i): a diagonal, for graphs that are analysed and never drawn.
inline std::array<int, 2> Diagonal(int i, int) {
  return {10 * i, 10 * i};
}

/// On a circle of radius 120 around (180, 180), from angle 0 on, for graphs shown in the
/// window.
std::array<int, 2> Circle(int i, int n);

/// The flags and the vertex places of a built graph.
struct Shape {
  bool directed = false;    ///< `Orgraph`
  bool weighted = false;    ///< `Vzves`
  bool web = false;         ///< `Web`
  Layout layout = nullptr;  ///< nullptr: the caller's default, `Diagonal` for `Fill`
  /// The place of each vertex in turn, before `layout`; a list of another length than the
  /// vertex count fails the test.
  std::vector<std::array<int, 2>> places = {};
  /// Whether an arc that `Create` refuses (a loop, a pair joined already) is left out; when
  /// false it fails the test, so a hand-written list is built as written.
  bool skipRefused = false;
  /// Whether every arc is stored as given, loops and repeated pairs included, without
  /// `Create`'s refusals: the multigraphs of files and of the analyses that take any graph.
  bool asGiven = false;
};

/// Makes g the graph of n vertices and the arcs in list order (edge j from arc j) with the
/// flags of `shape`, in place: its settings and caption stay, `service` is cleared.
/// O(n + m²), as `Create` looks for each new arc among the edges made before it.
void Fill(TGraph& g, int n, const Arcs& arcs, const Shape& shape = {});

/// The graph of n vertices and the arcs in list order, as `Fill` makes it, drawn with
/// `settings` (which must outlive it).
TGraph Graph(int n, const Arcs& arcs = {}, const Shape& shape = {},
             const Colorarray& settings = StandardColors());

/// The edges of K_n in the order (1,2), (1,3), …, (2,3), … .
Arcs CompleteArcs(int n);
/// The edges of the cycle 1–2–…–n–1 (each from i to i + 1, the last from n to 1).
Arcs CycleArcs(int n);
/// The edges of the Petersen graph: the outer cycle 1–…–5, the spokes i–(i + 5), then the
/// inner pentagram 6–8–10–7–9 (each from k + 5 to the vertex two on).
Arcs PetersenArcs();
/// The edges of the rows × cols grid (vertices row by row): right, then down, from each vertex.
Arcs GridArcs(int rows, int cols);
/// The edges of the path 1–2–…–n (each from i to i + 1).
Arcs PathArcs(int n);

/// The graph as text: "n=3 directed edges: e1=1>2/5 …" (tail, head, weight), for the trace of
/// a failing random case.
std::string Describe(const TGraph& g);

/// The seed of a random case. Printed "seed 17", so that `SCOPED_TRACE(seed)` names the case
/// of every failure in its scope.
class Seed {
 public:
  constexpr Seed(std::uint32_t value) : value_(value) {}
  constexpr operator std::uint32_t() const { return value_; }

 private:
  std::uint32_t value_;
};

inline std::ostream& operator<<(std::ostream& os, Seed seed) {
  return os << "seed " << std::uint32_t{seed};
}

/// The seeds first, first + 1, …, last, for a loop over random cases.
class Seeds {
 public:
  Seeds(std::uint32_t first, std::uint32_t last) : first_(first), end_(last + 1) {}
  class Iterator {
   public:
    explicit Iterator(std::uint32_t at) : at_(at) {}
    Seed operator*() const { return at_; }
    Iterator& operator++() {
      ++at_;
      return *this;
    }
    bool operator!=(const Iterator& o) const { return at_ != o.at_; }

   private:
    std::uint32_t at_;
  };
  Iterator begin() const { return Iterator(first_); }
  Iterator end() const { return Iterator(end_); }

 private:
  std::uint32_t first_;
  std::uint32_t end_;
};

/// A random graph of `options.vertices` vertices (`reference::RandomGraph`): each pair joined
/// with the chance `options.edgePercent`, edges in shuffled order; the same seed, the same
/// graph.
inline TGraph RandomGraph(Seed seed, const reference::RandomGraphOptions& options) {
  return reference::RandomGraph(seed, options);
}

}  // namespace uz::test
