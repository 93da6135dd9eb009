// The window frame: layout, start-up and shut-down with Default.ini, help, the refresh,
// holding and the message pump.

#include <QCheckBox>
#include <QDir>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QTimer>
#include <QToolButton>
#include <functional>

#include "app/page_control.h"
#include "core/report/report.h"
#include "window_fixture.h"

namespace uz::app {
namespace {

using testing_support::WindowTest;
using uz::testing_support::ReadFile;
using uz::testing_support::WriteFile;

// The window cannot be resized, so the test pins exact pixels, and moving one control means
// changing the numbers here. Each rectangle is relative to the control's parent: the status labels
// are measured inside the status panel, not the window. The widths fit together: the tabs start at
// 359 and are 487 wide, which ends at the window's 846.
TEST_F(WindowTest, LayoutHasFixedClientAreaAndNamedControls) {
  TForm1& f = Start();
  EXPECT_EQ(f.windowTitle(), "Узловик");
  EXPECT_EQ(f.size(), QSize(846, 430));
  EXPECT_EQ(f.minimumSize(), f.maximumSize()) << "cannot be resized";
  EXPECT_EQ(f.font().pixelSize(), 11);
  EXPECT_EQ(f.Area().geometry(), QRect(0, 0, 360, 360));
  EXPECT_EQ(f.Status().geometry(), QRect(0, 363, 360, 50));
  EXPECT_EQ(f.Status().lblsvyazcount2->geometry(), QRect(164, 3, 193, 18));
  EXPECT_EQ(f.Status().lblOdnorod->geometry(), QRect(61, 26, 97, 21));
  EXPECT_EQ(f.Status().lblClicka->geometry(), QRect(163, 25, 91, 21));
  EXPECT_EQ(f.Status().lblSvyaz1->geometry(), QRect(260, 25, 97, 21));
  EXPECT_EQ(f.HelpButton().geometry(), QRect(156, 415, 75, 16));
  EXPECT_EQ(f.HelpButton().text(), "Помощь");
  EXPECT_EQ(f.Tabs().geometry(), QRect(359, 0, 487, 430));
  // The page area and the column of tabs share the control's width: 387 + 100 = 487.
  EXPECT_EQ(f.Tabs().PageArea().width(), 387);
  EXPECT_EQ(f.Settings().wi, 360);
  EXPECT_EQ(f.Settings().he, 360);
  EXPECT_EQ(f.Settings().scale, 100);
}

// The captions are listed in page index order, and the hidden print page keeps its index among
// them although it takes no place in the column.
TEST_F(WindowTest, TabsStandInOneColumnOnTheRightInOrder) {
  TForm1& f = Start();
  f.show();
  const PageControl& pages = f.Tabs();
  const char* captions[] = {
      "Матрицы", "Маршруты",  "Эйлер, Гамильтон", "Обходы",  "Расстояния", "Планарность",
      "Остовы",  "Связность", "Фунд. множества",  "Шаблоны", "Настройки",  "Печать",
      "Сеть",    "Параметры", "Незав. Домин. мн"};
  constexpr int kCount = 15;
  const int print = pages.IndexOf(&f.Page<PrintPage>());
  ASSERT_EQ(pages.Count(), kCount);
  // Counts visible tabs only, apart from the index i, so the tab after the hidden one must close
  // the gap. With 14 tabs showing, the column ends at 30 * 14 = 420, within the window's 430.
  int row = 0;
  for (int i = 0; i < kCount; ++i) {
    SCOPED_TRACE(captions[i]);
    QToolButton* tab = pages.Tab(i);
    EXPECT_EQ(tab->text(), QString::fromUtf8(captions[i]));
    if (i == print) {
      EXPECT_FALSE(pages.IsTabVisible(i));
      EXPECT_FALSE(tab->isVisible());
      continue;
    }
    EXPECT_TRUE(tab->isVisible());
    EXPECT_EQ(tab->geometry(), QRect(387, 30 * row, 100, 30));
    // A horizontal caption fits the tab's width at the window's font.
    EXPECT_LE(tab->fontMetrics().horizontalAdvance(tab->text()), 100);
    ++row;
  }
  // The visible tabs fill the column within the window's height.
  EXPECT_LE(30 * row, f.height());
  EXPECT_EQ(pages.CurrentPage(), &f.Page<SpanningTreesPage>());
  EXPECT_TRUE(pages.Tab(pages.IndexOf(&f.Page<SpanningTreesPage>()))->isChecked());
  QTest::mouseClick(pages.Tab(pages.IndexOf(&f.Page<SettingsPage>())), Qt::LeftButton);
  EXPECT_EQ(pages.CurrentPage(), &f.Page<SettingsPage>());
}

// No Default.ini exists in the fresh program folder, so the values come from the built-in defaults
// and the graph starts empty.
TEST_F(WindowTest, FirstStartHasStandardOptionsAndCloseWritesEmptyDefaultIni) {
  TForm1& f = Start();
  EXPECT_EQ(f.Page<SettingsPage>().EdtRad->value(), 10);
  EXPECT_EQ(f.Page<SettingsPage>().spnSizeFont->value(), 12);
  EXPECT_EQ(f.Settings().sizefont, 12);
  EXPECT_EQ(f.Settings().movev, 32768);
  EXPECT_TRUE(f.Page<SettingsPage>().chkNov->isChecked());
  EXPECT_EQ(f.Page<TemplatesPage>().lbtmpOpenGraph->count(), 0);
  // A graph with no vertices counts neither as a clique nor as regular, unlike the graph of one
  // vertex, which is "Клика 1" and "0 однородный".
  EXPECT_EQ(f.Status().lblClicka->text(), "Не Клика");
  EXPECT_EQ(f.Status().lblOdnorod->text(), "Не однородный");
  EXPECT_EQ(f.Page<ParametersPage>().edtKolV->text(), "0");
  EXPECT_TRUE(f.Page<ParametersPage>().btnColoring->isEnabled());
  EXPECT_FALSE(f.Page<ParametersPage>().btnCreatereb->isEnabled());
  // SetUp has created the program folder, so that folder is chosen over the configuration folder.
  EXPECT_EQ(f.DefaultIni().write.toStdString(), ExeFile("Default.ini"));
  f.show();
  f.close();
  EXPECT_FALSE(f.isVisible());
  // openfilecount holds the last index of the recent list, not its length, so an empty list is
  // written as -1.
  EXPECT_EQ(ReadFile(ExeFile("Default.ini")), "[options]\nfileopt=\nopenfilecount=-1\n");
}

// openfilecount=2 means indices 0 to 2 are read. file1 is absent and skipped, which leaves two
// entries, with /g/c.bin moving from index 2 to row 1. Closing then numbers the entries 0 and 1
// and writes the last index, 1.
TEST_F(WindowTest, StartReadsDefaultIniOptionsAndRecentListAndCloseRenumbers) {
  const std::string options = File("mine.ini");
  WriteFile(options, "[num]\nrad=15\n[chk]\nchkNov=0\n");
  WriteFile(ExeFile("Default.ini"), "[options]\nfileopt=" + options +
                                        "\nopenfilecount=2\n[OpenFiles]\nfile0=/g/a.bin\n"
                                        "file2=/g/c.bin\n");
  TForm1& f = Start();
  EXPECT_EQ(f.Settings().filesave, options);
  EXPECT_EQ(f.Page<SettingsPage>().edtFileOpt->text().toStdString(), options);
  EXPECT_EQ(f.Page<SettingsPage>().EdtRad->value(), 15);
  EXPECT_EQ(f.Settings().rad, 15);
  // An options file that lacks the font size gives 18, whereas starting with no options file gives
  // 12. The two defaults differ, and both are checked.
  EXPECT_EQ(f.Settings().sizefont, 18) << "read from a file without it";
  EXPECT_FALSE(f.Settings().ShowNameV);
  ASSERT_EQ(f.Page<TemplatesPage>().lbtmpOpenGraph->count(), 2);
  EXPECT_EQ(f.Page<TemplatesPage>().lbtmpOpenGraph->item(1)->text(), "/g/c.bin");
  f.close();
  // The file is updated in place: keys already there keep their position, the new file1 is
  // appended to its section, and the old file2 stays. On the next start openfilecount=1 keeps
  // file2 from being read.
  EXPECT_EQ(ReadFile(ExeFile("Default.ini")),
            "[options]\nfileopt=" + options +
                "\nopenfilecount=1\n[OpenFiles]\nfile0=/g/a.bin\nfile2=/g/c.bin\nfile1=/g/c.bin\n");
}

// The program folder is simply missing here, which makes it unusable for writing. The write path
// is chosen even before the configuration folder exists, while the read path stays empty until
// there is a file to read.
TEST(DefaultIniLocation, ReadOnlyProgramFolderUsesConfigFolder) {
  uz::testing_support::TempDir dir;
  const QString exe = QString::fromStdString(dir.File("missing-bin"));
  const QString config = QString::fromStdString(dir.File("config"));
  DefaultIniPaths p = ChooseDefaultIni({exe, config});
  EXPECT_EQ(p.write, config + "/Default.ini");
  EXPECT_TRUE(p.read.isEmpty());
  QDir().mkpath(config);
  WriteFile((config + "/Default.ini").toStdString(), "");
  p = ChooseDefaultIni({exe, config});
  EXPECT_EQ(p.read, config + "/Default.ini");
}

// The window is built by hand because Start always passes the fixture's own folders. A folder
// cannot be created beneath a plain file, so both places for Default.ini fail. Closing must report
// this once and still hide the window.
TEST_F(WindowTest, CloseThatCannotWriteDefaultIniShowsErrorAndStillEnds) {
  // The program folder does not exist and the configuration folder is a plain file.
  WriteFile(File("blocker"), "");
  form =
      std::make_unique<TForm1>(host, AppFolders{QString::fromStdString(File("nobin")),
                                                QString::fromStdString(File("blocker") + "/cfg")});
  form->show();
  form->close();
  ASSERT_EQ(host.messages.size(), 1u);
  EXPECT_EQ(host.messages[0].text.toStdString(),
            "Unable to write to " + File("blocker") + "/cfg/Default.ini");
  EXPECT_FALSE(form->isVisible());
}

TEST_F(WindowTest, HelpMissingShowsOneErrorPresentOpensTheFile) {
  // Opening the help changes the current folder of the whole process, so the old one is kept and
  // put back at the end for the tests that follow.
  const QString cwd = QDir::currentPath();
  TForm1& f = Start();
  QTest::mouseClick(&f.HelpButton(), Qt::LeftButton);
  ASSERT_EQ(host.messages.size(), 1u);
  EXPECT_EQ(host.messages[0].text, "ОШИБКА: файл помощи не найден!");
  EXPECT_EQ(host.messages[0].icon, QMessageBox::Critical);
  EXPECT_TRUE(host.documents.empty());
  std::filesystem::create_directories(ExeFile("help"));
  WriteFile(ExeFile("help/index.html"), "<html></html>");
  // The page now exists, but the fake host still answers that it could not open it. The request is
  // therefore recorded in documents and a second error is shown.
  f.spSkinButton1Click();
  EXPECT_EQ(host.messages.size(), 2u) << "the help window could not show the page";
  EXPECT_EQ(host.documents.at(0).path.toStdString(), ExeFile("help/index.html"));
  EXPECT_EQ(host.documents.at(0).parent, &f) << "the help must close with the program's window";
  host.openDocumentResult = true;
  f.spSkinButton1Click();
  EXPECT_EQ(host.messages.size(), 2u);
  // ExeFile("") ends with a slash, which is cut off to compare with the path Qt returns.
  EXPECT_EQ(QDir::currentPath().toStdString(), ExeFile("").substr(0, ExeFile("").size() - 1));
  QDir::setCurrent(cwd);
}

// Follows one graph through its kinds. One vertex is a clique of size 1 and 0-regular; two joined
// vertices are a clique of size 2 and 1-regular. Each check box then changes the kind, and the
// tabs and buttons must follow at once.
TEST_F(WindowTest, RefreshWritesStatusAndCountsAndEnablesByKind) {
  TForm1& f = Start();
  MakeVertex(50, 50);
  EXPECT_EQ(f.Status().lblClicka->text(), "Клика 1");
  EXPECT_EQ(f.Status().lblOdnorod->text(), "0 однородный");
  MakeVertex(150, 50);
  RightDrag(50, 50, 150, 50);
  EXPECT_EQ(f.Status().lblClicka->text(), "Клика 2");
  EXPECT_EQ(f.Status().lblOdnorod->text(), "1 однородный");
  EXPECT_EQ(f.Page<ParametersPage>().edtKolV->text(), "2");
  EXPECT_EQ(f.Page<ParametersPage>().edtkole->text(), "1");
  PageControl& pages = f.Tabs();
  EXPECT_TRUE(pages.IsTabEnabled(pages.IndexOf(&f.Page<SpanningTreesPage>())));
  EXPECT_FALSE(pages.IsTabEnabled(pages.IndexOf(&f.Page<NetworkPage>())));
  EXPECT_FALSE(f.Page<RoutesPage>().BtnMinPath->isEnabled());
  f.Page<ParametersPage>().ChkOrgraph->setChecked(true);
  EXPECT_FALSE(pages.IsTabEnabled(pages.IndexOf(&f.Page<PlanarityPage>())));
  EXPECT_FALSE(pages.IsTabEnabled(pages.IndexOf(&f.Page<SpanningTreesPage>())));
  EXPECT_FALSE(f.Page<SetsPage>().LbNazav->isEnabled());
  EXPECT_EQ(f.Status().lblOdnorod->text(), "Не однородный") << "out-degrees 1 and 0";
  f.Page<ParametersPage>().ChkOrgraph->setChecked(false);
  // The shortest path button needs weights, so it becomes enabled only now. Turning the graph into
  // a network below disables it again and opens the network tab instead.
  f.Page<ParametersPage>().ChkVzves->setChecked(true);
  EXPECT_TRUE(f.Page<RoutesPage>().BtnMinPath->isEnabled());
  f.Page<ParametersPage>().chkSet->setChecked(true);
  EXPECT_FALSE(f.Page<RoutesPage>().BtnMinPath->isEnabled());
  EXPECT_TRUE(pages.IsTabEnabled(pages.IndexOf(&f.Page<NetworkPage>())));
}

// Sorting by text puts "v10" between "v1" and "v2", so a row number in the start list is not a
// vertex number. The item data carries the real number, here 10 for row 1. The end list keeps
// vertex order, with v10 in row 9.
TEST_F(WindowTest, VertexChoicesStartSortedByTextEndInVertexOrder) {
  TForm1& f = Start();
  // The centres run from x = 20 to 290 in steps of 30, which keeps every click on empty canvas
  // inside the 360 pixel area.
  for (int i = 0; i < 10; ++i) MakeVertex(20 + 30 * i, 100);
  f.Tabs().SetCurrentIndex(f.Tabs().IndexOf(&f.Page<RoutesPage>()));
  ASSERT_EQ(f.Page<RoutesPage>().cmbstartv->count(), 10);
  EXPECT_EQ(f.Page<RoutesPage>().cmbstartv->itemText(1), "v10");
  EXPECT_EQ(f.Page<RoutesPage>().cmbstartv->itemData(1).toInt(), 10);
  EXPECT_EQ(f.Page<RoutesPage>().cmbstartv->itemText(2), "v2");
  EXPECT_EQ(f.Page<RoutesPage>().cmbendv->itemText(9), "v10");
}

// Every Hold(true) needs its own Hold(false), and only the last release gives the controls back.
TEST_F(WindowTest, HoldsNestAndCoverTheEditingControls) {
  TForm1& f = Start();
  f.Hold(true);
  f.Hold(true);
  EXPECT_FALSE(f.Area().isEnabled());
  EXPECT_FALSE(f.Editor().MnuCreateV->isEnabled());
  EXPECT_FALSE(f.Page<ParametersPage>().ChkOrgraph->isEnabled());
  f.Hold(false);
  EXPECT_FALSE(f.Area().isEnabled()) << "the outer hold still runs";
  f.Hold(false);
  EXPECT_TRUE(f.Area().isEnabled());
  EXPECT_TRUE(f.Editor().mnuDeV->isEnabled());
  EXPECT_TRUE(f.Page<ParametersPage>().ChkOrgraph->isEnabled());
  // Releasing the hold does not enable everything: controls the graph's kind rules out stay
  // disabled.
  EXPECT_FALSE(f.Page<ParametersPage>().btnCreatereb->isEnabled()) << "undirected graph";
}

// The timer fires inside PumpMessages, as if the user closed the window during a long calculation.
// The close must be put off until control returns to the event loop, since the code that called
// the pump still uses the window.
TEST_F(WindowTest, CloseDuringPumpHappensAfterTheWorkUnwinds) {
  TForm1& f = Start();
  f.show();
  QTimer::singleShot(0, &f, [&f] { f.close(); });
  f.Control().PumpMessages();
  EXPECT_TRUE(f.isVisible()) << "still inside the work";
  // Runs the event loop so that the postponed close can take place; Default.ini must then have
  // been written as in an ordinary close.
  QTest::qWait(20);
  EXPECT_FALSE(f.isVisible());
  EXPECT_FALSE(ReadFile(ExeFile("Default.ini")).empty());
}

// Three orders must agree: the window's list of pages, the table returned by the free function
// Tabs(), and the indices of the page control. A page added to one but not the others fails here.
TEST_F(WindowTest, PagesStandInTheOrderOfTheTableOfTabsUnderItsCaptions) {
  TForm1& f = Start();
  const PageControl& tabs = f.Tabs();
  ASSERT_EQ(f.Pages().size(), Tabs().size());
  for (std::size_t i = 0; i < Tabs().size(); ++i) {
    const TabPage* page = f.Pages()[i];
    EXPECT_EQ(page->Tab(), Tabs()[i].id);
    EXPECT_EQ(tabs.Page(static_cast<int>(i)), page);
    EXPECT_EQ(tabs.Tab(static_cast<int>(i))->text(), QString::fromUtf8(Tabs()[i].caption));
  }
  // The labels are looked up by object name, so renaming those objects breaks the lookup.
  EXPECT_EQ(f.findChild<QLabel*>("lblInc")->text(), "Матрица инциденции");
  EXPECT_EQ(f.findChild<QLabel*>("lblDvusvyaz")->text(), "Компоненты двусвязности");
}

// One edit of the working graph, made on a window that shows the edge 1–2 and vertex 3.
struct EditCase {
  // Becomes the suffix of the test's name, so it must be unique and contain only letters, digits
  // and underscores.
  const char* name;
  // A plain function pointer, so the lambdas for it cannot capture anything. Each does its own
  // preparation and wraps just the measured action in DrawnOnce.
  void (*edit)(TForm1& f);
};

class EditDrawsOnce : public WindowTest, public ::testing::WithParamInterface<EditCase> {};

TEST_P(EditDrawsOnce, EditRefreshesAndDrawsThePictureOnce) {
  TForm1& f = Start();
  MakeVertex(50, 50);
  MakeVertex(150, 50);
  MakeVertex(100, 150);
  RightDrag(50, 50, 150, 50);
  ASSERT_EQ(f.Graph()->ECount(), 1);
  // Taken after the set-up gestures, which refresh the window too, so that a different report
  // afterwards comes from the edit.
  const auto report = f.Report();
  GetParam().edit(f);
  EXPECT_NE(f.Report(), report) << "refreshed";
}

// "Нет" to the question whether to save the drawn graph first.
void DontSave(TForm1& f) {
  // The cast holds because Start builds the window on the fixture's FakeHost. The answer must be
  // queued before the action that asks the question.
  static_cast<testing_support::FakeHost&>(f.Ui()).askAnswers.push_back(QMessageBox::No);
}

// Compares the draw counter around the action alone, so drawing done by earlier preparation does
// not count. Both a missing draw and a repeated one fail.
void DrawnOnce(TForm1& f, const std::function<void()>& edit) {
  const int before = f.DrawCount();
  edit();
  EXPECT_EQ(f.DrawCount() - before, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Edits, EditDrawsOnce,
    ::testing::Values(
        EditCase{"NewEdgeByRightDrag",
                 [](TForm1& f) {
                   // The gesture is split by hand so that only the release, which makes the edge
                   // from vertex 2 to vertex 3, is measured. Drawing during the drag stays outside
                   // the count.
                   QTest::mousePress(&f.Area(), Qt::RightButton, {}, QPoint(150, 50));
                   QTest::mouseMove(&f.Area(), QPoint(100, 150));
                   DrawnOnce(f, [&f] {
                     QTest::mouseRelease(&f.Area(), Qt::RightButton, {}, QPoint(100, 150));
                   });
                   EXPECT_EQ(f.Graph()->ECount(), 2);
                 }},
        EditCase{"DeleteVertexFromItsMenu",
                 [](TForm1& f) {
                   // The vertex menu opens at the release point it works on.
                   QTest::mouseClick(&f.Area(), Qt::RightButton, {}, QPoint(100, 150));
                   // The click on vertex 3 has already set the point the menu action works on;
                   // without it the trigger would have no vertex to delete.
                   DrawnOnce(f, [&f] { f.Editor().mnuDeV->trigger(); });
                   EXPECT_EQ(f.Graph()->VCount(), 2);
                 }},
        EditCase{"DirectedSwitch",
                 [](TForm1& f) {
                   DrawnOnce(f, [&f] { f.Page<ParametersPage>().ChkOrgraph->setChecked(true); });
                 }},
        EditCase{"ReverseEdges",
                 [](TForm1& f) {
                   // The action needs a directed graph, and this switch draws by itself, so it
                   // comes before the measured part.
                   f.Page<ParametersPage>().ChkOrgraph->setChecked(true);
                   DrawnOnce(f, [&f] { f.Editor().btnCreaterebClick(); });
                   // The arc is kept and another is added, taking the count from 1 to 2.
                   EXPECT_EQ(f.Graph()->ECount(), 2);
                 }},
        EditCase{"Template",
                 [](TForm1& f) {
                   DontSave(f);
                   DrawnOnce(f, [&f] { f.Page<TemplatesPage>().btpPetersenClick(); });
                 }},
        EditCase{"Clear",
                 [](TForm1& f) {
                   DontSave(f);
                   DrawnOnce(f, [&f] { f.Editor().MnuClearClick(); });
                 }}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace uz::app
