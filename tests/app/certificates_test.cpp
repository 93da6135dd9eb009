// The exact planarity, Kirchhoff's count and the fundamental matrices on their pages, and
// "Сохранить список…" in the menu of every result list.

#include <QLabel>
#include <QPushButton>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/page_control.h"
#include "core/algorithms/planarity/planarity.h"
#include "core/captions.h"
#include "core/report/report.h"
#include "window_fixture.h"

namespace uz::app {
namespace {

using testing_support::WindowTest;

class CertificatesTest : public WindowTest {
 protected:
  static QPoint RowPoint(const ResultList* list, int row) {
    return list->visualRect(list->model()->index(row, 0)).center();
  }
  // Right-clicks row `row` of `list` and chooses "Сохранить список…", saving to `file`.
  void SaveList(ResultList* list, int row, const std::string& file) {
    host.menuChoices.push_back(QStringLiteral("mnuSaveList"));
    host.saveAnswers.push_back(QString::fromStdString(file));
    QTest::mouseClick(list->viewport(), Qt::RightButton, {}, RowPoint(list, row));
  }
  static std::string ReadFile(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
  }
};

TEST_F(CertificatesTest, NonPlanarGraphListsItsKuratowskiSubgraphThatLightsUpOnHover) {
  TForm1& f = Start();
  // K3,3 with its edge 1-4 subdivided by vertex 7 and a pendant edge that is no part of it.
  Build(8,
        {{1, 7}, {7, 4}, {1, 5}, {1, 6}, {2, 4}, {2, 5}, {2, 6}, {3, 4}, {3, 5}, {3, 6}, {6, 8}});
  PlanarityPage& page = f.Page<PlanarityPage>();
  Open(&page);
  EXPECT_EQ(page.lblPlanar->text(), "Граф может быть планарен") << "the verdict stays";
  EXPECT_EQ(page.lblPlanarExact->text(), "Граф не планарен");
  ASSERT_EQ(page.lbKuratowski->count(), 1);
  EXPECT_EQ(page.lbKuratowski->Text(0), "Подграф Куратовского (K3,3)");
  EXPECT_FALSE(page.btnPlanarLayout->isEnabled());
  const PGraph subgraph = page.lbKuratowski->GraphAt(0);
  ASSERT_TRUE(subgraph);
  EXPECT_EQ(subgraph->VCount(), 7);
  EXPECT_EQ(subgraph->ECount(), 10) << "all but the pendant edge";
  const int plain = HighlightPixels();
  QTest::mouseMove(page.lbKuratowski->viewport(), RowPoint(page.lbKuratowski, 0));
  EXPECT_GT(HighlightPixels(), plain + 500) << "ten edges and seven outlines";
  f.Lists().LbOstovMouseLeave();
  EXPECT_EQ(HighlightPixels(), plain);
}

TEST_F(CertificatesTest, LayoutButtonRedrawsPlanarGraphWithoutCrossingsAsOneChange) {
  TForm1& f = Start();
  // The cube's graph with its vertices on a circle in an order that makes edges cross.
  Build(8, {{1, 2},
            {2, 3},
            {3, 4},
            {4, 1},
            {5, 6},
            {6, 7},
            {7, 8},
            {8, 5},
            {1, 7},
            {2, 8},
            {3, 5},
            {4, 6}});
  PlanarityPage& page = f.Page<PlanarityPage>();
  Open(&page);
  EXPECT_EQ(page.lblPlanarExact->text(), "Граф планарен");
  EXPECT_EQ(page.lbKuratowski->count(), 0);
  ASSERT_TRUE(page.btnPlanarLayout->isEnabled());
  EXPECT_EQ(page.btnPlanarLayout->text(), "Уложить без пересечений");
  const std::string edgesBefore = Edges();
  const auto expected = PlanarEmbeddingPositions(*f.Graph(), f.Settings());
  ASSERT_TRUE(expected);
  const int draws = f.DrawCount();
  QTest::mouseClick(page.btnPlanarLayout, Qt::LeftButton);
  const TGraph& g = *f.Graph();
  for (int i = 1; i <= g.VCount(); ++i) {
    EXPECT_EQ(g.V[i]->x, (*expected)[i].x) << "v" << i;
    EXPECT_EQ(g.V[i]->y, (*expected)[i].y) << "v" << i;
  }
  EXPECT_EQ(Edges(), edgesBefore);
  EXPECT_EQ(f.DrawCount(), draws + 1) << "one change of the graph, drawn once";
  EXPECT_EQ(page.lblPlanarExact->text(), "Граф планарен") << "the page was refreshed";

  Build(5, test::CompleteArcs(5));
  EXPECT_EQ(page.lblPlanarExact->text(), "Граф не планарен");
  EXPECT_FALSE(page.btnPlanarLayout->isEnabled());
}

TEST_F(CertificatesTest, SpanningTreesPageShowsKirchhoffsCountBeforeAnySearch) {
  TForm1& f = Start();
  Build(5, test::CompleteArcs(5));
  SpanningTreesPage& page = f.Page<SpanningTreesPage>();
  Open(&page);
  EXPECT_EQ(page.lblKirchhoffCount->text(), "Количество остовов по Кирхгофу 125");
  EXPECT_EQ(page.LblOstovCount->text(), "Количество остовов");
  page.btnSearchOstovClick();
  EXPECT_EQ(page.LblOstovCount->text(), "Количество остовов 125") << "the search agrees";
  // Two components: no spanning tree.
  Build(4, {{1, 2}, {3, 4}});
  EXPECT_EQ(page.lblKirchhoffCount->text(), "Количество остовов по Кирхгофу 0");
}

TEST_F(CertificatesTest, FundamentalGridsHoldTheMatricesWithARowPerListEntry) {
  TForm1& f = Start();
  // A directed triangle with a tail: one cycle, three cuts.
  Build(4, {{1, 2}, {2, 3}, {1, 3}, {3, 4}}, {.directed = true});
  FundamentalPage& page = f.Page<FundamentalPage>();
  Open(&page);
  const TFundTab fund = ComputeFundTab(Analyse(*f.Graph()), SearchControl{});
  for (const auto& [grid, matrix, list] :
       {std::tuple{page.SGCikl, &fund.cycleMatrix, page.lbfundcycle},
        std::tuple{page.sgkocikl, &fund.cutMatrix, page.lbfundKocycle}}) {
    ASSERT_EQ(grid->RowCount(), list->count() + 1);
    ASSERT_EQ(grid->ColCount(), 5);
    EXPECT_EQ(grid->FixedRows(), 1);
    EXPECT_EQ(grid->FixedCols(), 1);
    for (int j = 1; j <= 4; ++j) EXPECT_EQ(grid->Cell(j, 0), QStringLiteral("e%1").arg(j));
    for (int r = 1; r < grid->RowCount(); ++r) {
      EXPECT_EQ(grid->Cell(0, r), QString::number(r));
      const std::vector<int> row = matrix->DenseRow(static_cast<std::size_t>(r - 1));
      for (int j = 1; j <= 4; ++j)
        EXPECT_EQ(grid->Cell(j, r), QString::number(row[static_cast<std::size_t>(j - 1)]))
            << "row " << r << " e" << j;
    }
  }
  // The tree e1 e3 e4 leaves the chord e2 (2→3), which orients the cycle 2→3→1→2: e1 (1→2)
  // runs with it, e3 (1→3) against it.
  EXPECT_EQ(page.SGCikl->Cell(1, 1), "1");
  EXPECT_EQ(page.SGCikl->Cell(2, 1), "1");
  EXPECT_EQ(page.SGCikl->Cell(3, 1), "-1");
  EXPECT_EQ(page.SGCikl->Cell(4, 1), "0");
  Build(0, {});
  EXPECT_EQ(page.SGCikl->RowCount(), 0);
  EXPECT_EQ(page.sgkocikl->RowCount(), 0);
}

TEST_F(CertificatesTest, SaveListWritesEveryEntryAsShownAndFundamentalOnesWithTheirEdges) {
  TForm1& f = Start();
  Build(4, {{1, 2}, {2, 3}, {1, 3}, {3, 4}});
  Open(&f.Page<FundamentalPage>());
  ResultList* cuts = f.Page<FundamentalPage>().lbfundKocycle;
  ASSERT_EQ(cuts->count(), 3);
  const std::string cutsFile = File("cuts.txt");
  // The menu is opened on row 1, yet the file must hold all three cuts: the clicked row does not
  // limit what is saved.
  SaveList(cuts, 1, cutsFile);
  ASSERT_EQ(host.popups.size(), 1u);
  EXPECT_EQ(host.popups[0].entries["mnuSaveList"].text, "Сохранить список…");
  const TEntryList& entries = *cuts->Model().List();
  std::string expected;
  for (std::size_t i = 0; i < entries.size(); ++i) {
    // The shown text is followed by the edge names, parted by spaces. Edges 1 and 3 append "e1 e3"
    // once the trailing space is removed.
    std::string line = entries.Text(i);
    for (int e : entries.EdgeNumbers(i)) line += "e" + std::to_string(e) + " ";
    line.pop_back();
    expected += line + "\n";
  }
  EXPECT_EQ(ReadFile(cutsFile), expected);

  // A list with a menu of its own gets the entry beside its others, saved as shown.
  SpanningTreesPage& trees = f.Page<SpanningTreesPage>();
  Open(&trees);
  trees.btnSearchOstovClick();
  // Each spanning tree needs the tail e4 and two of the three triangle edges, which gives three
  // trees.
  ASSERT_EQ(trees.LbOstov->count(), 3);
  const std::string treesFile = File("trees.txt");
  SaveList(trees.LbOstov, 0, treesFile);
  ASSERT_EQ(host.popups.size(), 2u);
  EXPECT_EQ(host.popups[1].menu, "popupOstov");
  EXPECT_EQ(host.popups[1].entries.count("mnuSaveOstov"), 1u);
  std::string shown;
  for (int i = 0; i < trees.LbOstov->count(); ++i)
    shown += trees.LbOstov->Text(i).toStdString() + "\n";
  EXPECT_EQ(ReadFile(treesFile), shown);

  // Cancelling the dialog writes nothing; a folder that cannot be written says so.
  host.menuChoices.push_back(QStringLiteral("mnuSaveList"));
  // An empty name plays the part of a cancelled dialog.
  host.saveAnswers.push_back(QString());
  QTest::mouseClick(trees.LbOstov->viewport(), Qt::RightButton, {}, RowPoint(trees.LbOstov, 0));
  EXPECT_TRUE(host.messages.empty());
  // The folder "missing" does not exist, so the save fails and must produce the first message of
  // this test.
  SaveList(trees.LbOstov, 0, File("missing/trees.txt"));
  ASSERT_EQ(host.messages.size(), 1u);
  EXPECT_EQ(ReadFile(treesFile), shown) << "the earlier file is untouched";
}

TEST_F(CertificatesTest, EveryResultListOffersSaveList) {
  TForm1& f = Start();
  std::set<std::string> offered, all;
  // A weighted graph enables the shortest-path list, a network the cut list.
  for (const bool web : {false, true}) {
    f.Graph()->Vzves = !web;
    f.Graph()->Web = web;
    f.GraphChanged();
    for (TabPage* page : f.Pages()) {
      // Every list of the page is one it declares, so the window attached it.
      const QList<ResultList*> lists = page->findChildren<ResultList*>();
      EXPECT_EQ(std::set<ResultList*>(lists.begin(), lists.end()),
                std::set<ResultList*>(page->Results().begin(), page->Results().end()))
          << page->objectName().toStdString();
      for (ResultList* list : lists) {
        const std::string name = list->objectName().toStdString();
        all.insert(name);
        if (!list->isEnabled()) continue;
        // One entry, so that the right-click lands on a row.
        auto one = std::make_shared<TEntryList>();
        one->AddMessage("строка");
        list->SetList(one);
        host.menuChoices.push_back(QString());
        const std::size_t before = host.popups.size();
        QTest::mouseClick(list->viewport(), Qt::RightButton, {}, RowPoint(list, 0));
        ASSERT_EQ(host.popups.size(), before + 1) << name;
        if (host.popups.back().entries.count("mnuSaveList") == 1) offered.insert(name);
      }
    }
  }
  EXPECT_EQ(offered, all);
  EXPECT_GE(all.size(), 15u);
}

}  // namespace
}  // namespace uz::app
