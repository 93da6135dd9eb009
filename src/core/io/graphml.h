#pragma once
// GraphML, the XML format most graph tools read and write (networkx, igraph, Gephi, yEd).
//
// Written: one <graph> with edgedefault "directed" or "undirected" (`Orgraph`), graph data
// "weighted" (`Vzves`), "flow_network" (`Web`) and "caption" (`comment`); nodes "n1" … "nN" in
// vertex order with integer data "x" and "y" (the position on the drawing area); edges "e1" …
// "eM" in edge order from `p1` to `p2` with integer data "weight" (`ves`) and "flow" (`potok`),
// and for a flow network also "capacity" (the same `ves`, the name flow tools look for).
// The text is well-formed XML 1.0: a caption with characters XML cannot hold (C0 controls
// other than tab, line feed and carriage return; U+FFFE, U+FFFF) has U+FFFD in their places
// in "caption" and is kept whole in the graph data "caption_encoded", where the bytes of those
// characters and every "%" are "%" and two hexadecimal digits.
//
// Read: the first <graph> of the <graphml> root. Data are matched by the attr.name of their key
// (its id when it has none) and a key's <default> applies to elements without the data (of
// several keys of one name with a default, the first declared). Nodes in document order
// become vertices 1 … n; when every node has both "x" and "y" they give the positions
// (rounded, halves to even), otherwise all vertices go on the circle of the matrix import.
// `Orgraph` from edgedefault ("directed"; anything else is undirected); an edge's ves from
// "weight", else from "capacity", else 0; its potok from "flow", else 0 (numbers rounded to
// 32-bit integers). `Vzves` from "weighted" when present, else true when some edge has a
// weight; `Web` from "flow_network" when present, else true when some edge has a capacity;
// `comment` from "caption_encoded" (decoded; a "%" without two hexadecimal digits stands for
// itself), else from "caption" (bytes that are not UTF-8 read as Windows-1251), else empty.
// Loops and edges that already exist are skipped as in the other imports; nested graphs,
// hyperedges and ports are ignored. Reading takes time linear in the text, whatever the
// number of keys.

#include <string>
#include <string_view>

#include "core/io/graph_import.h"
#include "core/model/graph.h"

namespace uz {

/// Reads GraphML text into g, replacing it; false and g unchanged (`error` then gives the byte
/// offset and line of the XML error or the offending element) for text that is not
/// well-formed XML (kXml), has no <graphml> root with a <graph> in it
/// (kNotGraphml), declares a node id twice (kRepeatedVertex), has an edge naming an undeclared
/// node (kUnknownNode), a number that does not parse (kSyntax), or more than kMaxVertices nodes
/// or kMaxEdges edges (kTooLarge). No external entity or DTD is read. O(size).
bool ReadGraphml(TGraph& g, std::string_view text, ImportError* error = nullptr);

/// g as a GraphML document in UTF-8, as described above. O(n + m).
std::string WriteGraphml(const TGraph& g);

}  // namespace uz
