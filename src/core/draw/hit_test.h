#pragma once
// Finding the vertex or edge of a graph under a point of the drawing area.

#include "core/model/graph.h"

namespace uz {

/// The first vertex of `g`, in vertex order, whose centre is closer than `g.col->rad` to
/// (x, y) (strictly: a point exactly `rad` away is outside); nullptr when none. O(n).
TV GetVChoord(const TGraph& g, int x, int y);

/// The edge of `g` picked at (x, y); nullptr when none. Edges are examined in edge order
/// and the first that answers wins. In a directed graph an arc a→b with an opposite arc
/// b→a (at different points) is drawn as a curve of its own (`DrawnAsArc`, `ArcCurve`): it
/// is picked within `g.col->delta` + 0.5 pixels of that curve, from centre to centre. Every
/// other edge: the band lies around its centre-to-centre line, `delta` pixels wide on either
/// side, measured vertically for a slanted edge and horizontally for a vertical one, and
/// reaching `delta` beyond both end centres. When `GetE(p2, p1)` finds a partner (in an
/// undirected graph the edge itself; in a directed graph an opposite arc whose ends lie on
/// one point) the segment is split: for a slanted pair the part with smaller x up to `delta`
/// right of the midpoint picks the partner, the rest the edge; for a vertical pair the lower
/// part (from `delta` above the midpoint down) the partner, the upper part the edge. All
/// bounds inclusive. O(m²) (one `GetE` per edge).
TR GetEChoord(const TGraph& g, int x, int y);

}  // namespace uz
