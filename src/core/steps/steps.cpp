/*
 * Turns a run of a graph method into a list of steps that can be played forwards and backwards.
 * Recorder keeps a live state and, per step, the changes with their old and new values; StepRecord
 * applies or undoes these and StepPlayer moves a state along them. The shortest path listens to
 * the search while it runs, the maximum flow repeats the labelling itself and is compared with a
 * real run on a copy, and the spanning tree is replayed from its finished trees. Changes are set,
 * then committed; Finish comes last because it gives the record away.
 */
#include "core/steps/steps.h"

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <iterator>
#include <optional>
#include <queue>
#include <unordered_map>
#include <utility>

#include "core/algorithms/connectivity/components.h"
#include "core/algorithms/flow/max_flow.h"
#include "core/algorithms/paths/min_path.h"
#include "core/algorithms/spanning/ostov.h"
#include "core/captions.h"

namespace uz {

namespace {

// Covers the fields that are lists. The two single values, kCurrent and kValue, would fall into
// the default and land in edgeMark, so Slot has to pick them out first.
std::vector<std::int64_t>& Field(StepState& state, StepField field) {
  switch (field) {
    case StepField::kLabel:
      return state.label;
    case StepField::kPermanent:
      return state.permanent;
    case StepField::kIst:
      return state.ist;
    case StepField::kStream:
      return state.stream;
    case StepField::kVertexMark:
      return state.vertexMark;
    case StepField::kFlow:
      return state.flow;
    default:
      return state.edgeMark;
  }
}

// The one place that maps a field and an index to storage, shared by recording, applying and
// undoing. The index is ignored for the two single values and is not checked for the lists.
std::int64_t& Slot(StepState& state, StepField field, std::int32_t index) {
  if (field == StepField::kCurrent) return state.current;
  if (field == StepField::kValue) return state.value;
  return Field(state, field)[static_cast<std::size_t>(index)];
}

// Lists have one place more than there are elements, because vertices and edges are addressed by
// their numbers from 1; place 0 stays unused.
StepState EmptyState(int n, int m) {
  StepState state;
  const std::size_t vertices = static_cast<std::size_t>(n) + 1;
  const std::size_t edges = static_cast<std::size_t>(m) + 1;
  state.label.assign(vertices, 0);
  state.permanent.assign(vertices, 0);
  state.ist.assign(vertices, 0);
  state.stream.assign(vertices, 0);
  state.vertexMark.assign(vertices, 0);
  state.flow.assign(edges, 0);
  state.edgeMark.assign(edges, 0);
  return state;
}

std::string V(std::int64_t v) {
  return "v" + std::to_string(v);
}
std::string E(std::int64_t e) {
  return "e" + std::to_string(e);
}
std::string Number(std::int64_t x) {
  return std::to_string(x);
}

// The template with each "{}" replaced by the next argument.
std::string Fill(const char* pattern, std::initializer_list<std::string> args) {
  std::string out;
  auto next = args.begin();
  for (const char* p = pattern; *p; ++p) {
    // Inserted arguments are not scanned again, so braces inside them stay as they are. When the
    // arguments run out, further "{}" are copied literally: "{} + {}" with the single argument "a"
    // gives "a + {}".
    if (p[0] == '{' && p[1] == '}' && next != args.end()) {
      out += *next++;
      ++p;
    } else {
      out += *p;
    }
  }
  return out;
}

// A flow label as the drawing shows it: "[v1, ∞]" at the source, "[+v1, 4]", "[−v2, 3]".
std::string FlowLabel(std::int64_t v, std::int64_t ist, std::int64_t stream) {
  const std::string amount =
      stream == kStreamUnbounded ? std::string(captions::kStepInfinity) : Number(stream);
  // The sign of `ist` carries the direction: positive for a label along an edge, negative for one
  // against it. The source is told by having its own number, so that test must come first. Callers
  // pass a nonzero `ist`.
  if (ist == v) return "[" + V(ist) + ", " + amount + "]";
  return std::string("[") + (ist > 0 ? "+" : "−") + V(ist > 0 ? ist : -ist) + ", " + amount + "]";
}

// Builds a record: the live state takes every change at once; a step keeps the changes made
// since the step before. Past the bound the live state still follows the method, and the
// closing jump carries the difference.
class Recorder {
 public:
  Recorder(StepMethod method, int n, int m) {
    record_.method = method;
    record_.start = EmptyState(n, m);
    live_ = record_.start;
  }

  // Before the first step: the start state itself.
  void Initial(StepField field, std::int32_t index, std::int64_t value) {
    Slot(record_.start, field, index) = value;
    Slot(live_, field, index) = value;
  }

  // A reference to the state that changes with every Set, so a value needed from before a change
  // has to be read or copied first.
  const StepState& Live() const { return live_; }
  // False once the bound is reached: sentences need not be made any more.
  bool Recording() const { return !limited_; }

  // Setting the value already there records nothing, so a step holds real differences only and may
  // hold none. The old value is stored before it is overwritten, because Undo depends on it.
  void Set(StepField field, std::int32_t index, std::int64_t value) {
    std::int64_t& slot = Slot(live_, field, index);
    if (slot == value) return;
    if (!limited_) pending_.push_back({field, index, slot, value});
    slot = value;
  }

  // Closes the step with all changes set since the last commit, which become one block at the end
  // of the shared change list. A Set that no Commit follows alters the live state but is missing
  // from the record.
  void Commit(Step step) {
    if (limited_) return;
    // With a limit of L, L − 1 steps are kept; the next commit is refused and sets the flag, and
    // the closing jump then makes L.
    if (record_.steps.size() + 1 >= kStepLimit) {
      // The last place is kept for the jump to the result.
      limited_ = true;
      // The refused step has already changed the live state, so its changes are taken back on a
      // copy. Going from the last to the first restores the right value even for a slot set twice.
      // The copy is then the state after the last kept step, from which Finish computes the jump.
      atLimit_ = live_;
      for (auto it = pending_.rbegin(); it != pending_.rend(); ++it)
        Slot(atLimit_, it->field, it->index) = it->before;
      pending_.clear();
      return;
    }
    step.firstChange = static_cast<std::uint32_t>(record_.changes.size());
    step.changeCount = static_cast<std::uint32_t>(pending_.size());
    record_.changes.insert(record_.changes.end(), pending_.begin(), pending_.end());
    pending_.clear();
    record_.steps.push_back(std::move(step));
  }

  // Ends the record in `target`: past the bound, or when the steps did not reach it, one
  // last step jumps there, its sentence made from `result` (the method's outcome).
  StepRecord Finish(const StepState& target, const std::string& result,
                    const char* shortcut = nullptr) {
    // The target may be the live state itself: then no step is added unless the bound was reached.
    // The record is moved out, so the recorder must not be used after this call.
    if (!limited_ && live_ == target) return std::move(record_);
    const StepState& from = limited_ ? atLimit_ : live_;
    Step step;
    step.kind = StepKind::kResult;
    step.text = limited_ || !shortcut
                    ? Fill(captions::kStepLimitReached, {Number(kStepLimit), result})
                    : Fill(shortcut, {result});
    step.firstChange = static_cast<std::uint32_t>(record_.changes.size());
    // Compares by number from 1 and appends one change for each place that differs, so the closing
    // step can be undone like the others. Both lists must have the same length.
    auto diff = [&](StepField field, const std::vector<std::int64_t>& a,
                    const std::vector<std::int64_t>& b) {
      for (std::size_t i = 1; i < a.size(); ++i)
        if (a[i] != b[i])
          record_.changes.push_back({field, static_cast<std::int32_t>(i), a[i], b[i]});
    };
    diff(StepField::kLabel, from.label, target.label);
    diff(StepField::kPermanent, from.permanent, target.permanent);
    diff(StepField::kIst, from.ist, target.ist);
    diff(StepField::kStream, from.stream, target.stream);
    diff(StepField::kVertexMark, from.vertexMark, target.vertexMark);
    diff(StepField::kFlow, from.flow, target.flow);
    diff(StepField::kEdgeMark, from.edgeMark, target.edgeMark);
    if (from.current != target.current)
      record_.changes.push_back({StepField::kCurrent, 0, from.current, target.current});
    if (from.value != target.value)
      record_.changes.push_back({StepField::kValue, 0, from.value, target.value});
    step.changeCount = static_cast<std::uint32_t>(record_.changes.size() - step.firstChange);
    record_.steps.push_back(std::move(step));
    record_.limited = limited_;
    return std::move(record_);
  }

 private:
  // The record under construction; its start state is altered by Initial alone.
  StepRecord record_;
  StepState live_;
  // Meaningful only once limited_ is set.
  StepState atLimit_;
  // Changes since the last commit, in the order they were made. It stays empty past the bound.
  std::vector<StepChange> pending_;
  bool limited_ = false;
};

// The meaning of the numbers depends on the kind: kPass puts the pass number into `vertex`, and
// kPermanent uses `other` as a yes or no flag. The text is added by the caller, the range of
// changes by Commit.
Step MakeStep(StepKind kind, std::int32_t vertex = 0, std::int32_t other = 0, std::int32_t edge = 0,
              std::int64_t amount = 0) {
  Step step;
  step.kind = kind;
  step.vertex = vertex;
  step.other = other;
  step.edge = edge;
  step.amount = amount;
  return step;
}

std::string VertexList(const std::vector<std::int32_t>& vertices) {
  std::string out;
  for (std::int32_t v : vertices) out += (out.empty() ? "" : " ") + V(v);
  return out;
}

// --- Shortest path ---

// Hears SearchMinPath and turns what it does into steps.
class MinPathSteps final : public MinPathTrace {
 public:
  // Labels begin as "no label" instead of 0, since 0 is a real distance. This goes into the start
  // state and therefore costs no step.
  MinPathSteps(const TGraph& graph, std::int32_t s, std::int32_t f)
      : graph_(graph), s_(s), f_(f), rec_(StepMethod::kMinPath, graph.VCount(), graph.ECount()) {
    for (int v = 1; v <= graph.VCount(); ++v) rec_.Initial(StepField::kLabel, v, kStepNoLabel);
  }

  void Start(std::int32_t s, bool bellmanFord, bool /*bounded*/) override {
    // A second Start means that the search begins anew, so labels, permanence and marks of the
    // earlier attempt are cleared. The clearing and the new start form one step, in which the
    // label of s can change twice: from 0 to none and back to 0.
    if (started_) {
      for (int v = 1; v <= graph_.VCount(); ++v) {
        rec_.Set(StepField::kLabel, v, kStepNoLabel);
        rec_.Set(StepField::kPermanent, v, 0);
        rec_.Set(StepField::kVertexMark, v, kStepUnmarked);
      }
      for (int e = 1; e <= graph_.ECount(); ++e) rec_.Set(StepField::kEdgeMark, e, kStepUnmarked);
    }
    rec_.Set(StepField::kLabel, s, 0);
    // Under Bellman-Ford even the start vertex is not permanent yet; permanence is given out by
    // Pass once a pass changes nothing.
    rec_.Set(StepField::kPermanent, s, bellmanFord ? 0 : 1);
    rec_.Set(StepField::kCurrent, 0, bellmanFord ? 0 : s);
    Step step = MakeStep(StepKind::kStart, s, 0, 0, bellmanFord ? 1 : 0);
    if (rec_.Recording())
      step.text = bellmanFord ? Fill(captions::kStepBellmanFordStart, {V(s)})
                  : started_  ? Fill(captions::kStepPathRestart, {V(s)})
                              : Fill(captions::kStepPathStart, {V(s), V(s)});
    started_ = true;
    rec_.Commit(std::move(step));
  }

  // Shows an improvement of the label of w through x. With 7 at w, an offer of 5 gives a step from
  // 7 to 5, while an offer of 7 or 9 leaves no trace.
  void Relaxed(std::int32_t x, std::int32_t w, std::int32_t edge, std::int64_t label) override {
    const std::int64_t old = Label(w);
    // A label set to the value it shows (the method's "not greater") changes nothing seen.
    if (old != kStepNoLabel && label >= old) return;
    Step step = MakeStep(StepKind::kRelax, w, x, edge, label);
    // The sentence is built before the label is set, because it quotes the labels as they are
    // before this step.
    if (rec_.Recording())
      step.text = Fill(captions::kStepRelax,
                       {E(edge), V(x), Number(MethodLabel(x)), Number(graph_.E[edge]->ves),
                        Number(label), LabelText(old), V(w), Number(label)});
    rec_.Set(StepField::kLabel, w, label);
    rec_.Set(StepField::kCurrent, 0, x);
    rec_.Commit(std::move(step));
  }

  // `byDefault` marks a vertex that becomes permanent without a comparison of labels to report;
  // its sentence therefore leaves the label out.
  void Selected(std::int32_t v, bool byDefault) override {
    Step step = MakeStep(StepKind::kPermanent, v, byDefault ? 1 : 0, 0, MethodLabel(v));
    if (rec_.Recording())
      step.text = byDefault ? Fill(captions::kStepPermanentByDefault, {V(v), V(v)})
                            : Fill(captions::kStepPermanent, {LabelText(Label(v)), V(v), V(v)});
    rec_.Set(StepField::kPermanent, v, 1);
    rec_.Set(StepField::kCurrent, 0, v);
    rec_.Commit(std::move(step));
  }

  void Pass(int number, bool changed) override {
    // A pass without a change means that the labels have settled, so every vertex that has one
    // becomes permanent together in this step. Vertices without a label were not reached and stay
    // as they are.
    if (!changed)
      for (int v = 1; v <= graph_.VCount(); ++v)
        if (Label(v) != kStepNoLabel) rec_.Set(StepField::kPermanent, v, 1);
    rec_.Set(StepField::kCurrent, 0, 0);
    Step step = MakeStep(StepKind::kPass, number, 0, 0, changed ? 1 : 0);
    if (rec_.Recording())
      step.text =
          Fill(changed ? captions::kStepPassChanged : captions::kStepPassDone, {Number(number)});
    // Kept for NegativeCycle, whose sentence names the number of passes made.
    passes_ = number;
    rec_.Commit(std::move(step));
  }

  // Starts the way back from f. Marks are reset so that f alone is marked, and walk_ begins with
  // f; the calls of Back that follow extend both. The flag is remembered because Back words its
  // sentence by it.
  void Walk(bool byPredecessors) override {
    for (int v = 1; v <= graph_.VCount(); ++v)
      rec_.Set(StepField::kVertexMark, v, v == f_ ? kStepPath : kStepUnmarked);
    for (int e = 1; e <= graph_.ECount(); ++e) rec_.Set(StepField::kEdgeMark, e, kStepUnmarked);
    rec_.Set(StepField::kCurrent, 0, f_);
    Step step = MakeStep(StepKind::kWalk, f_, byPredecessors ? 1 : 0);
    if (rec_.Recording()) {
      step.text = byPredecessors ? Fill(captions::kStepWalkByPredecessors, {V(f_)})
                                 : Fill(captions::kStepWalk, {V(f_), LabelText(Label(f_)), V(f_)});
    }
    byPredecessors_ = byPredecessors;
    walk_.assign(1, f_);
    rec_.Commit(std::move(step));
  }

  // One move of the walk, from y back to u over `edge`. Without predecessors the sentence quotes
  // the label of u, the weight of the edge and the label of y, the three numbers that justify the
  // move.
  void Back(std::int32_t y, std::int32_t u, std::int32_t edge) override {
    Step step = MakeStep(StepKind::kBack, u, y, edge);
    if (rec_.Recording())
      step.text =
          byPredecessors_
              ? Fill(captions::kStepBackByPredecessor, {V(y), V(u), E(edge), V(y)})
              : Fill(captions::kStepBack, {V(y), V(u), E(edge), Number(MethodLabel(u)),
                                           Number(graph_.E[edge]->ves), Number(MethodLabel(y))});
    rec_.Set(StepField::kVertexMark, u, kStepPath);
    rec_.Set(StepField::kEdgeMark, edge, kStepPath);
    rec_.Set(StepField::kCurrent, 0, u);
    walk_.push_back(u);
    rec_.Commit(std::move(step));
  }

  void NegativeCycle(const std::vector<std::int32_t>& vertices,
                     const std::vector<std::int32_t>& edges, std::int64_t weight) override {
    for (std::int32_t v : vertices) rec_.Set(StepField::kVertexMark, v, kStepPath);
    for (std::int32_t e : edges) rec_.Set(StepField::kEdgeMark, e, kStepPath);
    rec_.Set(StepField::kCurrent, 0, 0);
    rec_.Set(StepField::kValue, 0, weight);
    Step step =
        MakeStep(StepKind::kNegativeCycle, vertices.empty() ? 0 : vertices.front(), 0, 0, weight);
    if (rec_.Recording()) {
      // The cycle read forwards, back to where it starts.
      std::vector<std::int32_t> round(vertices.rbegin(), vertices.rend());
      if (!round.empty()) round.push_back(round.front());
      step.text = Fill(captions::kStepNegativeCycle,
                       {Number(passes_), VertexList(round), Number(weight), V(s_), V(f_)});
    }
    rec_.Commit(std::move(step));
  }

  // The closing step after a found path.
  void Found(std::int64_t length, const std::string& line) {
    rec_.Set(StepField::kCurrent, 0, 0);
    rec_.Set(StepField::kValue, 0, length);
    Step step = MakeStep(StepKind::kPathFound, f_, 0, 0, length);
    // walk_ runs from f backwards and is reversed for reading: 4, 2, 1 becomes "v1 v2 v4".
    if (rec_.Recording())
      step.text = Fill(captions::kStepPathFound,
                       {VertexList(std::vector<std::int32_t>(walk_.rbegin(), walk_.rend())), line});
    rec_.Commit(std::move(step));
  }

  Recorder& Rec() { return rec_; }

 private:
  // Read from the live state, which stays correct past the bound, so later comparisons in Relaxed
  // still hold when steps are no longer kept.
  std::int64_t Label(std::int32_t v) const { return rec_.Live().label[v]; }
  // The value the method computes with: a label it has not set is its start value, which
  // only the bounded labelling adds to.
  std::int64_t MethodLabel(std::int32_t v) const {
    const std::int64_t l = Label(v);
    return l == kStepNoLabel ? kMinPathNoLabel : l;
  }
  static std::string LabelText(std::int64_t l) {
    return l == kStepNoLabel ? captions::kStepInfinity : Number(l);
  }

  // Held by reference, so the graph must outlive this object.
  const TGraph& graph_;
  std::int32_t s_, f_;
  Recorder rec_;
  // Tells the first Start from a restart, which has to clear the old marks and is worded
  // differently.
  bool started_ = false;
  std::vector<std::int32_t> walk_;  // the vertices walked back to, f first
  bool byPredecessors_ = false;
  int passes_ = 0;
};

// Gives 0 for a number outside the graph. The callers take 0 as "no such vertex" and skip the
// search, so place 0 of the vertex list is not used as an end.
std::int32_t NumberOf(const TGraph& g, int k) {
  return k >= 1 && k <= g.VCount() ? k : 0;
}

// --- Maximum flow ---

// A copy with elements of its own, so that the method can write flows without touching the
// analysed graph.
TGraph DeepCopy(const TGraph& g) {
  TGraph copy(*g.col);
  copy.Orgraph = g.Orgraph;
  copy.Vzves = g.Vzves;
  copy.Web = g.Web;
  // Copied edges still point at the vertices of g, so each end is looked up here and replaced by
  // its twin. An end that is not a vertex of g becomes null.
  std::unordered_map<const TVC*, TV> twin;
  for (int i = 1; i <= g.VCount(); ++i) {
    copy.V.push_back(std::make_shared<TVC>(*g.V[i]));
    twin.emplace(g.V[i].get(), copy.V.back());
  }
  // The order of g is kept because numbers are shared between the two graphs: RecordMaxFlow picks
  // the ends by number in the copy, and Target reads the flow of edge j from the copy's edge j.
  for (int j = 1; j <= g.ECount(); ++j) {
    auto e = std::make_shared<TRC>(*g.E[j]);
    auto a = twin.find(e->p1.get()), b = twin.find(e->p2.get());
    e->p1 = a == twin.end() ? nullptr : a->second;
    e->p2 = b == twin.end() ? nullptr : b->second;
    copy.E.push_back(std::move(e));
  }
  return copy;
}

// The network in index form with the method's labelling, writing every change into the
// recorder. Pairs (i, near[i][k]) as the method has them: the capacity of the first edge
// from i to j (either way round when undirected), F from 0.
class FlowSteps {
 public:
  FlowSteps(const TGraph& g, std::int32_t s, std::int32_t t)
      : g_(g), s_(s), t_(t), rec_(StepMethod::kMaxFlow, g.VCount(), g.ECount()) {
    const int n = g.VCount();
    const TVertexIndex num(g);
    auto lookup = [&](const TV& v) { return num.Of(v); };
    tail_.assign(static_cast<std::size_t>(g.ECount()) + 1, 0);
    head_ = tail_;
    // Maps an ordered pair of vertices to its lowest edge number, as emplace keeps the first
    // entry. With edges 1 and 2 both from v1 to v2, the pair (1, 2) stands for edge 1 and edge 2
    // takes no part in the labelling.
    std::unordered_map<std::uint64_t, std::int32_t> first;
    near_.resize(static_cast<std::size_t>(n) + 1);
    for (int j = 1; j <= g.ECount(); ++j) {
      const std::int32_t a = lookup(g.E[j]->p1), b = lookup(g.E[j]->p2);
      tail_[j] = a;
      head_[j] = b;
      if (a == 0 || b == 0) continue;
      // Neighbours are entered both ways even for a directed edge, since a label can also go
      // against an edge that carries flow. This symmetry is what makes the lookup for back_
      // succeed.
      if (first.emplace(Key(a, b), j).second) {
        near_[a].push_back(b);
        near_[b].push_back(a);
      }
      if (!g.Orgraph && first.emplace(Key(b, a), j).second) {
        near_[a].push_back(b);
        near_[b].push_back(a);
      }
    }
    C_.resize(near_.size());
    F_.resize(near_.size());
    edge_.resize(near_.size());
    back_.resize(near_.size());
    for (std::size_t i = 1; i < near_.size(); ++i) {
      auto& list = near_[i];
      // Place searches by bisection, so the lists must be sorted. The order also decides which
      // neighbour is labelled first: the lower number.
      std::sort(list.begin(), list.end());
      list.erase(std::unique(list.begin(), list.end()), list.end());
      C_[i].assign(list.size(), 0);
      F_[i].assign(list.size(), 0);
      edge_[i].assign(list.size(), 0);
      for (std::size_t k = 0; k < list.size(); ++k) {
        auto it = first.find(Key(static_cast<std::int32_t>(i), list[k]));
        // A neighbour reached only by an edge the other way round keeps capacity 0 and edge number
        // 0 in this direction.
        if (it == first.end()) continue;
        edge_[i][k] = it->second;
        C_[i][k] = g.E[it->second]->ves;
      }
    }
    // A loop of its own, because the positions are final only after all lists are sorted. With
    // neighbours 2, 3 at v1 and 1, 2 at v3, the entry for v3 at v1 is 0, the place of v1 in the
    // list of v3.
    for (std::size_t i = 1; i < near_.size(); ++i) {
      back_[i].resize(near_[i].size());
      for (std::size_t k = 0; k < near_[i].size(); ++k)
        back_[i][k] = Place(near_[i][k], static_cast<std::int32_t>(i));
    }
    // Flows as the method would write them now: 0 on every first edge, stored elsewhere.
    written_.assign(tail_.size(), 0);
    for (const auto& [key, j] : first) written_[j] = 1;
    std::int64_t value = 0;
    for (int j = 1; j <= g.ECount(); ++j) {
      // Edges outside the labelling keep their stored flow. In a directed graph those that enter
      // t_ also count in the start value: a second edge from v1 to t_ with a stored flow of 5
      // starts the value at 5.
      const std::int64_t flow = written_[j] ? 0 : g.E[j]->potok;
      rec_.Initial(StepField::kFlow, j, flow);
      if (g.Orgraph && head_[j] == t_) value += flow;
    }
    rec_.Initial(StepField::kValue, 0, s_ == t_ ? 0 : value);
  }

  // Labellings and augmentations until a labelling fails or the bound is reached.
  void Run() {
    // With the source as sink, Mark would find t_ labelled at once and Augment would have no path
    // to follow, so one explaining step is all.
    if (s_ == t_) {
      Step step = MakeStep(StepKind::kCut, t_);
      step.text = captions::kStepSourceIsSink;
      rec_.Commit(std::move(step));
      return;
    }
    for (int pass = 1; rec_.Recording(); ++pass) {
      if (!Mark(pass)) {
        // Mark also returns false when the bound is reached, and then its labels are incomplete
        // and mark no cut.
        if (rec_.Recording()) Cut();
        return;
      }
      if (rec_.Recording()) Augment();
    }
  }

  // The state the program ends in: its flows, value and cut; the labels of the steps when
  // the steps reached the same flows, none otherwise.
  StepState Target(const TGraph& copy, const PGraph& cut, std::int64_t value) const {
    // Must be called after Run and before Finish. It begins with the live state, so labels reached
    // by the steps are kept where they still fit.
    StepState target = rec_.Live();
    for (int j = 1; j <= copy.ECount(); ++j) target.flow[j] = copy.E[j]->potok;
    target.value = value;
    std::fill(target.edgeMark.begin(), target.edgeMark.end(), kStepUnmarked);
    std::unordered_map<const TRC*, std::int32_t> edgeNumber;
    for (int j = 1; j <= copy.ECount(); ++j) edgeNumber.emplace(copy.E[j].get(), j);
    // The edges of the cut have to be the very objects of the copy, not equal ones, because they
    // are looked up by address and `at` throws for an unknown one. A null cut leaves all edges
    // unmarked.
    for (int k = 1; cut && k <= cut->ECount(); ++k)
      target.edgeMark[edgeNumber.at(cut->E[k].get())] = kStepCut;
    // Labels explain one particular flow. If the steps ended at another flow or stopped early,
    // they would not fit the flows shown and are cleared.
    if (target.flow != rec_.Live().flow || !rec_.Recording()) {
      std::fill(target.ist.begin(), target.ist.end(), 0);
      std::fill(target.stream.begin(), target.stream.end(), 0);
      target.current = 0;
    }
    return target;
  }

  Recorder& Rec() { return rec_; }

 private:
  // Packs both numbers into one key with a in the upper half, so that (1, 2) and (2, 1) differ.
  static std::uint64_t Key(std::int32_t a, std::int32_t b) {
    return static_cast<std::uint64_t>(static_cast<std::uint32_t>(a)) << 32 |
           static_cast<std::uint32_t>(b);
  }
  // Gives the place where j stands or would be inserted. The caller has to check the entry unless
  // j is known to be a neighbour of i.
  std::size_t Place(std::int32_t i, std::int32_t j) const {
    const auto& list = near_[i];
    return static_cast<std::size_t>(std::lower_bound(list.begin(), list.end(), j) - list.begin());
  }
  std::int64_t Ist(std::int32_t v) const { return rec_.Live().ist[v]; }
  std::int64_t Stream(std::int32_t v) const { return rec_.Live().stream[v]; }

  // The flow the method would write into edge j (a first edge) from the pair flows.
  std::int64_t EdgeFlow(std::int32_t j) const {
    const std::int32_t a = tail_[j], b = head_[j];
    auto pair = [&](std::int32_t x, std::int32_t y) {
      const std::size_t k = Place(x, y);
      return k < near_[x].size() && near_[x][k] == y ? F_[x][k] : 0;
    };
    return g_.Orgraph ? pair(a, b) : pair(a, b) - pair(b, a);
  }

  // A vertex counts as labelled when its `ist` is not 0. It is also noted in labelled_, so the
  // next Mark can clear just the vertices used. The commit is left to the caller.
  void Label(std::int32_t v, std::int64_t ist, std::int64_t stream) {
    rec_.Set(StepField::kIst, v, ist);
    rec_.Set(StepField::kStream, v, stream);
    labelled_.push_back(v);
  }

  // One labelling, as MarkStream does it; false when it fails (or the bound is reached).
  bool Mark(int pass) {
    // Clearing the last labelling belongs to the first step of this one, as the commit comes only
    // after the source is labelled.
    for (std::int32_t v : labelled_) {
      rec_.Set(StepField::kIst, v, 0);
      rec_.Set(StepField::kStream, v, 0);
    }
    labelled_.clear();
    for (std::int32_t e : path_) rec_.Set(StepField::kEdgeMark, e, kStepUnmarked);
    path_.clear();
    // The source points at itself, which ends the walk in Augment, and its unbounded amount lets
    // the first edge set the limit.
    Label(s_, s_, kStreamUnbounded);
    rec_.Set(StepField::kCurrent, 0, s_);
    Step first = MakeStep(StepKind::kLabelSource, s_, 0, 0, pass);
    if (rec_.Recording())
      first.text = Fill(captions::kStepLabelSource,
                        {Number(pass), V(s_), FlowLabel(s_, s_, kStreamUnbounded)});
    rec_.Commit(std::move(first));
    // The labelled vertex with the lowest number is scanned first. A vertex enters at most once
    // per labelling, because labelled ones are skipped below.
    std::priority_queue<std::int32_t, std::vector<std::int32_t>, std::greater<>> unscanned;
    unscanned.push(s_);
    // Checked between vertices: once t_ has its label, the remaining neighbours of x are still
    // gone through before the labelling ends.
    while (Ist(t_) == 0) {
      if (unscanned.empty() || !rec_.Recording()) return false;
      const std::int32_t x = unscanned.top();
      unscanned.pop();
      for (std::size_t k = 0; k < near_[x].size() && rec_.Recording(); ++k) {
        const std::int32_t j = near_[x][k];
        if (Ist(j) != 0) continue;
        const std::size_t b = back_[x][k];
        const std::int64_t forward = C_[x][k], backward = C_[j][b];
        if (forward == 0 && backward == 0) continue;
        Step step;
        if (F_[x][k] < forward) {
          // What arrives at j is limited by the amount at x and by the room left: with 4 at x and
          // a flow of 2 on a capacity of 5, j gets min(4, 3) = 3.
          const std::int64_t stream = std::min(Stream(x), forward - F_[x][k]);
          step = MakeStep(StepKind::kLabelForward, j, x, edge_[x][k], stream);
          if (rec_.Recording())
            step.text =
                Fill(captions::kStepLabelForward, {V(x), E(edge_[x][k]), Number(F_[x][k]),
                                                   Number(forward), V(j), FlowLabel(j, x, stream)});
          Label(j, x, stream);
        } else if (F_[j][b] > 0) {
          // Flow from j to x can be taken back, up to its present size. With 4 at x and 3 flowing
          // from j, the amount is 3, and the negative `ist` tells Augment to subtract.
          const std::int64_t stream = std::min(Stream(x), F_[j][b]);
          step = MakeStep(StepKind::kLabelBackward, j, x, edge_[j][b], stream);
          if (rec_.Recording())
            step.text = Fill(captions::kStepLabelBackward, {V(x), E(edge_[j][b]), Number(F_[j][b]),
                                                            V(j), FlowLabel(j, -x, stream)});
          Label(j, -x, stream);
        } else {
          continue;
        }
        rec_.Set(StepField::kCurrent, 0, x);
        rec_.Commit(std::move(step));
        unscanned.push(j);
      }
    }
    return rec_.Recording();
  }

  // One augmentation along the labels, as AddStream does it.
  void Augment() {
    const std::int64_t d = Stream(t_);
    std::vector<std::int32_t> vertices{t_};
    for (std::int32_t k = t_; k != s_;) {
      const std::int64_t ist = Ist(k);
      std::int32_t j;
      // At v5 a label from +3 raises the flow from v3 to v5, while −3 lowers the flow from v5 to
      // v3. In both cases the walk goes on at v3.
      if (ist > 0) {
        const auto from = static_cast<std::int32_t>(ist);
        const std::size_t place = Place(from, k);
        F_[from][place] += d;
        j = edge_[from][place];
        k = from;
      } else {
        const auto to = static_cast<std::int32_t>(-ist);
        const std::size_t place = Place(k, to);
        F_[k][place] -= d;
        j = edge_[k][place];
        k = to;
      }
      // The pair flows are changed first, because EdgeFlow computes the shown number from them.
      rec_.Set(StepField::kFlow, j, EdgeFlow(j));
      rec_.Set(StepField::kEdgeMark, j, kStepPath);
      // Remembered so that the next labelling can take the marks off again.
      path_.push_back(j);
      vertices.push_back(k);
    }
    std::reverse(vertices.begin(), vertices.end());
    const std::int64_t value = rec_.Live().value + d;
    rec_.Set(StepField::kValue, 0, value);
    rec_.Set(StepField::kCurrent, 0, 0);
    Step step = MakeStep(StepKind::kAugment, t_, 0, 0, d);
    if (rec_.Recording())
      step.text = Fill(captions::kStepAugment, {VertexList(vertices), Number(d), Number(value)});
    rec_.Commit(std::move(step));
  }

  // The cut the failed labelling marks.
  void Cut() {
    for (std::int32_t e : path_) rec_.Set(StepField::kEdgeMark, e, kStepUnmarked);
    path_.clear();
    std::string edges;
    for (int j = 1; j <= g_.ECount(); ++j) {
      const bool a = tail_[j] != 0 && Ist(tail_[j]) != 0;
      const bool b = head_[j] != 0 && Ist(head_[j]) != 0;
      if (a == b) continue;
      rec_.Set(StepField::kEdgeMark, j, kStepCut);
      edges += " " + E(j);
    }
    rec_.Set(StepField::kCurrent, 0, 0);
    Step step = MakeStep(StepKind::kCut, t_, 0, 0, rec_.Live().value);
    step.text = Fill(captions::kStepCut, {Number(rec_.Live().value), edges});
    rec_.Commit(std::move(step));
  }

  // The graph as given, whose stored flows the steps do not alter; it must outlive this object.
  const TGraph& g_;
  std::int32_t s_, t_;
  Recorder rec_;
  // End vertices by edge number, 0 for an end not found in the graph.
  std::vector<std::int32_t> tail_, head_;
  std::vector<std::uint8_t> written_;
  std::vector<std::vector<std::int32_t>> near_;
  // Capacity and present flow per ordered pair, parallel to near_: the entry [i][k] belongs to the
  // direction from i to near_[i][k].
  std::vector<std::vector<std::int64_t>> C_, F_;
  std::vector<std::vector<std::int32_t>> edge_;
  std::vector<std::vector<std::size_t>> back_;
  std::vector<std::int32_t> labelled_, path_;
};

}  // namespace

// The span points into the record, so it is valid only while the record exists and its changes are
// not altered. k must be below the number of steps.
std::span<const StepChange> StepRecord::Changes(std::size_t k) const {
  const Step& step = steps[k];
  return {changes.data() + step.firstChange, step.changeCount};
}

// Expects the state as it is just before step k, since the new values are written without
// comparing the old ones.
void StepRecord::Apply(std::size_t k, StepState& state) const {
  for (const StepChange& c : Changes(k)) Slot(state, c.field, c.index) = c.after;
}

// Runs backwards because a step may change one slot twice. For a label that went from 0 to none to
// 0, the last change is undone first and the oldest value is what remains.
void StepRecord::Undo(std::size_t k, StepState& state) const {
  const auto list = Changes(k);
  for (auto it = list.rbegin(); it != list.rend(); ++it)
    Slot(state, it->field, it->index) = it->before;
}

// Keeps a pointer to the record, which must outlive the player. The state equals the start plus
// the first position_ steps, and every move keeps the two in line.
StepPlayer::StepPlayer(const StepRecord& record) : record_(&record), state_(record.start) {}

// The step that led to the present state, or null at the start.
const Step* StepPlayer::Last() const {
  return position_ == 0 ? nullptr : &record_->steps[position_ - 1];
}

bool StepPlayer::Forward() {
  if (position_ >= Steps()) return false;
  // The step at the old position is applied and the position then grows; Back lowers it first, so
  // both mean the same step.
  record_->Apply(position_++, state_);
  return true;
}

bool StepPlayer::Back() {
  if (position_ == 0) return false;
  record_->Undo(--position_, state_);
  return true;
}

void StepPlayer::Seek(std::size_t position) {
  position = std::min(position, Steps());
  if (position < position_) {
    // Undoing costs the changes on the way; a copy of the start costs n + m.
    std::size_t undo = 0;
    for (std::size_t k = position; k < position_; ++k) undo += record_->steps[k].changeCount;
    std::size_t redo = 0;
    for (std::size_t k = 0; k < position; ++k) redo += record_->steps[k].changeCount;
    // Going back from step 100 to 10 with 3 changes each undoes 270. Replaying 10 steps costs 30,
    // and with lists of 11 and 21 places the copy adds 32, so starting over is cheaper. Going back
    // to 60 costs 120 against 212 and is done by undoing.
    if (redo + record_->start.label.size() + record_->start.flow.size() < undo) {
      state_ = record_->start;
      position_ = 0;
    }
  }
  while (position_ > position) Back();
  while (position_ < position) Forward();
}

StepRecord RecordMinPath(const TGraph& graph, int start, int end) {
  const std::int32_t s = NumberOf(graph, start), f = NumberOf(graph, end);
  MinPathSteps steps(graph, s, f);
  PGraph path;
  std::int64_t length = 0;
  const std::int8_t code = s == 0 || f == 0
                               ? kMinPathNoPath
                               : SearchMinPath(graph, graph.V[s], graph.V[f], path, length, &steps);
  const MinPathLine line = MinPathResultLine(code, path, length);
  if (code == kMinPathFound) steps.Found(length, line.text);
  // The live state is its own target, so a closing step appears only past the bound. The step of
  // Found has to be committed before, as Finish ends the record.
  StepRecord record = steps.Rec().Finish(steps.Rec().Live(), line.text);
  record.result = code;
  record.outcome = {line.text};
  return record;
}

StepRecord RecordMaxFlow(const TGraph& graph, int source, int sink) {
  const std::int32_t s = NumberOf(graph, source), t = NumberOf(graph, sink);
  // The program's own run on a copy: its result code, its flows and its cut.
  TGraph copy = DeepCopy(graph);
  PGraph cut;
  std::int64_t value = 0;
  const std::int8_t code = s == 0 || t == 0
                               ? kStreamNoRoute
                               : SearchMaxStreamAndRazrez(copy, copy.V[s], copy.V[t], cut, value);
  if (code != kStreamDone) {
    // Start and target are both the empty state, so this record has no steps and tells its result
    // by code and outcome alone.
    StepRecord record = Recorder(StepMethod::kMaxFlow, graph.VCount(), graph.ECount())
                            .Finish(EmptyState(graph.VCount(), graph.ECount()), "");
    record.result = code;
    record.outcome = {code == kStreamNotWeb ? captions::kWebNotNetwork : captions::kWebNoRoute};
    return record;
  }
  const std::string label = captions::kMaxStream + std::to_string(value);
  const std::string line = captions::kMinRazrez + std::to_string(value);
  // Built on the given graph and not on the copy, whose flows are already the final ones; the
  // steps need the flows from before the run.
  FlowSteps steps(graph, s, t);
  steps.Run();
  const StepState target = steps.Target(copy, cut, value);
  // If the steps reach the same flows, value and cut, nothing is added. Otherwise a last step
  // jumps to the result of the real run, worded as a shortcut unless the bound was the reason.
  StepRecord record = steps.Rec().Finish(target, label + ", " + line, captions::kStepFlowShortcut);
  record.result = code;
  record.outcome = {label, line};
  return record;
}

StepRecord RecordMinOstov(const TGraph& graph) {
  Recorder rec(StepMethod::kMinOstov, graph.VCount(), graph.ECount());
  std::unordered_map<const TVC*, std::int32_t> vertexNumber;
  std::unordered_map<const TRC*, std::int32_t> edgeNumber;
  for (int i = 1; i <= graph.VCount(); ++i) vertexNumber.emplace(graph.V[i].get(), i);
  // Runs downwards and overwrites, so an edge object listed more than once gets its lowest number.
  for (int j = graph.ECount(); j >= 1; --j) edgeNumber[graph.E[j].get()] = j;
  std::vector<std::string> outcome;
  // The tab's calls: one tree per connected component, numbered as in the graph.
  TArrG components;
  SearchComponents(graph, components);
  for (std::size_t c = 1; c < components.size(); ++c) {
    const PGraph tree = SearchMinOstov(*components[c], graph);
    if (!tree || tree->VCount() == 0) continue;
    std::string line = tree->comment;
    if (graph.Vzves) line += captions::kVes + std::to_string(TreeWeight(*tree));
    outcome.push_back(line);
    // The first vertex of the tree is its root. Trees of earlier components stay marked, while the
    // value starts again at 0, so it shows the weight of the present tree only.
    const std::int32_t root = vertexNumber.at(tree->V[1].get());
    rec.Set(StepField::kVertexMark, root, kStepTree);
    rec.Set(StepField::kCurrent, 0, root);
    rec.Set(StepField::kValue, 0, 0);
    Step first = MakeStep(StepKind::kTreeStart, root);
    if (rec.Recording())
      first.text =
          Fill(c == 1 ? captions::kStepTreeStart : captions::kStepNextTreeStart, {V(root)});
    rec.Commit(std::move(first));
    std::int64_t weight = 0;
    for (int k = 1; k <= tree->ECount(); ++k) {
      const TR& e = tree->E[k];
      const std::int32_t j = edgeNumber.at(e.get());
      // Relies on the order in the tree: edge k brings in vertex k + 1, so the other end of the
      // edge is the vertex it was attached to. `at` throws if the tree holds an element that is
      // not the graph's own.
      const std::int32_t v = vertexNumber.at(tree->V[k + 1].get());
      const std::int32_t from = vertexNumber.at((e->p1 == tree->V[k + 1] ? e->p2 : e->p1).get());
      weight += e->ves;
      rec.Set(StepField::kEdgeMark, j, kStepTree);
      rec.Set(StepField::kVertexMark, v, kStepTree);
      rec.Set(StepField::kCurrent, 0, v);
      // A running sum: edges of weight 2 and 3 show 2 and then 5.
      rec.Set(StepField::kValue, 0, weight);
      Step step = MakeStep(StepKind::kTreeEdge, v, from, j, e->ves);
      if (rec.Recording())
        step.text = graph.Vzves
                        ? Fill(captions::kStepTreeEdgeWeighted, {E(j), Number(e->ves), V(v)})
                        : Fill(captions::kStepTreeEdge, {E(j), V(v)});
      rec.Commit(std::move(step));
    }
    rec.Set(StepField::kCurrent, 0, 0);
    Step done = MakeStep(StepKind::kTreeDone, root, 0, 0, weight);
    if (rec.Recording())
      done.text = tree->ECount() == 0 ? Fill(captions::kStepTreeSingle, {V(root)})
                                      : Fill(captions::kStepTreeDone, {line});
    rec.Commit(std::move(done));
  }
  // The last tree's line serves as the result text for a jump past the bound; a graph without
  // trees gives an empty one.
  StepRecord record = rec.Finish(rec.Live(), outcome.empty() ? "" : outcome.back());
  record.result = graph.VCount() > 0 ? 1 : 0;
  record.outcome = std::move(outcome);
  return record;
}

// `start` and `end` are source and sink for the maximum flow, and have no effect for the spanning
// tree, which is also the default.
StepRecord RecordSteps(const TGraph& graph, StepMethod method, int start, int end) {
  switch (method) {
    case StepMethod::kMinPath:
      return RecordMinPath(graph, start, end);
    case StepMethod::kMaxFlow:
      return RecordMaxFlow(graph, start, end);
    default:
      return RecordMinOstov(graph);
  }
}

const char* StepMethodName(StepMethod method) {
  switch (method) {
    case StepMethod::kMinPath:
      return "minpath";
    case StepMethod::kMaxFlow:
      return "maxflow";
    default:
      return "minostov";
  }
}

// Compares with the names StepMethodName gives, so both directions agree. A new method has to be
// added to this list as well as to the switch.
std::optional<StepMethod> StepMethodFromName(std::string_view name) {
  for (StepMethod m : {StepMethod::kMinPath, StepMethod::kMaxFlow, StepMethod::kMinOstov})
    if (name == StepMethodName(m)) return m;
  return std::nullopt;
}

const char* StepKindName(StepKind kind) {
  // Indexed by the value of the kind, so the order must be that of StepKind. The assertion checks
  // the number of names, not their order.
  static constexpr const char* kNames[] = {
      "start",     "relax",         "permanent",   "pass",         "walk",          "back",
      "pathFound", "negativeCycle", "labelSource", "labelForward", "labelBackward", "augment",
      "cut",       "treeStart",     "treeEdge",    "treeDone",     "result"};
  static_assert(std::size(kNames) == static_cast<std::size_t>(StepKind::kResult) + 1);
  return kNames[static_cast<std::size_t>(kind)];
}

const char* StepFieldName(StepField field) {
  // The same rule as for the kinds: a new field needs its name at the matching place.
  static constexpr const char* kNames[] = {"label", "permanent", "ist",     "stream", "vertexMark",
                                           "flow",  "edgeMark",  "current", "value"};
  static_assert(std::size(kNames) == static_cast<std::size_t>(StepField::kValue) + 1);
  return kNames[static_cast<std::size_t>(field)];
}

// The text beside vertex v in the given state. A number outside the state and a vertex not yet
// labelled in the flow method give an empty text, whereas the shortest path shows infinity for a
// missing label.
std::string StepLabelText(const StepRecord& record, const StepState& state, int v) {
  if (v < 1 || static_cast<std::size_t>(v) >= state.label.size()) return "";
  const auto at = static_cast<std::size_t>(v);
  switch (record.method) {
    case StepMethod::kMinPath:
      return state.label[at] == kStepNoLabel ? captions::kStepInfinity
                                             : std::to_string(state.label[at]);
    case StepMethod::kMaxFlow:
      return state.ist[at] == 0 ? "" : FlowLabel(v, state.ist[at], state.stream[at]);
    default:
      return "";
  }
}

}  // namespace uz
