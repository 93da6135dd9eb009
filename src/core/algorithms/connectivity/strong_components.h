#pragma once
// Strongly connected components of a directed graph.
//
// The search works on the numbers of the analysed graph (an index form built once per call)
// and returns new graphs that hold the analysed graph's own vertex and edge handles.

#include "core/model/graph.h"
#include "core/search_control.h"

namespace uz {

/// The strongly connected components of a directed g; `list` stays empty (slot 0 only) for
/// an undirected g. Classes ordered by lowest-numbered vertex, their vertices in increasing
/// number, each vertex followed by its edges into the class in edge order; caption "Сильно
/// связная компонента <k>". Edges between classes belong to none. Pumps messages once at the
/// start. O(n + m).
void SearchStrongComponents(const TGraph& g, const SearchControl& control, TArrG& list);
void SearchStrongComponents(const TGraph& g, TArrG& list);

}  // namespace uz
