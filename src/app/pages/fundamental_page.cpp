#include "app/pages/fundamental_page.h"

#include <QLabel>

#include "app/main_window.h"
#include "app/result_list.h"
#include "app/widgets.h"
#include "core/captions.h"

namespace uz::app {

namespace {

// A fundamental matrix as a grid: a header row e1 … em, a header column with the entries'
// numbers in list order, the values (0 where the edge is not in the cycle or cut).
std::shared_ptr<const TGrid> MatrixGrid(const FundMatrix& matrix) {
  auto grid = std::make_shared<TGrid>();
  if (matrix.rows.empty()) return grid;
  grid->rows = static_cast<int>(matrix.rows.size()) + 1;
  grid->cols = matrix.columns + 1;
  grid->fixedRows = grid->fixedCols = 1;
  grid->cells.assign(static_cast<std::size_t>(grid->rows),
                     std::vector<std::string>(static_cast<std::size_t>(grid->cols), "0"));
  grid->cells[0][0].clear();
  for (int j = 1; j <= matrix.columns; ++j) grid->cells[0][j] = "e" + std::to_string(j);
  for (std::size_t r = 0; r < matrix.rows.size(); ++r) {
    auto& row = grid->cells[r + 1];
    row[0] = std::to_string(r + 1);
    for (const FundMatrixEntry& entry : matrix.rows[r])
      row[entry.edge] = std::to_string(entry.value);
  }
  return grid;
}

}  // namespace

FundamentalPage::FundamentalPage(TForm1& form)
    : TabPage(form, TTabId::kFundamental, "spSkinTabSheet7") {
  MakeLabel(this, "lblFundCycles", Q(captions::kFundCycles), 8, 4, 180, 18);
  lbfundcycle = MakeList(this, "lbfundcycle", 8, 24, 180, 150);
  SGCikl = MakeGrid(this, "SGCikl", 8, 180, 180, 210);
  lblCikl = MakeLabel(this, "lblCikl", QStringLiteral("Цикломатическое число"), 8, 396, 180, 30);
  MakeLabel(this, "lblFundCuts", Q(captions::kFundCuts), 198, 4, 180, 18);
  lbfundKocycle = MakeList(this, "lbfundKocycle", 198, 24, 180, 150);
  TForm1::SaveListWithEdges(lbfundcycle);
  TForm1::SaveListWithEdges(lbfundKocycle);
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
  lbfundcycle->SetList(Part(tab, tab->cycles));
  lbfundKocycle->SetList(Part(tab, tab->cuts));
  SGCikl->SetGrid(MatrixGrid(tab->cycleMatrix));
  sgkocikl->SetGrid(MatrixGrid(tab->cutMatrix));
}

}  // namespace uz::app
