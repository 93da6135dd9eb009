#pragma once
// "Планарность": the cliques and the planarity verdict.

#include "app/pages/tab_page.h"

class QLabel;

namespace uz::app {

class ResultList;

class PlanarityPage : public TabPage {
  Q_OBJECT
 public:
  explicit PlanarityPage(TForm1& form);

  ResultList* lbKliki;
  QLabel* lblPlanar;

 protected:
  void Clear() override;
  void Show(const TFullReport& report) override;
};

}  // namespace uz::app
