#pragma once
// The status panel below the drawing area: the completeness, regularity and connectedness
// of the working graph and its number of components, written by every refresh.

#include <QFrame>

#include "core/report/report.h"

class QLabel;

namespace uz::app {

class StatusPanel : public QFrame {
  Q_OBJECT
 public:
  explicit StatusPanel(QWidget* parent = nullptr);

  /// Shows the action of `report`.
  void ShowAction(const TFullReport& report);

  QLabel* lblsvyazcount2;
  QLabel* lblOdnorod;
  QLabel* lblClicka;
  QLabel* lblSvyaz1;
};

}  // namespace uz::app
