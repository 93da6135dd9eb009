#pragma once
// "Незав. Домин. мн": the maximal independent sets with the largest of them, the dominating
// sets with the smallest of them.

#include "app/pages/tab_page.h"

class QLabel;

namespace uz::app {

class ResultList;

class SetsPage : public TabPage {
  Q_OBJECT
 public:
  explicit SetsPage(PageHost& host);

  void ShowAction(const TFullReport& report) override;

  QLabel* lblNezav;
  ResultList* LbNazav;
  QLabel* lblNezavMax;
  ResultList* LbNezavMax;
  QLabel* lblDomin;
  ResultList* lbDomin;
  QLabel* lblDominMin;
  ResultList* LBDominMin;

 protected:
  void Clear() override;
  void Show(const TFullReport& report) override;
};

}  // namespace uz::app
