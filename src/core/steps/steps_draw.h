#pragma once
// The state of a step-by-step record laid over the picture of the graph it was recorded
// from: the marked vertices and edges in the highlight colours, the labels beside the
// vertices and, on a flow network, each edge's flow beside its capacity.

#include <string>

#include "core/draw/draw.h"
#include "core/model/graph.h"
#include "core/steps/steps.h"

namespace uz {

/// Edge e's text in the step view of a maximum flow: "<flow>/<capacity>" with the flow of
/// `state` and the capacity `ves` of `edge`. O(1).
std::string StepFlowText(const StepState& state, const TRC& edge, int e);

/// Where `DrawStepState` writes vertex v's label text of width w and height h: the top left
/// corner just above and to the right of the disc, kept inside the drawing area of `g.col`.
/// O(1).
TPoint StepLabelCorner(const TGraph& g, const TVC& v, int w, int h);

/// Lays `state` of `record` over the full picture of `g` (as `Draw(g, canvas, g, false)`
/// leaves it), `g` being the graph the record was made from (elements numbered alike):
///  - the vertices and edges whose mark is set, the current vertex and, for a tree, the
///    vertices of the tree so far, highlighted as `Draw` highlights a result (outlines `selV`,
///    edges `sele`, pens 2 pixels wide);
///  - each vertex's label (`StepLabelText`) on a white cell above and to the right of its
///    disc (`StepLabelCorner`), written in the vertex outline colour; a permanent shortest-
///    path label, and the label of the current vertex, framed in `selV` and written in it;
///  - on a maximum flow, each edge's "поток/пропускная способность" (`StepFlowText`) on a
///    white cell where `Draw` writes the edge's label (`EdgeLabelSpots`), covering it.
/// Records of another graph (more vertices or edges than `g`) draw only what `g` holds.
/// Leaves the brush white and solid. O(n + m·k) as `Draw`.
void DrawStepState(const TGraph& g, const StepRecord& record, const StepState& state,
                   TCanvas& canvas);

}  // namespace uz
