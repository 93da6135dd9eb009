#pragma once
// The shortest path between two vertices of a weighted directed graph, by the labelling
// method with tentative and permanent labels (Bellman–Ford where a weight is negative), and
// the line the shortest-path button shows.

#include <cstdint>
#include <string>
#include <vector>

#include "core/model/graph.h"

namespace uz {

/// Result codes of SearchMinPath.
inline constexpr std::int8_t kMinPathFound = 1;
inline constexpr std::int8_t kMinPathWrongGraph = -1;  ///< not both weighted and directed
inline constexpr std::int8_t kMinPathNoPath = -2;      ///< F cannot be reached from S
/// A cycle of negative weight lies on a way from S to F: paths get ever lighter round it.
inline constexpr std::int8_t kMinPathNegativeCycle = -3;

/// The label every vertex starts with in the labelling method; also where its minimum
/// search starts.
inline constexpr std::int64_t kMinPathNoLabel = 100000;

/// What a search does, told as it goes, for the step recorder (core/steps.h). Vertices and
/// edges by their numbers in the graph.
class MinPathTrace {
 public:
  virtual ~MinPathTrace() = default;
  /// A labelling starts (again): every label unknown but s's, which is 0, permanent in the
  /// labelling method and not in Bellman–Ford. `bounded`: labels start at kMinPathNoLabel and
  /// only labels below it are chosen; false: a second labelling without that bound.
  virtual void Start(std::int32_t s, bool bellmanFord, bool bounded) = 0;
  /// The edge `edge` from x set w's label to `label` (not greater than before).
  virtual void Relaxed(std::int32_t x, std::int32_t w, std::int32_t edge, std::int64_t label) = 0;
  /// The labelling method made v's label permanent and v current; `byDefault`: no label was
  /// below the bound and the minimum search kept its starting vertex 1.
  virtual void Selected(std::int32_t v, bool byDefault) = 0;
  /// Bellman–Ford finished pass `number` (from 1); `changed`: some label went down in it.
  virtual void Pass(int number, bool changed) = 0;
  /// The walk back starts at F (again): by the labels, or along the vertices whose relaxation
  /// last set each label.
  virtual void Walk(bool byPredecessors) = 0;
  /// The walk back stepped from y to u over `edge` (from u to y).
  virtual void Back(std::int32_t y, std::int32_t u, std::int32_t edge) = 0;
  /// Bellman–Ford found a cycle of negative weight on a way from S to F: its vertices and
  /// edges as the result graph holds them, and its weight.
  virtual void NegativeCycle(const std::vector<std::int32_t>& vertices,
                             const std::vector<std::int32_t>& edges, std::int64_t weight) = 0;
};

/// A path of least total weight (`ves`) from S to F of `graph`, following edge directions.
/// Where every edge weighs 0 or more, the labelling method: labels start at kMinPathNoLabel;
/// from the current vertex every edge leaving it lowers the label of its head (weight of the
/// first edge stored between the two) when not greater; the lowest non-permanent label below
/// the start value (ties: lowest number, none: vertex 1) becomes permanent and current, until
/// F's label is permanent. The path is then walked back from F, each time to the tail of the
/// first edge entering the vertex whose label plus weight equals the vertex's label.
/// Where that method would not end, this one ends with a sound result: when no label below
/// kMinPathNoLabel is left (a path of weight kMinPathNoLabel or more), the labelling runs
/// again with labels that have no upper bound; when the walk back would return to a vertex
/// it holds or find no edge (zero weights), the path follows the vertex whose relaxation last
/// set each label instead. Lengths are 64-bit sums.
/// Where some edge weighs less than 0 (of the edges the search uses: the first stored between
/// two vertices), Bellman–Ford over the vertices on a way from S to F (reached from S and
/// reaching F): passes over the vertices in increasing number, each lowering the heads of its
/// leaving edges, until a pass changes nothing (then the same walk back, and the same
/// fallback) or the chains of the vertices that last lowered each label close a cycle, which
/// then weighs less than 0 (at the latest in the pass whose number is the count of vertices on
/// the way): a cycle of negative weight lies on a way and there is no least weight.
/// S equal to F: the path of that vertex alone, length 0, whatever the weights.
/// Result kMinPathFound: G := the path graph (V from slot 1: F, its predecessor, …, S; E the
/// edges in the same backward order; G shares the graph's handles; `comment` empty, flags
/// false) and LengthMinPath := its total weight. kMinPathNegativeCycle: G := the cycle in the
/// same form (E[k] runs from V[k + 1] to V[k], the last edge from V[1] to the last vertex)
/// and LengthMinPath := its weight. kMinPathWrongGraph, kMinPathNoPath: G and LengthMinPath
/// untouched. A vertex that is not in the graph counts as unreachable. `trace`, when given,
/// hears every step.
/// Time O((n + m) log n) with weights of 0 or more, O(n·(n + m)) otherwise.
std::int8_t SearchMinPath(const TGraph& graph, const TV& S, const TV& F, PGraph& G,
                          std::int64_t& LengthMinPath, MinPathTrace* trace);
/// The same without a trace.
std::int8_t SearchMinPath(const TGraph& graph, const TV& S, const TV& F, PGraph& G,
                          std::int64_t& LengthMinPath);

/// One line of a result list: its text and the graph shown when it is hovered (none for a
/// message).
struct MinPathLine {
  std::string text;
  PGraph graph;
};

/// The list line for a search's result code, path graph and length (as BtnMinPathClick
/// shows it).
MinPathLine MinPathResultLine(std::int8_t code, const PGraph& G, std::int64_t length);

/// The lines of the shortest-path list after the button "Найти минимальный путь" (the list
/// is emptied first): none when start or end is null (no vertex chosen), else one line:
/// "Мин путь длины <length>" with the path, "Мин пути нет: цикл отрицательного веса <weight>"
/// with the cycle, "Не подходящий граф" or "Отсутствует путь".
/// Time of SearchMinPath.
std::vector<MinPathLine> BtnMinPathClick(const TGraph& graph, const TV& start, const TV& end);

}  // namespace uz
