// The analysis pages: the refresh shows exactly the report's texts, the result lists
// highlight their graphs, the on-demand buttons and the two long searches.

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTimer>
#include <string>
#include <vector>

#include "app/page_control.h"
#include "core/report/report.h"
#include "window_fixture.h"

namespace uz::app {
namespace {

using testing_support::WindowTest;

// Runs the main window on small graphs and compares what its analysis pages show with the report
// functions called directly on the same graph. The Texts and Cells overloads turn widgets and
// reports into the same plain vectors, so one comparison covers count, order and wording.
// Highlighting is judged by counting pixels against a plain drawing taken beforehand. The long
// searches run inside the button click, so timers started before the click act while it is still
// in progress.
std::vector<std::string> Texts(const ResultList* list) {
  std::vector<std::string> out;
  for (int i = 0; i < list->count(); ++i) out.push_back(list->Text(i).toStdString());
  return out;
}

std::vector<std::string> Texts(const TEntryList& list) {
  std::vector<std::string> out;
  for (std::size_t i = 0; i < list.size(); ++i) out.push_back(list.Text(i));
  return out;
}

// The outer vector is sized by the row count, so grids that differ only in empty rows still
// compare unequal. The widget's Cell takes the column first.
std::vector<std::vector<std::string>> Cells(const StringGrid* grid) {
  std::vector<std::vector<std::string>> out(static_cast<std::size_t>(grid->RowCount()));
  for (int r = 0; r < grid->RowCount(); ++r)
    for (int c = 0; c < grid->ColCount(); ++c)
      out[static_cast<std::size_t>(r)].push_back(grid->Cell(c, r).toStdString());
  return out;
}

// Here Cell takes the row first, the reverse of the widget's order; both overloads return rows of
// columns.
std::vector<std::vector<std::string>> Cells(const TGrid& grid) {
  std::vector<std::vector<std::string>> out(static_cast<std::size_t>(grid.rows));
  for (int r = 0; r < grid.rows; ++r)
    for (int c = 0; c < grid.cols; ++c) out[static_cast<std::size_t>(r)].push_back(grid.Cell(r, c));
  return out;
}

// A graph of n vertices and its arcs, with its flags.
struct GraphCase {
  const char* name;
  int n;
  test::Arcs arcs;
  test::Shape shape = {};
};

class ResultsTest : public WindowTest {
 protected:
  // The point is in viewport coordinates, which is what the mouse helpers need when they are given
  // the list's viewport.
  QPoint RowPoint(const ResultList* list, int row) const {
    return list->visualRect(list->model()->index(row, 0)).center();
  }
  void Hover(ResultList* list, QPoint at) { QTest::mouseMove(list->viewport(), at); }
  // A missing text fails the test, but ASSERT_GE returns only from this helper: the calling test
  // goes on with the box unchanged.
  void Choose(QComboBox* box, const char* text) {
    const int i = box->findText(QString::fromUtf8(text));
    ASSERT_GE(i, 0) << text;
    box->setCurrentIndex(i);
  }
};

class RefreshMatchesReport : public ResultsTest, public ::testing::WithParamInterface<GraphCase> {};

// The expected texts are computed here from the window's own graph. Each tab is opened before its
// results are read; the status labels, the connectivity lists and the parameter counts are read
// straight after the build.
TEST_P(RefreshMatchesReport, EveryPageShowsTheReportsTexts) {
  const GraphCase& c = GetParam();
  SCOPED_TRACE(c.name);
  TForm1& f = Start();
  Build(c.n, c.arcs, c.shape);
  const TGraph& g = *f.Graph();
  const SearchControl control;
  TActionReport action = ComputeAction(Analyse(g), control);
  EXPECT_EQ(f.Status().lblClicka->text().toStdString(), action.completeCaption);
  EXPECT_EQ(f.Status().lblOdnorod->text().toStdString(), action.regularCaption);
  EXPECT_EQ(f.Status().lblSvyaz1->text().toStdString(), action.connectedCaption);
  EXPECT_EQ(f.Status().lblsvyazcount2->text().toStdString(), action.componentCountCaption);
  EXPECT_EQ(f.Page<ConnectivityPage>().lblSvyazCount->text().toStdString(),
            action.componentCountCaption);
  EXPECT_EQ(f.Page<SpanningTreesPage>().lblMinOstov->text().toStdString(), action.minTreesCaption);
  EXPECT_EQ(Texts(f.Page<ConnectivityPage>().lbSvaznost), Texts(action.components));
  EXPECT_EQ(Texts(f.Page<ConnectivityPage>().lbDvusvyaz), Texts(action.blocks));
  EXPECT_EQ(f.Page<ParametersPage>().edtKolV->text().toInt(), action.vertexCount);
  EXPECT_EQ(f.Page<ParametersPage>().edtkole->text().toInt(), action.edgeCount);

  // Spanning trees and planarity are compared for undirected graphs only. Of the cases below,
  // DirectedCycleAndTail is the one that skips this block.
  if (!g.Orgraph) {
    Open(&f.Page<SpanningTreesPage>());
    EXPECT_EQ(Texts(f.Page<SpanningTreesPage>().LBMinOstov), Texts(ComputeMinTrees(action)));
    Open(&f.Page<PlanarityPage>());
    const TPlanarTab planar = ComputePlanarTab(Analyse(g), control);
    EXPECT_EQ(Texts(f.Page<PlanarityPage>().lbKliki), Texts(planar.cliques));
    EXPECT_EQ(f.Page<PlanarityPage>().lblPlanar->text().toStdString(), planar.verdict);
  }
  Open(&f.Page<FundamentalPage>());
  const TFundTab fund = ComputeFundTab(Analyse(g), control);
  EXPECT_EQ(Texts(f.Page<FundamentalPage>().lbfundcycle), Texts(fund.cycles));
  EXPECT_EQ(Texts(f.Page<FundamentalPage>().lbfundKocycle), Texts(fund.cuts));
  EXPECT_EQ(f.Page<FundamentalPage>().lblCikl->text().toStdString(), fund.cyclomaticCaption);
  EXPECT_EQ(f.Page<FundamentalPage>().lblKocikl->text().toStdString(), fund.cocyclomaticCaption);

  Open(&f.Page<SetsPage>());
  const TSetsTab sets = ComputeSetsTab(Analyse(g), control);
  EXPECT_EQ(Texts(f.Page<SetsPage>().LbNazav), Texts(sets.independentSets));
  EXPECT_EQ(Texts(f.Page<SetsPage>().LbNezavMax), Texts(sets.largestIndependentSets));
  EXPECT_EQ(Texts(f.Page<SetsPage>().lbDomin), Texts(sets.dominatingSets));
  EXPECT_EQ(Texts(f.Page<SetsPage>().LBDominMin), Texts(sets.smallestDominatingSets));

  Open(&f.Page<MatricesPage>());
  // The matrices are computed from the graph itself, without the Analyse step the other tabs take.
  const TMatrixTab grids = ComputeMatrixTab(g);
  EXPECT_EQ(Cells(f.Page<MatricesPage>().SGSm), Cells(grids.adjacency));
  // Cells compares only texts, so the number of header rows and columns needs its own checks.
  EXPECT_EQ(f.Page<MatricesPage>().SGSm->FixedRows(), grids.adjacency.fixedRows);
  EXPECT_EQ(f.Page<MatricesPage>().SGSm->FixedCols(), grids.adjacency.fixedCols);
  EXPECT_EQ(Cells(f.Page<MatricesPage>().SgIn), Cells(grids.incidence));
  EXPECT_EQ(f.Page<MatricesPage>().SgIn->FixedRows(), grids.incidence.fixedRows);
  EXPECT_EQ(f.Page<MatricesPage>().SgIn->FixedCols(), grids.incidence.fixedCols);
  // The model shows the non-fixed cells; the fixed ones are its headers.
  EXPECT_EQ(f.Page<MatricesPage>().SGSm->model()->rowCount(),
            grids.adjacency.rows - grids.adjacency.fixedRows);

  Open(&f.Page<RoutesPage>());
  // Opening the page lists no routes; a search has to be run for that.
  EXPECT_EQ(f.Page<RoutesPage>().LBRoute->count(), 0);
  // A wrong number of end vertices ends the test here, before the entries are compared one by one.
  ASSERT_EQ(f.Page<RoutesPage>().cmbendv->count(), g.VCount());
  const auto starts = VertexChoices(g, true);
  for (int i = 0; i < f.Page<RoutesPage>().cmbstartv->count(); ++i) {
    EXPECT_EQ(f.Page<RoutesPage>().cmbstartv->itemText(i).toStdString(),
              starts[static_cast<std::size_t>(i)].text);
    // Each entry carries its vertex number as item data, so the number is checked apart from the
    // visible text.
    EXPECT_EQ(f.Page<RoutesPage>().cmbstartv->itemData(i).toInt(),
              starts[static_cast<std::size_t>(i)].vertex);
  }
  EXPECT_EQ(f.Page<RoutesPage>().cmbstartv->currentIndex(), -1)
      << "no vertex chosen after a refill";
}

// The graphs cover the edge cases of size 0 and 1, a complete graph, a cycle and a path.
// TwoPiecesWeighted is a triangle on 1, 2, 3 plus the edge 4-5, so it has two components; the
// third number of an arc is its weight. DirectedCycleAndTail is the cycle 1, 2, 3 with an arc from
// 3 to 4.
INSTANTIATE_TEST_SUITE_P(Graphs, RefreshMatchesReport,
                         ::testing::Values(GraphCase{"Empty", 0, {}}, GraphCase{"OneVertex", 1, {}},
                                           GraphCase{"K4", 4, test::CompleteArcs(4)},
                                           GraphCase{"C4", 4, test::CycleArcs(4)},
                                           GraphCase{"TwoPiecesWeighted",
                                                     5,
                                                     {{1, 2, 3}, {2, 3, 1}, {1, 3, 7}, {4, 5, 2}},
                                                     {.weighted = true}},
                                           GraphCase{"DirectedCycleAndTail",
                                                     4,
                                                     {{1, 2}, {2, 3}, {3, 1}, {3, 4}},
                                                     {.directed = true}},
                                           GraphCase{"TenVertexPath", 10, test::PathArcs(10)}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ResultsTest, EmptyGraphGridsHaveOneRowAndNoFixedCells) {
  TForm1& f = Start();
  Open(&f.Page<MatricesPage>());
  EXPECT_EQ(f.Page<MatricesPage>().SGSm->RowCount(), 1);
  EXPECT_EQ(f.Page<MatricesPage>().SGSm->ColCount(), 2);
  // Column 1, row 0: with no vertices the single row holds the degree heading, and it is an
  // ordinary cell because no row is fixed.
  EXPECT_EQ(f.Page<MatricesPage>().SGSm->Cell(1, 0), "deg");
  EXPECT_EQ(f.Page<MatricesPage>().SGSm->FixedRows(), 0);
  EXPECT_EQ(f.Page<MatricesPage>().SgIn->RowCount(), 1);
  EXPECT_EQ(f.Page<MatricesPage>().SgIn->ColCount(), 1);
  Open(&f.Page<PlanarityPage>());
  EXPECT_EQ(f.Page<PlanarityPage>().lblPlanar->text(), "Граф может быть планарен");
}

// A grid of 10⁴ × 10⁵ cells shown and scrolled to its far corner: the view asks only for the
// cells and headers on screen, each the text its cell function makes.
TEST(StringGrid, HugeGridComputesOnlyTheCellsShown) {
  // The counter is shared with the cell function, which holds its own reference, so the count can
  // still be read here after the grid has been handed to the view.
  auto asked = std::make_shared<long>(0);
  auto grid = std::make_shared<TGrid>();
  grid->rows = 10001;
  grid->cols = 100001;
  grid->fixedRows = grid->fixedCols = 1;
  // Row 0 and column 0 are the headers. Each other cell names its own row and column, so a swapped
  // or shifted index shows in the text.
  grid->cell = [asked](int r, int c) {
    ++*asked;
    if (r == 0) return "e" + std::to_string(c);
    if (c == 0) return "v" + std::to_string(r);
    return std::to_string(r) + ":" + std::to_string(c);
  };
  StringGrid view;
  view.resize(370, 185);
  view.SetGrid(grid);
  view.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
  EXPECT_EQ(view.model()->rowCount(), 10000);
  EXPECT_EQ(view.model()->columnCount(), 100000);
  // Model indexes leave out the fixed row and column, so model cell (0, 0) is grid cell (1, 1).
  EXPECT_EQ(view.model()->index(0, 0).data().toString(), "1:1");
  EXPECT_EQ(view.model()->headerData(0, Qt::Horizontal).toString(), "e1");
  EXPECT_EQ(view.model()->headerData(0, Qt::Vertical).toString(), "v1");
  // The last model cell (9999, 99999) is grid row 10000, column 100000, hence the text expected
  // below.
  const QModelIndex corner = view.model()->index(9999, 99999);
  view.scrollTo(corner);
  // Lets the view handle the events that scrolling has posted before its geometry is read.
  QApplication::processEvents();
  const QRect shown = view.visualRect(corner);
  ASSERT_TRUE(view.viewport()->rect().intersects(shown));
  EXPECT_EQ(view.indexAt(shown.center()).data().toString(), "10000:100000");
  EXPECT_EQ(view.Cell(100000, 10000), "10000:100000");
  // Columns run from 0 to 100000, so this is the first one past the end; the answer is an empty
  // text.
  EXPECT_EQ(view.Cell(100001, 0), "") << "outside the grid";
  // The whole grid has about 10⁹ cells. The bound leaves ample room for painting, headers and the
  // direct reads above, yet fails if the view walks a full row or column range of the data, such
  // as the 100000 columns.
  EXPECT_LT(*asked, 20000) << "cells made: " << *asked;
}

TEST_F(ResultsTest, SetListsCutAtTheLimitSaySoInTheirCaptions) {
  TForm1& f = Start();
  Build(5, test::CompleteArcs(5));
  Open(&f.Page<SetsPage>());
  EXPECT_EQ(f.Page<SetsPage>().lblDomin->text(), "Доминирующие множества");
  EXPECT_EQ(f.Page<SetsPage>().lbDomin->count(), 30);
  // The limit takes effect at the next refresh, which action() runs for the page still open. The
  // 30 dominating sets are cut to 5 and the caption says so.
  f.Control().resultLimit = 5;
  f.action();
  EXPECT_EQ(f.Page<SetsPage>().lbDomin->count(), 5);
  EXPECT_EQ(f.Page<SetsPage>().lblDomin->text(), "Доминирующие множества (предел)");
  // The maximal independent sets of K5 are its five single vertices. Reaching the limit exactly
  // cuts nothing, so the caption stays unmarked; a limit of 2 below does mark it.
  EXPECT_EQ(f.Page<SetsPage>().lblNezav->text(), "Максимальные независимые множества")
      << "K5 has 5 sets";
  f.Control().resultLimit = 2;
  f.action();
  EXPECT_EQ(f.Page<SetsPage>().lblNezav->text(), "Максимальные независимые множества (предел)");
}

TEST_F(ResultsTest, HoverHighlightsTheEntryAndLeavingOrBelowDrawsPlain) {
  TForm1& f = Start();
  // The path 1-2-3 is one component with two edges, and each edge is a block of its own. That
  // gives the two lists entries of different size to compare.
  Build(3, {{1, 2}, {2, 3}});
  Open(&f.Page<ConnectivityPage>());
  ASSERT_EQ(f.Page<ConnectivityPage>().lbSvaznost->count(), 1);
  // The count before any hover is the baseline for every later comparison in this test.
  const int plain = HighlightPixels();
  Hover(f.Page<ConnectivityPage>().lbSvaznost, RowPoint(f.Page<ConnectivityPage>().lbSvaznost, 0));
  const int lit = HighlightPixels();
  EXPECT_GT(lit, plain + 100) << "two edges 2 pixels wide and three outlines";
  // The list has one entry, so a point 5 pixels above the bottom of the viewport lies below it.
  Hover(f.Page<ConnectivityPage>().lbSvaznost,
        QPoint(20, f.Page<ConnectivityPage>().lbSvaznost->viewport()->height() - 5));
  EXPECT_EQ(HighlightPixels(), plain) << "below the last entry";
  Hover(f.Page<ConnectivityPage>().lbDvusvyaz, RowPoint(f.Page<ConnectivityPage>().lbDvusvyaz, 0));
  const int block = HighlightPixels();
  EXPECT_GT(block, plain);
  EXPECT_LT(block, lit) << "one block holds one edge";
  // Calls the leave handler directly, without moving the pointer out of the list.
  f.Lists().LbOstovMouseLeave();
  EXPECT_EQ(HighlightPixels(), plain);
}

TEST_F(ResultsTest, KeyInComponentListHighlightsTheEntrySelectedBefore) {
  TForm1& f = Start();
  Build(4, {{1, 2}, {3, 4}});
  Open(&f.Page<ConnectivityPage>());
  ASSERT_EQ(f.Page<ConnectivityPage>().lbSvaznost->count(), 2);
  const int plain = HighlightPixels();
  f.Page<ConnectivityPage>().lbSvaznost->setFocus();
  // The handler looks at the selection as it was before the key moves it. With none, nothing is
  // highlighted, even though Down may then select a row.
  QTest::keyClick(f.Page<ConnectivityPage>().lbSvaznost, Qt::Key_Down);
  EXPECT_EQ(HighlightPixels(), plain) << "nothing was selected when the key went down";
  f.Page<ConnectivityPage>().lbSvaznost->setCurrentIndex(
      f.Page<ConnectivityPage>().lbSvaznost->model()->index(1, 0));
  // The second entry is selected when Up arrives, so there is one to highlight; afterwards the
  // current row is the first.
  QTest::keyClick(f.Page<ConnectivityPage>().lbSvaznost, Qt::Key_Up);
  EXPECT_GT(HighlightPixels(), plain);
  EXPECT_EQ(f.Page<ConnectivityPage>().lbSvaznost->CurrentRow(), 0);
}

TEST_F(ResultsTest, EditEmptiesSpanningTreesAndCutSoStaleEntriesAreNeverShown) {
  TForm1& f = Start();
  Build(3, {{1, 2}, {2, 3}, {1, 3}});
  // A triangle has three spanning trees, one for each edge left out.
  f.Page<SpanningTreesPage>().btnSearchOstovClick();
  ASSERT_EQ(f.Page<SpanningTreesPage>().LbOstov->count(), 3);
  EXPECT_EQ(f.Page<SpanningTreesPage>().LblOstovCount->text(), "Количество остовов 3");
  // Keep a tree graph past the edit, as a hover in flight would.
  const PGraph kept = f.Page<SpanningTreesPage>().LbOstov->GraphAt(0);
  // Delete vertex 1 through its menu.
  host.menuChoices.push_back(QStringLiteral("mnuDeV"));
  // The menu choice is queued before this click, because the popup takes its answer from the fake
  // host as it opens.
  const TVC& v1 = *f.Graph()->V[1];
  RightClick(v1.x, v1.y);
  ASSERT_EQ(f.Graph()->VCount(), 2);
  EXPECT_EQ(f.Page<SpanningTreesPage>().LbOstov->count(), 0);
  EXPECT_EQ(f.Page<SpanningTreesPage>().LblOstovCount->text(), "Количество остовов");
  Open(&f.Page<SpanningTreesPage>());
  const int plain = HighlightPixels();
  // The point is where the first entry used to be. The list is now empty, so the hover must not
  // bring back a tree of the old graph.
  Hover(f.Page<SpanningTreesPage>().LbOstov, QPoint(10, 5));
  EXPECT_EQ(HighlightPixels(), plain);
  // The kept tree still holds its vertices; drawing it against the new graph is safe.
  ASSERT_TRUE(kept);
  // The kept tree has three vertices while the working graph has two: the edit emptied the list
  // but did not change a graph that someone still holds.
  EXPECT_EQ(kept->VCount(), 3);
  f.Lists().LbOstovMouseLeave();
}

TEST_F(ResultsTest, RightClickOnSpanningTreeSelectsItAndOpensItsMenu) {
  TForm1& f = Start();
  Build(3, {{1, 2}, {2, 3}, {1, 3}});
  Open(&f.Page<SpanningTreesPage>());
  f.Page<SpanningTreesPage>().btnSearchOstovClick();
  ASSERT_EQ(f.Page<SpanningTreesPage>().LbOstov->count(), 3);
  // An empty choice closes the menu without running any of its entries, so only the opening is
  // tested.
  host.menuChoices.push_back(QString());
  QTest::mouseClick(f.Page<SpanningTreesPage>().LbOstov->viewport(), Qt::RightButton, {},
                    RowPoint(f.Page<SpanningTreesPage>().LbOstov, 1));
  ASSERT_EQ(host.popups.size(), 1u);
  EXPECT_EQ(host.popups[0].menu, "popupOstov");
  EXPECT_EQ(host.popups[0].entries["mnuSaveOstov"].text, "Сохранить остов");
  EXPECT_EQ(host.popups[0].entries["mnuSaveImgOstov"].text, "Сохранить изображение");
  EXPECT_EQ(f.Page<SpanningTreesPage>().LbOstov->CurrentRow(), 1);
  // Three pixels above the bottom is below the third entry. The click opens no menu and also
  // clears the selection made before.
  QTest::mouseClick(f.Page<SpanningTreesPage>().LbOstov->viewport(), Qt::RightButton, {},
                    QPoint(10, f.Page<SpanningTreesPage>().LbOstov->viewport()->height() - 3));
  EXPECT_EQ(host.popups.size(), 1u) << "no menu below the entries";
  EXPECT_EQ(f.Page<SpanningTreesPage>().LbOstov->CurrentRow(), -1);
}

// --- The buttons that finish at once ---

TEST_F(ResultsTest, MinPathButtonShowsTheReportsLineForTheChosenVertices) {
  TForm1& f = Start();
  // The direct arc from 1 to 2 costs 5, while the way through 3 costs 2 + 1 = 3. The shortest path
  // therefore has three vertices, not two.
  Build(3, {{1, 2, 5}, {1, 3, 2}, {3, 2, 1}}, {.directed = true, .weighted = true});
  Open(&f.Page<RoutesPage>());
  EXPECT_TRUE(f.Page<RoutesPage>().BtnMinPath->isEnabled());
  QTest::mouseClick(f.Page<RoutesPage>().BtnMinPath, Qt::LeftButton);
  EXPECT_EQ(f.Page<RoutesPage>().LbMinPath->count(), 0) << "no vertex chosen";
  Choose(f.Page<RoutesPage>().cmbstartv, "v1");
  Choose(f.Page<RoutesPage>().cmbendv, "v2");
  QTest::mouseClick(f.Page<RoutesPage>().BtnMinPath, Qt::LeftButton);
  ASSERT_EQ(Texts(f.Page<RoutesPage>().LbMinPath), std::vector<std::string>{"Мин путь длины 3"});
  const PGraph path = f.Page<RoutesPage>().LbMinPath->GraphAt(0);
  ASSERT_TRUE(path);
  ASSERT_EQ(path->VCount(), 3);
  // The chosen end, v2, stands first in the path's graph. Comparing pointers shows that the vertex
  // itself is shared, not an equal copy.
  EXPECT_EQ(path->V[1], f.Graph()->V[2]) << "shares the working graph's vertices";
  const int plain = HighlightPixels();
  Hover(f.Page<RoutesPage>().LbMinPath, RowPoint(f.Page<RoutesPage>().LbMinPath, 0));
  EXPECT_GT(HighlightPixels(), plain);
  // No arc leaves v2, so the reverse search fails. Its message replaces the earlier path instead
  // of following it.
  Choose(f.Page<RoutesPage>().cmbstartv, "v2");
  Choose(f.Page<RoutesPage>().cmbendv, "v1");
  QTest::mouseClick(f.Page<RoutesPage>().BtnMinPath, Qt::LeftButton);
  EXPECT_EQ(Texts(f.Page<RoutesPage>().LbMinPath), std::vector<std::string>{"Отсутствует путь"});
  Hover(f.Page<RoutesPage>().LbMinPath, RowPoint(f.Page<RoutesPage>().LbMinPath, 0) + QPoint(7, 0));
  EXPECT_EQ(HighlightPixels(), plain) << "a message line has no graph";
}

TEST_F(ResultsTest, FlowButtonShowsFlowAndCutAndAppendsRefusals) {
  TForm1& f = Start();
  // The arcs have capacities 3 and 2, so at most 2 can pass from v1 to v3, and the cut is the
  // second arc.
  Build(3, {{1, 2, 3}, {2, 3, 2}}, {.directed = true, .weighted = true, .web = true});
  Open(&f.Page<NetworkPage>());
  EXPECT_EQ(f.Page<NetworkPage>().spSkinLabel34->text(), "Максимальный  поток:");
  QTest::mouseClick(f.Page<NetworkPage>().BtnWeb, Qt::LeftButton);
  EXPECT_EQ(f.Page<NetworkPage>().LBMinRazrez->count(), 0) << "no vertex chosen";
  Choose(f.Page<NetworkPage>().cmbIst, "v1");
  Choose(f.Page<NetworkPage>().cmbStok, "v3");
  QTest::mouseClick(f.Page<NetworkPage>().BtnWeb, Qt::LeftButton);
  EXPECT_EQ(f.Page<NetworkPage>().spSkinLabel34->text(), "Макс поток: 2");
  EXPECT_EQ(Texts(f.Page<NetworkPage>().LBMinRazrez),
            std::vector<std::string>{"Мин разрез с пропускной способностью2"});
  // The flow is written into the working graph's own edges. The first arc carries 2 of its 3, as
  // much as the second lets through.
  EXPECT_EQ(f.Graph()->E[1]->potok, 2);
  EXPECT_EQ(f.Graph()->E[2]->potok, 2);
  // No arc leads from v3 back to v1. The refusal is added below the earlier cut, unlike the path
  // list, which starts afresh.
  Choose(f.Page<NetworkPage>().cmbIst, "v3");
  Choose(f.Page<NetworkPage>().cmbStok, "v1");
  QTest::mouseClick(f.Page<NetworkPage>().BtnWeb, Qt::LeftButton);
  // The parentheses keep the commas of the braced list from being read as further macro arguments.
  EXPECT_EQ(Texts(f.Page<NetworkPage>().LBMinRazrez),
            (std::vector<std::string>{"Мин разрез с пропускной способностью2",
                                      "Отсутствует маршрут из источника в сток"}));
  EXPECT_EQ(f.Page<NetworkPage>().spSkinLabel34->text(), "Макс поток: 2")
      << "a refusal keeps the label";
  const int plain = HighlightPixels();
  Hover(f.Page<NetworkPage>().LBMinRazrez, RowPoint(f.Page<NetworkPage>().LBMinRazrez, 0));
  EXPECT_GT(HighlightPixels(), plain) << "the cut edge e2 lights up";
}

TEST_F(ResultsTest, ColoringButtonWritesTheLabelAndFillsTheVertices) {
  TForm1& f = Start();
  // A cycle of odd length cannot be coloured with two colours, so five vertices in a ring need
  // three.
  Build(5, test::CycleArcs(5));
  Open(&f.Page<ParametersPage>());
  QTest::mouseClick(f.Page<ParametersPage>().btnColoring, Qt::LeftButton);
  EXPECT_EQ(f.Page<ParametersPage>().lblChromatic->text(), "Полученное хроматическое число: 3");
  const TGraph& g = *f.Graph();
  // Vertices 1 and 3 are not adjacent and may share a colour; 1 and 2 are joined and must differ.
  EXPECT_EQ(g.V[1]->color, g.V[3]->color);
  EXPECT_NE(g.V[1]->color, g.V[2]->color);
  const TColor c = g.V[1]->color;
  const QRgb fill = f.Area().Image().pixel(g.V[1]->x, g.V[1]->y + 6);
  // TColor keeps red in its lowest byte and blue in its third, the reverse of QRgb: 0x123456 is
  // red 0x56, green 0x34, blue 0x12. The masks drop the alpha byte.
  EXPECT_EQ(fill & 0xFFFFFF, qRgb(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF) & 0xFFFFFF)
      << "redrawn with the new fill";
}

// --- The long searches ---

TEST_F(ResultsTest, RouteSearchListsTheReportsRoutesAndHoldsTheGraphMeanwhile) {
  TForm1& f = Start();
  Build(4, test::CompleteArcs(4));
  Open(&f.Page<RoutesPage>());
  f.Page<RoutesPage>().EdtKolMar->setValue(3);
  bool sawHold = false;
  // The click below returns only when the search is over. A timer with interval 0 fires whenever
  // the search lets events through, which is the one chance to see the window in the middle of it.
  QTimer probe;
  probe.setInterval(0);
  QObject::connect(&probe, &QTimer::timeout, [&] {
    if (f.Page<RoutesPage>().SearchRouteRun || f.Page<RoutesPage>().ShowRouteRun) {
      // While a search runs, the drawing, the templates, the recent graphs and the new-vertex
      // command are disabled. The search button stays enabled, since it now serves to stop.
      sawHold = !f.Area().isEnabled() && !f.Page<TemplatesPage>().btnclika3->isEnabled() &&
                !f.Page<TemplatesPage>().lbtmpOpenGraph->isEnabled() &&
                !f.Editor().MnuCreateV->isEnabled() &&
                f.Page<RoutesPage>().BtnStartSearchRoute->isEnabled() &&
                f.Page<RoutesPage>().BtnStartSearchRoute->text() == "Остановить";
      probe.stop();
    }
  });
  probe.start();
  QTest::mouseClick(f.Page<RoutesPage>().BtnStartSearchRoute, Qt::LeftButton);
  // Also fails if the search never let events through, because the flag is set only in the timer's
  // slot.
  EXPECT_TRUE(sawHold);
  // The hold kept the graph unchanged, so running the report on it now gives the results the page
  // should have listed.
  const TRouteSearchReport want = RunRouteSearch(*f.Graph(), 3, SearchControl{});
  EXPECT_EQ(f.Page<RoutesPage>().lblRoutecount->text().toStdString(), want.foundCaption);
  EXPECT_EQ(f.Page<RoutesPage>().lblRouteInfo->text().toStdString(), want.listedCaption);
  EXPECT_EQ(Texts(f.Page<RoutesPage>().LBRoute), Texts(want.routes));
  EXPECT_EQ(f.Page<RoutesPage>().BtnStartSearchRoute->text(), "Найти маршруты");
  EXPECT_TRUE(f.Area().isEnabled());
  EXPECT_FALSE(f.Page<RoutesPage>().SearchRouteRun || f.Page<RoutesPage>().ShowRouteRun);
  const int plain = HighlightPixels();
  Hover(f.Page<RoutesPage>().LBRoute, RowPoint(f.Page<RoutesPage>().LBRoute, 0));
  EXPECT_GT(HighlightPixels(), plain);
  // Going to another tab and back refreshes the routes page, which drops the routes found.
  Open(&f.Page<ConnectivityPage>());
  Open(&f.Page<RoutesPage>());
  EXPECT_EQ(f.Page<RoutesPage>().LBRoute->count(), 0) << "the page refresh empties the routes";
}

TEST_F(ResultsTest, RouteSearchWithoutEdgesFindsNothing) {
  TForm1& f = Start();
  // With no edges no route can take even one step; the labels must report zero rather than keep an
  // earlier or empty text.
  Build(3, {});
  Open(&f.Page<RoutesPage>());
  QTest::mouseClick(f.Page<RoutesPage>().BtnStartSearchRoute, Qt::LeftButton);
  EXPECT_EQ(f.Page<RoutesPage>().lblRoutecount->text(), "Найдено 0 маршрутов");
  EXPECT_EQ(f.Page<RoutesPage>().lblRouteInfo->text(), "Выведено 0");
}

TEST_F(ResultsTest, StopDuringRouteEnumerationEndsItAndListsWhatWasFound) {
  TForm1& f = Start();
  // K7 has 7·6^9 routes of length 10: far more than run before the first message round.
  Build(7, test::CompleteArcs(7));
  Open(&f.Page<RoutesPage>());
  f.Page<RoutesPage>().EdtKolMar->setValue(10);
  // Queued before the click, so it runs in the first message round of the search. The same button
  // then acts as the stop.
  QTimer::singleShot(0, &f, [&f] {
    EXPECT_EQ(f.Page<RoutesPage>().lblRoutecount->text(), "Поиск маршрутов");
    QTest::mouseClick(f.Page<RoutesPage>().BtnStartSearchRoute, Qt::LeftButton);
  });
  QTest::mouseClick(f.Page<RoutesPage>().BtnStartSearchRoute, Qt::LeftButton);
  const QString found = f.Page<RoutesPage>().lblRoutecount->text();
  ASSERT_TRUE(found.startsWith("Найдено ")) << found.toStdString();
  // The second word of the label is the number, as in "Найдено 48 маршрутов"; a text without one
  // would give 0 and fail the next check.
  const int n = found.section(' ', 1, 1).toInt();
  EXPECT_GT(n, 0);
  // A full run would have about 70 million routes, so a number below a million shows that the stop
  // took effect.
  EXPECT_LT(n, 1000000);
  // Stopping the enumeration does not skip the listing: all the routes found up to then are shown.
  EXPECT_EQ(f.Page<RoutesPage>().LBRoute->count(), n);
  EXPECT_EQ(f.Page<RoutesPage>().lblRouteInfo->text(), QStringLiteral("Выведено %1").arg(n));
  EXPECT_EQ(f.Page<RoutesPage>().BtnStartSearchRoute->text(), "Найти маршруты");
  EXPECT_TRUE(f.Page<TemplatesPage>().btnklika4->isEnabled());
}

TEST_F(ResultsTest, CloseDuringRouteEnumerationStopsItAndThenCloses) {
  TForm1& f = Start();
  f.show();
  Build(7, test::CompleteArcs(7));
  Open(&f.Page<RoutesPage>());
  f.Page<RoutesPage>().EdtKolMar->setValue(10);
  host.askAnswers.push_back(QMessageBox::No);  // not saving the drawn graph
  // The close request arrives while the click handler is still running the search, so the search
  // has to end before the window can go.
  QTimer::singleShot(0, &f, [&f] { f.close(); });
  QTest::mouseClick(f.Page<RoutesPage>().BtnStartSearchRoute, Qt::LeftButton);
  const int n = f.Page<RoutesPage>().lblRoutecount->text().section(' ', 1, 1).toInt();
  EXPECT_LT(n, 1000000) << "the close stopped the enumeration";
  // Gives the event loop time to carry out the close once the search has returned.
  QTest::qWait(20);
  EXPECT_FALSE(f.isVisible());
}

TEST_F(ResultsTest, StopDuringSpanningTreeListingKeepsTheCountFound) {
  TForm1& f = Start();
  // The complete graph on 6 vertices has 6⁴ = 1296 spanning trees, the number expected below.
  Build(6, test::CompleteArcs(6));
  Open(&f.Page<SpanningTreesPage>());
  QTimer probe;
  probe.setInterval(0);
  QObject::connect(&probe, &QTimer::timeout, [&] {
    // Waits for the listing phase. By then the enumeration is complete, so the stop can shorten
    // the list but not the count.
    if (f.Page<SpanningTreesPage>().ShowOstovRun) {
      EXPECT_EQ(f.Page<SpanningTreesPage>().lblOstovinfo->text(), "Отрисовка...");
      QTest::mouseClick(f.Page<SpanningTreesPage>().btnSearchOstov, Qt::LeftButton);
      probe.stop();
    }
  });
  probe.start();
  QTest::mouseClick(f.Page<SpanningTreesPage>().btnSearchOstov, Qt::LeftButton);
  EXPECT_LT(f.Page<SpanningTreesPage>().LbOstov->count(), 1296) << "the listing stopped";
  EXPECT_EQ(f.Page<SpanningTreesPage>().LblOstovCount->text(),
            "Количество остовов 1296 (остановлено)")
      << "found, not listed, and stopped";
  EXPECT_EQ(f.Page<SpanningTreesPage>().lblOstovinfo->text(), "");
  EXPECT_EQ(f.Page<SpanningTreesPage>().btnSearchOstov->text(), "Найти остовы");
  // Run to its end, the list shows the report's trees.
  QTest::mouseClick(f.Page<SpanningTreesPage>().btnSearchOstov, Qt::LeftButton);
  // The stopped run must leave nothing behind: the second one lists every tree, in the report's
  // order.
  const TOstovSearchReport want = RunOstovSearch(*f.Graph(), SearchControl{});
  EXPECT_EQ(Texts(f.Page<SpanningTreesPage>().LbOstov), Texts(want.trees));
}

TEST_F(ResultsTest, WeightedSpanningTreesCarryTheirWeightAndTwoIsolatedVerticesHaveNone) {
  TForm1& f = Start();
  // The path is its own only spanning tree, and its weight is 3 + 4 = 7.
  Build(3, {{1, 2, 3}, {2, 3, 4}}, {.weighted = true});
  QTest::mouseClick(f.Page<SpanningTreesPage>().btnSearchOstov, Qt::LeftButton);
  EXPECT_EQ(Texts(f.Page<SpanningTreesPage>().LbOstov), std::vector<std::string>{" e1 e2 Вес 7"});
  // Two vertices without an edge cannot be joined, so the list is empty and the label gives 0
  // instead of the earlier count.
  Build(2, {});
  QTest::mouseClick(f.Page<SpanningTreesPage>().btnSearchOstov, Qt::LeftButton);
  EXPECT_EQ(f.Page<SpanningTreesPage>().LbOstov->count(), 0);
  EXPECT_EQ(f.Page<SpanningTreesPage>().LblOstovCount->text(), "Количество остовов 0");
}

}  // namespace
}  // namespace uz::app
