#pragma once
// Long result lists kept compactly: each result is the numbers of the analysed graph's
// vertices and edges, and becomes a TGraph (shared handles, caption) only when it is
// shown, highlighted or saved.

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "core/model/graph.h"
#include "core/search_control.h"

namespace uz {

/// The vertex or edge numbers of one stored result, decoded: a small value that holds its
/// numbers (iterate it, index it, or view it as a span while it lives).
class TNumbers {
 public:
  using value_type = std::int32_t;
  using const_iterator = std::vector<std::int32_t>::const_iterator;

  TNumbers() = default;
  explicit TNumbers(std::vector<std::int32_t> numbers) : numbers_(std::move(numbers)) {}
  const_iterator begin() const { return numbers_.begin(); }
  const_iterator end() const { return numbers_.end(); }
  std::size_t size() const { return numbers_.size(); }
  bool empty() const { return numbers_.empty(); }
  std::int32_t operator[](std::size_t k) const { return numbers_[k]; }
  std::int32_t front() const { return numbers_.front(); }
  std::int32_t back() const { return numbers_.back(); }
  const std::int32_t* data() const { return numbers_.data(); }
  operator std::span<const std::int32_t>() const { return numbers_; }

 private:
  std::vector<std::int32_t> numbers_;
};

/// A list of results as numbers, in the order the search found them.
///
/// Storage: one byte record per result, back to back: its counts, its `service` and tag
/// (a `service` that is the vertex-set code of its vertices, or 0, costs no byte), its
/// vertices (an increasing list as differences or as a bit map from its first member,
/// whichever is shorter; any other list as signed differences) and its edges as signed
/// differences, all in variable-length integers; plus one offset per kStoreStride results.
/// A maximal independent set of 77 vertices takes about 15 bytes, a route of 10 edges
/// about 25. Reading result i decodes at most kStoreStride − 1 record lengths before it.
class TResultStore {
 public:
  /// Results between two stored offsets.
  static constexpr std::size_t kStoreStride = 32;

  /// Makes the caption of result i from its numbers (set by the producing search).
  using Formatter = std::function<std::string(const TResultStore&, std::size_t)>;

  /// Appends a result: vertex and edge numbers of the analysed graph (from 1), in the
  /// order of the result graph's V and E, its `service`, and a family-specific tag (for
  /// example a route's class). O(size of the result).
  void Add(std::span<const std::int32_t> vertices, std::span<const std::int32_t> edges,
           std::int32_t service = 0, std::int32_t tag = 0);
  /// Appends results in bulk, as Add would one by one in order: result k has vcounts[k]
  /// vertex numbers then ecounts[k] edge numbers, taken from `numbers` back to back, and
  /// services[k], tags[k]. The four count/value spans have one entry per result and
  /// `numbers` holds exactly their sum. O(total size).
  void AddBlock(std::span<const std::int32_t> numbers, std::span<const std::uint32_t> vcounts,
                std::span<const std::uint32_t> ecounts, std::span<const std::int32_t> services,
                std::span<const std::int32_t> tags);
  /// Appends a vertex set given as bits (bit k of the words for vertex k + 1), as
  /// Add(its members in increasing number, {}, their vertex-set code) would. O(words).
  void AddVertexSet(std::span<const std::uint64_t> members);
  /// Number of results.
  std::size_t size() const { return count_; }
  bool empty() const { return count_ == 0; }
  /// The highest vertex number of any result, 0 when there is none. O(1).
  std::int32_t HighestVertex() const { return highest_; }
  void clear();

  /// Results are numbered from 0 here; a result list's slot k holds result k − 1.
  /// Each call decodes the result: O(kStoreStride + size of the result).
  TNumbers Vertices(std::size_t i) const;
  TNumbers Edges(std::size_t i) const;
  std::int32_t Service(std::size_t i) const;
  std::int32_t Tag(std::size_t i) const;
  /// Number of vertices of result i, without decoding them. O(kStoreStride).
  std::size_t VertexCount(std::size_t i) const;
  /// Caption of result i (empty without a formatter).
  std::string Text(std::size_t i) const { return formatter ? formatter(*this, i) : std::string(); }
  /// Bytes held, for the memory limits and benchmarks.
  std::size_t MemoryBytes() const;

  /// One decoded result, as `ForEach` hands it on; the spans live until the next one.
  struct View {
    std::span<const std::int32_t> vertices;
    std::span<const std::int32_t> edges;
    std::int32_t service = 0;
    std::int32_t tag = 0;
  };
  /// Writes the vertices of results from, from + 1, …, to − 1 as bit sets, `words` words a
  /// result back to back from `bits` on: vertex v at bit v − 1 of its result's words, numbers
  /// below 1 or above 64·words left out. O(kStoreStride + the results' records).
  void VertexBits(std::size_t from, std::size_t to, std::size_t words, std::uint64_t* bits) const;
  /// Calls visit(i, vertex count of result i) for every result in order, reading only the
  /// counts: O(results).
  void ForEachVertexCount(const std::function<void(std::size_t, std::size_t)>& visit) const;
  /// Calls visit(i, view) for every result in order, decoding each once: O(total size).
  void ForEach(const std::function<void(std::size_t, const View&)>& visit) const;

  /// Result i as a graph holding `source`'s handles, `comment` = Text(i), `service` set,
  /// `Orgraph`/`Vzves` as given. `source` must be the graph the search analysed.
  PGraph Materialize(const TGraph& source, std::size_t i) const;

  Formatter formatter;
  bool orgraph = false;  ///< `Orgraph` of materialized results
  bool vzves = false;    ///< `Vzves` of materialized results
  SearchEnd end = SearchEnd::kComplete;

 private:
  struct Decoder;
  std::size_t RecordStart(std::size_t i) const;

  // Bytes left uninitialised when the array grows: a record is written over its room.
  template <class T>
  struct UninitializedAllocator : std::allocator<T> {
    template <class U>
    struct rebind {
      using other = UninitializedAllocator<U>;
    };
    UninitializedAllocator() = default;
    template <class U>
    UninitializedAllocator(const UninitializedAllocator<U>&) noexcept {}
    template <class U>
    void construct(U* p) noexcept {
      ::new (static_cast<void*>(p)) U;
    }
    template <class U, class... A>
    void construct(U* p, A&&... a) {
      ::new (static_cast<void*>(p)) U(std::forward<A>(a)...);
    }
  };

  std::vector<std::uint8_t, UninitializedAllocator<std::uint8_t>> bytes_;  // the records
  std::vector<std::uint64_t> start_;  // offset of results 0, kStoreStride, 2·kStoreStride…
  std::size_t count_ = 0;
  std::int32_t highest_ = 0;
  std::vector<std::int32_t> vertexScratch_;  // the members of a vertex set being added
};

}  // namespace uz
