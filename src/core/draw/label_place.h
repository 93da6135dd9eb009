#pragma once
// Where the edge labels of a drawing go: clear of the vertex discs and of one another, and
// where there is room clear of the other edges too.

#include <functional>
#include <string>
#include <vector>

#include "core/draw/draw.h"

namespace uz {

/// The labels of `g`'s edges by edge index, placed as `EdgeLabelSpots` describes: `text(j)`
/// is edge j's label (empty: none) and `arc(e)` tells whether edge e is drawn along its
/// `ArcCurve`; edges with a missing end get none. Sizes are measured with `canvas`'s current
/// font. Besides discs and placed labels, a label keeps clear of the other edges' paths
/// where that costs little: each path it covers counts as 40 places further down its list
/// of candidates (not counted above 4000 edges). O(n + m·k) with k the candidates tried.
std::vector<TLabelSpot> PlaceEdgeLabels(const TGraph& g, TCanvas& canvas,
                                        const std::function<std::string(int)>& text,
                                        const std::function<bool(const TRC&)>& arc);

}  // namespace uz
