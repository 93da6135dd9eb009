// The pages "Обходы", "Расстояния" and "Эйлер, Гамильтон": their entries for small graphs,
// the highlight of an entry on hover, and the Hamilton search's stop.

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <string>
#include <vector>

#include "app/page_control.h"
#include "window_fixture.h"

namespace uz::app {
namespace {

using testing_support::WindowTest;
using Texts = std::vector<std::string>;

// Checks two sides of a result list: the texts of its rows, and how many highlight pixels a row
// adds to the drawing when hovered. Row numbers count from 0 in the order of the expected texts.
class CoursePagesTest : public WindowTest {
 protected:
  static Texts TextsOf(const ResultList* list) {
    Texts out;
    for (int i = 0; i < list->count(); ++i) out.push_back(list->Text(i).toStdString());
    return out;
  }
  // The pixels lit while the mouse is over row `row` of `list`, then that leaving it lights
  // none.
  int LitOnHover(ResultList* list, int row) {
    // The count before hovering is subtracted, so pixels that already match in the plain drawing
    // do not count as lit.
    const int plain = HighlightPixels();
    QTest::mouseMove(list->viewport(), list->visualRect(list->model()->index(row, 0)).center());
    const int lit = HighlightPixels() - plain;
    form->Lists().LbOstovMouseLeave();
    // EXPECT rather than ASSERT, because a fatal assertion can only be used in a function
    // returning void.
    EXPECT_EQ(HighlightPixels(), plain) << "plain again once the mouse leaves";
    return lit;
  }
  static void Choose(QComboBox* box, const char* text) {
    const int i = box->findText(QString::fromUtf8(text));
    // findText gives -1 for a missing text. The assertion then leaves only this helper, and the
    // calling test runs on.
    ASSERT_GE(i, 0) << text;
    box->setCurrentIndex(i);
  }
};

// A directed 4-cycle 1→2→3→4→1 with the chord 1→3 and vertex 5 alone.
const test::Arcs kChordedCycle = {{1, 2}, {1, 3}, {2, 3}, {3, 4}, {4, 1}};

TEST_F(CoursePagesTest, DirectedCycleTraversedFromTheChosenStartLightsEachEntry) {
  TForm1& f = Start();
  Build(5, kChordedCycle, {.directed = true});
  TraversalsPage& page = f.Page<TraversalsPage>();
  Open(&page);
  EXPECT_EQ(page.cmbTraverseStart->count(), 5);
  EXPECT_EQ(page.lbBfs->count(), 0) << "no start chosen yet";
  Choose(page.cmbTraverseStart, "v1");
  // Arcs are numbered in the order of kChordedCycle. From v1, e1 and e2 reach v2 and v3 on level
  // 1, then e4 reaches v4; e3 and e5 lead to vertices already visited.
  EXPECT_EQ(TextsOf(page.lbBfs),
            (Texts{"Порядок обхода в ширину: v1 v2 v3 v4", "Уровень 0: v1", "Уровень 1: v2 v3",
                   "Уровень 2: v4", "Дерево обхода в ширину: e1 e2 e4"}));
  // The depth-first search goes down e1, e3, e4. Then e5 returns to the ancestor v1, a back arc,
  // and e2 jumps to the finished descendant v3, a forward arc. Entries and exits share one clock,
  // so four vertices use the times 1 to 8.
  EXPECT_EQ(TextsOf(page.lbDfs),
            (Texts{"Порядок обхода в глубину: v1 v2 v3 v4", "Дерево обхода в глубину: e1 e3 e4",
                   "Обратные рёбра: e5", "Прямые рёбра: e2", "v1: вход 1, выход 8",
                   "v2: вход 2, выход 7", "v3: вход 3, выход 6", "v4: вход 4, выход 5"}));
  EXPECT_EQ(TextsOf(page.lbUnreached), (Texts{"Не достигнуты: v5"}));
  // The reported cycle takes the chord: e2, e4, e5.
  EXPECT_EQ(TextsOf(page.lbTopological),
            (Texts{"Топологического порядка нет, ориентированный цикл: v1 v3 v4 v1"}));
  EXPECT_GT(LitOnHover(page.lbBfs, 4), 200) << "the tree's three arcs";
  EXPECT_GT(LitOnHover(page.lbDfs, 2), 0) << "the back arc";
  EXPECT_GT(LitOnHover(page.lbUnreached, 0), 0) << "vertex 5";
  // Either call may be evaluated first; each leaves the highlight cleared, so the order does not
  // affect the counts.
  EXPECT_GT(LitOnHover(page.lbTopological, 0), LitOnHover(page.lbUnreached, 0))
      << "the cycle's arcs";

  // An edit keeps the chosen start.
  Build(3, {{1, 2}, {2, 3}}, {.directed = true});
  // The new graph still has a v1, so the choice can survive, and the lists are filled without
  // choosing again.
  Open(&page);
  EXPECT_EQ(page.cmbTraverseStart->currentText(), "v1");
  EXPECT_EQ(TextsOf(page.lbTopological), (Texts{"Топологический порядок: v1 v2 v3"}));
  EXPECT_EQ(TextsOf(page.lbUnreached), (Texts{"Достигнуты все вершины"}));
}

TEST_F(CoursePagesTest, EmptyGraphTraversalSaysSoAndUndirectedHasNoOrder) {
  TForm1& f = Start();
  TraversalsPage& page = f.Page<TraversalsPage>();
  Open(&page);
  EXPECT_EQ(page.cmbTraverseStart->count(), 0);
  EXPECT_EQ(TextsOf(page.lbUnreached), (Texts{"В графе нет вершин"}));
  Build(2, {});
  Open(&page);
  Choose(page.cmbTraverseStart, "v2");
  // An isolated start gives level 0 alone and a tree line with nothing after its colon.
  EXPECT_EQ(TextsOf(page.lbBfs),
            (Texts{"Порядок обхода в ширину: v2", "Уровень 0: v2", "Дерево обхода в ширину:"}));
  EXPECT_EQ(TextsOf(page.lbTopological), (Texts{"Топологический порядок — только у орграфа"}));
}

TEST_F(CoursePagesTest, PathDistancesInTheGridAndItsCentreLightsUp) {
  TForm1& f = Start();
  Build(3, {{1, 2}, {2, 3}});
  DistancesPage& page = f.Page<DistancesPage>();
  Open(&page);
  ASSERT_EQ(page.sgDistances->RowCount(), 4);
  ASSERT_EQ(page.sgDistances->ColCount(), 4);
  // Indexed by row, then column, while Cell takes the column first. Row 0 and column 0 carry the
  // vertex names, hence four of each for three vertices.
  const char* expected[4][4] = {
      {"", "v1", "v2", "v3"}, {"v1", "0", "1", "2"}, {"v2", "1", "0", "1"}, {"v3", "2", "1", "0"}};
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 4; ++c) EXPECT_EQ(page.sgDistances->Cell(c, r), expected[r][c]);
  EXPECT_EQ(
      TextsOf(page.lbMeasures),
      (Texts{"Эксцентриситет v1: 2", "Эксцентриситет v2: 1", "Эксцентриситет v3: 2", "Радиус 1",
             "Диаметр 2", "Центр: v2", "Периферия: v1 v3", "Циклов нет: обхват бесконечен"}));
  // Row 5 names the centre, v2, whose eccentricity 1 is the smallest; row 6 names the periphery,
  // v1 and v3, with eccentricity 2.
  const int centre = LitOnHover(page.lbMeasures, 5);
  EXPECT_GT(centre, 0);
  EXPECT_GT(LitOnHover(page.lbMeasures, 6), centre) << "two vertices of the periphery";
}

TEST_F(CoursePagesTest, DisconnectedGraphSaysSoWithInfiniteDistances) {
  TForm1& f = Start();
  // A triangle with vertex 4 alone: no path joins v4 to the rest, yet its distance to itself stays
  // 0.
  Build(4, {{1, 2}, {2, 3}, {3, 1}});
  DistancesPage& page = f.Page<DistancesPage>();
  Open(&page);
  EXPECT_EQ(page.sgDistances->Cell(4, 1), "∞");
  EXPECT_EQ(page.sgDistances->Cell(4, 4), "0");
  const Texts measures = TextsOf(page.lbMeasures);
  // Four eccentricities, one line replacing radius and diameter, and the girth, which needs no
  // connectedness. The size is asserted first because the indexing below relies on it.
  ASSERT_EQ(measures.size(), 6u);
  EXPECT_EQ(measures[3], "Эксцентриситет v4: ∞");
  EXPECT_EQ(measures[4], "Граф не связен: радиуса и диаметра нет");
  EXPECT_EQ(measures[5], "Обхват 3: v1 v2 v3 v1");
  EXPECT_GT(LitOnHover(page.lbMeasures, 5), 200) << "the triangle";
}

TEST_F(CoursePagesTest, EulerOfTheSquareAndItsHamiltonCycleFoundByTheButton) {
  TForm1& f = Start();
  Build(4, {{1, 2}, {2, 3}, {3, 4}, {4, 1}});
  CyclesPage& page = f.Page<CyclesPage>();
  Open(&page);
  EXPECT_EQ(TextsOf(page.lbEuler), (Texts{"Эйлеров цикл: v1 v2 v3 v4 v1"}));
  EXPECT_GT(LitOnHover(page.lbEuler, 0), 200);
  EXPECT_EQ(page.lbHamilton->count(), 0) << "the search waits for its button";
  QTest::mouseClick(page.btnHamilton, Qt::LeftButton);
  // The search runs inside the click, so its results can be read as soon as mouseClick returns.
  EXPECT_EQ(TextsOf(page.lbHamilton),
            (Texts{"Гамильтонов цикл: v1 v2 v3 v4 v1", "Гамильтонов путь: v1 v2 v3 v4"}));
  EXPECT_EQ(page.btnHamilton->text(), "Найти гамильтонов цикл и путь");
  EXPECT_GT(LitOnHover(page.lbHamilton, 0), 200);
  // An edit empties the found cycle, which named the graph as it was.
  Build(4, {{1, 2}, {1, 3}, {1, 4}});
  // Checked before the page is opened again, so the edit itself must have emptied the list.
  EXPECT_EQ(page.lbHamilton->count(), 0);
  Open(&page);
  // In this star v1 has degree 3 and the leaves degree 1, so four vertices are odd where an Euler
  // path allows two. A path can also pass through v1 only once, joining two leaves and missing the
  // third, so no Hamilton path exists either.
  EXPECT_EQ(TextsOf(page.lbEuler),
            (Texts{"Эйлерова цикла и пути нет, вершин нечётной степени больше двух: v1 v2 v3 v4"}));
  QTest::mouseClick(page.btnHamilton, Qt::LeftButton);
  EXPECT_EQ(TextsOf(page.lbHamilton), (Texts{"Гамильтонова цикла нет (перебор закончен)",
                                             "Гамильтонова пути нет (перебор закончен)"}));
}

TEST_F(CoursePagesTest, EmptyGraphHasNoEulerCycleAndNoHamiltonCycle) {
  TForm1& f = Start();
  CyclesPage& page = f.Page<CyclesPage>();
  Open(&page);
  EXPECT_EQ(TextsOf(page.lbEuler), (Texts{"В графе нет рёбер: эйлерова цикла и пути нет"}));
  QTest::mouseClick(page.btnHamilton, Qt::LeftButton);
  // The cycle and the path each get an entry even without vertices.
  EXPECT_EQ(page.lbHamilton->count(), 2);
}

TEST_F(CoursePagesTest, LongPathHamiltonSearchStopsByItsButton) {
  TForm1& f = Start();
  // The path search on a long path takes thousands of steps, well over one pump's 5 ms.
  test::Arcs path;
  for (int v = 1; v < 3000; ++v) path.push_back({v, v + 1});
  Build(3000, path);
  CyclesPage& page = f.Page<CyclesPage>();
  Open(&page);
  // Queued before the click that starts the search, the lambda runs when that search pumps events,
  // while the outer click has not yet returned. The button then reads as a stop button, and the
  // nested click ends the search.
  QTimer::singleShot(0, &f, [&page] {
    EXPECT_EQ(page.btnHamilton->text(), "Остановить");
    QTest::mouseClick(page.btnHamilton, Qt::LeftButton);
  });
  QTest::mouseClick(page.btnHamilton, Qt::LeftButton);
  EXPECT_EQ(page.lblHamilton->text(), "Гамильтонов цикл и путь (остановлено)");
  // A stopped search says "not found"; the claim that none exists is kept for an exhausted one, as
  // with the star above.
  EXPECT_EQ(TextsOf(page.lbHamilton),
            (Texts{"Гамильтонов цикл не найден", "Гамильтонов путь не найден"}));
  EXPECT_EQ(page.btnHamilton->text(), "Найти гамильтонов цикл и путь");
  // Stopping must also let go of the graph that the search was holding.
  EXPECT_FALSE(f.IsHeld()) << "the graph is released";
}

}  // namespace
}  // namespace uz::app
