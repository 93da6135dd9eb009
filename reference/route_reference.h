#pragma once
// Reference methods for the routes, shortest path and maximum flow: copies of the remaining
// graph and of the route at every extension, label arrays and n × n matrices. Slow on
// purpose; the tests and benchmarks hold the fast methods against them.

#include <cstdint>
#include <vector>

#include "core/model/graph.h"

namespace uz::reference {

/// Every route of exactly L edges of G, in the stated order, each a copy of the finished
/// route (slot 0 = its end) with the class name in front of its text and `service` = the
/// repeat flag. Copies the remaining graph at every extension: O(routes · L · (n + m)).
void SearchRoutes(const TGraph& G, int L, TArrG& routes);

}  // namespace uz::reference
