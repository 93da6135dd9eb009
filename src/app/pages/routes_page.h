#pragma once
// "Маршруты": the route search of a chosen length and the shortest path between two
// vertices.

#include "app/pages/tab_page.h"

class QAction;
class QComboBox;
class QLabel;
class QMenu;
class QPushButton;
class QSpinBox;

namespace uz::app {

class ResultList;

class RoutesPage : public TabPage {
  Q_OBJECT
 public:
  explicit RoutesPage(PageHost& host);

  void ShowAction(const TFullReport& report) override;
  void Refresh(TFullReport& report, const SearchControl& control) override;
  void StopWork() override;

  /// Starts the route search, or stops the running one (its enumeration or its listing).
  void BtnStartSearchRouteClick();
  /// "Найти минимальный путь" between the chosen vertices.
  void BtnMinPathClick();
  /// "По шагам": the shortest-path labelling between the chosen vertices in the step view;
  /// a refused search is shown in the list as "Найти минимальный путь" shows it.
  void BtnMinPathStepsClick();
  void btnsaverouteClick();
  void btnsaveimgrouteClick();

  /// True while that phase of the search runs; the search button clears them to stop it.
  bool SearchRouteRun = false;
  bool ShowRouteRun = false;

  ResultList* LBRoute;
  QPushButton* BtnStartSearchRoute;
  QSpinBox* EdtKolMar;
  QLabel* lblRoutecount;
  QLabel* lblRouteInfo;
  QLabel* lblMinPath;
  ResultList* LbMinPath;
  QLabel* lblStartV;
  QComboBox* cmbstartv;
  QLabel* lblEndV;
  QComboBox* cmbendv;
  QPushButton* BtnMinPath;
  QPushButton* btnMinPathSteps;
  QMenu* popupRoute;
  QAction* MnuSaveRoute;
  QAction* mnuSaveImgRoute;

 private:
  /// Empties the route list with the two labels that describe it.
  void ClearRoutes();
};

}  // namespace uz::app
