#pragma once
// The graphs the shortest-path and flow benchmarks run on, by name: the templates K3…K6,
// K3,3 and the Petersen graph, K7, K8, the 4 × 4 grid and random graphs of 10, 15 and 20
// vertices made by the benchmark's own generator.

#include <functional>
#include <string>
#include <vector>

#include "core/model/graph.h"
#include "reference/route_random.h"

namespace uz::bench {

struct Subject {
  std::string name;
  std::function<TGraph()> shape;
};

inline TGraph CompleteTemplate(int n) {
  TGraph g;
  g.Create(n);
  return g;
}

inline TGraph Copy(const PGraph& source) {
  TGraph g;
  g.assign(*source);
  return g;
}

/// The standard list; `random(n, seed)` makes the random graph of n vertices.
inline std::vector<Subject> StandardSubjects(std::function<TGraph(int, std::uint32_t)> random) {
  return {
      {"K3", [] { return CompleteTemplate(3); }},
      {"K4", [] { return CompleteTemplate(4); }},
      {"K5", [] { return CompleteTemplate(5); }},
      {"K6", [] { return CompleteTemplate(6); }},
      {"K33", [] { return Copy(CreateKlika33(StandardColors(), false, false)); }},
      {"Petersen", [] { return Copy(CreatePetersen(StandardColors(), false, false)); }},
      {"K7", [] { return CompleteTemplate(7); }},
      {"K8", [] { return CompleteTemplate(8); }},
      {"Grid4x4", [] { return reference::GridGraph(4, 4); }},
      {"Random10", [random] { return random(10, 10); }},
      {"Random15", [random] { return random(15, 15); }},
      {"Random20", [random] { return random(20, 20); }},
  };
}

}  // namespace uz::bench
