/*
 * Turns lists of numbered arcs into graphs and generates the lists for some standard graph
 * families. The generators only compute vertex numbers; Graph passes a new graph to Fill, which
 * sets the flags, then makes the vertices, then the edges, because edges take their ends from g.V.
 * Bad input is recorded with ADD_FAILURE, which does not stop the build.
 */
#include "support/graph_builder.h"

#include <cmath>
#include <memory>
#include <numbers>
#include <sstream>

namespace uz::test {

std::array<int, 2> Circle(int i, int n) {
  const double a = 2 * std::numbers::pi * (i - 1) / n;
  // The casts cut toward zero: for n = 4, vertex 2 lands at (180, 300) and vertex 3 at (60, 180).
  return {180 + static_cast<int>(120 * std::cos(a)), 180 + static_cast<int>(120 * std::sin(a))};
}

void Fill(TGraph& g, int n, const Arcs& arcs, const Shape& shape) {
  g.Create();
  g.Orgraph = shape.directed;
  g.Vzves = shape.weighted;
  g.Web = shape.web;
  const Layout at = shape.layout ? shape.layout : Diagonal;
  const bool placed = !shape.places.empty();
  if (placed && shape.places.size() != static_cast<std::size_t>(n))
    ADD_FAILURE() << shape.places.size() << " places for " << n << " vertices";
  for (int i = 1; i <= n; ++i) {
    // The loop still runs after a length mismatch, so the bound keeps the index inside the list:
    // with 2 places for 3 vertices, vertex 3 falls back to the layout.
    const auto [x, y] = placed && static_cast<std::size_t>(i) <= shape.places.size()
                            ? shape.places[static_cast<std::size_t>(i - 1)]
                            : at(i, n);
    g.Create(x, y);
  }
  for (const Arc& arc : arcs) {
    const bool known = arc.tail >= 1 && arc.tail <= n && arc.head >= 1 && arc.head <= n;
    if (known && shape.asGiven) {
      auto e = std::make_shared<TRC>();
      e->p1 = g.V[arc.tail];
      e->p2 = g.V[arc.head];
      e->ves = arc.weight;
      g.E.push_back(std::move(e));
      continue;
    }
    // Numbers outside 1..n never index g.V; they give a null edge, which fails the test even under
    // skipRefused or asGiven.
    const TR e = known ? g.Create(g.V[arc.tail], g.V[arc.head]) : nullptr;
    if (e) {
      e->ves = arc.weight;
    } else if (!shape.skipRefused || !known) {
      ADD_FAILURE() << "arc " << arc.tail << "→" << arc.head << " of " << n
                    << " vertices is not made";
    }
  }
}

TGraph Graph(int n, const Arcs& arcs, const Shape& shape, const Colorarray& settings) {
  TGraph g(settings);
  Fill(g, n, arcs, shape);
  return g;
}

Arcs CompleteArcs(int n) {
  Arcs arcs;
  for (int a = 1; a <= n; ++a)
    for (int b = a + 1; b <= n; ++b) arcs.push_back({a, b});
  return arcs;
}

Arcs CycleArcs(int n) {
  Arcs arcs;
  for (int i = 1; i <= n; ++i) arcs.push_back({i, i % n + 1});
  return arcs;
}

Arcs PetersenArcs() {
  Arcs arcs;
  for (int k = 1; k <= 5; ++k) arcs.push_back({k, k % 5 + 1});
  for (int k = 1; k <= 5; ++k) arcs.push_back({k, k + 5});
  // Wraps within 6..10: k = 3 gives 8–10, k = 4 gives 9–6.
  for (int k = 1; k <= 5; ++k) arcs.push_back({k + 5, (k + 1) % 5 + 6});
  return arcs;
}

Arcs GridArcs(int rows, int cols) {
  Arcs arcs;
  for (int r = 0; r < rows; ++r)
    for (int c = 0; c < cols; ++c) {
      const int v = r * cols + c + 1;
      // Without this bound the last column would join the next row: 3–4 when cols = 3.
      if (c + 1 < cols) arcs.push_back({v, v + 1});
      if (r + 1 < rows) arcs.push_back({v, v + cols});
    }
  return arcs;
}

Arcs PathArcs(int n) {
  Arcs arcs;
  for (int i = 1; i < n; ++i) arcs.push_back({i, i + 1});
  return arcs;
}

std::string Describe(const TGraph& g) {
  std::ostringstream s;
  s << "n=" << g.VCount() << (g.Orgraph ? " directed" : " undirected") << " edges:";
  for (int j = 1; j <= g.ECount(); ++j)
    s << " e" << j << "=" << g.Num(g.E[j]->p1) << (g.Orgraph ? ">" : "-") << g.Num(g.E[j]->p2)
      << "/" << g.E[j]->ves;
  return s.str();
}

}  // namespace uz::test
