// The main window's graph editor and drawing: the mouse handlers of the drawing area, its
// pop-up menus and the switches of the "Параметры" page. Every change of the graph ends in
// `GraphChanged`.

#include <QAction>
#include <QCheckBox>
#include <QMenu>
#include <QPushButton>
#include <algorithm>

#include "app/graph_view.h"
#include "app/main_window.h"
#include "app/pages/parameters_page.h"
#include "app/pages/routes_page.h"
#include "app/pages/spanning_trees_page.h"
#include "app/result_list.h"
#include "app/ui_host.h"
#include "core/draw.h"
#include "core/hit_test.h"
#include "core/ini_file.h"
#include "render/qt_canvas.h"

namespace uz::app {

namespace {

// The integer conversion of the weight, capacity and flow answers.
std::optional<std::int32_t> ToInteger(const QString& text) {
  // An empty optional means the text is not an integer: the weight and capacity prompts turn it
  // into 0, while the flow prompt shows an error and ends.
  return ParseIniInteger(text.toStdString());
}

}  // namespace

// Draws the working graph first and then lets `after` paint on the same canvas, so an overlay lies
// on top. The inner block destroys the canvas before `Present` asks the view to repaint.
template <typename After>
void TForm1::RedrawThen(After after) {
  {
    QtCanvas canvas(imgGraph->Image());
    Draw(*MainGraph, canvas, *MainGraph, false);
    after(canvas);
  }
  Present();
}

void TForm1::Present() {
  // Counts pictures, previews included, not repaints: `update` only schedules a paint event, so
  // several pictures made in one handler may reach the screen as one.
  ++drawCount_;
  imgGraph->update();
}

void TForm1::Redraw() {
  RedrawThen([](TCanvas&) {});
}

void TForm1::Highlight(const PGraph& result) {
  if (!result) {
    Redraw();
    return;
  }
  // Arrows as in the main drawing.
  result->Orgraph = MainGraph->Orgraph;
  // The result is drawn in its own pass with the working graph as context and the last argument
  // true, which sets it apart from the plain pass below it.
  RedrawThen([&](TCanvas& canvas) { Draw(*result, canvas, *MainGraph, true); });
}

void TForm1::DrawPreview(const TGraph& g) {
  {
    // The preview is its own context here, so the working graph is neither drawn nor changed.
    QtCanvas canvas(imgGraph->Image());
    Draw(g, canvas, g, false);
  }
  Present();
}

TV TForm1::VertexAtRelease() const {
  // `V[0]` is not a vertex of the graph, whose vertices run from 1 to `VCount`. It holds the point
  // of the last mouse release, stored by `imgGraphMouseUp`, which is how a menu command learns
  // where it was opened.
  const TVC& at = *MainGraph->V[0];
  return GetVChoord(*MainGraph, at.x, at.y);
}

TR TForm1::EdgeAtRelease() const {
  const TVC& at = *MainGraph->V[0];
  return GetEChoord(*MainGraph, at.x, at.y);
}

void TForm1::imgGraphMouseDown(Qt::MouseButton button, int x, int y) {
  TGraph& g = *MainGraph;
  if (button == Qt::LeftButton) {
    const TV v = GetVChoord(g, x, y);
    const TR e = GetEChoord(g, x, y);
    if (v) {
      v->status = arrcol.dragv;
      v->move = true;
    } else if (!e) {
      arrcol.dx = x;
      arrcol.dy = y;
    }
  } else if (button == Qt::RightButton) {
    // `E[0]` likewise is no edge: its `p1` keeps the vertex where a right-button drag began, until
    // the release clears it. It stays null when the press missed every vertex.
    if (const TV v = GetVChoord(g, x, y)) g.E[0]->p1 = v;
  }
  Redraw();
}

void TForm1::imgGraphMouseMove(int x, int y) {
  TGraph& g = *MainGraph;
  // A vertex being dragged takes the whole move: the first one with `move` set follows the mouse,
  // and the return skips the hit tests and the edge preview below.
  for (int i = 1; i <= g.VCount(); ++i) {
    TVC& v = *g.V[static_cast<std::size_t>(i)];
    if (!v.move) continue;
    // Keeps the whole circle inside the area. With `wi` 360 and `rad` 10, x = 355 becomes 350 and
    // x = -4 becomes 10.
    x = std::max(std::min(x, arrcol.wi - arrcol.rad), arrcol.rad);
    y = std::min(std::max(y, arrcol.rad), arrcol.he - arrcol.rad);
    v.x = x;
    v.y = y;
    Redraw();
    return;
  }
  const TV v = GetVChoord(g, x, y);
  const TR e = GetEChoord(g, x, y);
  // A vertex takes precedence over an edge under the same point. The status is set before the
  // drawing so that this picture already shows it.
  if (v && !v->move)
    v->status = arrcol.movev;
  else if (!v && e)
    e->status = arrcol.mevee;
  const TV start = g.E[0]->p1;
  // While a right-button drag is under way, the edge to be made is painted from its start vertex
  // to the mouse. It exists only in the picture; the graph gets it at the release.
  RedrawThen([&](TCanvas& canvas) {
    if (!start) return;
    canvas.SetPenColor(arrcol.colore);
    DrawReb(canvas, g.Orgraph, RoundHalfEven(arrcol.rad * arrcol.scale / 100.0), start->x, start->y,
            x, y);
  });
}

void TForm1::imgGraphMouseUp(Qt::MouseButton button, int x, int y) {
  TGraph& g = *MainGraph;
  arrcol.dx = 0;
  arrcol.dy = 0;
  arrcol.move = false;
  // Stored before any menu can open, because `VertexAtRelease`, `EdgeAtRelease` and
  // `mnuCreateVClick` read the point from here.
  g.V[0]->x = x;
  g.V[0]->y = y;
  for (int i = 1; i <= g.VCount(); ++i) {
    TVC& v = *g.V[static_cast<std::size_t>(i)];
    if (!v.move) continue;
    v.move = false;
    v.status = arrcol.colorV;
  }
  // A menu opens after the release has been handled, so its command finds the release
  // point and a redrawn picture.
  QMenu* menu = nullptr;
  bool changed = false;
  if (button == Qt::RightButton) {
    const TV v = GetVChoord(g, x, y);
    const TV s = g.E[0]->p1;
    // A right release on the start vertex, or on a vertex without a start, opens the vertex menu;
    // on a different vertex it adds an edge from the start to it. Over empty ground a menu opens
    // only without a start, so an edge drag dropped there is simply abandoned.
    if (v) {
      if (!s || s == v) {
        menu = MnuV;
      } else {
        g.Create(s, v);
        changed = true;
      }
    } else if (GetEChoord(g, x, y)) {
      menu = MnuE;
    } else if (!s) {
      menu = mnuRec;
    }
    // Cleared before the redraw and the menu, otherwise the next mouse move would go on painting
    // an edge from the old start.
    g.E[0]->p1 = nullptr;
  }
  if (changed) {
    GraphChanged();
  } else {
    Redraw();
    // A drag ends here: its moves are one step.
    RecordStep();
  }
  if (menu) host_.Popup(menu, host_.CursorPos());
}

void TForm1::mnuDeVClick() {
  const TV v = VertexAtRelease();
  if (!v) return;
  MainGraph->Delete(v);
  GraphChanged();
}

void TForm1::mnuDelEClick() {
  const TR e = EdgeAtRelease();
  if (!e) return;
  MainGraph->Delete(e);
  GraphChanged();
}

void TForm1::MnuVesEClick() {
  const TR e = EdgeAtRelease();
  if (!e) return;
  const QString n = QString::number(MainGraph->Num(e));
  // A new value is drawn and analysed at once, so no tab shows results of the old one.
  const std::int32_t before = e->ves;
  if (MainGraph->Web) {
    const QString ask = QStringLiteral("Пропускная способность для ребра e%1:").arg(n);
    const std::int32_t old = e->ves;
    QString prompt = ask;
    for (;;) {
      const std::optional<QString> answer = host_.InputNumber(
          this, QStringLiteral("Введите пропускную способность"), prompt, QString::number(e->ves));
      // Cancelling also takes back answers refused earlier in the loop. With capacity 8 and flow
      // 5, the answer 3 is written, refused and offered again; cancelling then restores 8.
      if (!answer) {
        e->ves = old;
        break;
      }
      // Text that is not an integer counts as 0, so it is refused like any other small value when
      // the flow is positive.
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
        host_.InputQuery(this, QStringLiteral("Введите вес"),
                         QStringLiteral("Вес для ребра e%1:").arg(n), QString::number(e->ves));
    e->ves = ToInteger(answer).value_or(0);
  }
  if (e->ves != before) GraphChanged();
}

void TForm1::mnuPotokClick() {
  const TR e = EdgeAtRelease();
  if (!e) return;
  const QString n = QString::number(MainGraph->Num(e));
  const QString ask = QStringLiteral("Поток через ребро e%1:").arg(n);
  const std::int32_t old = e->potok;
  QString prompt = ask;
  for (;;) {
    const std::optional<QString> answer =
        host_.InputNumber(this, QStringLiteral("Введите поток"), prompt, QString::number(e->potok));
    if (!answer) {
      e->potok = old;
      break;
    }
    const auto value = ToInteger(*answer);
    if (!value) {
      host_.Message(this, QMessageBox::Critical, windowTitle(),
                    QStringLiteral("«%1» не является целым числом").arg(*answer));
      break;
    }
    e->potok = *value;
    // A flow equal to the capacity is accepted. With capacity 8, the answer 8 ends the loop and 10
    // asks again.
    if (e->potok <= e->ves) break;
    prompt = QStringLiteral("Поток %1 больше пропускной способности %2 ребра e%3.\n")
                 .arg(e->potok)
                 .arg(e->ves)
                 .arg(n) +
             ask;
  }
  if (e->potok != old) GraphChanged();
}

void TForm1::MnuClearClick() {
  if (!ConfirmDiscard()) return;
  MainGraph->Create();
  GraphChanged();
}

void TForm1::mnuCreateVClick() {
  const TVC& at = *MainGraph->V[0];
  MainGraph->Create(at.x, at.y);
  GraphChanged();
}

void TForm1::ChkVzvesClick() {
  MainGraph->Vzves = Page<ParametersPage>().ChkVzves->isChecked();
  GraphChanged();
}

void TForm1::ChkOrgraphClick() {
  ParametersPage& parameters = Page<ParametersPage>();
  // Both lists are emptied before the flag changes, so neither keeps entries found under the other
  // setting.
  Page<SpanningTreesPage>().LBMinOstov->Clear();
  Page<RoutesPage>().LBRoute->Clear();
  TGraph& g = *MainGraph;
  // This tests the flag before the switch is applied: vertex colours are reset to white only when
  // the graph was directed until now.
  if (g.Orgraph)
    for (int i = 1; i <= g.VCount(); ++i) g.V[static_cast<std::size_t>(i)]->color = kWhite;
  g.Orgraph = parameters.ChkOrgraph->isChecked();
  parameters.btnCreatereb->setEnabled(g.Orgraph && !IsHeld());
  g.CheckGraph();
  GraphChanged();
}

void TForm1::UpdateEdgeMenu() {
  const TGraph& g = *MainGraph;
  // "Вес" on a weighted graph, "Пропускная способность" in a network; never while held.
  MnuVesE->setEnabled(!IsHeld() && (g.Vzves || g.Web));
  mnuPotok->setEnabled(g.Web);
  MnuVesE->setText(g.Web ? QStringLiteral("Пропускная способность") : QStringLiteral("Вес"));
}

void TForm1::chkSetClick() {
  ParametersPage& parameters = Page<ParametersPage>();
  TGraph& g = *MainGraph;
  // The flag is set first because `UpdateEdgeMenu` reads it to choose the entry's caption and
  // state.
  g.Web = parameters.chkSet->isChecked();
  UpdateEdgeMenu();
  parameters.UpdateSwitchStates();
  if (g.Web) {
    // Shown ticked, while the graph's own flags stay as they are.
    parameters.SetCheckedQuietly(parameters.ChkVzves, true);
    parameters.SetCheckedQuietly(parameters.ChkOrgraph, true);
    for (int i = 1; i <= g.VCount(); ++i) g.V[static_cast<std::size_t>(i)]->color = kWhite;
  } else {
    // Leaving the network shows the graph's own flags again: an unweighted graph, ticked while it
    // was a network, becomes unticked. Setting the ticks quietly keeps the switches' handlers from
    // running.
    parameters.SetCheckedQuietly(parameters.ChkVzves, g.Vzves);
    parameters.SetCheckedQuietly(parameters.ChkOrgraph, g.Orgraph);
  }
  parameters.btnColoring->setEnabled(!g.Orgraph);
  GraphChanged();
}

void TForm1::SyncSwitchesWithGraph() {
  Page<ParametersPage>().FollowGraph();
  UpdateEdgeMenu();
}

void TForm1::btnCreaterebClick() {
  TGraph& g = *MainGraph;
  // The count is taken before the loop because `Create` appends edges; a live count would make the
  // loop reverse its own additions without end. An edge from 1 to 2 gains one from 2 to 1.
  const int m = g.ECount();
  for (int j = 1; j <= m; ++j) {
    // Copies of the handles: Create appends to E and may move its storage.
    const TV head = g.E[static_cast<std::size_t>(j)]->p2;
    const TV tail = g.E[static_cast<std::size_t>(j)]->p1;
    g.Create(head, tail);
  }
  // Called once after the loop, so the whole batch is one redraw, one refresh and one step of
  // undo.
  GraphChanged();
}

}  // namespace uz::app
