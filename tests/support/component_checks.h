#pragma once
// Helpers of the connectivity, spanning-tree and fundamental-set tests: results read back as
// numbers of the analysed graph.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "core/model/graph.h"

namespace uz::test {

/// A result's vertices and edges as numbers of g, in the result's order.
struct Numbers {
  std::vector<int> v;
  std::vector<int> e;
  bool operator==(const Numbers&) const = default;
};

inline std::ostream& operator<<(std::ostream& os, const Numbers& n) {
  os << "V{";
  for (int x : n.v) os << ' ' << x;
  os << " } E{";
  for (int x : n.e) os << ' ' << x;
  return os << " }";
}

/// Numbers of r's elements in g; a handle that g does not hold fails the test (results must
/// share the analysed graph's cells).
inline Numbers NumbersIn(const TGraph& g, const TGraph& r) {
  Numbers n;
  for (int i = 1; i <= r.VCount(); ++i) {
    n.v.push_back(g.Num(r.V[i]));
    EXPECT_NE(n.v.back(), 0) << "result vertex " << i << " is not a vertex of the graph";
  }
  for (int j = 1; j <= r.ECount(); ++j) {
    n.e.push_back(g.Num(r.E[j]));
    EXPECT_NE(n.e.back(), 0) << "result edge " << j << " is not an edge of the graph";
  }
  return n;
}

/// Captions and numbers of a result list (slot 0 must be empty).
inline std::vector<std::pair<std::string, Numbers>> ListIn(const TGraph& g, const TArrG& list) {
  EXPECT_FALSE(list.empty());
  if (!list.empty()) {
    EXPECT_EQ(list[0], nullptr);
  }
  std::vector<std::pair<std::string, Numbers>> out;
  for (std::size_t k = 1; k < list.size(); ++k)
    out.emplace_back(list[k]->comment, NumbersIn(g, *list[k]));
  return out;
}

}  // namespace uz::test
