// Undo and redo of the working graph, the question whether to save it before it is replaced,
// and the opens of the text and GraphML files, on the real window.

#include <QUndoStack>
#include <functional>
#include <string>
#include <vector>

#include "core/io/graph_text.h"
#include "core/io/graphml.h"
#include "window_fixture.h"

namespace uz::app {
namespace {

using testing_support::FakeHost;
using testing_support::WindowTest;
using uz::testing_support::ReadFile;
using uz::testing_support::WriteFile;

// Checks that edits of the working graph can be undone and redone, that replacing an unsaved graph
// asks first, and that text and GraphML files open or are refused cleanly. Most tests draw a small
// base graph with the mouse, act through the window, and compare graph file texts, so one string
// comparison covers what the file stores. Answers for dialogs, menus and questions are queued in
// `host` before the action that needs them. The parameterised suites hold small case tables whose
// functions receive the running test and cast it to their own fixture.
class UndoTest : public WindowTest {
 protected:
  /// The graph file text of the working graph.
  std::string Text() const { return GraphFileText(*form->Graph()); }
  /// Vertices at (50, 50), (150, 50), (100, 150) and the edges 1–2, 2–3, drawn by mouse.
  void DrawBase() {
    // The cases further down rely on these coordinates: (150, 50) hits vertex 2, (100, 50) is the
    // middle of edge 1–2, and (300, 300) is empty ground.
    MakeVertex(50, 50);
    MakeVertex(150, 50);
    MakeVertex(100, 150);
    RightDrag(50, 50, 150, 50);
    RightDrag(150, 50, 100, 150);
    ASSERT_EQ(Edges(), "1>2 2>3");
  }
  // Sends the key to the form with Ctrl by default. Modifiers passed in replace that default, so
  // Ctrl+Shift+Z has to name both.
  void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::ControlModifier) {
    QTest::keyClick(form.get(), key, modifiers);
  }
  // Finds the entry by object name, as the case tables give names and not captions.
  QAction* OpenEntry(const char* name) {
    for (QAction* a : form->Page<TemplatesPage>().PopupOpenGraph->actions())
      if (a->objectName() == QLatin1String(name)) return a;
    ADD_FAILURE() << "no entry " << name;
    return nullptr;
  }
  /// Opens `file` through the entry `entry` of "Открыть граф".
  void OpenThrough(const char* entry, const std::string& file) {
    host.openAnswers.push_back(QString::fromStdString(file));
    OpenEntry(entry)->trigger();
  }
  // The stack's index is the number of steps now applied: a new edit or a redo raises it by one
  // and an undo lowers it by one.
  int Steps() const { return form->History().Stack().index(); }
};

// One change of the working graph, made on the base graph after `setup`.
struct EditCase {
  // Becomes part of the test's name, so it has to be unique in the table and made of letters,
  // digits or underscores.
  const char* name;
  // May be null when the base graph is enough. Steps made here come before the first comparison
  // text and are not counted.
  void (*setup)(UndoTest& t);
  // Has to change the graph file text and add exactly one step.
  void (*edit)(UndoTest& t);
};

// The test's members for the cases (they are protected).
class UndoCase : public UndoTest, public ::testing::WithParamInterface<EditCase> {
 public:
  using UndoTest::Drag;
  using UndoTest::File;
  using UndoTest::host;
  using UndoTest::LeftDrag;
  using UndoTest::MakeVertex;
  using UndoTest::OpenThrough;
  using UndoTest::RightClick;
  using UndoTest::RightDrag;
  // Gives the case functions the form, which is a protected member of the fixture.
  TForm1& F() { return *form; }
};

// Each edit is one step: Ctrl+Z gives back the graph file of before byte for byte, Ctrl+Y
// and Ctrl+Shift+Z the graph file of after.
TEST_P(UndoCase, EditUndoesAndRedoesByteForByte) {
  const EditCase& c = GetParam();
  Start();
  DrawBase();
  if (c.setup) c.setup(*this);
  // Taken after the setup, so the first undo must lead back to this state and not to the bare base
  // graph.
  const std::string before = Text();
  const int steps = Steps();
  c.edit(*this);
  const std::string after = Text();
  // Without a real change, the undo and redo comparisons below would hold even if the keys did
  // nothing.
  ASSERT_NE(after, before) << "the edit changed the graph";
  EXPECT_EQ(Steps(), steps + 1) << "one step";
  // An answer queued by the case must have been used up, so a case that queues one also proves
  // that the question was asked.
  EXPECT_TRUE(host.askAnswers.empty());
  Key(Qt::Key_Z);
  EXPECT_EQ(Text(), before);
  EXPECT_EQ(Steps(), steps);
  Key(Qt::Key_Y);
  EXPECT_EQ(Text(), after);
  // Undoes a second time so that the other redo key can be tried from the same state.
  Key(Qt::Key_Z);
  EXPECT_EQ(Text(), before);
  Key(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(Text(), after);
  // The switches and the statistics follow the restored graph.
  const ParametersPage& p = F().Page<ParametersPage>();
  EXPECT_EQ(p.chkSet->isChecked(), F().Graph()->Web);
  // A network shows the direction switch ticked even when the graph's own Orgraph flag is off,
  // hence the two conditions.
  EXPECT_EQ(p.ChkOrgraph->isChecked(), F().Graph()->Orgraph || F().Graph()->Web);
  EXPECT_EQ(p.edtKolV->text().toInt(), F().Graph()->VCount());
}

// Queues the menu entry and the text for the input dialog, then clicks. The order matters, since
// both are asked for while the click is handled.
void ChooseEdgeEntry(UndoCase& t, const char* entry, const char* answer) {
  t.host.menuChoices.push_back(QString::fromLatin1(entry));
  t.host.inputAnswers.push_back(QString::fromLatin1(answer));
  t.RightClick(100, 50);  // on the edge 1–2
}

// The base graph is drawn and not saved, so the cases that replace or clear it are asked whether
// to save. Without this answer in the queue they would have none to give.
void DontSave(UndoCase& t) {
  t.host.askAnswers.push_back(QMessageBox::No);
}

// The table functions take the base fixture because EditCase is declared before UndoCase. The
// casts down hold because this suite runs them on UndoCase objects alone.
INSTANTIATE_TEST_SUITE_P(
    Edits, UndoCase,
    ::testing::Values(
        EditCase{"CreateVertex", nullptr,
                 [](UndoTest& t) { static_cast<UndoCase&>(t).MakeVertex(300, 300); }},
        EditCase{"CreateEdge", nullptr,
                 [](UndoTest& t) { static_cast<UndoCase&>(t).RightDrag(50, 50, 100, 150); }},
        EditCase{"DeleteVertex", nullptr,
                 [](UndoTest& t) {
                   auto& c = static_cast<UndoCase&>(t);
                   // Vertex 2 is an end of both edges, so undoing this has to bring back the
                   // vertex and its edges in one step.
                   c.host.menuChoices.push_back(QStringLiteral("mnuDeV"));
                   c.RightClick(150, 50);
                 }},
        EditCase{"DeleteEdge", nullptr,
                 [](UndoTest& t) {
                   auto& c = static_cast<UndoCase&>(t);
                   c.host.menuChoices.push_back(QStringLiteral("mnuDelE"));
                   c.RightClick(100, 50);
                 }},
        EditCase{"DragIsOneStep", nullptr,
                 [](UndoTest& t) {
                   auto& c = static_cast<UndoCase&>(t);
                   QTest::mousePress(&c.F().Area(), Qt::LeftButton, {}, QPoint(50, 50));
                   // Makes 20 separate moves, from y = 60 to y = 250, and the press, the moves and
                   // the release must still add up to one step.
                   for (int y = 60; y <= 250; y += 10)
                     QTest::mouseMove(&c.F().Area(), QPoint(60, y));
                   QTest::mouseRelease(&c.F().Area(), Qt::LeftButton, {}, QPoint(60, 250));
                 }},
        EditCase{"Weight",
                 [](UndoTest& t) {
                   // Turning the weights on is a step of its own, so it belongs in the setup and
                   // not in the edit.
                   static_cast<UndoCase&>(t).F().Page<ParametersPage>().ChkVzves->setChecked(true);
                 },
                 [](UndoTest& t) { ChooseEdgeEntry(static_cast<UndoCase&>(t), "MnuVesE", "7"); }},
        EditCase{"Capacity",
                 [](UndoTest& t) {
                   // In a network the same menu entry sets the capacity, which is why this case
                   // and the one above differ mainly in the switch.
                   static_cast<UndoCase&>(t).F().Page<ParametersPage>().chkSet->setChecked(true);
                 },
                 [](UndoTest& t) { ChooseEdgeEntry(static_cast<UndoCase&>(t), "MnuVesE", "9"); }},
        EditCase{"Flow",
                 [](UndoTest& t) {
                   auto& c = static_cast<UndoCase&>(t);
                   c.F().Page<ParametersPage>().chkSet->setChecked(true);
                   // Gives the edge a capacity of 5 first, so that the flow of 3 set by the edit
                   // fits within it.
                   ChooseEdgeEntry(c, "MnuVesE", "5");
                 },
                 [](UndoTest& t) { ChooseEdgeEntry(static_cast<UndoCase&>(t), "mnuPotok", "3"); }},
        EditCase{"WeightedSwitch", nullptr,
                 [](UndoTest& t) {
                   static_cast<UndoCase&>(t).F().Page<ParametersPage>().ChkVzves->setChecked(true);
                 }},
        EditCase{"NetworkSwitch", nullptr,
                 [](UndoTest& t) {
                   static_cast<UndoCase&>(t).F().Page<ParametersPage>().chkSet->setChecked(true);
                 }},
        EditCase{"UndirectedSwitchDropsTheOppositeEdge",
                 [](UndoTest& t) {
                   auto& c = static_cast<UndoCase&>(t);
                   // The graph must be directed before the drag, so that 2>1 counts as an edge of
                   // its own beside 1>2.
                   c.F().Page<ParametersPage>().ChkOrgraph->setChecked(true);
                   c.RightDrag(150, 50, 50, 50);
                   ASSERT_EQ(c.F().Graph()->ECount(), 3);
                 },
                 [](UndoTest& t) {
                   auto& c = static_cast<UndoCase&>(t);
                   // With the direction gone, 1>2 and 2>1 join the same pair, so three edges
                   // become two. Undo must restore the dropped edge as well as the switch.
                   c.F().Page<ParametersPage>().ChkOrgraph->setChecked(false);
                   EXPECT_EQ(c.F().Graph()->ECount(), 2);
                 }},
        EditCase{
            "ReverseEdges",
            [](UndoTest& t) {
              // Reversing needs a directed graph. The edit clicks the real button, and a disabled
              // button would ignore the click.
              static_cast<UndoCase&>(t).F().Page<ParametersPage>().ChkOrgraph->setChecked(true);
            },
            [](UndoTest& t) {
              QTest::mouseClick(static_cast<UndoCase&>(t).F().Page<ParametersPage>().btnCreatereb,
                                Qt::LeftButton);
            }},
        EditCase{"Clear", nullptr,
                 [](UndoTest& t) {
                   auto& c = static_cast<UndoCase&>(t);
                   DontSave(c);
                   // The clear entry is in the menu of the empty area, so the click goes to a
                   // point away from all vertices and edges.
                   c.host.menuChoices.push_back(QStringLiteral("MnuClear"));
                   c.RightClick(300, 300);
                 }},
        EditCase{"CompleteTemplate", nullptr,
                 [](UndoTest& t) {
                   auto& c = static_cast<UndoCase&>(t);
                   DontSave(c);
                   // Calls the button's handler directly, so the page does not have to be open.
                   c.F().Page<TemplatesPage>().btnklika5Click();
                 }},
        EditCase{"PetersenTemplate", nullptr,
                 [](UndoTest& t) {
                   auto& c = static_cast<UndoCase&>(t);
                   DontSave(c);
                   c.F().Page<TemplatesPage>().btpPetersenClick();
                 }},
        EditCase{"OpenGraphFile", nullptr,
                 [](UndoTest& t) {
                   auto& c = static_cast<UndoCase&>(t);
                   TGraph g(c.F().Settings());
                   g.Create(4);
                   // Saved as directed while the base graph is not, so undo and redo have to flip
                   // the direction switch too.
                   g.Orgraph = true;
                   g.SaveTofile(c.File("k4.bin"));
                   DontSave(c);
                   c.OpenThrough("mnuOpenGraph", c.File("k4.bin"));
                 }},
        EditCase{"ImportAdjacencyMatrix", nullptr,
                 [](UndoTest& t) {
                   auto& c = static_cast<UndoCase&>(t);
                   // A star: vertex 1 is joined to 2, 3 and 4, which gives 4 vertices against the
                   // 3 of the base graph.
                   WriteFile(c.File("sm.txt"), "4\n0 1 1 1\n1 0 0 0\n1 0 0 0\n1 0 0 0\n");
                   DontSave(c);
                   c.OpenThrough("mnuOpenSm", c.File("sm.txt"));
                 }},
        EditCase{"OpenEdgeList", nullptr,
                 [](UndoTest& t) {
                   auto& c = static_cast<UndoCase&>(t);
                   // Mixes lines of two and of three numbers, so both forms must be accepted in
                   // one file.
                   WriteFile(c.File("e.txt"), "1 2\n2 3 5\n3 4\n");
                   DontSave(c);
                   c.OpenThrough("mnuOpenEdges", c.File("e.txt"));
                 }},
        EditCase{"OpenAdjacencyStructure", nullptr,
                 [](UndoTest& t) {
                   auto& c = static_cast<UndoCase&>(t);
                   // Vertex 2 has an empty list, and 3 and 4 have no line of their own but appear
                   // as neighbours of 1.
                   WriteFile(c.File("a.txt"), "1: 2 3 4\n2:\n");
                   DontSave(c);
                   c.OpenThrough("mnuOpenStruct", c.File("a.txt"));
                 }},
        EditCase{"OpenGraphml", nullptr,
                 [](UndoTest& t) {
                   auto& c = static_cast<UndoCase&>(t);
                   const PGraph g = CreateKlika33(c.F().Settings(), true, true);
                   // Gives one edge a weight of its own, so that the file holds a value that
                   // differs from its neighbours.
                   g->E[2]->ves = 11;
                   WriteFile(c.File("k33.graphml"), WriteGraphml(*g));
                   DontSave(c);
                   c.OpenThrough("mnuOpenGraphml", c.File("k33.graphml"));
                 }},
        // A new layout moves the vertices and refreshes; it needs nothing of its own.
        EditCase{"PositionsThenGraphChanged", nullptr,
                 [](UndoTest& t) {
                   auto& c = static_cast<UndoCase&>(t);
                   TGraph& g = *c.F().Graph();
                   // Vertices are numbered from 1. The three of the base graph move to (30, 280),
                   // (60, 260) and (90, 240), written straight into the graph.
                   for (int i = 1; i <= g.VCount(); ++i) {
                     g.V[i]->x = 30 * i;
                     g.V[i]->y = 300 - 20 * i;
                   }
                   // The moves above go past the mouse handling, so it is this call that turns
                   // them into one step.
                   c.F().GraphChanged();
                 }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(UndoTest, HundredAndTwentyStepsKeepTheLastHundredInOrder) {
  TForm1& f = Start();
  // Starts with the text of the empty graph, so texts[s] is the state after s steps.
  std::vector<std::string> texts{Text()};
  for (int i = 0; i < 120; ++i) {
    // Lays the vertices out 16 to a row, 20 apart across and 40 down: i = 17 lands at (40, 60),
    // and the last, i = 119, at (160, 300).
    const int x = 20 + (i % 16) * 20, y = 20 + (i / 16) * 40;
    MakeVertex(x, y);
    texts.push_back(Text());
    // Every third vertex also gets an edge, which adds 40 steps to the 120 and mixes two kinds of
    // edit in the history.
    if (i % 3 != 2) continue;
    RightDrag(x, y, 20, 20);  // an edge to the first vertex
    texts.push_back(Text());
  }
  // There must be more steps than the history keeps, or nothing would be dropped and the test
  // would show nothing.
  ASSERT_GT(static_cast<int>(texts.size()) - 1, UndoHistory::kUndoLimit);
  // The index stops at the limit because the oldest steps are removed as new ones arrive.
  ASSERT_EQ(Steps(), UndoHistory::kUndoLimit);
  ASSERT_EQ(f.Graph()->VCount(), 120);
  const int n = static_cast<int>(texts.size()) - 1;
  // After k undos the graph must match texts[n - k]. With n = 160 and a limit of 100, the last
  // undo would end at texts[60] and not at the empty graph.
  for (int k = 1; k <= UndoHistory::kUndoLimit; ++k) {
    ASSERT_TRUE(f.History().mnuUndo->isEnabled()) << "step " << k;
    Key(Qt::Key_Z);
    ASSERT_EQ(Text(), texts[static_cast<std::size_t>(n - k)]) << "undo " << k;
  }
  EXPECT_FALSE(f.History().mnuUndo->isEnabled()) << "the oldest steps went";
  // One more undo with nothing left must leave the graph as it is.
  Key(Qt::Key_Z);
  EXPECT_EQ(Text(), texts[static_cast<std::size_t>(n - UndoHistory::kUndoLimit)]);
  // Here k is the number of redos still to come, so the texts are met again in their first order
  // and the last one compared is texts[n].
  for (int k = UndoHistory::kUndoLimit - 1; k >= 0; --k) {
    Key(Qt::Key_Y);
    ASSERT_EQ(Text(), texts[static_cast<std::size_t>(n - k)]) << "redo to " << n - k;
  }
  EXPECT_FALSE(f.History().mnuRedo->isEnabled());
}

TEST_F(UndoTest, EmptyAreaMenuUndoesAndANewEditDropsTheRedo) {
  TForm1& f = Start();
  // An empty choice stands for closing the menu without picking an entry; the host still records
  // which entries it showed.
  host.menuChoices.push_back(QString());
  RightClick(300, 300);
  ASSERT_EQ(host.popups.size(), 1u);
  EXPECT_EQ(host.popups[0].entries["mnuUndo"].text, "Отменить");
  // Nothing has been edited yet, so both entries are shown but greyed out.
  EXPECT_FALSE(host.popups[0].entries["mnuUndo"].enabled);
  EXPECT_EQ(host.popups[0].entries["mnuRedo"].text, "Повторить");
  EXPECT_FALSE(host.popups[0].entries["mnuRedo"].enabled);
  MakeVertex(50, 50);
  MakeVertex(150, 50);
  host.menuChoices.push_back(QStringLiteral("mnuUndo"));
  RightClick(300, 300);
  EXPECT_EQ(f.Graph()->VCount(), 1);
  // The host recorded this menu as it opened, before the undo was carried out, when two steps
  // could still be undone.
  EXPECT_TRUE(host.popups.back().entries["mnuUndo"].enabled);
  host.menuChoices.push_back(QStringLiteral("mnuRedo"));
  RightClick(300, 300);
  EXPECT_EQ(f.Graph()->VCount(), 2);
  // Takes back the second vertex, which leaves a redo waiting for the next edit to drop.
  Key(Qt::Key_Z);
  MakeVertex(100, 200);
  EXPECT_FALSE(f.History().mnuRedo->isEnabled()) << "a new edit ends the redo";
  Key(Qt::Key_Y);
  EXPECT_EQ(f.Graph()->VCount(), 2);
  // The vertex count is 2 either way, so the position decides: y is 200 for the new vertex and
  // would be 50 for the one that was undone.
  EXPECT_EQ(f.Graph()->V[2]->y, 200);
}

TEST_F(UndoTest, HeldGraphIgnoresTheKeys) {
  TForm1& f = Start();
  MakeVertex(50, 50);
  // Holding has to block the key as well as grey out the entry, so the test checks both.
  f.Hold(true);
  EXPECT_FALSE(f.History().mnuUndo->isEnabled());
  Key(Qt::Key_Z);
  EXPECT_EQ(f.Graph()->VCount(), 1);
  f.Hold(false);
  EXPECT_TRUE(f.History().mnuUndo->isEnabled());
  // The step made before the hold must have survived it and still be undoable.
  Key(Qt::Key_Z);
  EXPECT_EQ(f.Graph()->VCount(), 0);
}

TEST_F(UndoTest, ClickWithoutMoveAndUnchangedWeightAreNoSteps) {
  TForm1& f = Start();
  DrawBase();
  f.Page<ParametersPage>().ChkVzves->setChecked(true);
  // Counted after the switch, since turning the weights on is a step itself.
  const int steps = Steps();
  QTest::mouseClick(&f.Area(), Qt::LeftButton, {}, QPoint(50, 50));
  host.menuChoices.push_back(QStringLiteral("MnuVesE"));
  host.inputAnswers.push_back(QStringLiteral("\x1b"));
  RightClick(100, 50);
  EXPECT_EQ(Steps(), steps);
}

// --- The question whether to save first ---

// An action that replaces or clears the working graph, or closes the window.
struct DiscardCase {
  // Forms the first part of the test's name; the answer given is added after it.
  const char* name;
  // Runs the action; the dialogs it asks before the question are answered here.
  void (*run)(UndoTest& t);
};

// Combines 6 actions with 3 answers into 18 tests. The members made public here are for the action
// functions, which stand outside the class.
class DiscardQuestion
    : public UndoTest,
      public ::testing::WithParamInterface<std::tuple<DiscardCase, QMessageBox::StandardButton>> {
 public:
  using UndoTest::File;
  using UndoTest::host;
  using UndoTest::OpenThrough;
  using UndoTest::RightClick;
  TForm1& F() { return *form; }
};

TEST_P(DiscardQuestion, AnswerDecidesWhetherTheGraphIsSavedAndReplaced) {
  const auto& [c, answer] = GetParam();
  TForm1& f = Start();
  DrawBase();
  WriteFile(File("other.bin"), "");
  TGraph other(f.Settings());
  // Six vertices against the three drawn, so a graph that was really replaced cannot have the same
  // text.
  other.Create(6);
  other.SaveTofile(File("other.bin"));
  // Puts the file in row 0 of the recent list, where the OpenRecent action picks it.
  f.Page<TemplatesPage>().AddRecentGraph(QString::fromStdString(File("other.bin")));
  const std::string drawn = Text();
  host.askAnswers.push_back(answer);
  // A save dialog follows Yes alone. For the other two answers no path is queued, and the checks
  // below expect that no save dialog was opened.
  if (answer == QMessageBox::Yes) host.saveAnswers.push_back(QString::fromStdString(File("s.bin")));
  c.run(*this);
  // The action must ask exactly once, and the check after next shows that the queued answer was
  // taken.
  ASSERT_EQ(host.questions.size(), 1u);
  EXPECT_EQ(host.questions[0].text, "Граф изменен. Сохранить изменения?");
  EXPECT_EQ(host.askAnswers.size(), 0u);
  // Closing leaves the graph's text unchanged, so for that action the hidden window is the sign
  // that it went on.
  const bool closed = !f.isVisible();
  // Cancel has to stop the action before anything happens: same graph, window open and no save
  // dialog.
  if (answer == QMessageBox::Cancel) {
    EXPECT_EQ(Text(), drawn) << "left as it was";
    EXPECT_TRUE(f.isVisible()) << "the close refused";
    EXPECT_TRUE(host.saves.empty());
    return;
  }
  EXPECT_TRUE(closed || Text() != drawn) << "the action went on";
  if (answer == QMessageBox::Yes)
    EXPECT_EQ(ReadFile(File("s.bin")), drawn) << "saved first";
  else
    EXPECT_TRUE(host.saves.empty());
}

INSTANTIATE_TEST_SUITE_P(
    EntryPoints, DiscardQuestion,
    ::testing::Combine(
        ::testing::Values(DiscardCase{"Close",
                                      [](UndoTest& t) {
                                        static_cast<DiscardQuestion&>(t).F().close();
                                      }},
                          DiscardCase{"OpenFile",
                                      [](UndoTest& t) {
                                        auto& c = static_cast<DiscardQuestion&>(t);
                                        c.OpenThrough("mnuOpenGraph", c.File("other.bin"));
                                      }},
                          DiscardCase{
                              "OpenRecent",
                              [](UndoTest& t) {
                                TemplatesPage& p =
                                    static_cast<DiscardQuestion&>(t).F().Page<TemplatesPage>();
                                // The handler opens the selected entry, so the row has to be set
                                // before it is called.
                                p.lbtmpOpenGraph->setCurrentRow(0);
                                p.lbtmpOpenGraphListBoxDblClick();
                              }},
                          DiscardCase{"Template",
                                      [](UndoTest& t) {
                                        QTest::mouseClick(static_cast<DiscardQuestion&>(t)
                                                              .F()
                                                              .Page<TemplatesPage>()
                                                              .btnklika4,
                                                          Qt::LeftButton);
                                      }},
                          DiscardCase{"ImportMatrix",
                                      [](UndoTest& t) {
                                        auto& c = static_cast<DiscardQuestion&>(t);
                                        WriteFile(c.File("inc.txt"), "2 3\n1 0\n1 1\n0 1\n");
                                        c.OpenThrough("mnuOpeninc", c.File("inc.txt"));
                                      }},
                          DiscardCase{
                              "Clear",
                              [](UndoTest& t) {
                                auto& c = static_cast<DiscardQuestion&>(t);
                                c.host.menuChoices.push_back(QStringLiteral("MnuClear"));
                                c.RightClick(300, 300);
                              }}),
        ::testing::Values(QMessageBox::Yes, QMessageBox::No, QMessageBox::Cancel)),
    [](const auto& info) {
      // Turns the answer into a word, giving names such as CloseYes or OpenRecentCancel, unique
      // for each pair.
      const QMessageBox::StandardButton b = std::get<1>(info.param);
      return std::string(std::get<0>(info.param).name) + (b == QMessageBox::Yes  ? "Yes"
                                                          : b == QMessageBox::No ? "No"
                                                                                 : "Cancel");
    });

TEST_F(UndoTest, SaveThatIsCancelledOrFailsKeepsTheWindowOpen) {
  TForm1& f = Start();
  DrawBase();
  // Two closes follow, and each is answered with Yes. The first meets the cancelled dialog and the
  // second a folder that does not exist.
  host.askAnswers = {QMessageBox::Yes, QMessageBox::Yes};
  host.saveAnswers = {QString(), QString::fromStdString(File("missing-dir/g.bin"))};
  f.close();
  EXPECT_TRUE(f.isVisible()) << "the save dialog was cancelled";
  f.close();
  EXPECT_TRUE(f.isVisible()) << "the file could not be written";
  // The failed write gives the one message; the cancelled dialog gives none.
  EXPECT_EQ(host.messages.size(), 1u);
  EXPECT_EQ(f.Graph()->VCount(), 3);
}

TEST_F(UndoTest, SavedOpenedOrUndoneToTheSavedGraphAsksNothing) {
  TForm1& f = Start();
  DrawBase();
  host.saveAnswers.push_back(QString::fromStdString(File("g.bin")));
  f.btnSaveGraphClick();
  MakeVertex(300, 300);
  // Whether to ask depends on the graph being back at its saved state, not on whether any edit was
  // ever made.
  Key(Qt::Key_Z);  // back to the graph as saved
  f.Editor().MnuClearClick();
  EXPECT_TRUE(host.questions.empty());
  // Takes back the clear, which returns the graph to its saved state once more, so the open below
  // must not ask either.
  Key(Qt::Key_Z);
  EXPECT_EQ(f.Graph()->VCount(), 3);
  OpenThrough("mnuOpenGraph", File("g.bin"));
  // Repeats the edit and undo after an open: the file as loaded must count as saved in the same
  // way.
  MakeVertex(300, 300);
  Key(Qt::Key_Z);
  f.close();
  EXPECT_TRUE(host.questions.empty()) << "as opened";
  EXPECT_FALSE(f.isVisible());
}

// --- The text and GraphML files ---

struct BadFileCase {
  // Also serves as the test's name, so each entry can appear in the table once.
  const char* entry;
  const char* text;
  // The complete text expected, with the place of the error included.
  const char* message;
};

class BadImport : public UndoTest, public ::testing::WithParamInterface<BadFileCase> {};

TEST_P(BadImport, SaysErrorAndWhyAndKeepsTheGraph) {
  const BadFileCase& c = GetParam();
  TForm1& f = Start();
  DrawBase();
  host.saveAnswers.push_back(QString::fromStdString(File("g.bin")));
  f.btnSaveGraphClick();  // saved, so no question
  const std::string before = Text();
  // Compared at the end: a refused file must not leave an empty step in the history.
  const int steps = Steps();
  WriteFile(File("bad.txt"), c.text);
  OpenThrough(c.entry, File("bad.txt"));
  ASSERT_EQ(host.messages.size(), 1u);
  EXPECT_EQ(host.messages[0].icon, QMessageBox::Critical);
  EXPECT_EQ(host.messages[0].text.toStdString(), c.message);
  EXPECT_EQ(Text(), before);
  EXPECT_EQ(Steps(), steps);
}

// The line numbers count from 1. In the GraphML case `<graphml><graph>` takes 16 characters and
// the node 14, so the edge with the unknown vertex b starts at position 31.
INSTANTIATE_TEST_SUITE_P(
    Files, BadImport,
    ::testing::Values(
        BadFileCase{"mnuOpenEdges", "1 2\n2 x\n", "Ошибка\nНеверная запись, строка 2"},
        BadFileCase{"mnuOpenStruct", "1: 2\n3 4\n", "Ошибка\nНеверная запись, строка 2"},
        BadFileCase{
            "mnuOpenGraphml",
            "<graphml><graph><node id=\"a\"/><edge source=\"a\" target=\"b\"/></graph></graphml>",
            "Ошибка\nРебро ссылается на неизвестную вершину, строка 1, позиция 31"}),
    [](const auto& info) { return std::string(info.param.entry); });

TEST_F(UndoTest, MissingImportFileSaysSoAndKeepsTheGraph) {
  TForm1& f = Start();
  DrawBase();
  const std::string before = Text();
  // The base graph is not saved here, so the question is answered before the missing file is
  // reported.
  host.askAnswers.push_back(QMessageBox::No);
  OpenThrough("mnuOpenEdges", File("none.txt"));
  ASSERT_EQ(host.messages.size(), 1u);
  // Checks just how the message begins, leaving the reason that follows free to vary.
  EXPECT_TRUE(host.messages[0].text.startsWith("Ошибка"));
  EXPECT_EQ(Text(), before);
  EXPECT_EQ(f.Graph()->VCount(), 3);
}

TEST_F(UndoTest, GraphmlSavedFromTheMenuOpensAsTheSameGraph) {
  TForm1& f = Start();
  DrawBase();
  f.Page<ParametersPage>().chkSet->setChecked(true);
  // Written straight into the graph, so the edge carries a weight and a flow of its own for the
  // file to bring back.
  f.Graph()->E[1]->ves = 8;
  f.Graph()->E[1]->potok = 3;
  // Text outside ASCII, which has to come through the file unchanged for the comparison below to
  // hold.
  f.Graph()->comment = "сеть";
  // Taken after the direct changes, so it includes the weight, the flow and the comment.
  const std::string drawn = Text();
  host.saveAnswers.push_back(QString::fromStdString(File("n.graphml")));
  host.menuChoices.push_back(QStringLiteral("mnuSaveGraphml"));
  RightClick(300, 300);
  ASSERT_EQ(host.saves.size(), 1u);
  EXPECT_EQ(host.saves[0].filter, "GraphML (*.graphml)");
  host.askAnswers.push_back(QMessageBox::No);
  // Puts a different graph in place first, so that the matching text below must come from the file
  // and not from what was still there.
  f.Page<TemplatesPage>().btnklika4Click();
  OpenThrough("mnuOpenGraphml", File("n.graphml"));
  EXPECT_EQ(Text(), drawn);
  EXPECT_TRUE(f.Page<ParametersPage>().chkSet->isChecked());
  // The flow entry is for networks, so it shows that the window as well as the graph took the
  // setting from the file.
  EXPECT_TRUE(f.Editor().mnuPotok->isEnabled());
}

}  // namespace
}  // namespace uz::app
