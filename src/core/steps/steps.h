#pragma once
// Step by step: the shortest-path labelling, the maximum-flow labelling and the growth of the
// minimal spanning trees, recorded as steps that replay both ways.
//
// A record holds the state before its first step and, for every step, what the step changed
// (a field of one vertex or edge with its value before and after) and one Russian sentence
// that says it in the words of the method. Replaying applies a step's changes, or puts their
// old values back, so moving by one step costs what that step changed, never a copy of the
// graph. The steps are those of the methods the tabs run (core/min_path.h, core/max_flow.h,
// core/ostov.h), in their orders and with their ties; after the last step the state holds
// their results. A record keeps at most kStepLimit steps: past the bound the last step jumps
// to the result and says so.
//
// Vertices and edges are numbered as in the analysed graph, from 1. A record does not refer
// to the graph: it stays valid when the graph changes or goes, but then describes the graph
// as it was.

#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/model/graph.h"

namespace uz {

/// Steps one record keeps at most, the jump to the result included: at most about 6 MiB of
/// steps and changes (bench_steps).
inline constexpr std::size_t kStepLimit = 20000;

/// The shortest-path label of a vertex that has none yet, shown as "∞".
inline constexpr std::int64_t kStepNoLabel = std::numeric_limits<std::int64_t>::min();

/// The method a record follows.
enum class StepMethod : std::uint8_t {
  kMinPath,   ///< SearchMinPath from a start to an end vertex
  kMaxFlow,   ///< SearchMaxStreamAndRazrez from a source to a sink
  kMinOstov,  ///< SearchMinOstov on every connected component, as the "Остовы" tab lists them
};

/// How a vertex or an edge is highlighted (values of `vertexMark` and `edgeMark`).
enum StepMark : std::int64_t {
  kStepUnmarked = 0,
  kStepPath = 1,  ///< on the path walked back, the negative cycle or the augmenting path
  kStepTree = 2,  ///< in the tree grown so far
  kStepCut = 3,   ///< in the minimum cut
};

/// The state after a step. Vertex fields are indexed by vertex number 1..n, edge fields by
/// edge number 1..m; slot 0 is unused. Fields a method does not use stay 0.
struct StepState {
  std::vector<std::int64_t> label;      ///< shortest path: the label L, kStepNoLabel for "∞"
  std::vector<std::int64_t> permanent;  ///< shortest path: 1 when the label is permanent
  /// Flow: the label's `ist`: 0 not labelled, i labelled forward from vertex i, −i backward
  /// from vertex i; the source's own number for the source.
  std::vector<std::int64_t> ist;
  std::vector<std::int64_t> stream;      ///< flow: the label's `stream` (source: kStreamUnbounded)
  std::vector<std::int64_t> vertexMark;  ///< StepMark
  /// Flow: each edge's `potok` as the method would write it now: the flow of the first edge
  /// joining two vertices (net along its direction when undirected); an edge the method does
  /// not write keeps the flow stored in it.
  std::vector<std::int64_t> flow;
  std::vector<std::int64_t> edgeMark;  ///< StepMark
  /// The vertex the method works at (shortest path: the current vertex or the vertex walked
  /// back to; flow: the vertex being scanned; tree: the vertex just joined); 0 none.
  std::int64_t current = 0;
  /// Shortest path: the length once found, the cycle's weight for a negative cycle; flow: the
  /// flow value as the button would show it; tree: the weight of the tree being grown.
  std::int64_t value = 0;

  bool operator==(const StepState&) const = default;
};

/// The field a change writes.
enum class StepField : std::uint8_t {
  kLabel,
  kPermanent,
  kIst,
  kStream,
  kVertexMark,
  kFlow,
  kEdgeMark,
  kCurrent,  ///< `index` 0
  kValue,    ///< `index` 0
};

/// One change of the state: `field`[`index`] goes from `before` to `after`.
struct StepChange {
  StepField field;
  std::int32_t index;
  std::int64_t before;
  std::int64_t after;
};

/// What a step does. The meaning of Step's `vertex`, `other`, `edge` and `amount` by kind:
enum class StepKind : std::uint8_t {
  kStart,          ///< labels start (again): vertex = start; amount 1 for Bellman–Ford
  kRelax,          ///< edge from other lowers vertex's label to amount
  kPermanent,      ///< vertex's label (amount) becomes permanent; other 1: chosen by default
  kPass,           ///< Bellman–Ford pass vertex ended; amount 1 when it changed a label
  kWalk,           ///< the walk back starts at vertex; other 1: along the predecessors
  kBack,           ///< the walk goes from other back to vertex over edge
  kPathFound,      ///< the path is complete; amount its length
  kNegativeCycle,  ///< a negative cycle through vertex, weight amount
  kLabelSource,    ///< labelling number amount starts: the source vertex is labelled
  kLabelForward,   ///< vertex labelled from other forward over edge, stream amount
  kLabelBackward,  ///< vertex labelled from other backward over edge, stream amount
  kAugment,        ///< the flow grows by amount along the marked path into vertex (the sink)
  kCut,            ///< the labelling failed: the flow (amount) is maximal, the cut is marked
  kTreeStart,      ///< the tree of a component starts at vertex
  kTreeEdge,       ///< edge (weight amount) joins vertex to the tree from other
  kTreeDone,       ///< the component's tree is complete, weight amount
  kResult,         ///< jumps to the method's result (bound reached, or flow finished faster)
};

/// One step: what it is about, its sentence, and its changes (a range of StepRecord's).
struct Step {
  StepKind kind = StepKind::kStart;
  std::int32_t vertex = 0;
  std::int32_t other = 0;
  std::int32_t edge = 0;
  std::int64_t amount = 0;
  std::string text;
  std::uint32_t firstChange = 0;
  std::uint32_t changeCount = 0;
};

/// A recorded run of one method.
struct StepRecord {
  StepMethod method = StepMethod::kMinPath;
  /// The method's result code (kMinPathFound…, kStreamDone…; 1 for trees, 0 for a graph
  /// without vertices). A refused search has no steps.
  std::int8_t result = 0;
  /// The lines the method's list shows afterwards (one per tree for kMinOstov; the flow
  /// label "Макс поток: …" before the cut line for kMaxFlow when done).
  std::vector<std::string> outcome;
  bool limited = false;  ///< kStepLimit was reached: the last step jumps to the result
  StepState start;       ///< the state before the first step
  std::vector<Step> steps;
  std::vector<StepChange> changes;  ///< every step's changes, step after step

  /// Step k's changes (k from 0). O(1).
  std::span<const StepChange> Changes(std::size_t k) const;
  /// Applies step k to `state` (which must be the state before it). O(changes).
  void Apply(std::size_t k, StepState& state) const;
  /// Undoes step k on `state` (which must be the state after it). O(changes).
  void Undo(std::size_t k, StepState& state) const;
};

/// A position in a record and the state there: position 0 is the start, position k the
/// state after step k − 1 (so `Steps()` is the end). Holds a reference: the record must
/// outlive the player.
class StepPlayer {
 public:
  explicit StepPlayer(const StepRecord& record);
  /// Number of steps of the record.
  std::size_t Steps() const { return record_->steps.size(); }
  /// Steps done so far (0: the start).
  std::size_t Position() const { return position_; }
  const StepState& State() const { return state_; }
  /// The step done last; nullptr at the start.
  const Step* Last() const;
  /// One step forward or back; false (nothing done) at the end or the start. O(changes).
  bool Forward();
  bool Back();
  /// To any position (cut to 0..Steps()): the steps between are applied or undone; the
  /// start is restored by a copy when that is shorter. O(changes between, at most n + m).
  void Seek(std::size_t position);
  void ToStart() { Seek(0); }
  void ToEnd() { Seek(Steps()); }

 private:
  const StepRecord* record_;
  StepState state_;
  std::size_t position_ = 0;
};

/// The shortest-path search from vertex `start` to vertex `end` (numbers 1..n) exactly as
/// SearchMinPath runs it, with weights of 0 or more by the labelling method: the start label,
/// each relaxation that changes a label (old and new label in the sentence), each selection
/// that makes a label permanent, then the walk back and the found path. With a negative
/// weight the Bellman–Ford passes: each relaxation that lowers a label, the end of each pass,
/// then the walk back, or the negative cycle that leaves no least weight (marked as a path).
/// A second labelling where the method needs one (paths of kMinPathNoLabel or more) and a
/// walk along the predecessors where the walk by the labels would not end are steps too.
/// Refused (result kMinPathWrongGraph or kMinPathNoPath, also for numbers outside 1..n): no
/// steps, the outcome line says why. Time of the search plus O(steps + n + m).
StepRecord RecordMinPath(const TGraph& graph, int start, int end);

/// The maximum flow from `source` to `sink` (numbers 1..n) by the labelling method of
/// SearchMaxStreamAndRazrez: for each labelling the source's label, then each vertex labelled
/// forward or backward (with its `ist` and `stream`) in the order the method labels them;
/// after a labelling that reaches the sink the augmentation (path marked, flows raised);
/// after the labelling that fails the minimum cut (marked). The flows start at 0 on the edges
/// the method writes. Where the program finishes the flow by shortest augmenting paths (very
/// large capacities) the last step jumps to its flows. The graph is not changed (the method
/// runs on a copy to check the result). Refused (kStreamNotWeb, kStreamNoRoute, numbers
/// outside 1..n): no steps. Time O(steps · (n + m)) plus the search.
StepRecord RecordMaxFlow(const TGraph& graph, int source, int sink);

/// The minimal spanning trees of the "Остовы" tab: for each connected component (directions
/// ignored), in the tab's order, the tree's start vertex, each edge Prim's rule adds (the
/// lightest leaving the tree, the tab's ties) with its weight, and the finished tree with
/// the tab's caption. A directed graph (whose tab is disabled) gets the trees of its connected
/// components only. No steps for a graph without vertices. O(n + m log m).
StepRecord RecordMinOstov(const TGraph& graph);

/// One of the three by method; `start` and `end` are ignored for kMinOstov.
StepRecord RecordSteps(const TGraph& graph, StepMethod method, int start, int end);

/// The method's name on the command line: "minpath", "maxflow", "minostov".
const char* StepMethodName(StepMethod method);
/// The method of a command-line name; nullopt for any other text.
std::optional<StepMethod> StepMethodFromName(std::string_view name);
/// A kind's name for machine-readable output: "start", "relax", "permanent", "pass", "walk",
/// "back", "pathFound", "negativeCycle", "labelSource", "labelForward", "labelBackward",
/// "augment", "cut", "treeStart", "treeEdge", "treeDone", "result".
const char* StepKindName(StepKind kind);
/// A field's name for machine-readable output: "label", "permanent", "ist", "stream",
/// "vertexMark", "flow", "edgeMark", "current", "value".
const char* StepFieldName(StepField field);

/// Vertex v's label as the drawing shows it: for kMinPath the label ("∞" when unknown), for
/// kMaxFlow "[+v1, 4]" forward, "[−v2, 3]" backward, "[v1, ∞]" at the source, "" when not
/// labelled; "" for kMinOstov.
std::string StepLabelText(const StepRecord& record, const StepState& state, int v);

}  // namespace uz
