#pragma once
// "Фунд. множества": the fundamental cycles and cuts with the cyclomatic and cocyclomatic
// numbers, and their matrices (a row per cycle or cut, a column per edge).

#include "app/pages/tab_page.h"

class QLabel;

namespace uz::app {

class ResultList;
class StringGrid;

class FundamentalPage : public TabPage {
  Q_OBJECT
 public:
  explicit FundamentalPage(PageHost& host);

  ResultList* lbfundcycle;
  ResultList* lbfundKocycle;
  StringGrid* SGCikl;
  StringGrid* sgkocikl;
  QLabel* lblCikl;
  QLabel* lblKocikl;

 protected:
  void Clear() override;
  void Show(const TFullReport& report) override;
};

}  // namespace uz::app
