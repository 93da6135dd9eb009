#include "app/pages/parameters_page.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>

#include "app/page_host.h"
#include "app/widgets.h"
#include "app/work_guards.h"
#include "core/algorithms/coloring/coloring.h"
#include "core/captions.h"
#include "core/report/report.h"

namespace uz::app {

namespace {

// True when b is still the graph a colouring of a was made for: the same vertices and edges
// (by identity, in order) and still undirected and not a network. The weights do not count.
bool SameColourable(const TGraph& a, const TGraph& b) {
  // Slot 0 of each array is the editor's scratch, not part of the graph.
  auto same = [](const auto& x, const auto& y) {
    return x.size() == y.size() && (x.empty() || std::equal(x.begin() + 1, x.end(), y.begin() + 1));
  };
  return same(a.V, b.V) && same(a.E, b.E) && !b.Orgraph && !b.Web;
}

}  // namespace

ParametersPage::ParametersPage(PageHost& host)
    : TabPage(host, TTabId::kParameters, "spSkinTabSheet10") {
  ChkVzves =
      Place(new QCheckBox(QStringLiteral("Взвешенный граф"), this), "ChkVzves", 8, 8, 250, 20);
  ChkOrgraph = Place(new QCheckBox(QStringLiteral("Ориентированный граф"), this), "ChkOrgraph", 8,
                     32, 250, 20);
  chkSet = Place(new QCheckBox(QStringLiteral("Сеть"), this), "chkSet", 8, 56, 250, 20);
  MakeLabel(this, "lblKolV", QStringLiteral("Количество вершин"), 8, 92, 150, 18);
  edtKolV = Place(new QLineEdit(this), "edtKolV", 164, 90, 60, 22);
  edtKolV->setReadOnly(true);
  MakeLabel(this, "lblKolE", QStringLiteral("Количество ребер"), 8, 118, 150, 18);
  edtkole = Place(new QLineEdit(this), "edtkole", 164, 116, 60, 22);
  edtkole->setReadOnly(true);
  btnColoring = MakeButton(this, "btnColoring", QStringLiteral("Раскрасить граф"), 8, 152, 150, 25);
  lblChromatic =
      MakeLabel(this, "lblChromatic", Q(captions::kChromaticNumberEmpty), 164, 152, 215, 25);
  btnCreatereb =
      MakeButton(this, "btnCreatereb", QStringLiteral("Создать обратные ребра"), 8, 186, 150, 25);
  // The switches' handlers are the editor's; a switch set to follow the graph runs none.
  connect(ChkVzves, &QCheckBox::toggled, this, [this] {
    if (!switchesQuiet_) emit WeightedToggled();
  });
  connect(ChkOrgraph, &QCheckBox::toggled, this, [this] {
    if (!switchesQuiet_) emit DirectedToggled();
  });
  connect(chkSet, &QCheckBox::toggled, this, [this] {
    if (!switchesQuiet_) emit NetworkToggled();
  });
  connect(btnCreatereb, &QPushButton::clicked, this, [this] { emit ReverseEdgesClicked(); });
  connect(btnColoring, &QPushButton::clicked, this, [this] { btnColoringClick(); });
}

void ParametersPage::ShowAction(const TFullReport& report) {
  edtKolV->setText(QString::number(report.action->vertexCount));
  edtkole->setText(QString::number(report.action->edgeCount));
  if (coloured_ && !SameColourable(coloured_->graph(), report.analysed->graph())) ClearColoring();
}

void ParametersPage::ClearColoring() {
  lblChromatic->setText(Q(captions::kChromaticNumberEmpty));
  coloured_.reset();
}

void ParametersPage::Refresh(TFullReport&, const SearchControl&) {
  const TGraph& g = *host_.Graph();
  btnColoring->setEnabled(!g.Orgraph);
  btnCreatereb->setEnabled(g.Orgraph && !host_.IsHeld());
}

void ParametersPage::SetEditingEnabled(bool) {
  UpdateSwitchStates();
}

void ParametersPage::UpdateSwitchStates() {
  // The switches and the reverse-edge button change the graph too, so they are held with
  // the rest.
  const bool free = !host_.IsHeld();
  const TGraph& g = *host_.Graph();
  ChkVzves->setEnabled(free && !g.Web);
  ChkOrgraph->setEnabled(free && !g.Web);
  chkSet->setEnabled(free);
  btnCreatereb->setEnabled(free && g.Orgraph);
}

void ParametersPage::SetCheckedQuietly(QCheckBox* box, bool checked) {
  switchesQuiet_ = true;
  box->setChecked(checked);
  switchesQuiet_ = false;
}

void ParametersPage::FollowGraph() {
  const TGraph& g = *host_.Graph();
  SetCheckedQuietly(ChkVzves, g.Vzves);
  SetCheckedQuietly(ChkOrgraph, g.Orgraph);
  SetCheckedQuietly(chkSet, g.Web);
  btnColoring->setEnabled(!g.Orgraph);
  UpdateSwitchStates();
}

void ParametersPage::btnColoringClick() {
  Busy busy(host_);
  RefreshHold hold(host_);
  const TColoringReport r = RunColoring(*host_.Graph(), ColoringSeedFromClock(), hold.control);
  if (r.result != kColoringDone) return;
  lblChromatic->setText(Q(r.caption));
  coloured_ = Analyse(*host_.Graph());
  host_.Redraw();
}

}  // namespace uz::app
