/*
 * Splits a directed graph into its strongly connected classes and appends one new graph per class
 * to the caller's list. Edges become number pairs, a depth-first pass over the out-neighbours
 * gives every vertex a class id, and a second pass over the edges keeps those with both ends in
 * one class. Ids arrive in completion order, so the classes are renumbered by lowest vertex before
 * the graphs are built.
 */
#include "core/algorithms/connectivity/strong_components.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "core/algorithms/connectivity/components.h"
#include "core/captions.h"
#include "core/model/graph_numbers.h"

namespace uz {

namespace {

// Strongly connected class of every vertex (Tarjan, iterative so that long paths cannot
// exhaust the stack); class ids in order of completion.
std::vector<int> StrongClasses(int n, const std::vector<std::vector<int>>& out) {
  std::vector<int> index(static_cast<std::size_t>(n) + 1, 0);
  std::vector<int> low(index.size(), 0);
  std::vector<int> cls(index.size(), -1);
  std::vector<char> onStack(index.size(), 0);
  std::vector<int> stack;
  std::vector<std::pair<int, std::size_t>> frames;
  int counter = 0;
  int classes = 0;
  for (int s = 1; s <= n; ++s) {
    if (index[s] != 0) continue;
    auto enter = [&](int v) {
      index[v] = low[v] = ++counter;
      stack.push_back(v);
      onStack[v] = 1;
      frames.emplace_back(v, 0);
    };
    enter(s);
    while (!frames.empty()) {
      // These references point into frames, and enter may reallocate it; k is therefore advanced
      // before the call, and neither name is read after it.
      auto& [v, k] = frames.back();
      if (k < out[v].size()) {
        const int w = out[v][k++];
        // Index 0 means unvisited. A visited vertex off the stack belongs to a closed class and
        // must not lower low[v].
        if (index[w] == 0)
          enter(w);
        else if (onStack[w])
          low[v] = std::min(low[v], index[w]);
        continue;
      }
      const int done = v;
      frames.pop_back();
      if (low[done] == index[done]) {
        int w;
        do {
          w = stack.back();
          stack.pop_back();
          onStack[w] = 0;
          cls[w] = classes;
        } while (w != done);
        ++classes;
      }
      // If done has just closed a class, its low exceeds the parent's index, so this changes
      // nothing.
      if (!frames.empty()) low[frames.back().first] = std::min(low[frames.back().first], low[done]);
    }
  }
  return cls;
}

}  // namespace

void SearchStrongComponents(const TGraph& g, const SearchControl& control, TArrG& list) {
  control.PumpMessages();
  list.assign(1, nullptr);
  if (!g.Orgraph) return;
  const int n = g.VCount();
  const EdgeEnds ends = NumberEdgeEnds(g);
  std::vector<std::vector<int>> out(static_cast<std::size_t>(n) + 1);
  std::vector<std::vector<int>> edgesFrom(out.size());
  for (int j = 1; j <= g.ECount(); ++j)
    if (ends.p1[j] != 0 && ends.p2[j] != 0) out[ends.p1[j]].push_back(ends.p2[j]);
  const std::vector<int> cls = StrongClasses(n, out);
  for (int j = 1; j <= g.ECount(); ++j)
    if (ends.p1[j] != 0 && ends.p2[j] != 0 && cls[ends.p1[j]] == cls[ends.p2[j]])
      edgesFrom[ends.p1[j]].push_back(j);
  // Classes are numbered by their lowest vertex; each gathers its vertices in increasing
  // number and, behind each vertex, the edges that start there.
  std::vector<int> rank(static_cast<std::size_t>(n) + 1, -1);
  std::vector<ComponentNumbers> classes;
  for (int v = 1; v <= n; ++v) {
    // For the single arc 1→2, vertex 2 completes first and gets id 0, vertex 1 id 1; rank maps id
    // 1 to position 0, so vertex 1 is listed first.
    int& r = rank[cls[v]];
    if (r < 0) {
      r = static_cast<int>(classes.size());
      classes.emplace_back();
    }
    classes[r].vertices.push_back(v);
    classes[r].edges.insert(classes[r].edges.end(), edgesFrom[v].begin(), edgesFrom[v].end());
  }
  for (std::size_t k = 0; k < classes.size(); ++k)
    list.push_back(NumbersToGraph(g, classes[k].vertices, classes[k].edges,
                                  captions::kStrongComponent + std::to_string(k + 1)));
}

void SearchStrongComponents(const TGraph& g, TArrG& list) {
  SearchStrongComponents(g, SearchControl{}, list);
}

}  // namespace uz
