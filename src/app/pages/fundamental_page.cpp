#include "app/pages/fundamental_page.h"

#include <QLabel>

#include "app/page_host.h"
#include "app/result_list.h"
#include "app/result_lists.h"
#include "app/widgets.h"
#include "core/captions.h"

namespace uz::app {

namespace {

// A fundamental matrix as a grid: a header row e1 … em, a header column with the entries'
// numbers in list order, the values (0 where the edge is not in the cycle or cut). Cells are
// made when shown, from the matrix's sparse rows, which the grid keeps alive with its tab.
std::shared_ptr<const TGrid> MatrixGrid(const std::shared_ptr<const TFundTab>& tab,
                                        const FundMatrix& matrix) {
  auto grid = std::make_shared<TGrid>();
  if (matrix.rows.empty()) return grid;
  grid->rows = static_cast<int>(matrix.rows.size()) + 1;
  grid->cols = matrix.columns + 1;
  grid->fixedRows = grid->fixedCols = 1;
  grid->cell = [tab, &matrix](int r, int c) -> std::string {
    if (r == 0) return c == 0 ? std::string() : "e" + std::to_string(c);
    if (c == 0) return std::to_string(r);
    for (const FundMatrixEntry& entry : matrix.rows[static_cast<std::size_t>(r - 1)])
      if (entry.edge == c) return std::to_string(entry.value);
    return "0";
  };
  return grid;
}

}  // namespace

FundamentalPage::FundamentalPage(PageHost& host)
    : TabPage(host, TTabId::kFundamental, "spSkinTabSheet7") {
  MakeLabel(this, "lblFundCycles", Q(captions::kFundCycles), 8, 4, 180, 18);
  lbfundcycle = MakeList("lbfundcycle", 8, 24, 180, 150);
  SGCikl = MakeGrid(this, "SGCikl", 8, 180, 180, 210);
  lblCikl = MakeLabel(this, "lblCikl", QStringLiteral("Цикломатическое число"), 8, 396, 180, 30);
  MakeLabel(this, "lblFundCuts", Q(captions::kFundCuts), 198, 4, 180, 18);
  lbfundKocycle = MakeList("lbfundKocycle", 198, 24, 180, 150);
  ResultLists::SaveListWithEdges(lbfundcycle);
  ResultLists::SaveListWithEdges(lbfundKocycle);
  sgkocikl = MakeGrid(this, "sgkocikl", 198, 180, 180, 210);
  // The caption starts with the Latin letters K and o.
  lblKocikl =
      MakeLabel(this, "lblKocikl", QStringLiteral("Koцикломатическое число"), 198, 396, 180, 30);
}

void FundamentalPage::Clear() {
  lbfundcycle->Clear();
  lbfundKocycle->Clear();
  SGCikl->SetGrid(nullptr);
  sgkocikl->SetGrid(nullptr);
}

void FundamentalPage::Show(const TFullReport& report) {
  const auto& tab = report.fund;
  lblCikl->setText(Q(tab->cyclomaticCaption));
  lblKocikl->setText(Q(tab->cocyclomaticCaption));
  lbfundcycle->SetList(KeptWith(tab, tab->cycles));
  lbfundKocycle->SetList(KeptWith(tab, tab->cuts));
  SGCikl->SetGrid(MatrixGrid(tab, tab->cycleMatrix));
  sgkocikl->SetGrid(MatrixGrid(tab, tab->cutMatrix));
}

}  // namespace uz::app
