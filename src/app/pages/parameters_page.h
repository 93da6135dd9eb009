#pragma once
// "Параметры": the switches of the graph's kind (handled by the editor), the vertex and
// edge counts, the colouring and the reverse-edge button.

#include "app/pages/tab_page.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace uz::app {

class ParametersPage : public TabPage {
  Q_OBJECT
 public:
  explicit ParametersPage(PageHost& host);

  void ShowAction(const TFullReport& report) override;
  void Refresh(TFullReport& report, const SearchControl& control) override;
  void SetEditingEnabled(bool enabled) override;

  /// "Раскрасить граф".
  void btnColoringClick();
  /// Sets a switch without running its handler.
  void SetCheckedQuietly(QCheckBox* box, bool checked);
  /// The switches follow the working graph's flags, without running their handlers.
  void FollowGraph();
  /// The enabled states of the switches and the reverse-edge button: held with the other
  /// editing controls, the weight and direction switches also while the graph is a network.
  void UpdateSwitchStates();

  QCheckBox* ChkVzves;
  QCheckBox* ChkOrgraph;
  QCheckBox* chkSet;
  QLineEdit* edtKolV;
  QLineEdit* edtkole;
  QPushButton* btnColoring;
  QLabel* lblChromatic;
  QPushButton* btnCreatereb;

 signals:
  /// A switch was changed by the user (not set quietly), or the reverse-edge button clicked;
  /// the editor handles them.
  void WeightedToggled();
  void DirectedToggled();
  void NetworkToggled();
  void ReverseEdgesClicked();

 private:
  /// Puts the colouring label back to its caption without a number.
  void ClearColoring();

  bool switchesQuiet_ = false;
  // The graph the label's number was found for (null when the label shows none).
  PAnalysed coloured_;
};

}  // namespace uz::app
