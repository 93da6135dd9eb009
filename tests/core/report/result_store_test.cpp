#include "core/report/result_store.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <random>
#include <string>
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
    const auto vertices = block.Vertices(i);
    const auto edges = block.Edges(i);
    EXPECT_EQ(Numbers(vertices.begin(), vertices.end()), results[i].vertices);
    EXPECT_EQ(Numbers(edges.begin(), edges.end()), results[i].edges);
    EXPECT_EQ(block.Service(i), one.Service(i));
    EXPECT_EQ(block.Tag(i), one.Tag(i));
  }
}

// Every kind of result the searches store reads back exactly, at every position (records
// on both sides of an offset), in order and by position: rising sets dense and sparse (bit
// map or differences), any order, negative and extreme numbers, services that are the set
// code and others, tags.
TEST(TResultStore, RandomResultsReadBackExactlyByPositionAndInOrder) {
  for (std::uint32_t seed : {1u, 2u, 3u}) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 random(seed);
    struct Result {
      Numbers vertices, edges;
      std::int32_t service, tag;
    };
    std::vector<Result> results;
    TResultStore store;
    for (int k = 0; k < 1000; ++k) {
      Result r;
      const int kind = static_cast<int>(random() % 5);
      const int size = static_cast<int>(random() % 40);
      std::int32_t v = static_cast<std::int32_t>(random() % 5);
      for (int i = 0; i < size; ++i) {
        if (kind == 0) v += 1 + static_cast<std::int32_t>(random() % 2);    // dense, rising
        if (kind == 1) v += 1 + static_cast<std::int32_t>(random() % 300);  // sparse, rising
        if (kind == 2) v = static_cast<std::int32_t>(random() % 50) - 10;   // any order
        if (kind == 3) v = static_cast<std::int32_t>(random());             // extreme
        if (kind == 4) v = i == 0 ? INT32_MIN : INT32_MAX - size + i;       // both ends
        r.vertices.push_back(v);
      }
      for (int i = static_cast<int>(random() % 12); i > 0; --i)
        r.edges.push_back(static_cast<std::int32_t>(random() % 200) - (kind == 3 ? 100 : 0));
      std::uint32_t code = 0;
      for (std::int32_t x : r.vertices)
        if (x >= 0 && x < 32) code |= std::uint32_t{1} << x;
      r.service = random() % 3 == 0 ? 0
                  : random() % 2    ? static_cast<std::int32_t>(code)
                                    : static_cast<std::int32_t>(random());
      r.tag = random() % 2 ? 0 : static_cast<std::int32_t>(random() % 9) - 4;
      store.Add(r.vertices, r.edges, r.service, r.tag);
      results.push_back(std::move(r));
    }
    ASSERT_EQ(store.size(), results.size());
    for (std::size_t i = 0; i < results.size(); ++i) {
      SCOPED_TRACE(i);
      const auto vertices = store.Vertices(i);
      const auto edges = store.Edges(i);
      ASSERT_EQ(Numbers(vertices.begin(), vertices.end()), results[i].vertices);
      ASSERT_EQ(Numbers(edges.begin(), edges.end()), results[i].edges);
      ASSERT_EQ(store.Service(i), results[i].service);
      ASSERT_EQ(store.Tag(i), results[i].tag);
      ASSERT_EQ(store.VertexCount(i), results[i].vertices.size());
    }
    std::size_t seen = 0;
    store.ForEach([&](std::size_t i, const TResultStore::View& view) {
      ASSERT_EQ(i, seen++);
      ASSERT_EQ(Numbers(view.vertices.begin(), view.vertices.end()), results[i].vertices);
      ASSERT_EQ(Numbers(view.edges.begin(), view.edges.end()), results[i].edges);
      ASSERT_EQ(view.service, results[i].service);
      ASSERT_EQ(view.tag, results[i].tag);
    });
    EXPECT_EQ(seen, results.size());
  }
}

// A set given as bits reads back as the same set added as numbers with its code: dense and
// sparse sets, over one and several words, the highest bit of a word included.
TEST(TResultStore, VertexSetBitsReadBackAsAddedNumbers) {
  std::mt19937 random(5);
  for (int k = 0; k < 300; ++k) {
    const std::size_t words = 1 + random() % 3;
    std::vector<std::uint64_t> bits(words, 0);
    const int density = 1 + static_cast<int>(random() % 20);
    for (std::size_t b = 0; b < words * 64; ++b)
      if (static_cast<int>(random() % 20) < density) bits[b / 64] |= std::uint64_t{1} << (b % 64);
    Numbers vertices;
    std::uint32_t code = 0;
    for (std::size_t b = 0; b < words * 64; ++b)
      if (bits[b / 64] >> (b % 64) & 1) {
        vertices.push_back(static_cast<std::int32_t>(b + 1));
        if (b + 1 < 32) code |= std::uint32_t{1} << (b + 1);
      }
    TResultStore store;
    store.AddVertexSet(bits);
    const auto got = store.Vertices(0);
    ASSERT_EQ(Numbers(got.begin(), got.end()), vertices) << "case " << k;
    EXPECT_EQ(store.Service(0), static_cast<std::int32_t>(code)) << "case " << k;
    EXPECT_TRUE(store.Edges(0).empty());
    EXPECT_EQ(store.Tag(0), 0);
  }
}

// A million sets of 77 vertices (maximal independent sets of that size) fit in 32 bytes
// each, offsets included.
TEST(TResultStore, MillionSetsOf77VerticesTakeUnder32BytesEach) {
  std::mt19937 random(77);
  TResultStore store;
  Numbers set;
  for (int k = 0; k < 1000000; ++k) {
    set.clear();
    for (std::int32_t v = 1; v <= 77; ++v)
      if (random() % 3 == 0) set.push_back(v);
    std::uint32_t code = 0;
    for (std::int32_t x : set)
      if (x < 32) code |= std::uint32_t{1} << x;
    store.Add(set, {}, static_cast<std::int32_t>(code));
  }
  EXPECT_LT(store.MemoryBytes(), std::size_t{32} * 1000000);
}

}  // namespace
}  // namespace uz
