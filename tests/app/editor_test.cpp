// The graph editor driven by mouse events on the drawing area.

#include <QCheckBox>
#include <QPushButton>
#include <sstream>
#include <vector>

#include "window_fixture.h"

namespace uz::app {
namespace {

using testing_support::WindowTest;

// One gesture script: "v x y" makes a vertex by the empty-area menu; "r x1 y1 x2 y2" a
// right drag, "l x1 y1 x2 y2" a left drag; "m name" picks that entry in the next menu
// ("m -" closes it); "d" ticks "Ориентированный граф".
struct Scenario {
  // Doubles as the gtest parameter name, so it must be unique in the suite and hold only letters,
  // digits or underscores.
  const char* name;
  // Besides the words listed above, "n" queues the answer "No" to the question about saving.
  const char* script;
  // Compared as a whole string with Edges(), so the order of the edges counts too.
  const char* edges;  // expected, as "1>2 2>1"
  // Object names of the menus, joined by single spaces as Menus() does. Each "v" adds one
  // "mnuRec", because a vertex is made through that menu.
  const char* menus;  // the menus opened, in order
  int vertices;
};

// Turns one Scenario into mouse events and scripted answers, then lets the test compare the graph
// and the record of menus.
class EditorScenario : public WindowTest, public ::testing::WithParamInterface<Scenario> {
 protected:
  // Gestures act at once, while "m" and "n" only queue an answer for the fake host. They must
  // therefore stand before the gesture that opens the menu: "m mnuDeV r 50 50 50 50" deletes, the
  // other order would not. The return type has to stay void because FAIL() returns without a
  // value.
  void Run(const std::string& script) {
    std::istringstream in(script);
    std::string op;
    while (in >> op) {
      if (op == "v") {
        int x, y;
        in >> x >> y;
        MakeVertex(x, y);
      } else if (op == "r" || op == "l") {
        int x1, y1, x2, y2;
        in >> x1 >> y1 >> x2 >> y2;
        Drag(op == "r" ? Qt::RightButton : Qt::LeftButton, x1, y1, x2, y2);
      } else if (op == "m") {
        std::string name;
        in >> name;
        // An empty string is what the fake host takes as closing the menu without a choice.
        host.menuChoices.push_back(name == "-" ? QString() : QString::fromStdString(name));
      } else if (op == "n") {
        // "Нет" to the question whether to save the graph first.
        host.askAnswers.push_back(QMessageBox::No);
      } else if (op == "d") {
        form->Page<ParametersPage>().ChkOrgraph->setChecked(true);
      } else {
        // FAIL() leaves only this method; the test body still goes on to its checks and reports
        // them as well.
        FAIL() << "bad script word " << op;
      }
    }
  }
  std::string Menus() const {
    std::string out;
    // The space goes in front of every name but the first, so two popups give "mnuRec MnuV" and
    // none gives an empty string.
    for (const QString& m : host.MenuNames()) out += (out.empty() ? "" : " ") + m.toStdString();
    return out;
  }
};

// Checks edges, menus and vertex count together, so a gesture that builds the right graph but
// opens a needless menu still fails.
TEST_P(EditorScenario, GesturesGiveEdgesAndMenus) {
  const Scenario& s = GetParam();
  Start();
  Run(s.script);
  EXPECT_EQ(Edges(), s.edges);
  EXPECT_EQ(Menus(), s.menus);
  EXPECT_EQ(form->Graph()->VCount(), s.vertices);
  // Finished edges are counted from E[1]. E[0] is the slot of the edge being dragged, and its p1
  // must be null again after every gesture, also after one that was dropped.
  EXPECT_EQ(form->Graph()->E[0]->p1, nullptr) << "no edge left half-drawn";
}

// Points a few pixels off a centre, such as (52, 50) or (148, 52), still hit the vertex. A right
// drag from a vertex to empty ground opens no menu, so the second "mnuRec" of the ReleaseOnEmpty
// case comes from the click at (200, 200). In DeleteVertexTakesItsEdges vertex 1 goes with its
// edge 1>2, and the remaining edge 2>3 reads "1>2" because the vertices are renumbered. When an
// edge is deleted the vertices keep their numbers, so there "2>3" stays.
INSTANTIATE_TEST_SUITE_P(
    Cases, EditorScenario,
    ::testing::Values(
        Scenario{"UndirectedEdgeOnlyOnceEitherWay",
                 "v 50 50 v 150 50 r 50 50 150 50 r 150 50 50 50 r 52 50 148 52", "1>2",
                 "mnuRec mnuRec", 2},
        Scenario{"DirectedReverseDragAddsOpposite",
                 "d v 50 50 v 150 50 r 50 50 150 50 r 150 50 50 50 r 50 50 150 50", "1>2 2>1",
                 "mnuRec mnuRec", 2},
        Scenario{"ReleaseOnStartVertexOpensVertexMenu", "v 50 50 m - r 50 50 53 52", "",
                 "mnuRec MnuV", 1},
        Scenario{"ReleaseOnEmptyDropsEdgeThenEmptyMenuOpens",
                 "v 50 50 r 50 50 200 200 m - r 200 200 200 200", "", "mnuRec mnuRec", 1},
        Scenario{"PressEmptyReleaseOnVertexOpensVertexMenu", "v 50 50 m - r 200 200 50 50", "",
                 "mnuRec MnuV", 1},
        Scenario{"ReleaseOnEdgeOpensEdgeMenuAndAddsNothing",
                 "v 50 50 v 150 50 v 100 150 r 50 50 150 50 m - r 100 150 100 50", "1>2",
                 "mnuRec mnuRec mnuRec MnuE", 3},
        Scenario{"DeleteVertexTakesItsEdges",
                 "v 50 50 v 150 50 v 150 150 r 50 50 150 50 r 150 50 150 150 m mnuDeV "
                 "r 50 50 50 50",
                 "1>2", "mnuRec mnuRec mnuRec MnuV", 2},
        Scenario{"DeleteEdgeAtTheReleasePoint",
                 "v 50 50 v 150 50 v 150 150 r 50 50 150 50 r 150 50 150 150 m mnuDelE "
                 "r 100 50 100 50",
                 "2>3", "mnuRec mnuRec mnuRec MnuE", 3},
        Scenario{"ClearKeepsNothing",
                 "v 50 50 v 150 50 r 50 50 150 50 m MnuClear n r 300 300 300 300", "",
                 "mnuRec mnuRec mnuRec", 0},
        Scenario{"LeftDragMovesVertexNotEdges", "v 50 50 v 150 50 l 50 50 60 200 r 60 200 150 50",
                 "1>2", "mnuRec mnuRec", 2}),
    [](const ::testing::TestParamInfo<Scenario>& info) { return std::string(info.param.name); });

TEST_F(WindowTest, DragIsClampedToTheAreaShrunkByTheRadius) {
  Start();
  MakeVertex(100, 100);
  // The release point lies outside the area on both axes: x = 400 is cut to 350 and y = -5 is
  // raised to 10, which keeps the whole disc visible.
  LeftDrag(100, 100, 400, -5);
  const TVC& v = *form->Graph()->V[1];
  EXPECT_EQ(v.x, 350);
  EXPECT_EQ(v.y, 10);
  // The release must end the drag completely: the flag is dropped and the colour is the normal one
  // again.
  EXPECT_FALSE(v.move);
  EXPECT_EQ(v.status, form->Settings().colorV);
}

TEST_F(WindowTest, DraggedVertexIsDrawnInDragColourThenNormal) {
  Start();
  MakeVertex(100, 100);
  // Press and release are sent separately, because the drag colour exists only between them.
  QTest::mousePress(Area(), Qt::LeftButton, {}, QPoint(100, 100));
  EXPECT_TRUE(form->Graph()->V[1]->move);
  EXPECT_EQ(form->Graph()->V[1]->status, form->Settings().dragv);
  QTest::mouseRelease(Area(), Qt::LeftButton, {}, QPoint(100, 100));
  EXPECT_EQ(form->Graph()->V[1]->status, form->Settings().colorV);
}

TEST_F(WindowTest, HoverOnVertexOverEdgeBandHighlightsOnlyTheVertex) {
  Start();
  MakeVertex(50, 50);
  MakeVertex(150, 50);
  RightDrag(50, 50, 150, 50);
  TGraph& g = *form->Graph();
  // Draw clears hover colours once painted, so look at the picture: the vertex outline
  // pixel is in the hover colour, the edge line in the normal colour.
  form->Settings().movev = 0x00FF00;
  // Colour numbers hold red in the lowest byte, so 0xFF0000 is blue. That is why the checks on the
  // hovered edge below look for much blue and little red.
  form->Settings().mevee = 0xFF0000;
  QTest::mouseMove(Area(), QPoint(58, 50));  // in the disc of vertex 1, on the edge's band
  // Kept as a reference on purpose: the pixels are read through it again after the second mouse
  // move and must show the new painting.
  const QImage& img = Area()->Image();
  EXPECT_GT(img.pixelColor(50, 40).green(), 100) << "vertex top outline in hover colour";
  EXPECT_LT(img.pixelColor(50, 40).red(), 100);
  // The edge line at x = 80 (the label "e1" covers the midpoint).
  auto edgePixel = [&img] {
    // A line at y = 50 may be painted on row 49 or row 50, so the darker of the two pixels stands
    // for the edge.
    const QColor a = img.pixelColor(80, 49), b = img.pixelColor(80, 50);
    return a.lightness() < b.lightness() ? a : b;
  };
  // First proves that a line is there at all; on a bare light background the colour checks would
  // say nothing about the edge.
  EXPECT_LT(edgePixel().lightness(), 200) << "the edge is drawn";
  EXPECT_LT(edgePixel().blue(), 100) << "edge not in hover colour";
  EXPECT_EQ(g.V[1]->status, form->Settings().colorV);
  // One pixel below the middle of the edge and 50 pixels from either centre, so no vertex can take
  // the hover.
  QTest::mouseMove(Area(), QPoint(100, 51));  // on the edge only
  EXPECT_GT(edgePixel().blue(), 128);
  EXPECT_LT(edgePixel().red(), 100);
}

TEST_F(WindowTest, RubberBandFollowsTheMouseWhileRightDragging) {
  Start();
  MakeVertex(50, 50);
  QTest::mousePress(Area(), Qt::RightButton, {}, QPoint(50, 50));
  // Nothing but the rubber band can darken (150, 50): it lies halfway between the vertex and the
  // mouse, 100 pixels from each.
  QTest::mouseMove(Area(), QPoint(250, 50));
  const QImage& img = Area()->Image();
  EXPECT_LT(img.pixelColor(150, 50).lightness(), 128) << "line from the vertex to the mouse";
  // There is no vertex at (250, 50), so the release drops the edge and the repaint must remove the
  // line.
  QTest::mouseRelease(Area(), Qt::RightButton, {}, QPoint(250, 50));
  EXPECT_GT(img.pixelColor(150, 50).lightness(), 200) << "gone after the release";
}

TEST_F(WindowTest, CreateVertexByF2AfterClearIsAtOrigin) {
  Start();
  MakeVertex(80, 90);
  // Both answers are queued before the click, since the menu and the question it leads to run
  // inside RightClick.
  host.menuChoices.push_back(QStringLiteral("MnuClear"));
  host.askAnswers.push_back(QMessageBox::No);
  RightClick(300, 300);
  ASSERT_EQ(form->Graph()->VCount(), 0);
  // The window has to be shown for the key press to reach the action as its shortcut.
  form->show();
  QTest::keyClick(form.get(), Qt::Key_F2);
  ASSERT_EQ(form->Graph()->VCount(), 1);
  // The new vertex takes neither the place of the old one, (80, 90), nor that of the click that
  // cleared the graph, (300, 300).
  EXPECT_EQ(form->Graph()->V[1]->x, 0);
  EXPECT_EQ(form->Graph()->V[1]->y, 0);
}

TEST_F(WindowTest, MenusOpenAtTheCursorWithTheirEntries) {
  Start();
  // Differs from every point clicked below, so the check on rec.at shows that the menu opens at
  // the cursor the host reports, not at the position in the mouse event.
  host.cursor = QPoint(321, 123);
  MakeVertex(50, 50);
  MakeVertex(150, 50);
  host.menuChoices.push_back(QString());
  RightClick(50, 50);
  RightDrag(50, 50, 150, 50);
  host.menuChoices.push_back(QString());
  RightClick(100, 50);
  // Popups 0 and 1 come from making the two vertices, 2 from the click on a vertex and 3 from the
  // click on the edge. The drag that draws the edge opens none, which the indexes below depend on.
  ASSERT_EQ(host.popups.size(), 4u);
  const auto& rec = host.popups[0];
  EXPECT_EQ(rec.at, QPoint(321, 123));
  EXPECT_EQ(rec.entries.at("MnuClear").text, "Очистить");
  EXPECT_EQ(rec.entries.at("MnuCreateV").text, "Создать вершину");
  EXPECT_EQ(rec.entries.at("mnuSaveGraph").text, "Сохранить граф");
  EXPECT_EQ(rec.entries.at("N2").text, "Сохранить изображение");
  const auto& v = host.popups[2];
  EXPECT_EQ(v.menu, "MnuV");
  EXPECT_TRUE(v.entries.at("mnuDeV").enabled);
  EXPECT_EQ(v.entries.at("mnuCommentV").text, "Комментарий");
  EXPECT_FALSE(v.entries.at("mnuCommentV").enabled);
  EXPECT_FALSE(v.entries.at("mnuIconV").enabled);
  const auto& e = host.popups[3];
  EXPECT_EQ(e.menu, "MnuE");
  EXPECT_EQ(e.entries.at("mnuDelE").text, "Удалить");
  EXPECT_EQ(e.entries.at("MnuVesE").text, "Вес");
  EXPECT_FALSE(e.entries.at("MnuVesE").enabled) << "the graph is not weighted";
  EXPECT_FALSE(e.entries.at("mnuPotok").enabled);
  EXPECT_EQ(form->Editor().MnuCreateV->shortcut(), QKeySequence(Qt::Key_F2));
}

// A window with the edge 1→2 drawn, ready for the edge menu at the edge's middle.
class EdgeMenuTest : public WindowTest {
 protected:
  // Calls Start() itself, so a test must not start the window first. Edges count from 1, hence
  // E[1]; the reference holds only as long as the graph keeps that edge.
  TRC& MakeEdge() {
    Start();
    MakeVertex(50, 50);
    MakeVertex(150, 50);
    RightDrag(50, 50, 150, 50);
    return *form->Graph()->E[1];
  }
  // The choice is queued before the click because the menu opens and runs the entry inside
  // RightClick. (100, 50) is the middle of the edge, away from both vertices.
  void Pick(const char* entry) {
    host.menuChoices.push_back(QString::fromLatin1(entry));
    RightClick(100, 50);
  }
};

TEST_F(EdgeMenuTest, WeightIsAskedAndNonNumbersGiveZero) {
  TRC& e = MakeEdge();
  // Without this the weight entry is disabled, as it is for any graph that is neither weighted nor
  // a network.
  form->Page<ParametersPage>().ChkVzves->setChecked(true);
  host.inputAnswers = {QStringLiteral("7")};
  Pick("MnuVesE");
  EXPECT_EQ(e.ves, 7);
  ASSERT_EQ(host.inputs.size(), 1u);
  EXPECT_EQ(host.inputs[0].caption, "Введите вес");
  EXPECT_EQ(host.inputs[0].prompt, "Вес для ребра e1:");
  EXPECT_EQ(host.inputs[0].text, "0");
  // The fake host turns this text into Cancel. The box was prefilled with the current weight, 7,
  // which must survive.
  host.inputAnswers = {QStringLiteral("\x1b")};
  Pick("MnuVesE");
  EXPECT_EQ(e.ves, 7) << "Cancel keeps the value";
  EXPECT_EQ(host.inputs[1].text, "7");
  host.inputAnswers = {QStringLiteral("seven")};
  Pick("MnuVesE");
  EXPECT_EQ(e.ves, 0);
  host.inputAnswers = {QStringLiteral("-3")};
  Pick("MnuVesE");
  EXPECT_EQ(e.ves, -3);
}

// A new weight is analysed at once: the open tab shows what a refresh shows.
TEST_F(EdgeMenuTest, TriangleWeightEditRefreshesTheMinimalTree) {
  // Makes a triangle: e1 joins 1 and 2, e2 joins 2 and 3, e3 joins 3 and 1. Pick() clicks the
  // middle of e1, so only that weight changes.
  MakeEdge();
  MakeVertex(100, 150);
  RightDrag(150, 50, 100, 150);
  RightDrag(100, 150, 50, 50);
  ASSERT_EQ(form->Graph()->ECount(), 3);
  form->Page<ParametersPage>().ChkVzves->setChecked(true);
  SpanningTreesPage& trees = form->Page<SpanningTreesPage>();
  Open(&trees);
  const auto shown = [&] {
    QStringList texts;
    for (int i = 0; i < trees.LBMinOstov->count(); ++i) texts << trees.LBMinOstov->Text(i);
    return texts.join(" | ").toStdString();
  };
  // Guards the comparison in the loop, where two empty lists would count as equal.
  ASSERT_FALSE(shown().empty());
  for (const char* answer : {"9", "\x1b", "1"}) {
    SCOPED_TRACE(answer);
    host.inputAnswers = {QString::fromLatin1(answer)};
    Pick("MnuVesE");
    // Copied before action() runs, because shown() reads the list as it is now. If the edit had
    // left the tab stale, the forced refresh would change the text and the two would differ. The
    // Cancel round must leave them equal as well.
    const std::string after = shown();
    form->action();
    EXPECT_EQ(after, shown()) << "the tab showed the tree of the old weights";
  }
  EXPECT_EQ(form->Graph()->E[1]->ves, 1);
}

TEST_F(EdgeMenuTest, CapacityBelowFlowAsksAgainPrefilled) {
  TRC& e = MakeEdge();
  form->Page<ParametersPage>().chkSet->setChecked(true);
  // In a network ves is the capacity and potok the flow. They are set directly here to get a known
  // start without going through the boxes.
  e.ves = 10;
  e.potok = 4;
  // The flow is 4, so capacities 3 and 2 are refused and 5 is taken. Each new box starts with the
  // refused text, not with the old capacity: "10", then "3", then "2".
  host.inputAnswers = {QStringLiteral("3"), QStringLiteral("2"), QStringLiteral("5")};
  Pick("MnuVesE");
  EXPECT_EQ(e.ves, 5);
  ASSERT_EQ(host.inputs.size(), 3u);
  EXPECT_EQ(host.inputs[0].caption, "Введите пропускную способность");
  EXPECT_EQ(host.inputs[0].prompt, "Пропускная способность для ребра e1:");
  EXPECT_EQ(host.inputs[0].text, "10");
  EXPECT_EQ(host.inputs[1].text, "3");
  EXPECT_EQ(host.inputs[2].text, "2");
}

TEST_F(EdgeMenuTest, FlowAboveCapacityAsksAgainAndBadTextEndsWithError) {
  TRC& e = MakeEdge();
  form->Page<ParametersPage>().chkSet->setChecked(true);
  e.ves = 5;
  // The capacity is 5: a flow of 7 is refused and offered again for editing, 2 is accepted.
  host.inputAnswers = {QStringLiteral("7"), QStringLiteral("2")};
  Pick("mnuPotok");
  EXPECT_EQ(e.potok, 2);
  ASSERT_EQ(host.inputs.size(), 2u);
  EXPECT_EQ(host.inputs[0].caption, "Введите поток");
  EXPECT_EQ(host.inputs[0].prompt, "Поток через ребро e1:");
  EXPECT_EQ(host.inputs[1].text, "7");
  // Only one answer is queued, so a second box would fail the test. Text that is no number must
  // end the dialog with a message and leave the flow at 2.
  host.inputAnswers = {QStringLiteral("x1")};
  Pick("mnuPotok");
  EXPECT_EQ(e.potok, 2);
  ASSERT_EQ(host.messages.size(), 1u);
  EXPECT_EQ(host.messages[0].text, "«x1» не является целым числом");
}

TEST_F(EdgeMenuTest, NetworkSwitchShowsBoxesTickedButKeepsFlags) {
  MakeEdge();
  // Any colour other than white will do; it makes the reset caused by the switch visible.
  form->Graph()->V[1]->color = 0x123456;
  form->Page<ParametersPage>().chkSet->setChecked(true);
  TGraph& g = *form->Graph();
  EXPECT_TRUE(g.Web);
  // The boxes look ticked and locked while the flags of the graph stay false. Code that needs to
  // know whether the graph is directed or weighted in its own right must not take that from the
  // boxes.
  EXPECT_FALSE(g.Orgraph);
  EXPECT_FALSE(g.Vzves);
  EXPECT_TRUE(form->Page<ParametersPage>().ChkVzves->isChecked());
  EXPECT_TRUE(form->Page<ParametersPage>().ChkOrgraph->isChecked());
  EXPECT_FALSE(form->Page<ParametersPage>().ChkVzves->isEnabled());
  EXPECT_FALSE(form->Page<ParametersPage>().ChkOrgraph->isEnabled());
  EXPECT_EQ(form->Editor().MnuVesE->text(), "Пропускная способность");
  EXPECT_TRUE(form->Editor().mnuPotok->isEnabled());
  EXPECT_EQ(g.V[1]->color, kWhite);
  EXPECT_TRUE(form->Page<ParametersPage>().btnColoring->isEnabled());
  EXPECT_EQ(g.ECount(), 1) << "the undirected graph was not checked";

  // Leaving the network puts the boxes back to the untouched flags, unlocks them and restores the
  // caption of the weight entry.
  form->Page<ParametersPage>().chkSet->setChecked(false);
  EXPECT_FALSE(form->Page<ParametersPage>().ChkVzves->isChecked());
  EXPECT_FALSE(form->Page<ParametersPage>().ChkOrgraph->isChecked());
  EXPECT_TRUE(form->Page<ParametersPage>().ChkOrgraph->isEnabled());
  EXPECT_EQ(form->Editor().MnuVesE->text(), "Вес");
  EXPECT_FALSE(form->Editor().MnuVesE->isEnabled()) << "neither weighted nor a network";
  EXPECT_FALSE(form->Editor().mnuPotok->isEnabled());
}

TEST_F(WindowTest, DirectedSwitchOffMergesOppositeEdgesAndWhitensColours) {
  Start();
  form->Page<ParametersPage>().ChkOrgraph->setChecked(true);
  EXPECT_TRUE(form->Page<ParametersPage>().btnCreatereb->isEnabled());
  MakeVertex(50, 50);
  MakeVertex(150, 50);
  RightDrag(50, 50, 150, 50);
  RightDrag(150, 50, 50, 50);
  ASSERT_EQ(Edges(), "1>2 2>1");
  form->Graph()->V[1]->color = 0x00AA00;
  // Without directions 2>1 is the same edge as 1>2, so only the first of the pair stays. The
  // colour set above is lost too.
  form->Page<ParametersPage>().ChkOrgraph->setChecked(false);
  EXPECT_EQ(Edges(), "1>2");
  EXPECT_EQ(form->Graph()->V[1]->color, kWhite);
  EXPECT_FALSE(form->Page<ParametersPage>().btnCreatereb->isEnabled());
}

TEST_F(WindowTest, ColoursKeptWhenMadeDirected) {
  Start();
  MakeVertex(50, 50);
  form->Graph()->V[1]->color = 0x00AA00;
  // The opposite of the test above: switching directions on leaves the colours alone.
  form->Page<ParametersPage>().ChkOrgraph->setChecked(true);
  EXPECT_EQ(form->Graph()->V[1]->color, 0x00AA00);
}

TEST_F(WindowTest, ReverseEdgesAppendOppositesOnce) {
  Start();
  form->Page<ParametersPage>().ChkOrgraph->setChecked(true);
  MakeVertex(50, 50);
  MakeVertex(150, 50);
  MakeVertex(150, 150);
  RightDrag(50, 50, 150, 50);
  RightDrag(150, 50, 150, 150);
  // The opposites are appended in the order of their originals, 2>1 for 1>2 and then 3>2 for 2>3,
  // and the edge counter on the page goes from 2 to 4.
  QTest::mouseClick(form->Page<ParametersPage>().btnCreatereb, Qt::LeftButton);
  EXPECT_EQ(Edges(), "1>2 2>3 2>1 3>2");
  EXPECT_EQ(form->Page<ParametersPage>().edtkole->text(), "4");
  // By now every edge has its opposite, so a second click must change nothing.
  QTest::mouseClick(form->Page<ParametersPage>().btnCreatereb, Qt::LeftButton);
  EXPECT_EQ(Edges(), "1>2 2>3 2>1 3>2");
}

TEST_F(WindowTest, WeightedSwitchSetsFlagAndClearsSpanningTrees) {
  Start();
  MakeVertex(50, 50);
  MakeVertex(150, 50);
  RightDrag(50, 50, 150, 50);
  form->Page<SpanningTreesPage>().btnSearchOstovClick();
  // Two vertices and one edge have exactly one spanning tree. Its text starts with a space, since
  // each edge name is written with one in front.
  ASSERT_EQ(form->Page<SpanningTreesPage>().LbOstov->count(), 1);
  EXPECT_EQ(form->Page<SpanningTreesPage>().LbOstov->Text(0), " e1");
  form->Page<ParametersPage>().ChkVzves->setChecked(true);
  EXPECT_TRUE(form->Graph()->Vzves);
  EXPECT_EQ(form->Page<SpanningTreesPage>().LbOstov->count(), 0);
  // The caption must return to its plain text along with the emptied list, or it would go on
  // describing trees that are no longer shown.
  EXPECT_EQ(form->Page<SpanningTreesPage>().lblMinOstov->text(), "Минимальный Остов");
}

}  // namespace
}  // namespace uz::app
