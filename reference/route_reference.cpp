/*
 * Finds routes by depth-first recursion. For each start vertex, a one-vertex route and a full copy
 * of the graph go into Extend, which tries the remaining edges at the route's end one at a time
 * until L edges are used. Slot 0 of a route's V holds its current end, V[1] its start, and
 * `service` the repeat flag, from which the class name is chosen at the end.
 */
#include "reference/route_reference.h"

#include <string>

namespace uz::reference {

namespace {

// The order of the tests matters: a repeated vertex rules out the Hamiltonian and simple names, so
// such a route is at most Eulerian.
std::string ClassName(bool closed, bool repeat, bool allV, bool allE, bool directed) {
  const char* cycle = directed ? "Контур " : "Цикл ";
  const char* path = directed ? "Орпуть " : "Путь ";
  const char* hamEuler = closed ? (directed ? "ГаКонтур, ЭйКонтур " : "ГаЦикл, ЭйЦикл ")
                                : (directed ? "ГаОрпуть, ЭйОрпуть " : "ГаПуть, ЭйПуть ");
  const std::string kind = closed ? cycle : path;
  if (repeat) return allE ? "Эйлеров " + kind : kind;
  if (allV && allE) return hamEuler;
  if (allV) return "Гамильтонов " + kind;
  if (allE) return "Эйлеров " + kind;
  return "Простой " + kind;
}

// One extension step, ExtendRoute (undirected) or ExtendOrRoute (directed) by G's flag.
void Extend(const TGraph& G, int L, const TGraph& R, const TGraph& route, TArrG& routes) {
  if (route.ECount() < L) {
    const TV x = route.V[0];
    const TarrE incident = R.GetIncE2(x, G.Orgraph ? 1 : 0);
    for (std::size_t j = 1; j < incident.size(); ++j) {
      const TR e = incident[j];
      TGraph rest(*G.col);
      rest.assign(R);
      TGraph next(*G.col);
      next.assign(route);
      next.E.push_back(e);
      next.comment += " e" + std::to_string(G.Num(e));
      const TV y = (G.Orgraph || e->p1 == x) ? e->p2 : e->p1;
      // A vertex met again is not stored twice, so VCount can be compared with that of G.
      // Returning to the start by the L-th edge is no repeat: in a triangle with L = 3 the third
      // edge leads to V[1] and `service` stays 0.
      if (!next.ExistV(y))
        next.V.push_back(y);
      else if (!(y == next.V[1] && next.ECount() == L))
        next.service = 1;
      next.V[0] = y;
      next.comment += " v" + std::to_string(G.Num(y));
      rest.Delete(e);
      Extend(G, L, rest, next, routes);
    }
    return;
  }
  auto finished = std::make_shared<TGraph>(*G.col);
  finished->assign(route);
  const bool closed = route.V[0] == route.V[1];
  finished->comment = ClassName(closed, route.service == 1, route.VCount() == G.VCount(),
                                L == G.ECount(), G.Orgraph) +
                      route.comment;
  routes.push_back(finished);
}

}  // namespace

void SearchRoutes(const TGraph& G, int L, TArrG& routes) {
  routes.assign(1, nullptr);
  for (int s = 1; s <= G.VCount(); ++s) {
    TGraph route(*G.col);
    route.V.push_back(G.V[s]);
    route.V[0] = G.V[s];
    route.comment = "v" + std::to_string(s);
    TGraph R(*G.col);
    R.assign(G);
    Extend(G, L, R, route, routes);
  }
}

}  // namespace uz::reference
