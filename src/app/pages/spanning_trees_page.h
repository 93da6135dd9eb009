#pragma once
// "Остовы": the search of every spanning tree and the minimal spanning tree of every
// component.

#include "app/pages/tab_page.h"

class QAction;
class QLabel;
class QMenu;
class QPushButton;

namespace uz::app {

class ResultList;

class SpanningTreesPage : public TabPage {
  Q_OBJECT
 public:
  explicit SpanningTreesPage(PageHost& host);

  void ShowAction(const TFullReport& report) override;
  void StopWork() override;

  /// Starts the spanning-tree search, or stops the running one.
  void btnSearchOstovClick();
  void btnSaveOstovClick();
  void mnuSaveImgOstovClick();
  /// "По шагам": the growth of the minimal trees in the step view.
  void btnMinOstovStepsClick();

  /// True while that phase of the search runs; the search button clears them to stop it.
  bool SearchOstovRun = false;
  bool ShowOstovRun = false;

  ResultList* LbOstov;
  QPushButton* btnSearchOstov;
  QLabel* lblOstovinfo;
  QLabel* LblOstovCount;
  QLabel* lblKirchhoffCount;  ///< Kirchhoff's count, shown with the tab before any search
  QLabel* lblMinOstov;
  ResultList* LBMinOstov;
  QPushButton* btnMinOstovSteps;
  QMenu* popupOstov;
  QAction* mnuSaveOstov;
  QAction* mnuSaveImgOstov;

 protected:
  void Clear() override;
  void Show(const TFullReport& report) override;

 private:
  /// Empties the spanning-tree list with the count that describes it.
  void ClearTrees();
};

}  // namespace uz::app
