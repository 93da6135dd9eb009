/*
 * Decides which results of a report are wanted and writes them, or a recorded run of steps, as
 * JSON or as text. A list of names is parsed into a selection; `Check` compares it with the
 * options given, `Restrict` narrows the requests to what it needs, and the report printers pass
 * each catalogue row through `Prints`. Those printers leave the content to the rows' own functions
 * and set the order, the limit and the headings, while step records are written out here directly.
 */
#include "cli/report_output.h"

#include <algorithm>
#include <string_view>

#include "core/captions.h"
#include "core/steps/steps_draw.h"

namespace uz::cli {

namespace {

using json = nlohmann::ordered_json;

// Null for a name no row has. The pointer leads into the catalogue itself, so it holds only as
// long as the rows stay in place.
const ResultRow* FindRow(std::string_view key) {
  for (const ResultRow& row : Catalogue())
    if (key == row.key) return &row;
  return nullptr;
}

}  // namespace

// A given count leaves `bytes` at 0, which `OutputLimit::Room` takes as no bound: 20000 allows
// 20000 entries however long they are, and 0 lifts both bounds.
OutputLimit ReportLimit(std::optional<std::size_t> entries) {
  if (!entries) return {.entries = kDefaultListEntries, .bytes = kDefaultListBytes};
  return {.entries = *entries};
}

std::optional<TReportSelection> TReportSelection::Parse(std::string_view list, std::string& error) {
  TReportSelection selection;
  // An engaged list is what separates a selection by name from the default one, where `names_` is
  // absent and every row counts as selected.
  selection.names_.emplace();
  for (;;) {
    // Without a comma `find` gives npos, and `substr(0, npos)` takes all that is left as the last
    // name.
    const std::size_t comma = list.find(',');
    const std::string_view name = list.substr(0, comma);
    // Catches an empty argument, a doubled comma and a trailing one: in "blocks," nothing is left
    // after the comma, so the second round ends here.
    if (name.empty()) {
      error = "--only: пустое имя в списке";
      return std::nullopt;
    }
    const ResultRow* row = FindRow(name);
    if (!row) {
      error = "--only: неизвестное имя " + std::string(name) + "; допустимы:";
      const char* separator = " ";
      for (const ResultRow* known : SelectableResults()) {
        error += separator + std::string(known->key);
        separator = ", ";
      }
      return std::nullopt;
    }
    // A repeated name is stored twice without effect, as `Selected` only asks whether it is
    // present.
    selection.names_->emplace_back(name);
    if (comma == std::string_view::npos) return selection;
    list.remove_prefix(comma + 1);
  }
}

bool TReportSelection::Selected(const ResultRow& row) const {
  return !names_ || std::find(names_->begin(), names_->end(), row.key) != names_->end();
}

bool TReportSelection::Prints(const ResultRow& row, const TFullReport& report) const {
  switch (row.use) {
    case ResultUse::kAlways:
      return true;
    case ResultUse::kSelectable:
      return Selected(row);
    case ResultUse::kNamed:
      // `Selected` is true for every row when there is no list, so `names_` is tested as well:
      // these results appear only when named.
      return names_ && Selected(row);
    case ResultUse::kButton:
      return Selected(row) && row.asked(report);
  }
  return false;
}

bool TReportSelection::Check(const TRequests& requests, std::string& error) const {
  // Without a list there is nothing to contradict: `Prints` leaves out a button's result that the
  // report was not asked for.
  if (!names_) return true;
  for (const ResultRow& row : Catalogue())
    if (row.use == ResultUse::kButton && Selected(row) && !row.requested(requests)) {
      error = "--only: " + std::string(row.key) + " выводится только со своим ключом " + row.option;
      return false;
    }
  return true;
}

void TReportSelection::Restrict(TRequests& requests) const {
  if (!names_) return;
  // Starts with no tab and both set searches off, so that the loop below turns on only what a
  // named row needs.
  requests.tabs.emplace();
  requests.sets = {.independent = false, .dominating = false};
  // A button's search runs only for a result `--only` names; results of one option (the
  // traversals and the topological order) keep it while any of them is named.
  const auto optionNamed = [this](const char* option) {
    for (const ResultRow& row : Catalogue())
      if (row.use == ResultUse::kButton && std::string_view(row.option) == option && Selected(row))
        return true;
    return false;
  };
  for (const ResultRow& row : Catalogue()) {
    if (row.use == ResultUse::kButton && !optionNamed(row.option)) row.drop(requests);
    if ((row.use != ResultUse::kSelectable && row.use != ResultUse::kNamed) || !Selected(row))
      continue;
    // Several rows may need the same tab; it is listed once.
    if (row.tab &&
        std::find(requests.tabs->begin(), requests.tabs->end(), *row.tab) == requests.tabs->end())
      requests.tabs->push_back(*row.tab);
    if (row.search) requests.sets.*row.search = true;
  }
}

void PrintReportJson(const TFullReport& report, std::ostream& out, const TReportSelection& only,
                     const OutputLimit& limit) {
  ReportJson w(out);
  for (const ResultRow& row : Catalogue()) {
    if (!only.Prints(row, report)) continue;
    // Set anew for each row, since the row's function writes under the limit in force: a row that
    // cannot be cut gets zeros, meaning no bound, and must not inherit the limit of the row before
    // it.
    w.limit = row.cut ? limit : OutputLimit{};
    row.json(row, report, w);
  }
  // Finishing here, not in a destructor, lets a failure of the last write reach the caller.
  w.Finish();
}

void PrintReportText(const TFullReport& report, std::ostream& stream, const TReportSelection& only,
                     const OutputLimit& limit) {
  // The rows by section, each section's in catalogue order.
  static const std::vector<const ResultRow*> byText = [] {
    // Built on the first call and kept for later ones, so the pointers rely on the catalogue's
    // rows staying in place. Rows without a text function are left out, which is why `row->text`
    // is called below without a test.
    std::vector<const ResultRow*> rows;
    for (const ResultRow& row : Catalogue())
      if (row.text) rows.push_back(&row);
    std::stable_sort(rows.begin(), rows.end(), [](const ResultRow* a, const ResultRow* b) {
      return a->section < b->section;
    });
    return rows;
  }();
  ReportText out(stream);
  std::optional<TextSection> headed;
  for (const ResultRow* row : byText) {
    if (!only.Prints(*row, report)) continue;
    // `headed` starts empty and so differs from any section. A heading comes just before the first
    // printed row of its section, and a section with nothing to print gets none.
    if (row->section != headed) {
      headed = row->section;
      if (const char* heading = SectionHeading(row->section)) WriteSection(out, heading);
    }
    out.limit = row->cut ? limit : OutputLimit{};
    row->text(*row, report, out);
  }
  out.Flush();
}

void PrintStepsText(const TGraph& g, const StepRecord& record, std::ostream& stream) {
  OutBuffer out(stream);
  WriteSection(out, std::string(captions::kStepsButton) + ": " + StepMethodName(record.method));
  for (std::size_t k = 0; k < record.steps.size(); ++k)
    out << k + 1 << ". " << record.steps[k].text << "\n";
  out << "\n";
  for (const std::string& line : record.outcome) out << line << "\n";
  StepPlayer player(record);
  player.ToEnd();
  const StepState& state = player.State();
  out << captions::kStepsFinalState << ":\n";
  // An index past the end of a field reads as 0, so a field that is short or empty can still be
  // asked about any vertex or edge.
  const auto at = [](const std::vector<std::int64_t>& field, int i) {
    return static_cast<std::size_t>(i) < field.size() ? field[static_cast<std::size_t>(i)] : 0;
  };
  for (int v = 1; v <= g.VCount(); ++v) {
    const std::string label = StepLabelText(record, state, v);
    if (label.empty()) continue;
    out << "  v" << v << ": " << label;
    if (at(state.permanent, v) != 0) out << " (" << captions::kStepsPermanent << ")";
    out << "\n";
  }
  if (record.method == StepMethod::kMaxFlow) {
    for (int e = 1; e <= g.ECount(); ++e) {
      out << "  e" << e << ": " << StepFlowText(state, *g.E[static_cast<std::size_t>(e)], e);
      if (at(state.edgeMark, e) == kStepCut) out << " (" << captions::kStepsInCut << ")";
      out << "\n";
    }
  }
  if (record.method == StepMethod::kMinOstov) {
    out << "  " << captions::kStepsTreeEdges;
    for (int e = 1; e <= g.ECount(); ++e)
      if (at(state.edgeMark, e) == kStepTree) out << " e" << e;
    out << "\n";
  }
  out.Flush();
}

void PrintStepsJson(const StepRecord& record, std::ostream& stream) {
  // Begins as an array because a default `json` is null: a record without steps gives [].
  json steps = json::array();
  for (std::size_t k = 0; k < record.steps.size(); ++k) {
    const Step& step = record.steps[k];
    json changes = json::array();
    for (const StepChange& c : record.Changes(k)) {
      const auto value = [&c](std::int64_t v) {
        // The number that stands for a missing label becomes null only in label changes; in
        // another field the same number is an ordinary value.
        return c.field == StepField::kLabel && v == kStepNoLabel ? json(nullptr) : json(v);
      };
      changes.push_back({{"field", StepFieldName(c.field)},
                         {"index", c.index},
                         {"before", value(c.before)},
                         {"after", value(c.after)}});
    }
    steps.push_back({{"kind", StepKindName(step.kind)},
                     {"vertex", step.vertex},
                     {"other", step.other},
                     {"edge", step.edge},
                     {"amount", step.amount},
                     {"text", step.text},
                     {"changes", std::move(changes)}});
  }
  const json doc = {{"method", StepMethodName(record.method)},
                    {"result", static_cast<int>(record.result)},
                    {"limited", record.limited},
                    {"outcome", record.outcome},
                    {"steps", std::move(steps)}};
  // `dump` throws on text that is not valid UTF-8; the document is serialised whole first, so
  // nothing of it has been written by then.
  stream << doc.dump() << "\n";
  CheckWritten(stream);
}

}  // namespace uz::cli
