#pragma once
// Vertex-set enumerations: maximal independent sets, dominating sets and cliques.
//
// Each search works on adjacency bit sets built once per call (any number of vertices, one
// bit per vertex) and keeps its results compactly in a TResultStore: vertex numbers of the
// analysed graph in increasing order, the vertex-set code in `service`, the caption made by
// the store's formatter, the clique edges as edge numbers. A result becomes a TGraph sharing
// the analysed graph's handles only through `Materialize`.
//
// Vertex-set code. `service` holds the sum of 2^k over the member numbers k, kept to its low
// 32 bits: exact for graphs of up to 30 vertices; vertex 31 lands in the sign bit and higher
// numbers are not represented. No result depends on the code: the searches work on the full
// bit sets.
//
// Limits. Every search stops with `SearchEnd::kLimit` (in the store's `end`) once it holds
// `control.resultLimit` results or its store passes
// kSetsMemoryLimit, keeping the results found so far in their order. A node of the search is
// a step of its `SearchPacer`: at each check it pumps the window's messages, reports the count
// found to `control.Progress` and ends with `SearchEnd::kStopped` when the caller asks to stop.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "core/model/graph.h"
#include "core/report/result_store.h"
#include "core/search_control.h"

namespace uz {

/// Memory of a search's result store at which the search stops with
/// `SearchEnd::kLimit`. With the reallocation of the growing arrays the process peak stays
/// under about twice this.
inline constexpr std::size_t kSetsMemoryLimit = std::size_t{160} << 20;
/// Bit sets `SortedByText` holds at a time while it sorts a block of results.
inline constexpr std::size_t kSortBlockBytes = std::size_t{32} << 20;

/// The maximal independent sets of G in lexicographic order of their increasing vertex
/// sequences. Two vertices count as adjacent when an edge joins the lower-numbered to the
/// higher-numbered one (for an undirected G: any edge between them). Captions "v1 v3 v5"
/// (no leading blank), no edges. Fills `list` anew (formatter, `end`). Time O(W·n) per step
/// of a depth-first search over independent sets whose dead branches are cut early (W = words
/// of a bit set); memory O(n·W) plus the results.
void SearchNezav(const TGraph& G, const SearchControl& control, TResultStore& list);
void SearchNezav(const TGraph& G, TResultStore& list);

/// The dominating sets of G other than the whole vertex set, each once, in the order in
/// which a depth-first search discovers them that starts from the whole set and removes one
/// member at a time (members in increasing number), keeping only dominating sets. A member
/// dominates itself and its neighbours (for a directed G: the heads of its out-edges).
/// Captions " v1 v3" (each vertex with a leading blank), no edges. Empty for a graph of at
/// most one vertex or without edges. Fills `list` anew. Each set is reached once, from the
/// set with its highest non-member added back, so no table of the sets seen is kept: time
/// O(W) per tested removal (at most n per listed set) plus O(deg) per listed set; memory
/// O(n·W) plus the results.
void SearchDomin(const TGraph& G, const SearchControl& control, TResultStore& list);
void SearchDomin(const TGraph& G, TResultStore& list);

/// The listed cliques of G: the maximal independent sets of G's complement in the order of
/// `SearchNezav`, filtered so that a clique is listed when it has at least 3 vertices and at
/// least as many as the clique listed last (before the first listing: as the first set).
/// Pairs count as joined when G has an edge from the higher- to the lower-numbered vertex
/// (undirected G: any edge). Each result carries G's edges between its members in the order
/// (2nd, 1st), (3rd, 1st), (3rd, 2nd), (4th, 1st)… of member positions, each the first such
/// edge in G's edge order; caption "Клика <k>". Fills `list` anew. Time and memory as
/// `SearchNezav` on the complement, plus O(k²) per listed clique of k vertices.
void SearchKliki(const TGraph& G, const SearchControl& control, TResultStore& list);
void SearchKliki(const TGraph& G, TResultStore& list);

/// Positions (from 0) of the results with the most vertices, in list order (the largest
/// independent sets). Empty for an empty store. O(results).
std::vector<std::size_t> LargestSets(const TResultStore& sets);
/// Positions (from 0) of the results with the fewest vertices, in list order (the smallest
/// dominating sets, in order of discovery). O(results).
std::vector<std::size_t> SmallestSets(const TResultStore& sets);
/// Positions (from 0) of the results in ascending order of their captions compared
/// character by character (the sorted dominating-set list), computed on the vertex sets
/// without building the captions; equal captions keep list order. Meant for results whose
/// vertices increase (as the set searches store them) and captions made of " v<number>" or
/// "v<number>" parts. Sets of up to 64 vertices: O(r·(k + n)) for r results of k members, by
/// each caption's place among all captions. Wider ones: O(r·log r·W) time, sorted in
/// blocks of at most `blockBytes` of bit sets that are then merged, so the memory beyond
/// the result is bounded whatever the sets' size.
std::vector<std::size_t> SortedByText(const TResultStore& sets,
                                      std::size_t blockBytes = kSortBlockBytes);

/// Every result materialized against G (the graph the search analysed) as a result list:
/// slot 0 empty, result i in slot i + 1. For short lists and tests. O(total size).
TArrG SetsToArrG(const TGraph& G, const TResultStore& sets);

}  // namespace uz
