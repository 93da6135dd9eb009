/*
 * Turns mouse events, context menu commands and the parameter switches into changes of the host's
 * graph. The spare slots of the graph carry the state between events: V[0] keeps the last release
 * point, where menu commands look for their target, and E[0]->p1 the vertex from which a new edge
 * is being pulled. Changes to the graph's structure, values or flags end in GraphChanged, while
 * hovering and dragging just redraw. AttachSwitches has to run before the switch handlers, which
 * use the page without a check.
 */
#include "app/graph_editor.h"

#include <QAction>
#include <QCheckBox>
#include <QMenu>
#include <QPushButton>
#include <QWidget>
#include <algorithm>

#include "app/page_host.h"
#include "app/pages/parameters_page.h"
#include "app/result_list.h"
#include "app/ui_host.h"
#include "app/undo_history.h"
#include "app/widgets.h"
#include "core/draw/draw.h"
#include "core/draw/hit_test.h"
#include "core/io/ini_file.h"

namespace uz::app {

namespace {

// The integer conversion of the weight, capacity and flow answers.
std::optional<std::int32_t> ToInteger(const QString& text) {
  // Gives no value for text that is not an integer; the weight and capacity dialogs then take 0,
  // while the flow dialog shows an error.
  return ParseIniInteger(text.toStdString());
}

}  // namespace

GraphEditor::GraphEditor(PageHost& host, UndoHistory& history) : host_(host), history_(history) {
  auto entry = [this](QMenu* menu, const char* name, const char* text,
                      void (GraphEditor::*handler)()) {
    // A null handler becomes an empty function, as for the icon entry, so the member pointer is
    // never called while null.
    return MenuEntry(menu, name, Q(text),
                     handler ? std::function<void()>([this, handler] { (this->*handler)(); })
                             : std::function<void()>());
  };
  MnuV = MakeMenu(host, "MnuV");
  mnuDeV = entry(MnuV, "mnuDeV", "Удалить", &GraphEditor::mnuDeVClick);
  mnuCommentV = entry(MnuV, "mnuCommentV", "Комментарий", &GraphEditor::mnuCommentVClick);
  mnuIconV = entry(MnuV, "mnuIconV", "Иконка", nullptr);
  mnuCommentV->setEnabled(false);
  mnuIconV->setEnabled(false);

  MnuE = MakeMenu(host, "MnuE");
  mnuDelE = entry(MnuE, "mnuDelE", "Удалить", &GraphEditor::mnuDelEClick);
  MnuVesE = entry(MnuE, "MnuVesE", "Вес", &GraphEditor::MnuVesEClick);
  mnuPotok = entry(MnuE, "mnuPotok", "Поток", &GraphEditor::mnuPotokClick);
  mnuPotok->setEnabled(false);

  mnuRec = MakeMenu(host, "mnuRec");
  MnuClear = entry(mnuRec, "MnuClear", "Очистить", &GraphEditor::MnuClearClick);
  MnuCreateV = entry(mnuRec, "MnuCreateV", "Создать вершину", &GraphEditor::mnuCreateVClick);
  // The shortcut also acts while the menu is closed, at the last release point.
  MnuCreateV->setShortcut(QKeySequence(Qt::Key_F2));
  MnuCreateV->setShortcutContext(Qt::WindowShortcut);
  host.Window()->addAction(MnuCreateV);
}

// The page and the lists are kept as plain pointers, so they must stay alive as long as the
// switches can call the handlers here.
void GraphEditor::AttachSwitches(ParametersPage& switches,
                                 std::vector<ResultList*> clearedOnDirection) {
  switches_ = &switches;
  clearedOnDirection_ = std::move(clearedOnDirection);
  connect(&switches, &ParametersPage::WeightedToggled, this, [this] { ChkVzvesClick(); });
  connect(&switches, &ParametersPage::DirectedToggled, this, [this] { ChkOrgraphClick(); });
  connect(&switches, &ParametersPage::NetworkToggled, this, [this] { chkSetClick(); });
  connect(&switches, &ParametersPage::ReverseEdgesClicked, this, [this] { btnCreaterebClick(); });
}

void GraphEditor::SetEditingEnabled(bool enabled) {
  for (QAction* a : {mnuDeV, mnuDelE, MnuVesE, MnuClear, MnuCreateV}) a->setEnabled(enabled);
}

// The target is looked up afresh from the release point instead of being remembered, so a command
// finds null, and does nothing, when no vertex lies there any more.
TV GraphEditor::VertexAtRelease() const {
  const TVC& at = *host_.Graph()->V[0];
  return GetVChoord(*host_.Graph(), at.x, at.y);
}

TR GraphEditor::EdgeAtRelease() const {
  const TVC& at = *host_.Graph()->V[0];
  return GetEChoord(*host_.Graph(), at.x, at.y);
}

void GraphEditor::imgGraphMouseDown(Qt::MouseButton button, int x, int y) {
  TGraph& g = *host_.Graph();
  Colorarray& settings = host_.Settings();
  if (button == Qt::LeftButton) {
    const TV v = GetVChoord(g, x, y);
    const TR e = GetEChoord(g, x, y);
    if (v) {
      v->status = settings.dragv;
      v->move = true;
    } else if (!e) {
      // A left press on empty ground records the point in the settings; the release sets both
      // values back to 0.
      settings.dx = x;
      settings.dy = y;
    }
  } else if (button == Qt::RightButton) {
    // Marks the start of a possible new edge. The release decides whether it becomes an edge or a
    // menu.
    if (const TV v = GetVChoord(g, x, y)) g.E[0]->p1 = v;
  }
  host_.Redraw();
}

void GraphEditor::imgGraphMouseMove(int x, int y) {
  TGraph& g = *host_.Graph();
  const Colorarray& settings = host_.Settings();
  for (int i = 1; i <= g.VCount(); ++i) {
    TVC& v = *g.V[static_cast<std::size_t>(i)];
    if (!v.move) continue;
    // Keeps the whole circle inside the picture: with a width of 800 and a radius of 20, x = 810
    // becomes 780 and x = -5 becomes 20.
    x = std::max(std::min(x, settings.wi - settings.rad), settings.rad);
    y = std::min(std::max(y, settings.rad), settings.he - settings.rad);
    v.x = x;
    v.y = y;
    host_.Redraw();
    // One vertex is dragged at a time, and the hover marks below are skipped meanwhile.
    return;
  }
  const TV v = GetVChoord(g, x, y);
  const TR e = GetEChoord(g, x, y);
  // A vertex takes precedence over an edge under the same point, so the two are not highlighted
  // together.
  if (v && !v->move)
    v->status = settings.movev;
  else if (!v && e)
    e->status = settings.mevee;
  const TV start = g.E[0]->p1;
  // The edge being pulled is drawn over this one redraw and is not part of the graph. The callback
  // refers to local variables, so it must run before this method returns.
  host_.RedrawWith([&](TCanvas& canvas) {
    if (!start) return;
    canvas.SetPenColor(settings.colore);
    // The vertex radius follows the zoom, with halves going to the even number: 25 at a scale of
    // 50 gives 12.5 and so 12.
    DrawReb(canvas, g.Orgraph, RoundHalfEven(settings.rad * settings.scale / 100.0), start->x,
            start->y, x, y);
  });
}

void GraphEditor::imgGraphMouseUp(Qt::MouseButton button, int x, int y) {
  TGraph& g = *host_.Graph();
  Colorarray& settings = host_.Settings();
  settings.dx = 0;
  settings.dy = 0;
  settings.move = false;
  // Stored ahead of the menu choice because the menu commands read their position from here.
  g.V[0]->x = x;
  g.V[0]->y = y;
  // Ends the drag whichever button was released, so no vertex keeps following the pointer.
  for (int i = 1; i <= g.VCount(); ++i) {
    TVC& v = *g.V[static_cast<std::size_t>(i)];
    if (!v.move) continue;
    v.move = false;
    v.status = settings.colorV;
  }
  // A menu opens after the release has been handled, so its command finds the release
  // point and a redrawn picture.
  QMenu* menu = nullptr;
  bool changed = false;
  if (button == Qt::RightButton) {
    const TV v = GetVChoord(g, x, y);
    const TV s = g.E[0]->p1;
    if (v) {
      // A right click without a pull has the same vertex at both ends, or no start at all, and
      // opens the vertex menu. Released over another vertex, it creates the edge from s to v
      // instead.
      if (!s || s == v) {
        menu = MnuV;
      } else {
        g.Create(s, v);
        changed = true;
      }
    } else if (GetEChoord(g, x, y)) {
      // The edge menu opens even if a pull began at a vertex, whereas the menu for empty ground
      // needs a right press that began off any vertex. A pull released on empty ground is simply
      // dropped.
      menu = MnuE;
    } else if (!s) {
      menu = mnuRec;
    }
    // Cleared after each right release; otherwise the next mouse move would go on drawing the line
    // from the old start.
    g.E[0]->p1 = nullptr;
  }
  if (changed) {
    host_.GraphChanged();
  } else {
    host_.Redraw();
    // A drag ends here: its moves are one step.
    history_.RecordStep();
  }
  if (menu) host_.Ui().Popup(menu, host_.Ui().CursorPos());
}

void GraphEditor::mnuDeVClick() {
  const TV v = VertexAtRelease();
  if (!v) return;
  host_.Graph()->Delete(v);
  host_.GraphChanged();
}

void GraphEditor::mnuDelEClick() {
  const TR e = EdgeAtRelease();
  if (!e) return;
  host_.Graph()->Delete(e);
  host_.GraphChanged();
}

void GraphEditor::MnuVesEClick() {
  const TR e = EdgeAtRelease();
  if (!e) return;
  const QString n = QString::number(host_.Graph()->Num(e));
  // A new value is drawn and analysed at once, so no tab shows results of the old one.
  const std::int32_t before = e->ves;
  if (host_.Graph()->Web) {
    const QString ask = QStringLiteral("Пропускная способность для ребра e%1:").arg(n);
    const std::int32_t old = e->ves;
    QString prompt = ask;
    // In a network `ves` is the capacity and may not be below the flow. The answer is stored
    // before the check so that the next prompt offers it: with a flow of 5, an answer of 3 asks
    // again and 7 is accepted. Cancelling restores the value from before the first prompt.
    for (;;) {
      const std::optional<QString> answer =
          host_.Ui().InputNumber(host_.Window(), QStringLiteral("Введите пропускную способность"),
                                 prompt, QString::number(e->ves));
      if (!answer) {
        e->ves = old;
        break;
      }
      e->ves = ToInteger(*answer).value_or(0);
      if (e->ves >= e->potok) break;
      prompt = QStringLiteral("Пропускная способность %1 меньше потока %2 через ребро e%3.\n")
                   .arg(e->ves)
                   .arg(e->potok)
                   .arg(n) +
               ask;
    }
  } else {
    const QString answer =
        host_.Ui().InputQuery(host_.Window(), QStringLiteral("Введите вес"),
                              QStringLiteral("Вес для ребра e%1:").arg(n), QString::number(e->ves));
    e->ves = ToInteger(answer).value_or(0);
  }
  if (e->ves != before) host_.GraphChanged();
}

void GraphEditor::mnuPotokClick() {
  const TR e = EdgeAtRelease();
  if (!e) return;
  const QString n = QString::number(host_.Graph()->Num(e));
  const QString ask = QStringLiteral("Поток через ребро e%1:").arg(n);
  const std::int32_t old = e->potok;
  QString prompt = ask;
  // The mirror of the capacity dialog: here the flow may not exceed `ves`. With a capacity of 4,
  // an answer of 6 asks again and 4 is accepted.
  for (;;) {
    const std::optional<QString> answer = host_.Ui().InputNumber(
        host_.Window(), QStringLiteral("Введите поток"), prompt, QString::number(e->potok));
    if (!answer) {
      e->potok = old;
      break;
    }
    const auto value = ToInteger(*answer);
    if (!value) {
      host_.Ui().Message(host_.Window(), QMessageBox::Critical, host_.Window()->windowTitle(),
                         QStringLiteral("«%1» не является целым числом").arg(*answer));
      break;
    }
    e->potok = *value;
    if (e->potok <= e->ves) break;
    prompt = QStringLiteral("Поток %1 больше пропускной способности %2 ребра e%3.\n")
                 .arg(e->potok)
                 .arg(e->ves)
                 .arg(n) +
             ask;
  }
  if (e->potok != old) host_.GraphChanged();
}

void GraphEditor::MnuClearClick() {
  // Declining leaves the graph as it was.
  if (!host_.ConfirmDiscard()) return;
  host_.Graph()->Create();
  host_.GraphChanged();
}

void GraphEditor::mnuCreateVClick() {
  const TVC& at = *host_.Graph()->V[0];
  host_.Graph()->Create(at.x, at.y);
  host_.GraphChanged();
}

void GraphEditor::ChkVzvesClick() {
  host_.Graph()->Vzves = switches_->ChkVzves->isChecked();
  host_.GraphChanged();
}

void GraphEditor::ChkOrgraphClick() {
  ParametersPage& parameters = *switches_;
  for (ResultList* list : clearedOnDirection_) list->Clear();
  TGraph& g = *host_.Graph();
  // Tests the old direction, so it has to come before the flag is overwritten: the vertices turn
  // white when a directed graph becomes undirected.
  if (g.Orgraph)
    for (int i = 1; i <= g.VCount(); ++i) g.V[static_cast<std::size_t>(i)]->color = kWhite;
  g.Orgraph = parameters.ChkOrgraph->isChecked();
  parameters.btnCreatereb->setEnabled(g.Orgraph && !host_.IsHeld());
  g.CheckGraph();
  host_.GraphChanged();
}

void GraphEditor::UpdateEdgeMenu() {
  const TGraph& g = *host_.Graph();
  // "Вес" on a weighted graph, "Пропускная способность" in a network; never while held.
  MnuVesE->setEnabled(!host_.IsHeld() && (g.Vzves || g.Web));
  mnuPotok->setEnabled(g.Web);
  MnuVesE->setText(g.Web ? QStringLiteral("Пропускная способность") : QStringLiteral("Вес"));
}

void GraphEditor::chkSetClick() {
  ParametersPage& parameters = *switches_;
  TGraph& g = *host_.Graph();
  // Set first, since UpdateEdgeMenu takes the edge menu's caption and enabled entries from this
  // flag.
  g.Web = parameters.chkSet->isChecked();
  UpdateEdgeMenu();
  parameters.UpdateSwitchStates();
  if (g.Web) {
    // Shown ticked, while the graph's own flags stay as they are.
    parameters.SetCheckedQuietly(parameters.ChkVzves, true);
    // An ordinary tick would reach ChkVzvesClick and ChkOrgraphClick, which copy the boxes into
    // the graph. As the flags are untouched, leaving the network mode can show them again: an
    // unweighted graph gets its empty weight box back.
    parameters.SetCheckedQuietly(parameters.ChkOrgraph, true);
    for (int i = 1; i <= g.VCount(); ++i) g.V[static_cast<std::size_t>(i)]->color = kWhite;
  } else {
    parameters.SetCheckedQuietly(parameters.ChkVzves, g.Vzves);
    parameters.SetCheckedQuietly(parameters.ChkOrgraph, g.Orgraph);
  }
  parameters.btnColoring->setEnabled(!g.Orgraph);
  host_.GraphChanged();
}

void GraphEditor::btnCreaterebClick() {
  TGraph& g = *host_.Graph();
  // The count is taken before the loop because Create appends to the list being walked; with three
  // edges just e1 to e3 are reversed, not their new opposites. The end points alone are passed on,
  // so weight and flow are not carried over.
  const int m = g.ECount();
  for (int j = 1; j <= m; ++j) {
    // Copies of the handles: Create appends to E and may move its storage.
    const TV head = g.E[static_cast<std::size_t>(j)]->p2;
    const TV tail = g.E[static_cast<std::size_t>(j)]->p1;
    g.Create(head, tail);
  }
  host_.GraphChanged();
}

}  // namespace uz::app
