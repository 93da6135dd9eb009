// Template graphs: complete graphs, K3,3, the Petersen graph.
#include <cmath>
#include <numbers>

#include "core/captions.h"
#include "core/model/graph.h"

namespace uz {

TPoint CirclePoint(int k, int n) {
  const double theta = 2 * std::numbers::pi * k / n;
  // Centre (150, 150), radius 100: for n = 4, k = 1 gives (150, 250) and k = 4 gives (250, 150).
  return {RoundHalfEven(100 * std::cos(theta) + 150), RoundHalfEven(100 * std::sin(theta) + 150)};
}

void TGraph::Create(int num) {
  Create();
  for (int i = 1; i <= num; ++i) {
    const TPoint p = CirclePoint(i, num);
    Create(p.x, p.y);
    // Joins the new vertex to the earlier ones, so each pair gets one edge: num = 4 adds 0 + 1 + 2
    // + 3 = 6.
    for (int j = 1; j < i; ++j) Create(V[i], V[j]);
  }
  comment = captions::kKlika + std::to_string(num);
}

PGraph CreateKlika33(const Colorarray& settings, bool orgraph, bool vzves) {
  auto g = std::make_shared<TGraph>(settings);
  g->comment = captions::kKlika33;
  g->Orgraph = orgraph;
  g->Vzves = vzves;
  const double h = settings.he;
  for (int column = 0; column < 2; ++column) {
    const int x = column == 0 ? RoundHalfEven(h / 6) : RoundHalfEven(5 * settings.he / 6.0);
    // With he = 600 the columns stand at x = 100 and 500, the rows at y = 100, 300 and 500.
    for (int i = 1; i <= 3; ++i) g->Create(x, RoundHalfEven(((i - 1) / 3.0 + 1 / 6.0) * h));
  }
  for (int i = 1; i <= 3; ++i)
    for (int j = 1; j <= 3; ++j) g->Create(g->V[i], g->V[3 + j]);
  return g;
}

PGraph CreatePetersen(const Colorarray& settings, bool orgraph, bool vzves) {
  auto g = std::make_shared<TGraph>(settings);
  g->Orgraph = orgraph;
  g->Vzves = vzves;
  g->comment = captions::kPetersen;
  // The horizontal centre comes from the height and the vertical one from the width.
  const double cx = settings.he / 2.0;
  const double cy = settings.wi / 2.0;
  for (double radius : {100.0, 50.0})
    for (int i = 1; i <= 5; ++i) {
      const double theta = 2 * std::numbers::pi * i / 5;
      g->Create(RoundHalfEven(radius * std::cos(theta) + cx),
                RoundHalfEven(radius * std::sin(theta) + cy));
    }
  // Outer ring: k % 5 + 1 is the next corner, so 5 wraps round to 1.
  for (int k = 1; k <= 5; ++k) g->Create(g->V[k], g->V[k % 5 + 1]);
  for (int k = 1; k <= 5; ++k) g->Create(g->V[k], g->V[5 + k]);
  // Inner star, in steps of two: k = 1 joins 6 to 8, and k = 4 wraps round to join 9 to 6.
  for (int k = 1; k <= 5; ++k) g->Create(g->V[5 + k], g->V[5 + (k + 1) % 5 + 1]);
  return g;
}

}  // namespace uz
