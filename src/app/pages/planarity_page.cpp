#include "app/pages/planarity_page.h"

#include <QLabel>

#include "app/result_list.h"
#include "app/widgets.h"
#include "core/captions.h"

namespace uz::app {

PlanarityPage::PlanarityPage(TForm1& form) : TabPage(form, TTabId::kPlanarity, "spSkinTabSheet3") {
  MakeLabel(this, "lblKliki", Q(captions::kCliques), 8, 4, 200, 18);
  lbKliki = MakeList(this, "lbKliki", 8, 24, 370, 340);
  lblPlanar = MakeLabel(this, "lblPlanar", QString(), 8, 372, 370, 21);
}

void PlanarityPage::Clear() {
  lblPlanar->clear();
  lbKliki->Clear();
}

void PlanarityPage::Show(const TFullReport& report) {
  lbKliki->SetList(Part(report.planar, report.planar->cliques));
  lblPlanar->setText(Q(report.planar->verdict));
}

}  // namespace uz::app
