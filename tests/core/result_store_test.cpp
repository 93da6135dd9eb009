#include "core/result_store.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace uz {
namespace {

using Numbers = std::vector<std::int32_t>;

// A block appended after single results reads back exactly as the same results added one by
// one: offsets continue from the results already held, empty parts included.
TEST(TResultStore, MixedResultsBlockReadsBackAsSingleAdds) {
  struct Result {
    Numbers vertices, edges;
    std::int32_t service, tag;
  };
  const std::vector<Result> results = {
      {{1, 2}, {3}, 0, 7}, {{4}, {}, 1, 8}, {{}, {5, 6}, 2, 9}, {{2, 3, 4}, {1, 2, 3}, -1, 0}};
  TResultStore one, block;
  one.Add(results[0].vertices, results[0].edges, results[0].service, results[0].tag);
  block.Add(results[0].vertices, results[0].edges, results[0].service, results[0].tag);
  Numbers numbers;
  std::vector<std::uint32_t> vcounts, ecounts;
  std::vector<std::int32_t> services, tags;
  for (std::size_t k = 1; k < results.size(); ++k) {
    const Result& r = results[k];
    one.Add(r.vertices, r.edges, r.service, r.tag);
    numbers.insert(numbers.end(), r.vertices.begin(), r.vertices.end());
    numbers.insert(numbers.end(), r.edges.begin(), r.edges.end());
    vcounts.push_back(static_cast<std::uint32_t>(r.vertices.size()));
    ecounts.push_back(static_cast<std::uint32_t>(r.edges.size()));
    services.push_back(r.service);
    tags.push_back(r.tag);
  }
  block.AddBlock(numbers, vcounts, ecounts, services, tags);
  block.AddBlock({}, {}, {}, {}, {});  // an empty block adds nothing
  ASSERT_EQ(block.size(), results.size());
  for (std::size_t i = 0; i < results.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(Numbers(block.Vertices(i).begin(), block.Vertices(i).end()), results[i].vertices);
    EXPECT_EQ(Numbers(block.Edges(i).begin(), block.Edges(i).end()), results[i].edges);
    EXPECT_EQ(block.Service(i), one.Service(i));
    EXPECT_EQ(block.Tag(i), one.Tag(i));
  }
}

}  // namespace
}  // namespace uz
