#pragma once
// "Эйлер, Гамильтон": the Eulerian cycle or path (or why there is none), and the Hamilton
// search, a long search run by its button.

#include "app/pages/tab_page.h"

class QLabel;
class QPushButton;

namespace uz::app {

class ResultList;

class CyclesPage : public TabPage {
  Q_OBJECT
 public:
  explicit CyclesPage(PageHost& host);

  void ShowAction(const TFullReport& report) override;
  void StopWork() override;

  /// Starts the Hamilton search on the working graph, or stops the running one.
  void BtnHamiltonClick();

  /// True while the Hamilton search runs; its button clears it to stop the search.
  bool HamiltonRun = false;

  ResultList* lbEuler;
  QLabel* lblHamilton;
  ResultList* lbHamilton;
  QPushButton* btnHamilton;

 protected:
  void Clear() override;
  void Show(const TFullReport& report) override;
};

}  // namespace uz::app
