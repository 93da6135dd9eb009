/*
 * Keeps the numbers of all results in one shared array, with parallel arrays for start offset,
 * counts, service and tag, so entry i of each describes result i. Add and AddBlock must grow them
 * all together. Vertices and Edges return slices without copying, and Materialize turns those
 * slices back into graph handles.
 */
#include "core/result_store.h"

namespace uz {

void TResultStore::Add(std::span<const std::int32_t> vertices, std::span<const std::int32_t> edges,
                       std::int32_t service, std::int32_t tag) {
  // Taken before the inserts, while the size is still where this result begins.
  start_.push_back(numbers_.size());
  numbers_.insert(numbers_.end(), vertices.begin(), vertices.end());
  numbers_.insert(numbers_.end(), edges.begin(), edges.end());
  vcount_.push_back(static_cast<std::uint32_t>(vertices.size()));
  ecount_.push_back(static_cast<std::uint32_t>(edges.size()));
  service_.push_back(service);
  tag_.push_back(tag);
}

void TResultStore::AddBlock(std::span<const std::int32_t> numbers,
                            std::span<const std::uint32_t> vcounts,
                            std::span<const std::uint32_t> ecounts,
                            std::span<const std::int32_t> services,
                            std::span<const std::int32_t> tags) {
  const std::size_t first = start_.size();
  const std::size_t count = vcounts.size();
  start_.resize(first + count);
  // Starts from the size before the bulk insert below: with 10 numbers held, vcounts {2, 3} and
  // ecounts {1, 0} give starts 10 and 13.
  std::uint64_t offset = numbers_.size();
  for (std::size_t k = 0; k < count; ++k) {
    start_[first + k] = offset;
    offset += std::uint64_t{vcounts[k]} + ecounts[k];
  }
  numbers_.insert(numbers_.end(), numbers.begin(), numbers.end());
  vcount_.insert(vcount_.end(), vcounts.begin(), vcounts.end());
  ecount_.insert(ecount_.end(), ecounts.begin(), ecounts.end());
  service_.insert(service_.end(), services.begin(), services.end());
  tag_.insert(tag_.end(), tags.begin(), tags.end());
}

// Leaves the formatter, both flags and the arrays' capacity as they are, so MemoryBytes does not
// drop.
void TResultStore::clear() {
  numbers_.clear();
  start_.clear();
  vcount_.clear();
  ecount_.clear();
  service_.clear();
  tag_.clear();
  end = SearchEnd::kComplete;
}

// The span points into numbers_, so it is valid only until an append reallocates that array.
std::span<const std::int32_t> TResultStore::Vertices(std::size_t i) const {
  return {numbers_.data() + start_[i], vcount_[i]};
}

std::span<const std::int32_t> TResultStore::Edges(std::size_t i) const {
  return {numbers_.data() + start_[i] + vcount_[i], ecount_[i]};
}

std::size_t TResultStore::MemoryBytes() const {
  return numbers_.capacity() * sizeof(std::int32_t) + start_.capacity() * sizeof(std::uint64_t) +
         (vcount_.capacity() + ecount_.capacity()) * sizeof(std::uint32_t) +
         (service_.capacity() + tag_.capacity()) * sizeof(std::int32_t);
}

PGraph TResultStore::Materialize(const TGraph& source, std::size_t i) const {
  auto g = std::make_shared<TGraph>(*source.col);
  g->Orgraph = orgraph;
  g->Vzves = vzves;
  // Stored order is kept, and a repeated number adds its handle again.
  for (std::int32_t v : Vertices(i)) g->V.push_back(source.V[v]);
  for (std::int32_t e : Edges(i)) g->E.push_back(source.E[e]);
  g->service = Service(i);
  g->comment = Text(i);
  return g;
}

}  // namespace uz
