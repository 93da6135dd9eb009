// The "Шаблоны" page: templates with previews, the recent graphs and the open menu; and the
// saving of results.

#include <QCheckBox>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <algorithm>
#include <filesystem>
#include <sstream>
#include <string>

#include "app/page_control.h"
#include "core/draw/draw.h"
#include "render/qt_canvas.h"
#include "window_fixture.h"

namespace uz::app {
namespace {

using testing_support::WindowTest;
using uz::testing_support::ReadFile;
using uz::testing_support::WriteFile;

// Drives the templates page on a real form and checks what the working graph, the switches, the
// drawing area and the recent list show afterwards. Dialogs, menus and questions go through
// `host`: a test queues the answer first, then triggers the action, and reads back from `host`
// what was asked or shown. The helpers write graph files through a graph of their own, so
// preparing a file leaves the working graph alone. Pictures of the drawing area are compared as
// whole images to tell a preview from the working graph. The later tests save graphs, routes,
// trees and pictures, and read files back to check them.
class TemplatesTest : public WindowTest {
 protected:
  // Looks the entry up by object name, so a changed caption does not matter here. A missing entry
  // is recorded as a test failure under its name.
  QAction* MenuEntry(const char* name) {
    for (QAction* a : form->Page<TemplatesPage>().PopupOpenGraph->actions())
      if (a->objectName() == QLatin1String(name)) return a;
    ADD_FAILURE() << "no entry " << name;
    return nullptr;
  }
  // Keeps the list's order from top to bottom. New files are added at the bottom, so front() is
  // the oldest entry and back() the newest.
  std::vector<std::string> Recent() const {
    std::vector<std::string> out;
    for (int i = 0; i < form->Page<TemplatesPage>().lbtmpOpenGraph->count(); ++i)
      out.push_back(form->Page<TemplatesPage>().lbtmpOpenGraph->item(i)->text().toStdString());
    return out;
  }
  // Puts number i at x = 30 * i on one line, for example 3 at (90, 50); the second argument is not
  // used.
  static std::array<int, 2> InARow(int i, int) { return {30 * i, 50}; }
  // A saved graph file with n vertices in a row and no edges.
  std::string GraphFile(const std::string& name, int n, bool orgraph = false) {
    // The form's settings are needed here, so the form has to exist before a file is made.
    TGraph g(form->Settings());
    test::Fill(g, n, {}, {.directed = orgraph, .layout = InARow});
    const std::string file = File(name);
    g.SaveTofile(file);
    return file;
  }
  // The copy owns its pixels, so a picture kept from before a hover stays as it was while the area
  // is redrawn.
  QImage Picture() const { return form->Area().Image().copy(); }
  void OpenGraphFile(const std::string& file) {
    // The answer has to be queued before the trigger, because the file dialog is answered while
    // the trigger runs.
    host.openAnswers.push_back(QString::fromStdString(file));
    MenuEntry("mnuOpenGraph")->trigger();
  }
};

TEST_F(TemplatesTest, CompleteTemplateKeepsTheFlagsAndBuildsInPlace) {
  TForm1& f = Start();
  f.Page<ParametersPage>().ChkVzves->setChecked(true);
  f.Page<ParametersPage>().ChkOrgraph->setChecked(true);
  // The address is kept just to tell whether the template refills the same graph object or puts
  // another in its place.
  const TGraph* before = f.Graph().get();
  Open(&f.Page<TemplatesPage>());
  QTest::mouseClick(f.Page<TemplatesPage>().btnklika4, Qt::LeftButton);
  EXPECT_EQ(f.Graph().get(), before) << "rebuilt in place";
  EXPECT_EQ(f.Graph()->VCount(), 4);
  // Four vertices give 4 * 3 / 2 = 6 edges, each running from the higher number to the lower. The
  // same 6 must appear in the edge count field below.
  EXPECT_EQ(Edges(), "2>1 3>1 3>2 4>1 4>2 4>3");
  EXPECT_EQ(f.Graph()->comment, "Клика 4");
  EXPECT_TRUE(f.Graph()->Orgraph);
  EXPECT_TRUE(f.Graph()->Vzves);
  EXPECT_EQ(f.Page<ParametersPage>().edtkole->text(), "6");
}

TEST_F(TemplatesTest, K33FollowsTheSwitchesAndIsNeverANetwork) {
  TForm1& f = Start();
  // The network switch is turned on first so that the test can see the template turn it off again.
  f.Page<ParametersPage>().chkSet->setChecked(true);
  f.Page<ParametersPage>().ChkOrgraph->setChecked(
      true);  // shown ticked by the network switch already
  const TGraph* before = f.Graph().get();
  QTest::mouseClick(f.Page<TemplatesPage>().btnKlika3x3, Qt::LeftButton);
  EXPECT_NE(f.Graph().get(), before) << "a new graph object";
  // Each of 1 to 3 is joined to each of 4 to 6, which makes 9 edges, all directed from the first
  // group to the second.
  EXPECT_EQ(Edges(), "1>4 1>5 1>6 2>4 2>5 2>6 3>4 3>5 3>6");
  EXPECT_TRUE(f.Graph()->Orgraph);
  EXPECT_FALSE(f.Graph()->Web);
  EXPECT_FALSE(f.Page<ParametersPage>().chkSet->isChecked())
      << "the network switch follows the new graph";
  // The flow entry and the caption of the weight entry depend on the graph being a network, so
  // both have to follow the new graph along with the switch.
  EXPECT_FALSE(f.Editor().mnuPotok->isEnabled());
  EXPECT_EQ(f.Editor().MnuVesE->text(), "Вес");
  EXPECT_TRUE(f.Page<ParametersPage>().btnCreatereb->isEnabled());
  // Every vertex of the Petersen graph has three neighbours, so 10 vertices give 10 * 3 / 2 = 15
  // edges.
  QTest::mouseClick(f.Page<TemplatesPage>().btpPetersen, Qt::LeftButton);
  EXPECT_EQ(f.Graph()->VCount(), 10);
  EXPECT_EQ(f.Graph()->ECount(), 15);
}

TEST_F(TemplatesTest, HoverPreviewsTheTemplateAndLeavingRestoresTheWorkingGraph) {
  TForm1& f = Start();
  MakeVertex(300, 300);
  // Ticked so that the comparison below can show that the preview ignores the switch.
  f.Page<ParametersPage>().ChkOrgraph->setChecked(true);
  Open(&f.Page<TemplatesPage>());
  // Taken after the page is open and the switch is set, since this is the picture that has to come
  // back pixel for pixel.
  const QImage working = Picture();
  QTest::mouseMove(f.Page<TemplatesPage>().btnklika4, QPoint(10, 10));
  const QImage preview = Picture();
  EXPECT_NE(preview, working);
  EXPECT_EQ(f.Graph()->VCount(), 1) << "the working graph is not touched";
  // The preview is the undirected complete graph whatever the switches say.
  TGraph k4(f.Settings());
  // Builds the expected picture apart from the window: a complete graph on 4 vertices, drawn by
  // the same Draw into an image of the area's size.
  k4.Create(4);
  QImage expected(360, 360, QImage::Format_RGB32);
  {
    // The inner block ends the canvas before the image is compared, so no painter is still at work
    // on it.
    QtCanvas canvas(expected);
    Draw(k4, canvas, k4, false);
  }
  EXPECT_EQ(preview, expected);
  // The leave event is sent to the button directly, so the result does not depend on where the
  // pointer goes next.
  QEvent leave(QEvent::Leave);
  QCoreApplication::sendEvent(f.Page<TemplatesPage>().btnklika4, &leave);
  EXPECT_EQ(Picture(), working);
}

TEST_F(TemplatesTest, OpenedFilesEnterTheRecentListOnceUpToTen) {
  TForm1& f = Start();
  std::vector<std::string> files;
  // The vertex counts run 1, 2, 3, 1, and so on, so that g10 has 1 + 10 % 3 = 2 vertices and can
  // be told from its neighbours in the list.
  for (int i = 0; i < 11; ++i)
    files.push_back(GraphFile("g" + std::to_string(i) + ".bin", 1 + i % 3));
  // The same file is opened twice in a row and must give one entry, not two.
  OpenGraphFile(files[0]);
  OpenGraphFile(files[0]);
  EXPECT_EQ(Recent(), std::vector<std::string>{files[0]});
  // Together with files[0] this fills the list to exactly 10 entries, so the next new file is the
  // first that has to push one out.
  for (int i = 1; i < 10; ++i) OpenGraphFile(files[static_cast<std::size_t>(i)]);
  ASSERT_EQ(Recent().size(), 10u);
  OpenGraphFile(files[10]);
  ASSERT_EQ(Recent().size(), 10u);
  // The entries are now files[1] to files[10]: files[0] was at the top and left when the eleventh
  // name came in.
  EXPECT_EQ(Recent().front(), files[1]) << "the oldest went";
  EXPECT_EQ(Recent().back(), files[10]);
  EXPECT_EQ(f.Graph()->VCount(), 1 + 10 % 3);
  // The same name in other letters is another file where the file system tells case apart.
  const std::string upper = File("G5.BIN");
  std::filesystem::copy_file(files[5], upper);
  OpenGraphFile(upper);
  EXPECT_EQ(Recent().size(), 10u);
#if defined(Q_OS_WIN) || defined(Q_OS_DARWIN)
  EXPECT_EQ(Recent().back(), files[10]);
#else
  // As a new name it goes to the bottom, and files[1] drops off the top to keep the list at 10.
  EXPECT_EQ(Recent().back(), upper);
#endif
  EXPECT_TRUE(host.messages.empty());
  // Checks the first dialog of the test; the host keeps a record of each one in order.
  EXPECT_EQ(host.opens.at(0).filter, "Graph File (*.bin)");
  host.openAnswers.push_back(QString());
  MenuEntry("mnuOpenGraph")->trigger();
  EXPECT_EQ(Recent().size(), 10u) << "cancelled";
}

TEST_F(TemplatesTest, DirectedFileSetsTheSwitchesAsFromTheList) {
  TForm1& f = Start();
  const std::string file = GraphFile("d.bin", 3, true);
  OpenGraphFile(file);
  EXPECT_TRUE(f.Page<ParametersPage>().ChkOrgraph->isChecked());
  // Colouring is off for a directed graph, while reversing the edges is on. Both must follow the
  // file without the switch being clicked.
  EXPECT_FALSE(f.Page<ParametersPage>().btnColoring->isEnabled());
  EXPECT_TRUE(f.Page<ParametersPage>().btnCreatereb->isEnabled());
  // Unticking changes the working graph itself, not just the switch. Opening the file again must
  // therefore bring the direction back from disk.
  f.Page<ParametersPage>().ChkOrgraph->setChecked(false);
  EXPECT_FALSE(f.Graph()->Orgraph);
  // From the list: select the entry and double-click.
  Open(&f.Page<TemplatesPage>());
  QListWidget* list = f.Page<TemplatesPage>().lbtmpOpenGraph;
  // Item rectangles are in viewport coordinates, so the mouse events below go to the viewport and
  // not to the list widget.
  const QPoint at = list->visualItemRect(list->item(0)).center();
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
  // Has to be in the queue before the double click, which raises the question whether to save
  // before it loads the file.
  host.askAnswers.push_back(QMessageBox::No);  // the switch changed the graph
  QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
  EXPECT_TRUE(f.Graph()->Orgraph);
  EXPECT_TRUE(f.Page<ParametersPage>().ChkOrgraph->isChecked());
  EXPECT_EQ(f.Graph()->VCount(), 3);
}

TEST_F(TemplatesTest, RecentListPreviewsTheEntryAndMissingFilesAreRefused) {
  TForm1& f = Start();
  const std::string file = GraphFile("p.bin", 4);
  OpenGraphFile(file);
  // This name is added without a file being written, so row 0 is a readable graph and row 1 points
  // at nothing.
  f.Page<TemplatesPage>().AddRecentGraph(QString::fromStdString(File("gone.bin")));
  MakeVertex(300, 300);
  // Drops any menu choices still queued, so that none is left for a later menu.
  host.menuChoices.clear();
  // Four vertices from the file and the one just drawn. The count of 5 then shows in each later
  // step that the working graph was not replaced.
  ASSERT_EQ(f.Graph()->VCount(), 5);
  Open(&f.Page<TemplatesPage>());
  QListWidget* list = f.Page<TemplatesPage>().lbtmpOpenGraph;
  const QImage working = Picture();
  // Hovering row 0 must do two things: show the file's full path as the tooltip and draw its graph
  // in place of the working one.
  QTest::mouseMove(list->viewport(), list->visualItemRect(list->item(0)).center());
  EXPECT_EQ(list->toolTip().toStdString(), file);
  EXPECT_NE(Picture(), working);
  // A point 4 pixels above the bottom edge lies below the two rows, over no entry, so both the
  // tooltip and the preview have to go.
  QTest::mouseMove(list->viewport(), QPoint(20, list->viewport()->height() - 4));
  EXPECT_EQ(list->toolTip(), "");
  EXPECT_EQ(Picture(), working);
  // Nothing selected: a double click does nothing.
  list->clearSelection();
  f.Page<TemplatesPage>().lbtmpOpenGraphListBoxDblClick();
  EXPECT_EQ(f.Graph()->VCount(), 5);
  // The entry of a missing file is refused with a message; the working graph stays.
  list->setCurrentRow(1);
  // The drawn vertex is an unsaved change, so the question comes up here although the file turns
  // out to be missing.
  host.askAnswers.push_back(QMessageBox::No);  // the vertex drawn
  f.Page<TemplatesPage>().lbtmpOpenGraphListBoxDblClick();
  EXPECT_EQ(f.Graph()->VCount(), 5);
  EXPECT_EQ(host.messages.size(), 1u);
}

TEST_F(TemplatesTest, MatrixImportOpensOrSaysErrorAndLeavesTheGraph) {
  TForm1& f = Start();
  // A symmetric matrix for the path 1–2–3: four ones, two for each edge, so the edge count field
  // must show 2.
  WriteFile(File("sm.txt"), "3\n0 1 0\n1 0 1\n0 1 0\n");
  // The letter in the first row makes the whole file unreadable as a matrix.
  WriteFile(File("bad.txt"), "2\n0 x\n1 0\n");
  // Three rows for the vertices and two columns for the edges: the first column joins 1 and 2, the
  // second joins 2 and 3. The header gives the number of edges first.
  WriteFile(File("inc.txt"), "2 3\n1 0\n1 1\n0 1\n");
  host.openAnswers.push_back(QString::fromStdString(File("sm.txt")));
  MenuEntry("mnuOpenSm")->trigger();
  EXPECT_EQ(f.Graph()->VCount(), 3);
  EXPECT_EQ(f.Page<ParametersPage>().edtkole->text(), "2");
  EXPECT_EQ(host.opens.back().filter, "Текстовый файл (*.txt)");
  host.openAnswers.push_back(QString::fromStdString(File("bad.txt")));
  MenuEntry("mnuOpenSm")->trigger();
  // Stops the test here if there is no message, because the next line reads the first one.
  ASSERT_EQ(host.messages.size(), 1u);
  EXPECT_EQ(host.messages[0].text, "Ошибка");
  EXPECT_EQ(f.Graph()->VCount(), 3) << "unchanged";
  host.openAnswers.push_back(QString::fromStdString(File("inc.txt")));
  MenuEntry("mnuOpeninc")->trigger();
  // Still the one message from the bad file, so this import raised none.
  EXPECT_EQ(host.messages.size(), 1u);
  EXPECT_EQ(f.Graph()->VCount(), 3);
  EXPECT_EQ(f.Page<ParametersPage>().edtkole->text(), "2");
  // No file of this name is written, so the open itself fails rather than the parsing.
  host.openAnswers.push_back(QString::fromStdString(File("none.txt")));
  MenuEntry("mnuOpeninc")->trigger();
  EXPECT_EQ(host.messages.size(), 2u) << "a file that cannot be read";
  EXPECT_EQ(f.Graph()->VCount(), 3);
  EXPECT_TRUE(f.Page<TemplatesPage>().lbtmpOpenGraph->count() == 0)
      << "matrix files are not recent graphs";
}

// --- Saving results ---

TEST_F(TemplatesTest, SavingTheGraphAddsItOnceAndAFailureIsShown) {
  TForm1& f = Start();
  MakeVertex(50, 50);
  MakeVertex(150, 50);
  RightDrag(50, 50, 150, 50);
  const std::string file = File("saved.bin");
  // Saves twice to the same path; the second save must leave one entry in the recent list.
  for (int i = 0; i < 2; ++i) {
    host.saveAnswers.push_back(QString::fromStdString(file));
    f.btnSaveGraphClick();
  }
  EXPECT_EQ(Recent(), std::vector<std::string>{file});
  EXPECT_EQ(host.saves.at(0).title, "Save file");
  EXPECT_EQ(host.saves.at(0).filter, "Graph File (*.bin)");
  // Reads the file into a separate graph, so the counts come from disk and not from the working
  // graph.
  TGraph back(f.Settings());
  back.Create(file);
  EXPECT_EQ(back.VCount(), 2);
  EXPECT_EQ(back.ECount(), 1);
  // The folders on this path do not exist, so the write fails.
  const std::string bad = File("no/such/dir/x.bin");
  host.saveAnswers.push_back(QString::fromStdString(bad));
  f.btnSaveGraphClick();
  ASSERT_EQ(host.messages.size(), 1u);
  EXPECT_EQ(host.messages[0].text.toStdString(), "Unable to write to " + bad);
  EXPECT_EQ(Recent().size(), 1u) << "not written, not added";
  host.saveAnswers.push_back(QString());
  f.btnSaveGraphClick();
  EXPECT_EQ(host.messages.size(), 1u) << "cancel";
}

TEST_F(TemplatesTest, RouteAndTreeSaveThroughTheirMenusAndPictureErrorsAreShown) {
  TForm1& f = Start();
  QTest::mouseClick(f.Page<TemplatesPage>().btnklika4, Qt::LeftButton);
  Open(&f.Page<RoutesPage>());
  f.Page<RoutesPage>().EdtKolMar->setValue(3);
  f.Page<RoutesPage>().BtnStartSearchRouteClick();
  // The right click below goes to row 1, so at least two rows must be there.
  ASSERT_GT(f.Page<RoutesPage>().LBRoute->count(), 1);
  const std::string route = File("route.bin");
  // Both answers must wait in the queue before the click: the menu opens during the click, and its
  // entry then opens the save dialog.
  host.menuChoices.push_back(QStringLiteral("MnuSaveRoute"));
  host.saveAnswers.push_back(QString::fromStdString(route));
  QTest::mouseClick(f.Page<RoutesPage>().LBRoute->viewport(), Qt::RightButton, {},
                    f.Page<RoutesPage>()
                        .LBRoute->visualRect(f.Page<RoutesPage>().LBRoute->model()->index(1, 0))
                        .center());
  ASSERT_EQ(host.popups.size(), 1u);
  EXPECT_EQ(host.popups[0].menu, "popupRoute");
  TGraph back(f.Settings());
  back.Create(route);
  // The search was set to 3, and the saved route has as many edges.
  EXPECT_EQ(back.ECount(), 3);
  EXPECT_EQ(Recent(), std::vector<std::string>{route});

  Open(&f.Page<SpanningTreesPage>());
  f.Page<SpanningTreesPage>().btnSearchOstovClick();
  // A complete graph on n vertices has n^(n-2) spanning trees, so 4 vertices give 4^2 = 16.
  ASSERT_EQ(f.Page<SpanningTreesPage>().LbOstov->count(), 16);
  const std::string picture = File("tree.jpg");
  host.menuChoices.push_back(QStringLiteral("mnuSaveImgOstov"));
  host.saveAnswers.push_back(QString::fromStdString(picture));
  QTest::mouseClick(
      f.Page<SpanningTreesPage>().LbOstov->viewport(), Qt::RightButton, {},
      f.Page<SpanningTreesPage>()
          .LbOstov->visualRect(f.Page<SpanningTreesPage>().LbOstov->model()->index(0, 0))
          .center());
  EXPECT_EQ(host.saves.back().filter, "JPEG (*.jpg)");
  // Loads the file back from disk, which shows that a readable picture was written and not just
  // that the dialog was answered.
  QImage jpeg(QString::fromStdString(picture));
  ASSERT_FALSE(jpeg.isNull());
  EXPECT_EQ(jpeg.size(), QSize(360, 360));
  const std::string tree = File("tree.bin");
  host.saveAnswers.push_back(QString::fromStdString(tree));
  f.Page<SpanningTreesPage>().btnSaveOstovClick();
  TGraph treeBack(f.Settings());
  treeBack.Create(tree);
  EXPECT_EQ(treeBack.VCount(), 4);
  // A spanning tree of 4 vertices has 4 - 1 = 3 edges.
  EXPECT_EQ(treeBack.ECount(), 3);

  host.saveAnswers.push_back(QString::fromStdString(File("missing/dir/p.jpg")));
  f.N2Click();
  // Expecting exactly one message also shows that the successful saves above raised none.
  ASSERT_EQ(host.messages.size(), 1u);
  EXPECT_NE(host.messages[0].text.indexOf("p.jpg"), -1) << host.messages[0].text.toStdString();
  // A tree that cannot be written is said so too.
  host.saveAnswers.push_back(QString::fromStdString(File("missing/dir/t.bin")));
  f.Page<SpanningTreesPage>().btnSaveOstovClick();
  EXPECT_EQ(host.messages.size(), 2u);
}

// The open menu lists the formats in the window's order, each entry asking for its own files;
// the drawing area's menu offers the graph file, GraphML and graph6 for saving, before the
// picture.
TEST_F(TemplatesTest, FormatMenusListTheirEntriesInOrderWithTheirFilters) {
  TForm1& f = Start();
  const std::vector<std::pair<std::string, std::string>> expected = {
      {"mnuOpeninc", "Матрица инциденции"},
      {"mnuOpenSm", "Матрица смежности"},
      {"mnuOpenStruct", "Структура смежности"},
      {"mnuOpenEdges", "Список ребер"},
      {"mnuOpenGraph", "Сохраненный файл"},
      {"mnuOpenGraphml", "GraphML"},
      {"mnuOpenGraph6", "graph6"}};
  // Collected in menu order as name and caption pairs, so a moved, renamed or added entry fails
  // the comparison.
  std::vector<std::pair<std::string, std::string>> entries;
  for (QAction* a : f.Page<TemplatesPage>().PopupOpenGraph->actions())
    entries.emplace_back(a->objectName().toStdString(), a->text().toStdString());
  EXPECT_EQ(entries, expected);
  // Opens each dialog once in the expected order, so host.opens ends up with one filter per entry
  // in the same order.
  for (const auto& [name, text] : expected) {
    host.openAnswers.push_back(QString());  // cancelled: nothing is read
    MenuEntry(name.c_str())->trigger();
  }
  std::vector<std::string> filters;
  for (const auto& dialog : host.opens) filters.push_back(dialog.filter.toStdString());
  const std::vector<std::string> expectedFilters = {
      "Текстовый файл (*.txt)", "Текстовый файл (*.txt)", "Текстовый файл (*.txt)",
      "Текстовый файл (*.txt)", "Graph File (*.bin)",     "GraphML (*.graphml)",
      "graph6 (*.g6 *.graph6)"};
  EXPECT_EQ(filters, expectedFilters);
  std::vector<std::string> saveEntries;
  for (QAction* a : f.Editor().mnuRec->actions())
    saveEntries.push_back(a->objectName().toStdString());
  const auto from = std::find(saveEntries.begin(), saveEntries.end(), "MnuCreateV");
  const auto to = std::find(saveEntries.begin(), saveEntries.end(), "N2");
  // Also stops the test when MnuCreateV is absent: `from` is then the end of the list, and from +
  // 1 below would go past it.
  ASSERT_TRUE(from < to) << "the drawing area's menu has its entries";
  // Takes what lies strictly between the two entries, so anything else placed among the save
  // formats fails the test.
  const std::vector<std::string> saves(from + 1, to);
  EXPECT_EQ(saves, (std::vector<std::string>{"mnuSaveGraph", "mnuSaveGraphml", "mnuSaveGraph6"}));
}

}  // namespace
}  // namespace uz::app
