// The results the pages keep: the hold keeps the graph and the drawing while a long search
// runs, "Остановить" acts in the message round that carries it in either phase, and every list
// goes together with the labels that describe it.

#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QTimer>
#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "app/page_control.h"
#include "window_fixture.h"

namespace uz::app {
namespace {

using testing_support::WindowTest;

// A long search on a complete graph: routes of `length` edges, or the spanning trees (0).
struct SearchCase {
  const char* name;
  int vertices;
  int length;
};

const SearchCase kRoutesK7{"RoutesK7", 7, 10};
const SearchCase kTreesK9{"TreesK9", 9, 0};

void PrintTo(const SearchCase& c, std::ostream* os) {
  *os << c.name;
}

// Results a test's searches keep: enough for several message rounds, few enough to be quick.
constexpr std::size_t kTestLimit = 300000;
// Results a search stopped during its enumeration may keep: far more than any machine finds
// before the search's second message round, so that the round comes however fast it runs.
constexpr std::size_t kUnreachedLimit = 50000000;

class LongSearchTest : public WindowTest {
 protected:
  RoutesPage& Routes() const { return form->Page<RoutesPage>(); }
  SpanningTreesPage& Trees() const { return form->Page<SpanningTreesPage>(); }

  // The complete graph on n vertices as the working graph, refreshed.
  void Complete(int n) {
    form->Graph()->Create(n);
    form->GraphChanged();
  }
  // The page of search c open, with its graph and length set, keeping at most `limit` results.
  void Prepare(const SearchCase& c, std::size_t limit = kTestLimit) {
    form->Control().resultLimit = limit;
    Complete(c.vertices);
    if (c.length > 0) {
      Open(&Routes());
      Routes().EdtKolMar->setValue(c.length);
    } else {
      Open(&Trees());
    }
  }
  QPushButton* Button(const SearchCase& c) const {
    return c.length > 0 ? Routes().BtnStartSearchRoute : Trees().btnSearchOstov;
  }
  bool Enumerating(const SearchCase& c) const {
    return c.length > 0 ? Routes().SearchRouteRun : Trees().SearchOstovRun;
  }
  bool Listing(const SearchCase& c) const {
    return c.length > 0 ? Routes().ShowRouteRun : Trees().ShowOstovRun;
  }
  ResultList* List(const SearchCase& c) const {
    return c.length > 0 ? Routes().LBRoute : Trees().LbOstov;
  }
  // The label that gives the number found.
  QString Found(const SearchCase& c) const {
    return (c.length > 0 ? Routes().lblRoutecount : Trees().LblOstovCount)->text();
  }
  // The enumeration's own label is shown ("Поиск маршрутов", "Поиск остовов").
  bool EnumerationShown(const SearchCase& c) const {
    return c.length > 0 ? Routes().lblRoutecount->text() == "Поиск маршрутов"
                        : Trees().lblOstovinfo->text() == "Поиск остовов";
  }
  // The number in a count label ("Найдено 48 маршрутов", "Количество остовов 16 …").
  static int NumberIn(const QString& text) {
    for (const QString& word : text.split(' ')) {
      bool ok = false;
      const int n = word.toInt(&ok);
      if (ok) return n;
    }
    return -1;
  }
  // Clicks the search button of c; `during` runs at every message round of the search (from a
  // timer, as a user's events arrive) until the search returns.
  void RunSearch(const SearchCase& c, const std::function<void()>& during) {
    QTimer probe;
    probe.setInterval(0);
    QObject::connect(&probe, &QTimer::timeout, during);
    probe.start();
    QTest::mouseClick(Button(c), Qt::LeftButton);
    probe.stop();
  }
  QImage Picture() const { return form->Area().Image().copy(); }
};

// --- The hold ---

// What a user does on the templates page while a search runs.
enum class Gesture { kDoubleClickRecent, kClickTemplate, kHoverTemplate, kHoverRecent };

struct GestureCase {
  const char* name;
  Gesture gesture;
};

void PrintTo(const GestureCase& c, std::ostream* os) {
  *os << c.name;
}

class HeldDuringSearch : public LongSearchTest,
                         public ::testing::WithParamInterface<std::tuple<SearchCase, GestureCase>> {
};

TEST_P(HeldDuringSearch, CompleteGraphGestureChangesNeitherGraphNorDrawingAndEntriesHoverSafely) {
  const auto& [search, gesture] = GetParam();
  TForm1& f = Start();
  TemplatesPage& templates = f.Page<TemplatesPage>();
  // A recent graph of two vertices, chosen in the list before the search.
  {
    TGraph small(f.Settings());
    small.Create(40, 40);
    small.Create(80, 40);
    small.SaveTofile(File("small.bin"));
  }
  templates.AddRecentGraph(QString::fromStdString(File("small.bin")));
  templates.lbtmpOpenGraph->setCurrentRow(0);
  ASSERT_TRUE(templates.lbtmpOpenGraph->currentItem()->isSelected());
  Prepare(search);
  const std::shared_ptr<TGraph> graph = f.Graph();
  const TArrV vertices = graph->V;
  const TarrE edges = graph->E;
  const QRect item = templates.lbtmpOpenGraph->visualItemRect(templates.lbtmpOpenGraph->item(0));

  int rounds = 0;
  bool gestured = false;
  bool stopped = false;
  RunSearch(search, [&] {
    if (!Enumerating(search) && !Listing(search)) return;
    ++rounds;
    if (rounds == 1) {
      // The user goes to "Шаблоны" while the search runs, and back.
      Open(&templates);
      ASSERT_FALSE(templates.lbtmpOpenGraph->isEnabled());
      const int draws = f.DrawCount();
      switch (gesture.gesture) {
        case Gesture::kDoubleClickRecent:
          QTest::mouseDClick(templates.lbtmpOpenGraph->viewport(), Qt::LeftButton, {},
                             item.center());
          break;
        case Gesture::kClickTemplate:
          QTest::mouseClick(templates.btnklika4, Qt::LeftButton);
          break;
        case Gesture::kHoverTemplate:
          QTest::mouseMove(templates.btnklika5, QPoint(20, 10));
          QTest::mouseMove(templates.btnklika5, QPoint(30, 12));
          break;
        case Gesture::kHoverRecent:
          QTest::mouseMove(templates.lbtmpOpenGraph->viewport(), item.center());
          QTest::mouseMove(templates.lbtmpOpenGraph->viewport(), item.center() + QPoint(3, 0));
          break;
      }
      gestured = true;
      EXPECT_EQ(f.DrawCount(), draws) << "nothing drawn over the graph being searched";
      Open(search.length > 0 ? static_cast<QWidget*>(&Routes()) : &Trees());
    } else if (!stopped && Listing(search) && List(search)->count() > 0) {
      // Stopped once the listing has shown entries, so that there are entries to hover
      // however fast the search runs.
      QTest::mouseClick(Button(search), Qt::LeftButton);
      stopped = true;
    }
  });
  ASSERT_TRUE(gestured) << "the search ended before a message round";
  EXPECT_EQ(f.Graph(), graph);
  EXPECT_EQ(f.Graph()->V, vertices) << "the working graph was replaced or rebuilt";
  EXPECT_EQ(f.Graph()->E, edges);
  EXPECT_TRUE(templates.lbtmpOpenGraph->isEnabled()) << "released after the search";

  // Every entry names the searched graph: hovering the first and the last is safe and lights
  // up its edges.
  ResultList* list = List(search);
  ASSERT_GT(list->count(), 0);
  f.Lists().LbOstovMouseLeave();
  const QImage plain = Picture();
  for (const int row : {0, list->count() - 1}) {
    const PGraph entry = list->GraphAt(row);
    ASSERT_TRUE(entry) << "row " << row;
    for (int i = 1; i <= entry->VCount(); ++i)
      EXPECT_NE(std::find(vertices.begin() + 1, vertices.end(), entry->V[i]), vertices.end());
    list->scrollTo(list->model()->index(row, 0));
    QTest::mouseMove(list->viewport(), list->visualRect(list->model()->index(row, 0)).center());
    EXPECT_NE(Picture(), plain) << "row " << row << " highlights its graph";
    f.Lists().LbOstovMouseLeave();
  }
}

INSTANTIATE_TEST_SUITE_P(
    TemplatesPage, HeldDuringSearch,
    ::testing::Combine(::testing::Values(kRoutesK7, kTreesK9),
                       ::testing::Values(GestureCase{"DoubleClickRecent",
                                                     Gesture::kDoubleClickRecent},
                                         GestureCase{"ClickTemplate", Gesture::kClickTemplate},
                                         GestureCase{"HoverTemplate", Gesture::kHoverTemplate},
                                         GestureCase{"HoverRecent", Gesture::kHoverRecent})),
    [](const auto& info) {
      return std::string(std::get<0>(info.param).name) + std::get<1>(info.param).name;
    });

// --- Stopping ---

enum class Phase { kEnumeration, kListing };

void PrintTo(Phase phase, std::ostream* os) {
  *os << (phase == Phase::kEnumeration ? "enumeration" : "listing");
}

class StopLongSearch : public LongSearchTest,
                       public ::testing::WithParamInterface<std::tuple<SearchCase, Phase>> {};

// The stop is clicked in one message round; the phase it stops must not see another.
TEST_P(StopLongSearch, CompleteGraphStopEndsThePhaseInTheSameRoundAndTheCountSaysSo) {
  const auto& [search, phase] = GetParam();
  Start();
  Prepare(search, phase == Phase::kEnumeration ? kUnreachedLimit : kTestLimit);
  bool stopped = false;
  int lateRounds = 0;
  int shownAtStop = -1;
  int runningRounds = 0;
  RunSearch(search, [&] {
    const bool running = phase == Phase::kEnumeration ? Enumerating(search) : Listing(search);
    if (stopped) {
      // A round after the one that carried the stop, while the stopped phase still runs.
      if (phase == Phase::kEnumeration ? EnumerationShown(search)
                                       : Button(search)->text() == "Остановить")
        ++lateRounds;
      return;
    }
    // In the enumeration's second round, when it has found some; in the listing's first
    // round with an entry shown.
    if (!running || (phase == Phase::kListing && List(search)->count() == 0)) return;
    if (phase == Phase::kEnumeration && ++runningRounds < 2) return;
    shownAtStop = List(search)->count();
    QTest::mouseClick(Button(search), Qt::LeftButton);
    stopped = true;
  });
  ASSERT_TRUE(stopped) << "the phase never met a message round";
  EXPECT_EQ(lateRounds, 0);
  EXPECT_EQ(Button(search)->text(), search.length > 0 ? "Найти маршруты" : "Найти остовы");
  const int found = NumberIn(Found(search));
  const int listed = List(search)->count();
  if (phase == Phase::kEnumeration) {
    EXPECT_TRUE(Found(search).endsWith(" (остановлено)")) << Found(search).toStdString();
    EXPECT_GT(found, 0);
    EXPECT_LT(found, static_cast<int>(kUnreachedLimit)) << "stopped before the limit";
    EXPECT_EQ(listed, found) << "what was found is listed";
    if (search.length > 0) {
      EXPECT_EQ(Routes().lblRouteInfo->text(), QString("Выведено %1").arg(found));
    }
  } else {
    EXPECT_EQ(listed, shownAtStop) << "no entry after the stop";
    EXPECT_LT(listed, found);
    if (search.length > 0) {
      EXPECT_EQ(Found(search), QString("Найдено %1 маршрутов (предел)").arg(kTestLimit));
      EXPECT_EQ(Routes().lblRouteInfo->text(), QString("Выведено %1 (остановлено)").arg(listed));
    } else {
      EXPECT_EQ(Found(search), QString("Количество остовов %1 (остановлено)").arg(kTestLimit));
      EXPECT_EQ(Trees().lblOstovinfo->text(), "");
    }
  }
}

INSTANTIATE_TEST_SUITE_P(BothSearches, StopLongSearch,
                         ::testing::Combine(::testing::Values(kRoutesK7, kTreesK9),
                                            ::testing::Values(Phase::kEnumeration,
                                                              Phase::kListing)),
                         [](const auto& info) {
                           return std::string(std::get<0>(info.param).name) +
                                  (std::get<1>(info.param) == Phase::kEnumeration ? "Enumeration"
                                                                                  : "Listing");
                         });

// --- Lists and their labels ---

// A result the pages keep, with the labels that describe it.
enum class Kept { kRoutes, kTrees, kColouring };
// What the user does afterwards.
enum class Event {
  kOtherTabAndBack,
  kClear,
  kWeightedSwitch,
  kDirectedSwitch,
  kTemplate,
  kNewVertex
};

struct KeptCase {
  const char* name;
  Kept kept;
  std::vector<Event> keptBy;  // every other event empties the list and its labels together
};

struct EventCase {
  const char* name;
  Event event;
};

void PrintTo(const KeptCase& c, std::ostream* os) {
  *os << c.name;
}
void PrintTo(const EventCase& c, std::ostream* os) {
  *os << c.name;
}

class ListAndLabels : public LongSearchTest,
                      public ::testing::WithParamInterface<std::tuple<KeptCase, EventCase>> {
 protected:
  QWidget* PageOf(Kept kept) const {
    switch (kept) {
      case Kept::kRoutes:
        return &Routes();
      case Kept::kTrees:
        return &Trees();
      case Kept::kColouring:
        break;
    }
    return &form->Page<ParametersPage>();
  }
  ResultList* ListOf(Kept kept) const {
    return kept == Kept::kRoutes  ? Routes().LBRoute
           : kept == Kept::kTrees ? Trees().LbOstov
                                  : nullptr;
  }
  std::vector<QLabel*> LabelsOf(Kept kept) const {
    switch (kept) {
      case Kept::kRoutes:
        return {Routes().lblRoutecount, Routes().lblRouteInfo};
      case Kept::kTrees:
        return {Trees().LblOstovCount};
      case Kept::kColouring:
        break;
    }
    return {form->Page<ParametersPage>().lblChromatic};
  }
  // The labels' texts when their list is empty.
  static std::vector<QString> EmptyTexts(Kept kept) {
    switch (kept) {
      case Kept::kRoutes:
        return {"", ""};
      case Kept::kTrees:
        return {"Количество остовов"};
      case Kept::kColouring:
        break;
    }
    return {"Полученное хроматическое число:"};
  }
  // The result on K4 from its page, as the user gets it.
  void Fill(Kept kept) {
    Open(PageOf(kept));
    switch (kept) {
      case Kept::kRoutes:
        Routes().EdtKolMar->setValue(3);
        QTest::mouseClick(Routes().BtnStartSearchRoute, Qt::LeftButton);
        break;
      case Kept::kTrees:
        QTest::mouseClick(Trees().btnSearchOstov, Qt::LeftButton);
        break;
      case Kept::kColouring:
        QTest::mouseClick(form->Page<ParametersPage>().btnColoring, Qt::LeftButton);
        break;
    }
  }
  void Apply(Event event, Kept kept) {
    ParametersPage& switches = form->Page<ParametersPage>();
    switch (event) {
      case Event::kOtherTabAndBack:
        Open(&form->Page<MatricesPage>());
        Open(PageOf(kept));
        break;
      case Event::kClear:
        host.askAnswers.push_back(QMessageBox::No);  // the graph was changed: not saved
        host.menuChoices.push_back(QStringLiteral("MnuClear"));
        RightClick(10, 350);
        break;
      case Event::kWeightedSwitch:
        switches.ChkVzves->click();
        break;
      case Event::kDirectedSwitch:
        switches.ChkOrgraph->click();
        break;
      case Event::kTemplate:
        host.askAnswers.push_back(QMessageBox::No);
        Open(&form->Page<TemplatesPage>());
        QTest::mouseClick(form->Page<TemplatesPage>().btnklika4, Qt::LeftButton);
        break;
      case Event::kNewVertex:
        MakeVertex(10, 350);
        break;
    }
  }
  std::vector<QString> Texts(Kept kept) const {
    std::vector<QString> out;
    for (const QLabel* label : LabelsOf(kept)) out.push_back(label->text());
    return out;
  }
};

TEST_P(ListAndLabels, K4ListAndItsLabelsAreEmptiedTogetherOrKeptTogether) {
  const auto& [kept, event] = GetParam();
  Start();
  Complete(4);
  Fill(kept.kept);
  const std::map<Kept, std::vector<QString>> filled = {
      {Kept::kRoutes, {"Найдено 48 маршрутов", "Выведено 48"}},
      {Kept::kTrees, {"Количество остовов 16"}},
      {Kept::kColouring, {"Полученное хроматическое число: 4"}}};
  ASSERT_EQ(Texts(kept.kept), filled.at(kept.kept));
  ResultList* list = ListOf(kept.kept);
  const int entries = list ? list->count() : 0;
  if (list) {
    ASSERT_EQ(entries, kept.kept == Kept::kRoutes ? 48 : 16);
  }

  Apply(event.event, kept.kept);
  const bool keeps =
      std::find(kept.keptBy.begin(), kept.keptBy.end(), event.event) != kept.keptBy.end();
  if (keeps) {
    EXPECT_EQ(Texts(kept.kept), filled.at(kept.kept));
    if (list) {
      EXPECT_EQ(list->count(), entries);
    }
  } else {
    EXPECT_EQ(Texts(kept.kept), EmptyTexts(kept.kept));
    if (list) {
      EXPECT_EQ(list->count(), 0);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Pages, ListAndLabels,
    ::testing::Combine(
        ::testing::Values(KeptCase{"Routes", Kept::kRoutes, {}},
                          KeptCase{"SpanningTrees", Kept::kTrees, {Event::kOtherTabAndBack}},
                          KeptCase{"Colouring",
                                   Kept::kColouring,
                                   {Event::kOtherTabAndBack, Event::kWeightedSwitch}}),
        ::testing::Values(EventCase{"OtherTabAndBack", Event::kOtherTabAndBack},
                          EventCase{"Clear", Event::kClear},
                          EventCase{"WeightedSwitch", Event::kWeightedSwitch},
                          EventCase{"DirectedSwitch", Event::kDirectedSwitch},
                          EventCase{"Template", Event::kTemplate},
                          EventCase{"NewVertex", Event::kNewVertex})),
    [](const auto& info) {
      return std::string(std::get<0>(info.param).name) + std::get<1>(info.param).name;
    });

// A tab switch during the route search: in the enumeration the search goes on saying so and
// lists what it finds; in the listing the list goes with both labels, which stay empty.
class RouteSearchRefreshed : public LongSearchTest, public ::testing::WithParamInterface<Phase> {};

TEST_P(RouteSearchRefreshed, K7TabSwitchDuringThePhaseLeavesListAndLabelsTogether) {
  const Phase phase = GetParam();
  Start();
  Prepare(kRoutesK7);
  bool switched = false;
  RunSearch(kRoutesK7, [&] {
    const bool running = phase == Phase::kEnumeration
                             ? Routes().SearchRouteRun
                             : Routes().ShowRouteRun && Routes().LBRoute->count() > 0;
    if (switched || !running) return;
    Open(&form->Page<MatricesPage>());
    Open(&Routes());
    if (phase == Phase::kEnumeration) {
      EXPECT_EQ(Routes().lblRoutecount->text(), "Поиск маршрутов");
    }
    switched = true;
  });
  ASSERT_TRUE(switched);
  EXPECT_EQ(Routes().BtnStartSearchRoute->text(), "Найти маршруты");
  if (phase == Phase::kEnumeration) {
    EXPECT_EQ(Routes().lblRoutecount->text(),
              QString("Найдено %1 маршрутов (предел)").arg(kTestLimit));
    EXPECT_EQ(Routes().lblRouteInfo->text(), QString("Выведено %1").arg(kTestLimit));
    EXPECT_EQ(Routes().LBRoute->count(), static_cast<int>(kTestLimit));
  } else {
    EXPECT_EQ(Routes().LBRoute->count(), 0);
    EXPECT_EQ(Routes().lblRoutecount->text(), "");
    EXPECT_EQ(Routes().lblRouteInfo->text(), "");
  }
}

INSTANTIATE_TEST_SUITE_P(BothPhases, RouteSearchRefreshed,
                         ::testing::Values(Phase::kEnumeration, Phase::kListing),
                         [](const auto& info) {
                           return std::string(info.param == Phase::kEnumeration ? "Enumeration"
                                                                                : "Listing");
                         });

}  // namespace
}  // namespace uz::app
