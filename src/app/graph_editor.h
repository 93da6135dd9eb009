#pragma once
// The graph editor: the mouse handlers of the drawing area, its pop-up menus (a vertex, an
// edge, the empty area) and the switches of the "Параметры" page. Every change of the graph
// ends in `PageHost::GraphChanged`.

#include <QObject>
#include <Qt>
#include <vector>

#include "core/model/graph.h"

class QAction;
class QMenu;

namespace uz::app {

class PageHost;
class ParametersPage;
class ResultList;
class UndoHistory;

class GraphEditor : public QObject {
  Q_OBJECT
 public:
  /// The editor of `host`'s working graph; its menus are pop-ups of the host's window, which
  /// also gets the key F2 ("Создать вершину").
  GraphEditor(PageHost& host, UndoHistory& history);

  /// Connects the switches and the reverse-edge button of `switches` to their handlers;
  /// `clearedOnDirection` are emptied when the graph is made directed or undirected.
  void AttachSwitches(ParametersPage& switches, std::vector<ResultList*> clearedOnDirection);

  // --- Mouse handlers of the drawing area ---
  void imgGraphMouseDown(Qt::MouseButton button, int x, int y);
  void imgGraphMouseMove(int x, int y);
  void imgGraphMouseUp(Qt::MouseButton button, int x, int y);

  // --- Menu handlers ---
  void mnuDeVClick();
  void mnuDelEClick();
  void MnuVesEClick();
  void mnuPotokClick();
  void MnuClearClick();
  void mnuCreateVClick();
  void mnuCommentVClick() {}

  // --- Switches ---
  void ChkVzvesClick();
  void ChkOrgraphClick();
  void chkSetClick();
  void btnCreaterebClick();

  /// The edge menu follows the network switch and the hold.
  void UpdateEdgeMenu();
  /// Enables (true) or disables the menu entries that edit the graph.
  void SetEditingEnabled(bool enabled);

  // Pop-up menus of the drawing area and their entries.
  QMenu* MnuV;
  QAction* mnuDeV;
  QAction* mnuCommentV;
  QAction* mnuIconV;
  QMenu* MnuE;
  QAction* mnuDelE;
  QAction* MnuVesE;
  QAction* mnuPotok;
  QMenu* mnuRec;
  QAction* MnuClear;
  QAction* MnuCreateV;

 private:
  TV VertexAtRelease() const;
  TR EdgeAtRelease() const;

  PageHost& host_;
  UndoHistory& history_;
  ParametersPage* switches_ = nullptr;
  std::vector<ResultList*> clearedOnDirection_;
};

}  // namespace uz::app
