#pragma once
// "Обходы": breadth-first and depth-first traversals from a chosen start vertex, the
// vertices they do not reach and the topological order of a directed graph.

#include "app/pages/tab_page.h"

class QComboBox;

namespace uz::app {

class ResultList;

class TraversalsPage : public TabPage {
  Q_OBJECT
 public:
  explicit TraversalsPage(PageHost& host);

  void Refresh(TFullReport& report, const SearchControl& control) override;

  /// The traversals from the chosen start vertex; empty lists while none is chosen.
  void ShowTraversal();

  QComboBox* cmbTraverseStart;
  ResultList* lbBfs;
  ResultList* lbDfs;
  ResultList* lbUnreached;
  ResultList* lbTopological;

 protected:
  void Clear() override;
};

}  // namespace uz::app
