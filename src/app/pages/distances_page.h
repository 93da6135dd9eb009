#pragma once
// "Расстояния": the distance matrix, the eccentricities, radius, diameter, centre, periphery
// and girth.

#include "app/pages/tab_page.h"

namespace uz::app {

class ResultList;
class StringGrid;

class DistancesPage : public TabPage {
  Q_OBJECT
 public:
  explicit DistancesPage(PageHost& host);

  StringGrid* sgDistances;
  ResultList* lbMeasures;

 protected:
  void Clear() override;
  void Show(const TFullReport& report) override;
};

}  // namespace uz::app
