#pragma once
// Routes: every edge sequence of a given length that uses no edge twice (vertices may
// repeat), with its class (path or cycle; simple, Eulerian, Hamiltonian).

#include <cstddef>
#include <cstdint>

#include "core/model/graph.h"
#include "core/report/result_store.h"
#include "core/search_control.h"

namespace uz {

/// The kind of a finished route, stored as the tag of its result. Open routes use the same
/// kinds shifted by kRouteOpen.
enum RouteKind : std::int32_t {
  kRouteEulerian = 0,     ///< uses every edge, not Hamiltonian (or with a repeat)
  kRouteRepeating = 1,    ///< enters a vertex twice, not every edge
  kRouteHamEulerian = 2,  ///< every vertex once and every edge
  kRouteHamiltonian = 3,  ///< every vertex once, not every edge
  kRouteSimple = 4,       ///< no repeat, neither every vertex nor every edge
  kRouteOpen = 5,         ///< added to the kind of a route whose end is not its start
};

/// The class of a finished route (a RouteKind, kRouteOpen added when the route is open) from
/// the classification table: closed, repeat flag, visits every vertex, uses every edge. O(1).
std::int32_t ClassifyRoute(bool closed, bool repeat, bool allVertices, bool allEdges);

/// The class name with its trailing blank ("Простой Путь ", "ГаКонтур, ЭйКонтур " …) of a
/// class from ClassifyRoute, in the names of a directed or an undirected graph; "" for a
/// value outside the classes. O(1).
const char* RouteClassName(std::int32_t routeClass, bool directed);

/// Every route of exactly L edges of G, into `routes` (cleared first): by start vertex in
/// increasing number, then depth-first with the continuations at each end tried in edge
/// order (edges at the end in an undirected graph, edges leaving it in a directed one).
/// Result i holds the route's vertices in the order first reached (start first), its edges
/// in the order of travel, `service` = the repeat flag (0 while no vertex was entered twice;
/// the edge that closes a cycle of L edges on its start does not count) and tag = its class;
/// its text is the class name then "v<start> e<edge> v<vertex> …" (numbers are positions in
/// G). An undirected open route is listed twice (once from each end), a closed one 2·L times;
/// a directed open route once, a closed one L times. L < 1, or more edges than G has, gives no
/// route. Edges with an end that is not a vertex of G are not travelled.
/// Returns kComplete, kStopped (the control asked to stop; the routes found so far stay) or
/// kLimit (control.resultLimit routes are held and there are more); the same value is left in
/// routes.end. Paced by `SearchPacer`, a step per extension of a route and per route found.
/// Time O(number of partial routes · L), memory O(results · (L + n)).
SearchEnd SearchRoutes(const TGraph& G, int L, const SearchControl& control, TResultStore& routes);

/// Route i of `routes` (made by SearchRoutes on G) as a graph holding G's handles: V from
/// slot 1 as listed, slot 0 the route's end; E the edges in order; `comment` its text,
/// `service` its repeat flag, `Orgraph` and `Vzves` false. O(L + n).
PGraph MaterializeRoute(const TGraph& G, const TResultStore& routes, std::size_t i);

}  // namespace uz
