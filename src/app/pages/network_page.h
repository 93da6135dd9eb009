#pragma once
// "Сеть": source and sink, the maximum flow with its minimum cut.

#include "app/pages/tab_page.h"

class QComboBox;
class QLabel;
class QPushButton;

namespace uz::app {

class ResultList;

class NetworkPage : public TabPage {
  Q_OBJECT
 public:
  explicit NetworkPage(PageHost& host);

  void ShowAction(const TFullReport& report) override;
  void Refresh(TFullReport& report, const SearchControl& control) override;

  /// "Найти максимальный поток и минимальный разрез".
  void BtnWebClick();
  /// "По шагам": the flow labelling from the chosen source to the sink in the step view; a
  /// refused search is shown as the flow button shows it.
  void BtnWebStepsClick();

  QComboBox* cmbIst;
  QComboBox* cmbStok;
  ResultList* LBMinRazrez;
  QLabel* spSkinLabel34;
  QPushButton* BtnWeb;
  QPushButton* btnWebSteps;
};

}  // namespace uz::app
