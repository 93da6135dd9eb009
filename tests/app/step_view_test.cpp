// The step view: opened from the three buttons, moved by its keys, buttons and sentences,
// holding the graph while open and giving back the plain drawing when left.

#include "app/step_view.h"

#include <QComboBox>
#include <QListView>
#include <QPushButton>
#include <functional>
#include <string>
#include <vector>

#include "app/page_control.h"
#include "window_fixture.h"

namespace uz::app {
namespace {

using testing_support::WindowTest;

std::string Where(const QWidget* w) {
  // Names a widget by class and object name, so a failure inside the loop over all the widgets
  // tells which one it was.
  return std::string(w->metaObject()->className()) + " " + w->objectName().toStdString();
}

// A graph and the method to be stepped through on it. The runs take vertex 1 as the start and the
// highest number as the end, where the method needs them.
struct StepCase {
  const char* name;
  // Weighted arcs over `vertices` vertices in rows of four.
  int vertices;
  // Each entry is from, to and weight; in a network the third number is the capacity.
  test::Arcs edges;
  bool orgraph, web;
  StepMethod method;
};

void PrintTo(const StepCase& c, std::ostream* os) {
  *os << c.name;
}

class StepViewTest : public WindowTest, public ::testing::WithParamInterface<StepCase> {
 protected:
  static std::array<int, 2> RowsOfFour(int i, int) {
    // Vertices count from 1, hence i - 1. Vertex 4 lands at (310, 60) and vertex 5 opens the
    // second row at (40, 180).
    return {40 + 90 * ((i - 1) % 4), 60 + 120 * ((i - 1) / 4)};
  }
  void Build(const StepCase& c) {
    // The qualified name is needed because this Build hides the one it calls; without it the
    // compiler would look no further than this class.
    WindowTest::Build(
        c.vertices, c.edges,
        {.directed = c.orgraph, .weighted = true, .web = c.web, .layout = RowsOfFour});
  }
  static void Choose(QComboBox* box, int vertex) {
    // The boxes are searched by caption, so the row need not match the vertex number. findText
    // gives -1 when the vertex is missing, and the assertion stops before that could clear the
    // choice.
    const int i = box->findText(QStringLiteral("v%1").arg(vertex));
    ASSERT_GE(i, 0) << vertex;
    box->setCurrentIndex(i);
  }
  // Opens the method's page, chooses the first and the last vertex and clicks "По шагам".
  QPushButton* ClickSteps(const StepCase& c) {
    QPushButton* button = nullptr;
    if (c.method == StepMethod::kMinPath) {
      RoutesPage& p = form->Page<RoutesPage>();
      Open(&p);
      Choose(p.cmbstartv, 1);
      Choose(p.cmbendv, c.vertices);
      button = p.btnMinPathSteps;
    } else if (c.method == StepMethod::kMaxFlow) {
      NetworkPage& p = form->Page<NetworkPage>();
      Open(&p);
      Choose(p.cmbIst, 1);
      Choose(p.cmbStok, c.vertices);
      button = p.btnWebSteps;
    } else {
      SpanningTreesPage& p = form->Page<SpanningTreesPage>();
      Open(&p);
      button = p.btnMinOstovSteps;
    }
    // EXPECT and not ASSERT, since the function returns a pointer and ASSERT works only where
    // nothing is returned.
    EXPECT_TRUE(button->isEnabled());
    EXPECT_EQ(button->text(), "По шагам");
    QTest::mouseClick(button, Qt::LeftButton);
    return button;
  }
  void Key(StepView& view, Qt::Key key) { QTest::keyClick(view.lstSteps, key); }
  // A separate copy, so that the redraws made by later steps do not change a picture kept for
  // comparison.
  QImage Picture() const { return form->Area().Image().copy(); }
};

TEST_P(StepViewTest, ButtonOpensTheViewKeysMoveAndLeavingRestores) {
  const StepCase& c = GetParam();
  TForm1& f = Start();
  Build(c);
  // Taken before the view opens, as the last check of the test compares the drawing with it after
  // leaving.
  const QImage plain = Picture();
  ClickSteps(c);
  StepView* view = f.StepsIfMade();
  ASSERT_NE(view, nullptr);
  ASSERT_TRUE(view->IsOpen());
  EXPECT_TRUE(view->isVisible());
  EXPECT_EQ(view->Record().method, c.method);
  // With n steps there are n + 1 positions: 0 is the start state and p is the state after p steps.
  // The sentence of position p is therefore steps[p - 1], in row p - 1 of the list.
  const std::size_t n = view->Record().steps.size();
  // Three steps are the least this test can use, because it clicks the row with index 2 further
  // down.
  ASSERT_GE(n, 3u);
  EXPECT_EQ(view->Position(), 0u);
  EXPECT_EQ(view->lstSteps->model()->rowCount(), static_cast<int>(n));
  EXPECT_TRUE(f.IsHeld());
  EXPECT_FALSE(f.Area().isEnabled());
  EXPECT_FALSE(f.Editor().MnuClear->isEnabled());

  // The start state is drawn over the picture (labels "∞" or the flows "0/c").
  const QImage start = Picture();
  // For the spanning tree the start state need not differ from the plain drawing, so no difference
  // is demanded there.
  if (c.method != StepMethod::kMinOstov) {
    EXPECT_NE(start, plain);
  }

  Key(*view, Qt::Key_Right);
  EXPECT_EQ(view->Position(), 1u);
  EXPECT_EQ(view->lblStepText->text().toStdString(), view->Record().steps[0].text);
  EXPECT_EQ(view->lstSteps->currentIndex().row(), 0);
  Key(*view, Qt::Key_End);
  EXPECT_EQ(view->Position(), n);
  const QImage end = Picture();
  EXPECT_NE(end, start) << "the end state shows the result";
  EXPECT_FALSE(view->btnStepForward->isEnabled());
  Key(*view, Qt::Key_Right);
  EXPECT_EQ(view->Position(), n) << "nothing past the end";
  Key(*view, Qt::Key_Left);
  EXPECT_EQ(view->Position(), n - 1);
  Key(*view, Qt::Key_Home);
  EXPECT_EQ(view->Position(), 0u);
  // Going back must undo what the steps drew: the picture depends on the position, not on the way
  // it was reached.
  EXPECT_EQ(Picture(), start) << "back at the start the start is drawn again";
  EXPECT_FALSE(view->btnStepBack->isEnabled());
  Key(*view, Qt::Key_Left);
  EXPECT_EQ(view->Position(), 0u);

  // The buttons do what the keys do.
  QTest::mouseClick(view->btnStepEnd, Qt::LeftButton);
  EXPECT_EQ(view->Position(), n);
  // The end was reached by key before and by button now, and both must draw the same state.
  EXPECT_EQ(Picture(), end);
  QTest::mouseClick(view->btnStepBack, Qt::LeftButton);
  EXPECT_EQ(view->Position(), n - 1);
  QTest::mouseClick(view->btnStepStart, Qt::LeftButton);
  QTest::mouseClick(view->btnStepForward, Qt::LeftButton);
  EXPECT_EQ(view->Position(), 1u);

  // A click on a sentence goes to the state after its step.
  QListView* list = view->lstSteps;
  const QModelIndex row = list->model()->index(2, 0);
  // visualRect is given in the viewport's coordinates, so the click goes to the viewport and not
  // to the list widget around it. Row 2 leads to position 3.
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(row).center());
  EXPECT_EQ(view->Position(), 3u);
  EXPECT_EQ(view->lblStepText->text().toStdString(), view->Record().steps[2].text);

  QTest::mouseClick(view->btnStepClose, Qt::LeftButton);
  EXPECT_FALSE(view->IsOpen());
  EXPECT_FALSE(view->isVisible());
  EXPECT_FALSE(f.IsHeld());
  EXPECT_TRUE(f.Area().isEnabled());
  EXPECT_TRUE(f.Editor().MnuClear->isEnabled());
  EXPECT_EQ(Picture(), plain) << "leaving gives back the plain drawing";
}

TEST_P(StepViewTest, GraphCannotBeEditedWhileOpen) {
  const StepCase& c = GetParam();
  TForm1& f = Start();
  Build(c);
  ClickSteps(c);
  StepView* view = f.StepsIfMade();
  ASSERT_TRUE(view && view->IsOpen());
  // The point is well below both rows of vertices, at y=60 and y=180, so in a free drawing it
  // would add a vertex. The same call after Escape proves that it does.
  MakeVertex(300, 320);
  EXPECT_EQ(f.Graph()->VCount(), c.vertices) << "the drawing takes no edit";
  // The arguments are those of the view already open, so the refusal is due to that view and not
  // to a bad request.
  EXPECT_FALSE(view->Open(c.method, 1, c.vertices)) << "one view at a time";
  QTest::keyClick(view->lstSteps, Qt::Key_Escape);
  EXPECT_FALSE(view->IsOpen());
  MakeVertex(300, 320);
  EXPECT_EQ(f.Graph()->VCount(), c.vertices + 1) << "editing works again";
}

// In the path case 1-3-2-4 costs 1+1+2=4 against 6 for 1-2-4, so a first label on v2 is improved.
// The network carries 5: 2 by 1-2-4, 2 by 1-3-4 and 1 by 1-2-3-4. The tree takes weights 1, 2, 3
// and 5 and leaves out 1-2, which would close a cycle.
INSTANTIATE_TEST_SUITE_P(
    Methods, StepViewTest,
    ::testing::Values(StepCase{"MinPath",
                               4,
                               {{1, 2, 4}, {1, 3, 1}, {3, 2, 1}, {2, 4, 2}, {3, 4, 6}},
                               true,
                               false,
                               StepMethod::kMinPath},
                      StepCase{"MaxFlow",
                               4,
                               {{1, 2, 3}, {1, 3, 2}, {2, 4, 2}, {3, 4, 3}, {2, 3, 1}},
                               true,
                               true,
                               StepMethod::kMaxFlow},
                      StepCase{"MinOstov",
                               5,
                               {{1, 2, 4}, {2, 3, 1}, {1, 3, 2}, {3, 4, 5}, {4, 5, 3}},
                               false,
                               false,
                               StepMethod::kMinOstov}),
    [](const auto& info) { return std::string(info.param.name); });

// Borrows the helpers of the parameterized fixture but runs with TEST_F, so GetParam() must not be
// called here: there is no parameter.
class StepViewPlay : public StepViewTest {
 protected:
  // The view opened on the shortest path from v1 to v4.
  StepView& OpenPath() {
    TForm1& f = Start();
    const StepCase c{"MinPath", 4,     {{1, 2, 4}, {1, 3, 1}, {3, 2, 1}, {2, 4, 2}},
                     true,      false, StepMethod::kMinPath};
    Build(c);
    ClickSteps(c);
    return *f.StepsIfMade();
  }
};

TEST_F(StepViewPlay, SpacePlaysToTheEndAndStops) {
  StepView& view = OpenPath();
  // The highest speed keeps the playback well inside the five seconds allowed below.
  view.sldStepSpeed->setValue(view.sldStepSpeed->maximum());
  Key(view, Qt::Key_Space);
  EXPECT_TRUE(view.IsPlaying());
  EXPECT_EQ(view.btnStepPlay->text(), "Пауза");
  // qWaitFor keeps handling events while it waits; a plain sleep would stop the playback from
  // advancing at all.
  EXPECT_TRUE(QTest::qWaitFor([&] { return !view.IsPlaying(); }, 5000));
  EXPECT_EQ(view.Position(), view.Record().steps.size()) << "played to the end";
  EXPECT_EQ(view.btnStepPlay->text(), "Пуск");
  Key(view, Qt::Key_Space);
  EXPECT_TRUE(view.IsPlaying());
  // Below 2 and not equal to 0, because the first step may already have been taken when the check
  // runs.
  EXPECT_LT(view.Position(), 2u) << "playing from the end starts again";
  Key(view, Qt::Key_Space);
  EXPECT_FALSE(view.IsPlaying());
}

TEST_F(StepViewPlay, KeysMoveWhereverTheFocusIsInTheView) {
  StepView& view = OpenPath();
  ASSERT_GE(view.Record().steps.size(), 2u);
  int focusable = 0;
  for (QWidget* w : view.findChildren<QWidget*>()) {
    // Widgets that take no focus, such as plain labels, cannot receive the user's keys and are
    // passed over.
    if (w->focusPolicy() == Qt::NoFocus) continue;
    ++focusable;
    // Home brings each round to the same position, whatever the playback of the previous widget
    // left behind. It is asserted because the next check counts from 0.
    QTest::keyClick(w, Qt::Key_Home);
    ASSERT_EQ(view.Position(), 0u) << Where(w);
    // A button would take the space bar, the slider and the list the arrows.
    QTest::keyClick(w, Qt::Key_Right);
    EXPECT_EQ(view.Position(), 1u) << Where(w);
    QTest::keyClick(w, Qt::Key_Space);
    EXPECT_TRUE(view.IsPlaying()) << Where(w);
    // The second press stops the playback, so that it does not run on while the next widget is
    // tested.
    QTest::keyClick(w, Qt::Key_Space);
    EXPECT_FALSE(view.IsPlaying()) << Where(w);
  }
  // Guards against a loop that passes because it found nothing to test. Six buttons, the slider
  // and the list make 8.
  EXPECT_GE(focusable, 8) << "the buttons, the speed and the list";
}

TEST_F(StepViewPlay, RefusedPathOpensNothingAndSaysWhy) {
  TForm1& f = Start();
  // No arc leads into vertex 3.
  const StepCase c{"NoPath", 3, {{1, 2, 1}, {3, 2, 1}}, true, false, StepMethod::kMinPath};
  Build(c);
  ClickSteps(c);
  const StepView* view = f.StepsIfMade();
  // Both outcomes are allowed: the view may never have been made, or it may exist but stay closed.
  EXPECT_TRUE(view == nullptr || !view->IsOpen());
  EXPECT_FALSE(f.IsHeld());
  ASSERT_EQ(f.Page<RoutesPage>().LbMinPath->count(), 1);
  // The refusal is shown as the single row of the page's own result list, so the user reads it
  // where a path would have been.
  EXPECT_EQ(f.Page<RoutesPage>().LbMinPath->Text(0).toStdString(), "Отсутствует путь");
}

}  // namespace
}  // namespace uz::app
