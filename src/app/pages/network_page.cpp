/*
 * Runs the maximum flow between the two chosen vertices and shows its caption and minimum cut, or
 * the lines of a refusal. `Refresh` refills both vertex choices from the working graph, and
 * `ShowAction` drops the old result. The step button tries the step view first and falls back to
 * the same handler as the flow button.
 */
#include "app/pages/network_page.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>

#include "app/page_host.h"
#include "app/result_list.h"
#include "app/step_view.h"
#include "app/widgets.h"
#include "core/captions.h"

namespace uz::app {

namespace {

const QString kFlowCaption = QStringLiteral("Максимальный  поток:");

}  // namespace

NetworkPage::NetworkPage(PageHost& host) : TabPage(host, TTabId::kNetwork, "spSkinTabSheet9") {
  MakeLabel(this, "lblIst", QStringLiteral("Источник"), 8, 4, 150, 18);
  cmbIst = MakeCombo(this, "cmbIst", 8, 24, 150, 22);
  MakeLabel(this, "lblStok", QStringLiteral("Сток"), 196, 4, 150, 18);
  cmbStok = MakeCombo(this, "cmbStok", 196, 24, 150, 22);
  BtnWeb =
      MakeButton(this, "BtnWeb", QStringLiteral("Найти максимальный поток и минимальный разрез"), 8,
                 54, 370, 25);
  spSkinLabel34 = MakeLabel(this, "spSkinLabel34", kFlowCaption, 8, 86, 270, 18);
  btnWebSteps = MakeButton(this, "btnWebSteps", Q(captions::kStepsButton), 284, 82, 94, 25);
  connect(btnWebSteps, &QPushButton::clicked, this, [this] { BtnWebStepsClick(); });
  MakeLabel(this, "lblMinRazrez", Q(captions::kMinCut), 8, 110, 370, 18);
  LBMinRazrez = MakeList("LBMinRazrez", 8, 130, 370, 290);
  connect(BtnWeb, &QPushButton::clicked, this, [this] { BtnWebClick(); });
}

void NetworkPage::ShowAction(const TFullReport&) {
  // The cut was found in the graph as it was; after a change it would name elements that
  // are gone, so it goes with the flow.
  LBMinRazrez->Clear();
  spSkinLabel34->setText(kFlowCaption);
}

void NetworkPage::Refresh(TFullReport&, const SearchControl&) {
  FillVertexChoices(cmbIst, *host_.Graph(), false);
  FillVertexChoices(cmbStok, *host_.Graph(), false);
}

// A fallback is skipped while the window is held, so a failed `Open` then changes nothing on this
// page.
void NetworkPage::BtnWebStepsClick() {
  if (cmbIst->currentIndex() < 0 || cmbStok->currentIndex() < 0) return;
  if (!host_.Steps().Open(StepMethod::kMaxFlow, cmbIst->currentData().toInt(),
                          cmbStok->currentData().toInt()) &&
      !host_.IsHeld())
    BtnWebClick();
}

// A combo box without a selection has index -1, and there is no vertex to start from or end at.
void NetworkPage::BtnWebClick() {
  if (cmbIst->currentIndex() < 0 || cmbStok->currentIndex() < 0) return;
  TGraph& g = *host_.Graph();
  TMaxFlowReport r = RunMaxFlow(g, cmbIst->currentData().toInt(), cmbStok->currentData().toInt());
  // The presence of a flow caption tells success from refusal. Success ends in `Redraw`, not
  // `GraphChanged`, whose refresh would have `ShowAction` clear the cut just shown.
  if (r.flowCaption) {
    spSkinLabel34->setText(Q(*r.flowCaption));
    LBMinRazrez->SetList(std::make_shared<const TEntryList>(std::move(r.cut)));
    // The new flows are written beside the capacities.
    host_.Redraw();
    return;
  }
  // A refusal is appended to the lines already there.
  auto lines = std::make_shared<TEntryList>(Analyse(g));
  // Copies entry by entry, so an entry with a graph keeps it. With 2 lines from `Analyse`, 3
  // already in the list and 1 in `r.cut`, the new list has 6, in that order.
  auto append = [&lines](const TEntryList& from) {
    for (std::size_t i = 0; i < from.size(); ++i) {
      if (from.HasGraph(i))
        lines->AddGraph(from.Graph(i), from.Text(i));
      else
        lines->AddMessage(from.Text(i));
    }
  };
  // The old lines are read before `SetList` replaces them; a null list adds none.
  if (const auto& old = LBMinRazrez->Model().List()) append(*old);
  append(r.cut);
  LBMinRazrez->SetList(lines);
}

}  // namespace uz::app
