#pragma once
// A window made in fresh folders, with helpers for the mouse gestures of the editor.

#include <gtest/gtest.h>

#include <QTest>
#include <QtWidgets>
#include <cstdlib>
#include <memory>
#include <sstream>
#include <string>

#include "app/graph_editor.h"
#include "app/graph_view.h"
#include "app/main_window.h"
#include "app/page_control.h"
#include "app/pages/connectivity_page.h"
#include "app/pages/cycles_page.h"
#include "app/pages/distances_page.h"
#include "app/pages/fundamental_page.h"
#include "app/pages/matrices_page.h"
#include "app/pages/network_page.h"
#include "app/pages/parameters_page.h"
#include "app/pages/planarity_page.h"
#include "app/pages/print_page.h"
#include "app/pages/routes_page.h"
#include "app/pages/sets_page.h"
#include "app/pages/settings_page.h"
#include "app/pages/spanning_trees_page.h"
#include "app/pages/templates_page.h"
#include "app/pages/traversals_page.h"
#include "app/result_list.h"
#include "app/result_lists.h"
#include "app/status_panel.h"
#include "app/undo_history.h"
#include "fake_host.h"
#include "support/graph_builder.h"
#include "support/temp_dir.h"

namespace uz::app::testing_support {

/// True when some pixel of `image` is within `tolerance` of `colour` in every channel.
inline bool HasPixelNear(const QImage& image, const QColor& colour, int tolerance) {
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) {
      const QColor p = image.pixelColor(x, y);
      if (std::abs(p.red() - colour.red()) <= tolerance &&
          std::abs(p.green() - colour.green()) <= tolerance &&
          std::abs(p.blue() - colour.blue()) <= tolerance)
        return true;
    }
  return false;
}

class WindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    exeDir_ = dir_.File("bin");
    configDir_ = dir_.File("config");
    std::filesystem::create_directories(exeDir_);
  }
  void TearDown() override {
    // Closing writes Default.ini; tests that check it close the window themselves.
    form.reset();
  }

  /// Makes the window (start-up runs now).
  TForm1& Start() {
    form = std::make_unique<TForm1>(
        host, AppFolders{QString::fromStdString(exeDir_), QString::fromStdString(configDir_)});
    // Shown, so that Qt Test's mouse moves and shortcuts reach the window.
    form->show();
    form->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(form.get()));
    return *form;
  }
  std::string ExeFile(const std::string& name) const { return exeDir_ + "/" + name; }
  std::string File(const std::string& name) const { return dir_.File(name); }

  GraphView* Area() { return &form->Area(); }

  /// Opens the tab that shows `page`.
  void Open(QWidget* page) {
    PageControl& pages = form->Tabs();
    pages.SetCurrentIndex(pages.IndexOf(page));
    ASSERT_EQ(pages.CurrentPage(), page);
  }
  /// Pixels of the drawing in the highlight colour.
  int HighlightPixels() const {
    const TColor c = form->Settings().sele;
    const QRgb want = qRgb(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
    const QImage& img = form->Area().Image();
    int count = 0;
    for (int y = 0; y < img.height(); ++y)
      for (int x = 0; x < img.width(); ++x)
        if ((img.pixel(x, y) & 0xFFFFFF) == (want & 0xFFFFFF)) ++count;
    return count;
  }

  /// Right-click on empty canvas at (x, y) and pick "Создать вершину".
  void MakeVertex(int x, int y) {
    host.menuChoices.push_back(QStringLiteral("MnuCreateV"));
    RightClick(x, y);
  }
  void RightClick(int x, int y) { RightDrag(x, y, x, y); }
  void RightDrag(int x1, int y1, int x2, int y2) { Drag(Qt::RightButton, x1, y1, x2, y2); }
  void LeftDrag(int x1, int y1, int x2, int y2) { Drag(Qt::LeftButton, x1, y1, x2, y2); }
  void Drag(Qt::MouseButton button, int x1, int y1, int x2, int y2) {
    QTest::mouseMove(Area(), QPoint(x1, y1));
    QTest::mousePress(Area(), button, {}, QPoint(x1, y1));
    QTest::mouseMove(Area(), QPoint((x1 + x2) / 2, (y1 + y2) / 2));
    QTest::mouseMove(Area(), QPoint(x2, y2));
    QTest::mouseRelease(Area(), button, {}, QPoint(x2, y2));
  }

  /// Makes the working graph the graph of n vertices and the arcs with the flags of `shape`
  /// (its vertices on `test::Circle` unless `shape` places them) and refreshes the window.
  void Build(int n, const test::Arcs& arcs, test::Shape shape = {}) {
    if (!shape.layout) shape.layout = test::Circle;
    test::Fill(*form->Graph(), n, arcs, shape);
    form->GraphChanged();
  }

  /// The edges of the working graph as "1>2 2>3" (tail and head numbers).
  std::string Edges() const {
    std::ostringstream out;
    const TGraph& g = *form->Graph();
    for (int j = 1; j <= g.ECount(); ++j) {
      if (j > 1) out << ' ';
      out << g.Num(g.E[j]->p1) << '>' << g.Num(g.E[j]->p2);
    }
    return out.str();
  }

  FakeHost host;
  std::unique_ptr<TForm1> form;

 private:
  uz::testing_support::TempDir dir_;
  std::string exeDir_, configDir_;
};

}  // namespace uz::app::testing_support
