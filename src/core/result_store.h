#pragma once
// Long result lists kept compactly: each result is the numbers of the analysed graph's
// vertices and edges, and becomes a TGraph (shared handles, caption) only when it is
// shown, highlighted or saved.

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "core/graph.h"
#include "core/search_control.h"

namespace uz {

/// A list of results as numbers, in the order the search found them.
class TResultStore {
 public:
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
  /// Number of results.
  std::size_t size() const { return service_.size(); }
  bool empty() const { return service_.empty(); }
  void clear();

  /// Results are numbered from 0 here; a result list's slot k holds result k − 1.
  std::span<const std::int32_t> Vertices(std::size_t i) const;
  std::span<const std::int32_t> Edges(std::size_t i) const;
  std::int32_t Service(std::size_t i) const { return service_[i]; }
  std::int32_t Tag(std::size_t i) const { return tag_[i]; }
  /// Caption of result i (empty without a formatter).
  std::string Text(std::size_t i) const { return formatter ? formatter(*this, i) : std::string(); }
  /// Bytes held, for the memory limits and benchmarks.
  std::size_t MemoryBytes() const;

  /// Result i as a graph holding `source`'s handles, `comment` = Text(i), `service` set,
  /// `Orgraph`/`Vzves` as given. `source` must be the graph the search analysed.
  PGraph Materialize(const TGraph& source, std::size_t i) const;

  Formatter formatter;
  bool orgraph = false;  ///< `Orgraph` of materialized results
  bool vzves = false;    ///< `Vzves` of materialized results
  SearchEnd end = SearchEnd::kComplete;

 private:
  std::vector<std::int32_t> numbers_;  // vertices then edges of every result, back to back
  std::vector<std::uint64_t> start_;   // offset of result i in numbers_
  std::vector<std::uint32_t> vcount_;
  std::vector<std::uint32_t> ecount_;
  std::vector<std::int32_t> service_;
  std::vector<std::int32_t> tag_;
};

}  // namespace uz
