#pragma once
// The fundamental cycle matrix and the fundamental cut matrix, made from the lists of
// fundamental cycles and cuts (`SearchFundCycles`, `SearchFundRazrez`).

#include <cstddef>
#include <functional>
#include <memory>
#include <span>
#include <vector>

#include "core/algorithms/fundamental/fund.h"
#include "core/model/graph.h"

namespace uz {

/// One non-zero entry of a row: the edge's number in the analysed graph and its value.
struct FundMatrixEntry {
  int edge;   ///< 1..m
  int value;  ///< 1; for a directed graph 1 or −1
};

/// The rows of a matrix, kept flat and made at most once: either at once or, for the
/// matrices of `FundamentalSets`, when a row is first read (the text report and a refresh that
/// never shows them do not pay for them). Copies share the rows; safe to read from several
/// threads.
class FundRows {
 public:
  /// Row r is entries[starts[r] .. starts[r + 1]).
  struct Data {
    std::vector<FundMatrixEntry> entries;
    std::vector<std::size_t> starts{0};
  };
  FundRows() = default;
  /// The rows of `data`.
  explicit FundRows(Data data);
  /// `count` rows that `make` makes when one of them is first read.
  FundRows(std::size_t count, std::function<Data()> make);

  std::size_t size() const { return count_; }
  bool empty() const { return count_ == 0; }
  /// Row r (from 0), valid while a copy of these rows lives. O(1) once made.
  std::span<const FundMatrixEntry> operator[](std::size_t r) const;

 private:
  struct State;
  const Data& Made() const;
  std::size_t count_ = 0;
  std::shared_ptr<State> state_;
};

/// A matrix with a row per cycle or cut in list order and a column per edge e1 … em, kept by
/// its non-zero entries (a row holds as many as its cycle or cut has edges).
struct FundMatrix {
  int columns = 0;  ///< m, the number of edges of the analysed graph
  FundRows rows;    ///< each in increasing edge number

  /// Row r (from 0) written out: `columns` values, edge j at index j − 1. O(m).
  std::vector<int> DenseRow(std::size_t r) const;
  /// Every row written out, as the grids and the JSON report show it. O(rows · m).
  std::vector<std::vector<int>> Dense() const;
};

/// The fundamental cycle matrix of g: a row per cycle graph in slots 1.. of `cycles` (as
/// `SearchFundCycles` made them for g), 1 at each of its edges. For a directed graph the cycle is
/// oriented by its defining edge, the chord (its last edge), from the chord's `p1` to its `p2`:
/// an edge is 1 when its direction agrees with that orientation and −1 against it, the chord
/// itself 1. O(m + the size of the cycles).
FundMatrix FundCycleMatrix(const TGraph& g, const TArrG& cycles);

/// The fundamental cut matrix of g: a row per cut graph in slots 1.. of `cuts` (as
/// `SearchFundRazrez` made them for g), 1 at each of its edges. For a directed graph the cut is
/// oriented by its defining edge, the one forest edge it holds (its one edge that is no chord,
/// that is no last edge of a cycle in `cycles`): an edge going from the side of the defining
/// edge's `p1` to the side of its `p2` is 1, one going back −1, the defining edge itself 1.
/// O(n + m + the size of the cuts and cycles).
FundMatrix FundCutMatrix(const TGraph& g, const TArrG& cuts, const TArrG& cycles);

/// The same two matrices from `FundamentalSets(g)` as it returns them (edges named by their
/// slots in g): a row per cycle or cut in order, its edges' signs as values when g is
/// directed (1 otherwise); with `number` (one entry per slot of g.E) the edges are named
/// `number[slot]` instead, each row in increasing such number. O(1) here; the rows are made
/// when first read, in O(m + the size of the cycles and cuts), without sorting (but with
/// `number`) and without lookups by object.
FundMatrix FundCycleMatrix(const TGraph& g, std::shared_ptr<const FundSets> sets,
                           std::vector<std::int32_t> number = {});
FundMatrix FundCutMatrix(const TGraph& g, std::shared_ptr<const FundSets> sets,
                         std::vector<std::int32_t> number = {});

}  // namespace uz
