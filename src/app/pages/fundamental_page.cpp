#include "app/pages/fundamental_page.h"

#include <QLabel>

#include "app/result_list.h"
#include "app/widgets.h"
#include "core/captions.h"

namespace uz::app {

FundamentalPage::FundamentalPage(TForm1& form)
    : TabPage(form, TTabId::kFundamental, "spSkinTabSheet7") {
  MakeLabel(this, "lblFundCycles", Q(captions::kFundCycles), 8, 4, 180, 18);
  lbfundcycle = MakeList(this, "lbfundcycle", 8, 24, 180, 150);
  SGCikl = MakeGrid(this, "SGCikl", 8, 180, 180, 210);
  lblCikl = MakeLabel(this, "lblCikl", QStringLiteral("Цикломатическое число"), 8, 396, 180, 30);
  MakeLabel(this, "lblFundCuts", Q(captions::kFundCuts), 198, 4, 180, 18);
  lbfundKocycle = MakeList(this, "lbfundKocycle", 198, 24, 180, 150);
  sgkocikl = MakeGrid(this, "sgkocikl", 198, 180, 180, 210);
  // The caption starts with the Latin letters K and o.
  lblKocikl =
      MakeLabel(this, "lblKocikl", QStringLiteral("Koцикломатическое число"), 198, 396, 180, 30);
}

void FundamentalPage::Clear() {
  lbfundcycle->Clear();
  lbfundKocycle->Clear();
}

void FundamentalPage::Show(const TFullReport& report) {
  const auto& tab = report.fund;
  lblCikl->setText(Q(tab->cyclomaticCaption));
  lblKocikl->setText(Q(tab->cocyclomaticCaption));
  lbfundcycle->SetList(Part(tab, tab->cycles));
  lbfundKocycle->SetList(Part(tab, tab->cuts));
}

}  // namespace uz::app
