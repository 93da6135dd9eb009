#pragma once
// "Связность": the components with their count and the biconnected components, both filled
// by the action of every refresh.

#include "app/pages/tab_page.h"

class QLabel;

namespace uz::app {

class ResultList;

class ConnectivityPage : public TabPage {
  Q_OBJECT
 public:
  explicit ConnectivityPage(PageHost& host);

  void ShowAction(const TFullReport& report) override;

  ResultList* lbSvaznost;
  QLabel* lblSvyazCount;
  ResultList* lbDvusvyaz;
};

}  // namespace uz::app
