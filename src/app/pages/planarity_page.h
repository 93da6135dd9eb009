#pragma once
// "Планарность": the cliques and the planarity verdict; the exact verdict with the Kuratowski
// subgraph of a non-planar graph, and the drawing without crossings of a planar one.

#include "app/pages/tab_page.h"

class QLabel;
class QPushButton;

namespace uz::app {

class ResultList;

class PlanarityPage : public TabPage {
  Q_OBJECT
 public:
  explicit PlanarityPage(PageHost& host);

  /// Moves the working graph's vertices to a drawing without crossings (nothing for a graph
  /// that is not planar), as one change of the graph.
  void btnPlanarLayoutClick();
  void SetEditingEnabled(bool enabled) override;

  ResultList* lbKliki;
  QLabel* lblPlanar;
  QLabel* lblPlanarExact;
  ResultList* lbKuratowski;
  QPushButton* btnPlanarLayout;

 protected:
  void Clear() override;
  void Show(const TFullReport& report) override;

 private:
  bool layoutPossible_ = false;  ///< the shown report's graph is planar and has vertices
};

}  // namespace uz::app
