#pragma once
// "Матрицы": the adjacency grid with the degrees and the incidence grid.

#include "app/pages/tab_page.h"

namespace uz::app {

class StringGrid;

class MatricesPage : public TabPage {
  Q_OBJECT
 public:
  explicit MatricesPage(PageHost& host);

  StringGrid* SGSm;
  StringGrid* SgIn;

 protected:
  void Show(const TFullReport& report) override;
};

}  // namespace uz::app
