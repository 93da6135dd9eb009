// The window as a student meets it again and again: the same look at every start, a way back
// to the built-in look, graph files that are refused or read in part with a word to the user,
// vertices a file places out of reach, the recent list's letter case, the dialogs of the edge
// menu and the controls that follow the graph.

#include <sys/stat.h>

#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "app/page_control.h"
#include "app/skin.h"
#include "window_fixture.h"

namespace uz::app {
namespace {

using testing_support::HasPixelNear;
using testing_support::WindowTest;
using uz::testing_support::ReadFile;
using uz::testing_support::WriteFile;

// UZLOVIK_SKINS_DIR has to be a string literal supplied by the build, because QStringLiteral
// accepts nothing else.
const QString kSkinsDir = QStringLiteral(UZLOVIK_SKINS_DIR);

// The sixteen stored settings as one comparable text.
std::string Settings(const Colorarray& a) {
  // Fields of different types are widened to one number type so that a single vector can hold
  // them. The file name in filesave is not among them, so a test that cares about it compares it
  // separately.
  std::vector<long long> v = {a.ShowNameV, a.ShownameE, a.ShowVes, a.colorV,  a.movev, a.dragv,
                              a.delv,      a.colore,    a.mevee,   a.dele,    a.Rect,  a.delta,
                              a.rad,       a.selV,      a.sele,    a.sizefont};
  std::string out;
  // The space after each number keeps neighbours apart: 1 and 12 give "1 12 ", while 11 and 2 give
  // "11 2 ". Without it both would read "112".
  for (long long x : v) out += std::to_string(x) + ' ';
  return out;
}

// Shared helpers for the tests below. The window is `form`, and `host` stands in for the user:
// answers are queued there before an action, and the messages and dialogs it caused are read back
// afterwards.
class StartOpenTest : public WindowTest {
 protected:
  QImage Picture() {
    // Pending layout and paint events are handled first; a grab taken earlier could differ from a
    // later one for reasons of timing alone.
    QApplication::processEvents();
    return form->grab().toImage();
  }
  // The settings and the picture of a first start; the window is closed and gone after it.
  std::pair<std::string, QImage> FirstStart() {
    Start();
    // The text and the image are held by value, so they stay usable after the window they came
    // from is destroyed.
    std::pair<std::string, QImage> seen{Settings(form->Settings()), Picture()};
    // Closing comes before destroying because the window writes its Default.ini on close, and a
    // later Start() reads that file.
    form->close();
    form.reset();
    return seen;
  }
  // Goes through a real close, so the next window starts from what the previous one recorded and
  // not from a fresh folder.
  void Restart() {
    form->close();
    form.reset();
    Start();
  }
  void PickSkin(const QString& file) {
    // Replaces the queue instead of adding to it, so an answer left from an earlier dialog cannot
    // be taken for this one. An empty name plays the part of Cancel.
    host.openAnswers = {file};
    QTest::mouseClick(form->Page<SettingsPage>().btnselectskin, Qt::LeftButton);
  }
  std::vector<std::string> Recent() const {
    std::vector<std::string> out;
    const QListWidget& list = *form->Page<TemplatesPage>().lbtmpOpenGraph;
    for (int i = 0; i < list.count(); ++i) out.push_back(list.item(i)->text().toStdString());
    return out;
  }
  void OpenFromMenu(const std::string& file) {
    // The answer must be queued before the action is triggered, since the dialog takes it while
    // trigger() is still running.
    host.openAnswers.push_back(QString::fromStdString(file));
    for (QAction* a : form->Page<TemplatesPage>().PopupOpenGraph->actions())
      if (a->objectName() == QLatin1String("mnuOpenGraph")) a->trigger();
  }
  void OpenFromRecent(const std::string& file) {
    QListWidget& list = *form->Page<TemplatesPage>().lbtmpOpenGraph;
    for (int i = 0; i < list.count(); ++i)
      if (list.item(i)->text().toStdString() == file) list.setCurrentRow(i);
    // If the file is not in the list, this assertion leaves the helper before the handler runs. It
    // leaves only the helper: the calling test goes on.
    ASSERT_EQ(list.currentItem()->text().toStdString(), file);
    // The handler is called directly, so the current row set above takes the place of the row a
    // user would double-click.
    form->Page<TemplatesPage>().lbtmpOpenGraphListBoxDblClick();
  }
  // A working graph of three vertices and one edge.
  void DrawWorkingGraph() {
    // The first two points are the ends of the drag below, so the edge joins vertices 1 and 2 and
    // vertex 3 stays without one.
    MakeVertex(50, 50);
    MakeVertex(150, 50);
    MakeVertex(100, 150);
    RightDrag(50, 50, 150, 50);
    ASSERT_EQ(form->Graph()->VCount(), 3);
  }
};

// --- The same look at every start ---

TEST_F(StartOpenTest, SecondAndThirdStartShowTheFirstStartsPictureAndSettings) {
  Start();
  // Picture and settings are taken before any restart, so both later starts are measured against
  // the first and a slow drift from start to start would show too.
  const QImage first = Picture();
  const std::string settings = Settings(form->Settings());
  EXPECT_EQ(form->Page<SettingsPage>().spnSizeFont->value(), 12);
  for (int start = 2; start <= 3; ++start) {
    SCOPED_TRACE(start);
    Restart();
    // The whole file is compared, so an additional key or a changed order fails as well. With no
    // options file and no recent graph, the record is an empty name and a count of -1.
    EXPECT_EQ(ReadFile(ExeFile("Default.ini")), "[options]\nfileopt=\nopenfilecount=-1\n");
    EXPECT_EQ(Settings(form->Settings()), settings);
    // The control is checked beside the stored value, because the two could part while the
    // settings still compare equal.
    EXPECT_EQ(form->Page<SettingsPage>().spnSizeFont->value(), 12);
    EXPECT_TRUE(Picture() == first) << "the window looks different";
  }
}

// One way in which Default.ini can name an options file that gives no settings. The name is a
// function because the test's folder is known only at run time, and because some cases must first
// create what they name.
struct RecordedOptions {
  const char* name;
  std::function<std::string(const std::string& dir)> fileopt;  // the recorded name
};

// GoogleTest finds this overload by argument type and prints the case name in place of the raw
// bytes of the struct.
void PrintTo(const RecordedOptions& c, std::ostream* os) {
  *os << c.name;
}

class StartWithoutOptions : public StartOpenTest,
                            public ::testing::WithParamInterface<RecordedOptions> {};

TEST_P(StartWithoutOptions, TakesTheStandardValues) {
  // The reference start has to be over before Default.ini is written below: closing that window
  // writes the same file and would replace the prepared record.
  const auto [standard, first] = FirstStart();
  // The cases append their names straight to this folder prefix. The call may also create the
  // folder or the pipe, so it is made once and its result reused.
  const std::string fileopt = GetParam().fileopt(File(""));
  WriteFile(ExeFile("Default.ini"), "[options]\nfileopt=" + fileopt + "\nopenfilecount=-1\n");
  Start();
  EXPECT_EQ(Settings(form->Settings()), standard);
  EXPECT_EQ(form->Settings().sizefont, 12);
  EXPECT_EQ(form->Settings().filesave, fileopt) << "the record itself is kept";
  // Only the case with an empty record is also held to the same picture; for the others the
  // settings and the kept name are what counts.
  if (fileopt.empty()) {
    EXPECT_TRUE(Picture() == first);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, StartWithoutOptions,
    ::testing::Values(RecordedOptions{"Empty", [](const std::string&) { return std::string(); }},
                      RecordedOptions{"Missing",
                                      [](const std::string& dir) { return dir + "gone.ini"; }},
                      RecordedOptions{"Folder",
                                      [](const std::string& dir) {
                                        // The path exists but is a folder, so a check for
                                        // existence alone would not be enough to turn it down.
                                        std::filesystem::create_directories(dir + "opts");
                                        return dir + "opts";
                                      }},
                      RecordedOptions{"Fifo",
                                      [](const std::string& dir) {
                                        // EXPECT is used because ASSERT returns without a value,
                                        // which does not compile in a lambda that returns a
                                        // string.
                                        EXPECT_EQ(::mkfifo((dir + "pipe.ini").c_str(), 0600), 0);
                                        return dir + "pipe.ini";
                                      }}),
    [](const ::testing::TestParamInfo<RecordedOptions>& info) {
      // GoogleTest builds the test name from this text, so the names in the table must be unique
      // and made of letters, digits or underscores.
      return std::string(info.param.name);
    });

// A Default.ini that is a pipe is not read (the start would wait for a writer for ever): the
// window starts with the standard values and an empty recent list, and refuses to write the
// pipe on closing.
TEST_F(StartOpenTest, FifoDefaultIniStartsWithTheStandardValues) {
  const auto [standard, first] = FirstStart();
  // The first window left a regular Default.ini on closing, and mkfifo fails on a path that
  // already exists, so the file is removed first.
  std::filesystem::remove(ExeFile("Default.ini"));
  ASSERT_EQ(::mkfifo(ExeFile("Default.ini").c_str(), 0600), 0);
  Start();
  EXPECT_EQ(Settings(form->Settings()), standard);
  EXPECT_EQ(form->Settings().filesave, "");
  EXPECT_TRUE(Recent().empty());
  EXPECT_TRUE(Picture() == first);
  // Nothing is said at the start. The one message expected further down therefore comes from the
  // close.
  EXPECT_TRUE(host.messages.empty());
  form->close();
  ASSERT_EQ(host.messages.size(), 1u);
  EXPECT_EQ(host.messages[0].text.toStdString(), "Unable to write to " + ExeFile("Default.ini"));
  // The pipe must still be a pipe: a save that replaced it with a regular file would pass the
  // message check but fail here.
  EXPECT_TRUE(std::filesystem::is_fifo(ExeFile("Default.ini")));
}

TEST_F(StartOpenTest, StandardLookButtonTakesTheSkinOffAndForgetsItsFile) {
  Start();
  SettingsPage& settings = form->Page<SettingsPage>();
  const QImage first = Picture();
  PickSkin(kSkinsDir + QStringLiteral("/Graphite.skn"));
  ASSERT_EQ(settings.CurrentSkin().name, "Графит");
  // Proves that the skin really changed the window. Without this, finding the first picture again
  // after the button would show nothing.
  ASSERT_FALSE(Picture() == first);
  EXPECT_EQ(settings.btnStandardSkin->text(), "Стандартный вид");
  // The page must contain the button whole, and it must not cover its neighbours. The width is
  // compared with the size hint because a caption that does not fit is cut without any error.
  const QRect button = settings.btnStandardSkin->geometry();
  EXPECT_TRUE(settings.rect().contains(button));
  EXPECT_FALSE(button.intersects(settings.btnselectskin->geometry()));
  EXPECT_FALSE(button.intersects(settings.edtskin->geometry()));
  EXPECT_GE(button.width(), settings.btnStandardSkin->sizeHint().width()) << "caption cut";
  QTest::mouseClick(settings.btnStandardSkin, Qt::LeftButton);
  EXPECT_TRUE(Picture() == first);
  EXPECT_EQ(settings.CurrentSkin().name, BuiltInSkin().name);
  // The forgotten file name is checked apart from the look, since a name left behind would still
  // steer the dialog and be written to the options file, as the last checks show.
  EXPECT_EQ(settings.SkinFileName(), "");
  EXPECT_EQ(settings.edtskin->text(), "");
  // The dialog starts from the skins folder again, and an options file records no skin.
  host.openAnswers = {QString()};
  QTest::mouseClick(settings.btnselectskin, Qt::LeftButton);
  EXPECT_EQ(host.opens.back().start, QDir(form->Folders().exeDir).filePath("skins"));
  host.saveAnswers = {QString::fromStdString(File("o.ini"))};
  QTest::mouseClick(settings.btnSaveOptions, Qt::LeftButton);
  // The section head and the empty key are searched as one piece, so an empty `file=` in another
  // section would not satisfy the check.
  EXPECT_NE(ReadFile(File("o.ini")).find("[skin]\nfile=\n"), std::string::npos);
}

TEST_F(StartOpenTest, RecentGraphsAreDrawnInTheSkinsTextColour) {
  Start();
  const std::string file = File("a.bin");
  // Saving a newly made graph is enough here, as the test needs a row of text in the list and not
  // a drawing.
  TGraph(form->Settings()).SaveTofile(file);
  form->Page<TemplatesPage>().AddRecentGraph(QString::fromStdString(file));
  PickSkin(kSkinsDir + QStringLiteral("/Graphite.skn"));
  PageControl& pages = form->Tabs();
  // The page with the list is brought to the front before the grab, so that the list is laid out
  // and painted as the user sees it.
  pages.SetCurrentIndex(pages.IndexOf(&form->Page<TemplatesPage>()));
  const Skin& skin = form->Page<SettingsPage>().CurrentSkin();
  const QImage list = form->Page<TemplatesPage>().lbtmpOpenGraph->viewport()->grab().toImage();
  // A tolerance is needed because smoothed letters blend the text colour with the background and
  // few pixels have the exact colour.
  EXPECT_TRUE(HasPixelNear(list, skin.Colour(SkinColour::Text), 24));
  EXPECT_FALSE(HasPixelNear(list, Qt::black, 24)) << "black on the dark list";
}

TEST_F(StartOpenTest, CancelledSkinDialogKeepsShowingTheSkinInUse) {
  // The skin comes from the options file, so the dialog has no file of its own yet.
  const std::string options = File("o.ini");
  // The skin is reached through two files: Default.ini names the options file, and that names the
  // skin. Both must exist before Start().
  WriteFile(options, "[skin]\nfile=" + (kSkinsDir + "/Malachite.ini").toStdString() + "\n");
  WriteFile(ExeFile("Default.ini"), "[options]\nfileopt=" + options + "\n");
  Start();
  SettingsPage& settings = form->Page<SettingsPage>();
  // The record holds a full path while the field shows the bare file name; the later checks
  // compare with this short form.
  ASSERT_EQ(settings.edtskin->text(), "Malachite.ini");
  const QImage worn = Picture();
  PickSkin(QString());
  EXPECT_EQ(settings.edtskin->text(), "Malachite.ini");
  EXPECT_EQ(settings.CurrentSkin().name, "Малахит");
  EXPECT_TRUE(Picture() == worn);
  PickSkin(kSkinsDir + QStringLiteral("/Graphite.skn"));
  // The second cancel follows a skin chosen in the dialog itself, so now the dialog does have a
  // file of its own, and that one must stay.
  PickSkin(QString());
  EXPECT_EQ(settings.edtskin->text(), "Graphite.skn");
  EXPECT_EQ(settings.CurrentSkin().name, "Графит");
  EXPECT_TRUE(host.messages.empty());
}

// --- Graph files refused or read in part ---

struct BadGraphFile {
  const char* name;
  std::function<void(const std::string& path)> make;  // null: no file at all
  // True opens the file by its row in the recent list, false through the menu's file dialog.
  bool fromRecent;
};

void PrintTo(const BadGraphFile& c, std::ostream* os) {
  *os << c.name;
}

class RefusedGraphFile : public StartOpenTest,
                         public ::testing::WithParamInterface<BadGraphFile> {};

TEST_P(RefusedGraphFile, SaysErrorWithTheNameAndKeepsGraphAndRecentList) {
  const BadGraphFile& c = GetParam();
  const std::string file = File("bad.bin");
  // An empty std::function converts to false, and calling it would throw. The cases without a file
  // rely on this check.
  if (c.make) c.make(file);
  Start();
  DrawWorkingGraph();
  const std::string known = File("known.bin");
  // A good file is listed first, so the recent list is not empty and a refusal that cleared it
  // would be noticed.
  TGraph(form->Settings()).SaveTofile(known);
  form->Page<TemplatesPage>().AddRecentGraph(QString::fromStdString(known));
  // The row is added by name even where no file exists, which is how a graph deleted after its
  // last use comes to be in the list.
  if (c.fromRecent) form->Page<TemplatesPage>().AddRecentGraph(QString::fromStdString(file));
  const std::vector<std::string> recent = Recent();
  const std::string edges = Edges();
  // The copy is separate from the area's own image, so later painting cannot change the reference.
  const QImage picture = form->Area().Image().copy();
  host.askAnswers.push_back(QMessageBox::No);  // the drawn graph is not saved first
  if (c.fromRecent)
    OpenFromRecent(file);
  else
    OpenFromMenu(file);
  EXPECT_EQ(form->Graph()->VCount(), 3);
  EXPECT_EQ(Edges(), edges);
  EXPECT_EQ(form->Area().Image(), picture);
  // The list is compared whole, order included: a refused file is not added from the dialog, is
  // not moved up, and is not dropped when it was already listed.
  EXPECT_EQ(Recent(), recent);
  ASSERT_EQ(host.messages.size(), 1u);
  EXPECT_EQ(host.messages[0].icon, QMessageBox::Critical);
  EXPECT_EQ(host.messages[0].title, "Ошибка");
  EXPECT_TRUE(host.messages[0].text.startsWith("Ошибка"));
  // The full path must be in the text, because after a click in the recent list the user has seen
  // no file dialog that names it.
  EXPECT_TRUE(host.messages[0].text.contains(QString::fromStdString(file)))
      << host.messages[0].text.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RefusedGraphFile,
    ::testing::Values(
        BadGraphFile{"DeletedRecentGraph", nullptr, true},
        BadGraphFile{"MissingFromTheDialog", nullptr, false},
        BadGraphFile{"RandomBytes",
                     [](const std::string& p) {
                       std::string bytes;
                       unsigned x = 12345;  // fixed seed
                       for (int i = 0; i < 4096; ++i) {
                         // Unsigned arithmetic wraps, so the bytes are the same on each run. The
                         // first x becomes 3554416254; shifted right by 16 it is 54236, and its
                         // low byte, 220, is the first byte written.
                         x = x * 1103515245u + 12345u;
                         bytes += static_cast<char>(x >> 16);
                       }
                       WriteFile(p, bytes);
                     },
                     false},
        BadGraphFile{"NoGraphSection",
                     [](const std::string& p) { WriteFile(p, "[chk]\nchkNov=1\n[V1]\nX=5\n"); },
                     true},
        BadGraphFile{"EmptyFile", [](const std::string& p) { WriteFile(p, ""); }, false},
        BadGraphFile{"Folder", [](const std::string& p) { std::filesystem::create_directories(p); },
                     false}),
    [](const ::testing::TestParamInfo<BadGraphFile>& info) {
      return std::string(info.param.name);
    });

TEST_F(StartOpenTest, ShortEdgeListOpensWhatWasReadAndSaysHowMany) {
  const std::string file = File("short.bin");
  // The head promises four edges but only [E1] and [E2] follow, which gives the 2 of 4 in the
  // message. The three vertices are complete, so the edges are the only thing reported.
  WriteFile(file,
            "[graph]\nVount=3\nEount=4\n[V1]\nX=50\ny=50\n[V2]\nX=150\ny=50\n[V3]\nX=100\ny=150\n"
            "[E1]\nP1=1\nP2=2\n[E2]\nP1=2\nP2=3\n");
  Start();
  OpenFromMenu(file);
  EXPECT_EQ(form->Graph()->VCount(), 3);
  EXPECT_EQ(Edges(), "1>2 2>3");
  // A file read in part still counts as opened and enters the recent list, unlike a refused one.
  EXPECT_EQ(Recent(), std::vector<std::string>{file});
  ASSERT_EQ(host.messages.size(), 1u);
  EXPECT_EQ(host.messages[0].text.toStdString(),
            "Файл «" + file + "» прочитан не полностью: прочитано ребер 2 из 4.");
  // A whole file says nothing.
  WriteFile(file,
            "[graph]\nVount=2\nEount=1\n[V1]\nX=50\ny=50\n[V2]\nX=150\ny=50\n"
            "[E1]\nP1=1\nP2=2\n");
  // The whole file was written under the same name, so the row made by the first opening leads to
  // the new content.
  OpenFromRecent(file);
  EXPECT_EQ(Edges(), "1>2");
  // The count is still the one from the short file, so the second opening added no message.
  EXPECT_EQ(host.messages.size(), 1u);
}

TEST_F(StartOpenTest, VerticesOutsideTheAreaComeInsideWhenAFileIsRead) {
  const std::string file = File("far.bin");
  WriteFile(file,
            "[graph]\nVount=2\nEount=1\n[V1]\nX=5000\ny=100\n[V2]\nX=100\ny=-40\n"
            "[E1]\nP1=1\nP2=2\n");
  Start();
  // Read from the settings and not written as a number, so the expected places follow the vertex
  // size in use.
  const int rad = form->Settings().rad;
  // The menu has to come first: its successful opening puts the file on the recent list, where the
  // second round looks for it.
  for (bool fromRecent : {false, true}) {
    SCOPED_TRACE(fromRecent);
    if (fromRecent)
      OpenFromRecent(file);
    else
      OpenFromMenu(file);
    const TGraph& g = *form->Graph();
    ASSERT_EQ(g.VCount(), 2);
    // Each coordinate is brought in by itself, leaving room for the whole disc: x=5000 becomes the
    // area's size less the radius, y=100 is kept, and y=-40 becomes the radius.
    EXPECT_EQ(g.V[1]->x, TForm1::kAreaSize - rad);
    EXPECT_EQ(g.V[1]->y, 100);
    EXPECT_EQ(g.V[2]->x, 100);
    EXPECT_EQ(g.V[2]->y, rad);
    // The disc is drawn at the right edge of the picture, where the mouse reaches it.
    const QImage disc =
        form->Area().Image().copy(TForm1::kAreaSize - 2 * rad, 100 - rad, 2 * rad, 2 * rad);
    // The cut-out is the square of side 2*rad around the centre (kAreaSize - rad, 100), so it ends
    // exactly at the right edge. A vertex moved in the graph but not drawn there fails here.
    EXPECT_TRUE(HasPixelNear(disc, Qt::black, 60)) << "the black outline";
    form->Graph()->Create();
  }
  EXPECT_TRUE(host.messages.empty());
}

// --- The recent list's letter case ---

TEST_F(StartOpenTest, RecentNamesDifferingInCaseAreTwoFilesOnLinux) {
  Start();
  TemplatesPage& templates = form->Page<TemplatesPage>();
  // No such files exist; adding works on the names alone. The third call repeats the first, so a
  // real duplicate is tested beside the one that differs in case.
  templates.AddRecentGraph(QStringLiteral("/g/r5.bin"));
  templates.AddRecentGraph(QStringLiteral("/g/R5.BIN"));
  templates.AddRecentGraph(QStringLiteral("/g/r5.bin"));
#if defined(Q_OS_WIN) || defined(Q_OS_DARWIN)
  // Where case does not count, all three calls name one file and leave one row, spelled as in the
  // last call.
  EXPECT_EQ(Recent(), std::vector<std::string>{"/g/r5.bin"});
#else
  // The extra parentheses keep the comma inside the braces from splitting the macro's arguments.
  EXPECT_EQ(Recent(), (std::vector<std::string>{"/g/r5.bin", "/g/R5.BIN"}));
#endif
}

// --- The edge menu's dialogs and "Вес" ---

class EdgeDialogTest : public StartOpenTest {
 protected:
  // Starts the window itself and returns a reference into the graph, valid only while that edge
  // exists. The two values are set directly, past the dialogs, so a test can also set up pairs a
  // dialog would refuse.
  TRC& NetworkEdge(int capacity, int flow) {
    Start();
    MakeVertex(50, 50);
    MakeVertex(150, 50);
    RightDrag(50, 50, 150, 50);
    // The network switch must be on, as it turns the edge menu's weight entry into the one for
    // capacity.
    form->Page<ParametersPage>().chkSet->setChecked(true);
    TRC& e = *form->Graph()->E[1];
    e.ves = capacity;
    e.potok = flow;
    return e;
  }
  void Pick(const char* entry) {
    host.menuChoices.push_back(QString::fromLatin1(entry));
    // The point (100, 50) lies halfway between the vertices at x=50 and x=150, so the click meets
    // the edge and not a disc.
    RightClick(100, 50);
  }
};

TEST_F(EdgeDialogTest, CapacityCancelKeepsTheOldValueAndEndsTheLoop) {
  TRC& e = NetworkEdge(10, 4);
  // The host takes the escape character as Cancel. The 3 is below the flow of 4, so the dialog
  // returns and the second answer cancels it.
  host.inputAnswers = {QStringLiteral("3"), QStringLiteral("\x1b")};
  Pick("MnuVesE");
  EXPECT_EQ(e.ves, 10);
  EXPECT_EQ(host.inputs.size(), 2u);
  EXPECT_TRUE(host.inputAnswers.empty());
  // An edge already below its flow (as a file may give it) is left so, not asked forever.
  e.ves = 1;
  // The capacity of 1 is already below the flow of 4. One Cancel must be enough, which is why the
  // count of dialogs rises only from 2 to 3.
  host.inputAnswers = {QStringLiteral("\x1b")};
  Pick("MnuVesE");
  EXPECT_EQ(e.ves, 1);
  EXPECT_EQ(host.inputs.size(), 3u);
}

TEST_F(EdgeDialogTest, CapacityBelowTheFlowIsAskedAgainSayingWhy) {
  TRC& e = NetworkEdge(10, 4);
  // The answers run through the check in turn: 3 is below 4, "abc" counts as 0 and is below 4, and
  // 6 is accepted. That makes three dialogs.
  host.inputAnswers = {QStringLiteral("3"), QStringLiteral("abc"), QStringLiteral("6")};
  Pick("MnuVesE");
  EXPECT_EQ(e.ves, 6);
  ASSERT_EQ(host.inputs.size(), 3u);
  EXPECT_EQ(host.inputs[0].prompt, "Пропускная способность для ребра e1:");
  EXPECT_EQ(host.inputs[1].prompt,
            "Пропускная способность 3 меньше потока 4 через ребро e1.\n"
            "Пропускная способность для ребра e1:");
  // The refused text is offered again, so the user can correct it without typing it anew.
  EXPECT_EQ(host.inputs[1].text, "3");
  EXPECT_EQ(host.inputs[2].prompt,
            "Пропускная способность 0 меньше потока 4 через ребро e1.\n"
            "Пропускная способность для ребра e1:")
      << "a text that is no number counts as 0";
  // The reason is given inside the repeated prompt, so no separate message box may appear.
  EXPECT_TRUE(host.messages.empty());
}

TEST_F(EdgeDialogTest, FlowDialogLeavesOnCancelSaysWhyAndSpeaksRussian) {
  TRC& e = NetworkEdge(5, 1);
  // The flow is limited from above by the capacity: 7 exceeds 5, so the dialog returns with the
  // reason and is then cancelled.
  host.inputAnswers = {QStringLiteral("7"), QStringLiteral("\x1b")};
  Pick("mnuPotok");
  EXPECT_EQ(e.potok, 1) << "Cancel keeps the old flow";
  ASSERT_EQ(host.inputs.size(), 2u);
  EXPECT_EQ(host.inputs[1].prompt,
            "Поток 7 больше пропускной способности 5 ребра e1.\nПоток через ребро e1:");
  // Unlike the capacity dialog, where such text counts as 0, a flow that is no whole number brings
  // a message and leaves the old value.
  host.inputAnswers = {QStringLiteral("x1")};
  Pick("mnuPotok");
  EXPECT_EQ(e.potok, 1);
  ASSERT_EQ(host.messages.size(), 1u);
  EXPECT_EQ(host.messages[0].text, "«x1» не является целым числом");
}

TEST_F(StartOpenTest, WeightEntryFollowsTheGraphThroughSwitchesAndLongSearches) {
  Start();
  ParametersPage& switches = form->Page<ParametersPage>();
  // The same action is watched all through the test; the switches and the hold change its state
  // and caption.
  QAction* weight = form->Editor().MnuVesE;
  EXPECT_FALSE(weight->isEnabled()) << "an unweighted graph at start";
  switches.chkSet->setChecked(true);
  EXPECT_TRUE(weight->isEnabled());
  EXPECT_EQ(weight->text(), "Пропускная способность");
  switches.chkSet->setChecked(false);
  EXPECT_FALSE(weight->isEnabled());
  // The network switch was turned on and off just before, so this catches a leftover state that
  // would keep the entry disabled or captioned for capacity.
  switches.ChkVzves->setChecked(true);
  EXPECT_TRUE(weight->isEnabled()) << "weighted after the network switch went on and off";
  EXPECT_EQ(weight->text(), "Вес");
  form->Hold(true);
  EXPECT_FALSE(weight->isEnabled()) << "held";
  // Releasing the hold must work the state out from the graph again. Here the graph is weighted,
  // so the entry returns; the last lines do the same on an unweighted one.
  form->Hold(false);
  EXPECT_TRUE(weight->isEnabled());
  switches.ChkVzves->setChecked(false);
  EXPECT_FALSE(weight->isEnabled());
  // A long search on an unweighted graph leaves it disabled.
  MakeVertex(50, 50);
  MakeVertex(150, 50);
  RightDrag(50, 50, 150, 50);
  form->Page<SpanningTreesPage>().btnSearchOstovClick();
  // Two vertices joined by one edge have exactly one spanning tree, which shows that the search
  // ran to its end before the state is checked.
  ASSERT_EQ(form->Page<SpanningTreesPage>().LbOstov->count(), 1);
  EXPECT_FALSE(form->IsHeld());
  EXPECT_FALSE(weight->isEnabled());
  form->Hold(true);
  form->Hold(false);
  EXPECT_FALSE(weight->isEnabled());
}

}  // namespace
}  // namespace uz::app
