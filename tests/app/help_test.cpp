// The help: every page shipped is reachable from the contents and every link in it leads to
// a page that exists; the help window follows the links; the window and the installed
// layout find the help and keep Default.ini out of the install folder.

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QPointer>
#include <QRegularExpression>
#include <QSet>
#include <QTest>
#include <QTextBrowser>
#include <QTextDocumentFragment>
#include <QToolButton>
#include <filesystem>
#include <memory>

#include "app/app_paths.h"
#include "app/help_window.h"
#include "app/page_control.h"
#include "app/ui_host.h"
#include "support/temp_dir.h"
#include "window_fixture.h"

namespace uz::app {
namespace {

using testing_support::WindowTest;
using uz::testing_support::TempDir;
using uz::testing_support::WriteFile;

// The folder comes from the build as a macro, so the tests read the help pages directly and not an
// installed copy.
const QString kHelpDir = QStringLiteral(UZLOVIK_HELP_DIR);

QString ReadText(const QString& path) {
  QFile file(path);
  // A file that can't be opened gives an empty string, which the check for the charset line then
  // reports.
  if (!file.open(QIODevice::ReadOnly)) return {};
  return QString::fromUtf8(file.readAll());
}

/// The targets of the href attributes of a page, as written.
QStringList Links(const QString& html) {
  QStringList links;
  // Finds only targets in double quotes; href="a.html#top" gives a.html#top, the anchor included.
  static const QRegularExpression href(QStringLiteral("href=\"([^\"]*)\""));
  for (auto it = href.globalMatch(html); it.hasNext();) links << it.next().captured(1);
  return links;
}

// Walks the links breadth first from index.html, checking each page on the way, and afterwards
// compares the pages reached with the files in the folder.
TEST(HelpPages, EveryPageIsReachableFromTheContentsAndEveryLinkResolves) {
  const QDir dir(kHelpDir);
  const QStringList pages = dir.entryList({QStringLiteral("*.html")}, QDir::Files);
  ASSERT_TRUE(pages.contains(QStringLiteral("index.html")));
  QSet<QString> seen{QStringLiteral("index.html")};
  QStringList queue{QStringLiteral("index.html")};
  while (!queue.isEmpty()) {
    const QString page = queue.takeFirst();
    const QString html = ReadText(dir.filePath(page));
    EXPECT_TRUE(html.contains(QStringLiteral("<meta charset=\"utf-8\">"))) << page.toStdString();
    EXPECT_FALSE(QTextDocumentFragment::fromHtml(html).toPlainText().trimmed().isEmpty());
    for (const QString& link : Links(html)) {
      // Links to the web are skipped, so the test needs no network.
      if (link.startsWith(QStringLiteral("http"))) continue;
      // Drops the anchor: "routes.html#top" becomes "routes.html". A link with nothing but an
      // anchor leaves an empty name and fails, so links within a page must name the page too.
      const QString target = link.section(QLatin1Char('#'), 0, 0);
      EXPECT_TRUE(pages.contains(target))
          << page.toStdString() << " links to a missing page " << link.toStdString();
      // A page is marked when it is queued, not when it is read, so pages that link to each other
      // are read once and the loop ends. A missing page is reported above but not followed.
      if (pages.contains(target) && !seen.contains(target)) {
        seen.insert(target);
        queue << target;
      }
    }
  }
  // Finds the files in the folder that no chain of links from the contents leads to.
  for (const QString& page : pages)
    EXPECT_TRUE(seen.contains(page)) << page.toStdString() << " is not reachable from index.html";
}

TEST_F(WindowTest, HelpHasAPageForEveryVisibleTab) {
  TForm1& f = Start();
  const PageControl& tabs = f.Tabs();
  QStringList titles;
  for (const QString& page : QDir(kHelpDir).entryList({QStringLiteral("*.html")}, QDir::Files)) {
    static const QRegularExpression title(QStringLiteral("<title>([^<]*)</title>"));
    // A page without a title adds an empty string, which matches no tab.
    titles << title.match(ReadText(QDir(kHelpDir).filePath(page))).captured(1);
  }
  int checked = 0;
  for (int i = 0; i < tabs.Count(); ++i) {
    if (!tabs.IsTabVisible(i)) continue;
    const QString caption = tabs.Tab(i)->text();
    // The title must repeat the tab's caption exactly, so renaming a tab means changing its help
    // page as well.
    const QString wanted = QStringLiteral("Вкладка «%1»").arg(caption);
    EXPECT_TRUE(titles.contains(wanted)) << "no help page titled " << wanted.toStdString();
    ++checked;
  }
  // Keeps the test from passing on an empty loop, should the tabs be hidden or not counted.
  EXPECT_GE(checked, 11);
}

TEST(HelpWindowTest, OpensTheContentsFollowsLinksAndGoesBackHome) {
  QWidget owner;
  HelpWindows windows;
  ASSERT_TRUE(windows.Show(&owner, QDir(kHelpDir).filePath(QStringLiteral("index.html"))));
  HelpWindow* help = windows.Of(&owner);
  ASSERT_NE(help, nullptr);
  EXPECT_EQ(help->parentWidget(), &owner);
  QTextBrowser* browser = help->Browser();
  EXPECT_EQ(browser->documentTitle(), "Узловик: содержание");
  auto* back = help->findChild<QToolButton*>(QStringLiteral("btnHelpBack"));
  auto* home = help->findChild<QToolButton*>(QStringLiteral("btnHelpHome"));
  // The first page has nothing before it in the history, so there is no way back yet.
  EXPECT_FALSE(back->isEnabled());

  // A relative address is resolved against the page being shown, just as for a link clicked in the
  // text.
  browser->setSource(QUrl(QStringLiteral("routes.html")));
  EXPECT_EQ(browser->documentTitle(), "Вкладка «Маршруты»");
  EXPECT_TRUE(help->windowTitle().endsWith(QStringLiteral("Вкладка «Маршруты»")));
  EXPECT_TRUE(back->isEnabled());
  browser->setSource(QUrl(QStringLiteral("network.html")));
  // The history is index, routes, network, so one step back lands on routes.
  QTest::mouseClick(back, Qt::LeftButton);
  EXPECT_EQ(browser->documentTitle(), "Вкладка «Маршруты»");
  QTest::mouseClick(home, Qt::LeftButton);
  EXPECT_EQ(browser->documentTitle(), "Узловик: содержание");

  // A second call reuses the same window.
  ASSERT_TRUE(windows.Show(&owner, QDir(kHelpDir).filePath(QStringLiteral("editor.html"))));
  EXPECT_EQ(windows.Of(&owner), help);
  EXPECT_EQ(owner.findChildren<HelpWindow*>().size(), 1);
  EXPECT_EQ(browser->documentTitle(), "Редактор графа");
}

TEST(HelpWindowTest, HelpBelongsToTheProgramWindowAlsoWhileItIsActiveItself) {
  // Through the program's own host, as the help button opens it.
  QtUiHost host;
  QWidget main;
  main.show();
  ASSERT_TRUE(host.OpenDocument(&main, QDir(kHelpDir).filePath(QStringLiteral("index.html"))));
  auto* help = main.findChild<HelpWindow*>();
  ASSERT_NE(help, nullptr) << "the help window must close with the program's window";
  help->activateWindow();
  // Activation reaches the window only through events, so the test waits; the second OpenDocument
  // has to run while the help itself is the active window.
  ASSERT_TRUE(QTest::qWaitForWindowActive(help));
  ASSERT_TRUE(host.OpenDocument(&main, QDir(kHelpDir).filePath(QStringLiteral("sets.html"))));
  // findChildren also searches below the children, so a second help window hung under the first
  // one would be counted here.
  EXPECT_EQ(main.findChildren<HelpWindow*>().size(), 1);
  EXPECT_EQ(help->Browser()->documentTitle(), "Вкладка «Незав. Домин. мн»");
  EXPECT_TRUE(help->isActiveWindow());
}

TEST(HelpWindowTest, EachOwnerHasItsOwnHelpAndAClosedOneIsMadeAgain) {
  const QString index = QDir(kHelpDir).filePath(QStringLiteral("index.html"));
  HelpWindows windows;
  // Held by a pointer so that this owner can be destroyed halfway through the test.
  auto first = std::make_unique<QWidget>();
  QWidget second;
  ASSERT_TRUE(windows.Show(first.get(), index));
  ASSERT_TRUE(windows.Show(&second, index));
  HelpWindow* secondHelp = windows.Of(&second);
  ASSERT_NE(windows.Of(first.get()), nullptr);
  EXPECT_NE(windows.Of(first.get()), secondHelp);
  EXPECT_EQ(windows.Of(first.get())->parentWidget(), first.get());
  // Deletes the help window as well, since it is a child of its owner. The next call must cope
  // with that and still find the help of the other owner.
  first.reset();
  ASSERT_TRUE(windows.Show(&second, index));
  EXPECT_EQ(windows.Of(&second), secondHelp);
  EXPECT_EQ(second.findChildren<HelpWindow*>().size(), 1);
  // Without an owner the help is a window of its own, ended when it is closed.
  ASSERT_TRUE(windows.Show(nullptr, index));
  // Becomes null when the window is destroyed, which a plain pointer could not show.
  QPointer<HelpWindow> alone = windows.Of(nullptr);
  ASSERT_FALSE(alone.isNull());
  ASSERT_TRUE(windows.Show(nullptr, index));
  EXPECT_EQ(windows.Of(nullptr), alone.data());
  alone->close();
  // Closing only posts the deletion and no event loop runs here, so the posted deletions are
  // carried out by hand.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(alone.isNull());
  EXPECT_EQ(windows.Of(nullptr), nullptr);
  ASSERT_TRUE(windows.Show(nullptr, index));
  ASSERT_NE(windows.Of(nullptr), nullptr);
  // With no parent to delete it, this window has to be deleted by the test.
  delete windows.Of(nullptr);
}

TEST(HelpWindowTest, MissingPageOpensNothing) {
  TempDir dir;
  QWidget owner;
  HelpWindows windows;
  // The temporary folder is empty, so the page does not exist. Show must report that and leave no
  // blank window behind, neither as a child of the owner nor in its own record.
  EXPECT_FALSE(windows.Show(&owner, QString::fromStdString(dir.File("index.html"))));
  EXPECT_EQ(owner.findChild<HelpWindow*>(), nullptr);
  EXPECT_EQ(windows.Of(&owner), nullptr);
}

// An installed tree: prefix/bin holds the program, prefix/share/uzlovik its skins and help.
class InstalledLayout : public ::testing::Test {
 protected:
  void SetUp() override {
    std::filesystem::create_directories(dir_.File("usr/bin"));
    std::filesystem::create_directories(dir_.File("usr/share/uzlovik/skins"));
    std::filesystem::create_directories(dir_.File("usr/share/uzlovik/help"));
    WriteFile(dir_.File("usr/share/uzlovik/help/index.html"), "<html></html>");
    // The program folder comes first, the config folder second. The config folder is only named
    // and not created, which the Default.ini test relies on.
    folders_ = {Q(dir_.File("usr/bin")), Q(dir_.File("home/.config/uzlovik"))};
  }
  static QString Q(const std::string& s) { return QString::fromStdString(s); }
  TempDir dir_;
  AppFolders folders_;
};

TEST_F(InstalledLayout, FindsHelpAndSkinsInTheDataFolder) {
  EXPECT_TRUE(IsInstalled(folders_));
  // The data folder is found from the program folder alone: usr/bin leads to usr/share/uzlovik.
  EXPECT_EQ(DataDir(folders_), Q(dir_.File("usr/share/uzlovik")));
  EXPECT_EQ(HelpIndex(folders_), Q(dir_.File("usr/share/uzlovik/help/index.html")));
}

TEST_F(InstalledLayout, DefaultIniOnlyInTheConfigFolderEvenWhenBinIsWritable) {
  // A Default.ini beside the program (say, left by an older copy) is neither read nor written.
  WriteFile(dir_.File("usr/bin/Default.ini"), "[options]\nfileopt=x\n");
  DefaultIniPaths p = ChooseDefaultIni(folders_);
  // The path for writing is given although its folder does not exist yet, whereas the path for
  // reading stays empty until there is a file.
  EXPECT_EQ(p.write, Q(dir_.File("home/.config/uzlovik/Default.ini")));
  EXPECT_TRUE(p.read.isEmpty());
  std::filesystem::create_directories(dir_.File("home/.config/uzlovik"));
  WriteFile(dir_.File("home/.config/uzlovik/Default.ini"), "");
  p = ChooseDefaultIni(folders_);
  // The file just written is empty, so its existence alone decides that it is read.
  EXPECT_EQ(p.read, p.write);
}

TEST_F(InstalledLayout, AFolderWithItsOwnHelpIsNotAnInstallation) {
  // A build folder or a copied program keeps everything beside the executable.
  std::filesystem::create_directories(dir_.File("usr/bin/help"));
  WriteFile(dir_.File("usr/bin/help/index.html"), "<html></html>");
  // The tree under usr/share is still complete; the help beside the program takes precedence and
  // brings Default.ini back to the program folder.
  EXPECT_FALSE(IsInstalled(folders_));
  EXPECT_EQ(HelpIndex(folders_), Q(dir_.File("usr/bin/help/index.html")));
  EXPECT_EQ(ChooseDefaultIni(folders_).write, Q(dir_.File("usr/bin/Default.ini")));
}

TEST_F(InstalledLayout, BrokenInstallationHasNoHelp) {
  std::filesystem::remove(dir_.File("usr/share/uzlovik/help/index.html"));
  // The layout still counts as installed without the help page, so a caller must check HelpIndex
  // for an empty path separately.
  EXPECT_TRUE(IsInstalled(folders_));
  EXPECT_TRUE(HelpIndex(folders_).isEmpty());
}

}  // namespace
}  // namespace uz::app
