#include "render/qt_canvas.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "core/draw/draw.h"
#include "core/model/graph.h"
#include "render/gui_app.h"
#include "render/save_image.h"

namespace uz {
namespace {

class QtCanvasTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { test::EnsureGuiApp(); }

  static QImage WhiteImage(int w, int h) {
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
  }
  static bool IsWhite(const QImage& image, int x, int y) {
    return image.pixelColor(x, y) == QColor(Qt::white);
  }
};

TEST(QtColor, ValueHasRedInLowByte) {
  EXPECT_EQ(ToQColor(0x0000FF), QColor(255, 0, 0));
  EXPECT_EQ(ToQColor(0xFF0000), QColor(0, 0, 255));
  EXPECT_EQ(ToQColor(0x804020), QColor(0x20, 0x40, 0x80));
  EXPECT_EQ(FromQColor(QColor(0x20, 0x40, 0x80)), 0x804020);
}

// The frame lies on all four border pixels in the frame colour; everything inside is white.
TEST_F(QtCanvasTest, EmptyGraphWhiteWithOnePixelFrame) {
  Colorarray col;
  col.Rect = 0x0000FF;
  TGraph g(col);
  QImage image = WhiteImage(360, 360);
  image.fill(Qt::black);  // the frame's white brush must clear the whole area
  {
    QtCanvas canvas(image);
    Draw(g, canvas, g, false);
  }
  const QColor frame = ToQColor(col.Rect);
  int wrong = 0;
  for (int y = 0; y < 360; ++y)
    for (int x = 0; x < 360; ++x) {
      const bool border = x == 0 || y == 0 || x == 359 || y == 359;
      const QColor want = border ? frame : QColor(Qt::white);
      if (image.pixelColor(x, y) != want && ++wrong <= 5)
        ADD_FAILURE() << "pixel (" << x << ", " << y << ") is "
                      << image.pixelColor(x, y).name().toStdString();
    }
  EXPECT_EQ(wrong, 0);
  EXPECT_EQ(RenderImage(g).pixelColor(359, 0), frame) << "RenderImage draws the same frame";
}

// A disc of radius rad filled with the vertex colour inside the box (90…109)², the outline
// in the outline colour around it, nothing outside the box.
TEST_F(QtCanvasTest, VertexDiscOfRadiusRad) {
  Colorarray col;
  col.ShowNameV = false;
  col.rad = 10;
  TGraph g(col);
  const TV v = g.Create(100, 100);
  v->color = 0x00FF00;
  v->status = 0xFF0000;
  QImage image = WhiteImage(360, 360);
  {
    QtCanvas canvas(image);
    Draw(g, canvas, g, false);
  }
  const QColor fill = ToQColor(v->color);
  int outline = 0;
  for (int y = 80; y < 120; ++y)
    for (int x = 80; x < 120; ++x) {
      // Pixel (x, y) spans [x, x + 1); the box [90, 110) has its centre at 100.
      const double r = std::hypot(x + 0.5 - 100, y + 0.5 - 100);
      const QColor c = image.pixelColor(x, y);
      SCOPED_TRACE(testing::Message() << "pixel (" << x << ", " << y << ") r " << r);
      if (x < 90 || x >= 110 || y < 90 || y >= 110) {
        EXPECT_EQ(c, QColor(Qt::white));
      } else if (r <= col.rad - 1.5) {
        EXPECT_EQ(c, fill);
      } else if (r >= col.rad + 0.75) {
        EXPECT_EQ(c, QColor(Qt::white));
      }
      if (c.blue() - std::max(c.red(), c.green()) > 100) ++outline;
    }
  // A ring of radius 10 passes about 60 pixels; anti-aliasing blends a few of them.
  EXPECT_GT(outline, 40) << "the outline ring is drawn in the outline colour";
}

TEST_F(QtCanvasTest, FontHeightIsCellHeight) {
  QImage image = WhiteImage(50, 50);
  QtCanvas canvas(image);
  for (int h = 7; h <= 42; ++h) {
    canvas.SetFontHeight(h);
    const int cell = canvas.TextHeight("123");
    EXPECT_LE(cell, h) << "height " << h;
    EXPECT_GE(cell, h - 1) << "height " << h;
  }
  canvas.SetFontHeight(12);
  EXPECT_GT(canvas.TextWidth("10"), canvas.TextWidth("1"));
  EXPECT_EQ(canvas.TextWidth(""), 0);
}

// With a solid brush the text's cell is filled first; with a clear one only the glyphs.
TEST_F(QtCanvasTest, TextOutSolidBrushFillsCell) {
  for (bool solid : {true, false}) {
    SCOPED_TRACE(solid ? "solid" : "clear");
    QImage image = WhiteImage(80, 40);
    int w = 0, h = 0;
    {
      QtCanvas canvas(image);
      canvas.SetFontHeight(20);
      canvas.SetFontColor(0x000000);
      canvas.SetBrushColor(0x0000FF);
      canvas.SetBrushStyle(solid ? TBrushStyle::bsSolid : TBrushStyle::bsClear);
      w = canvas.TextWidth("e1");
      h = canvas.TextHeight("e1");
      canvas.TextOut(10, 10, "e1");
    }
    int red = 0, dark = 0;
    for (int y = 0; y < 40; ++y)
      for (int x = 0; x < 80; ++x) {
        const QColor c = image.pixelColor(x, y);
        const bool inCell = x >= 10 && x < 10 + w && y >= 10 && y < 10 + h;
        if (!inCell) {
          EXPECT_EQ(c, QColor(Qt::white)) << x << ", " << y;
        }
        if (c == QColor(255, 0, 0)) ++red;
        if (c.red() < 80 && c.green() < 80) ++dark;
      }
    EXPECT_GT(dark, 10) << "glyphs drawn";
    if (solid) {
      EXPECT_EQ(image.pixelColor(10, 10), QColor(255, 0, 0)) << "cell corner filled";
      EXPECT_GT(red, w * h / 2);
    } else {
      EXPECT_EQ(red, 0);
    }
  }
}

// Lines run through the pixel centres: a horizontal line from (10, 5) to (30, 5) darkens
// row 5 and leaves rows 4 and 6 white.
TEST_F(QtCanvasTest, LineOnItsPixelRow) {
  QImage image = WhiteImage(40, 12);
  {
    QtCanvas canvas(image);
    canvas.MoveTo(10, 5);
    canvas.LineTo(30, 5);
  }
  for (int x = 12; x < 28; ++x) {
    EXPECT_EQ(image.pixelColor(x, 5), QColor(Qt::black)) << x;
    EXPECT_TRUE(IsWhite(image, x, 4)) << x;
    EXPECT_TRUE(IsWhite(image, x, 6)) << x;
  }
}

TEST_F(QtCanvasTest, DegenerateBoxesDrawNothing) {
  QImage image = WhiteImage(20, 20);
  {
    QtCanvas canvas(image);
    canvas.Rectangle(5, 5, 5, 15);
    canvas.Ellipse(5, 5, 15, 5);
  }
  for (int y = 0; y < 20; ++y)
    for (int x = 0; x < 20; ++x) ASSERT_TRUE(IsWhite(image, x, y)) << x << ", " << y;
}

// A quadratic curve runs through its middle, halfway between the chord and the control
// point, and not along the chord.
TEST_F(QtCanvasTest, CurveThroughItsMiddle) {
  QImage image = WhiteImage(60, 40);
  {
    QtCanvas canvas(image);
    canvas.MoveTo(10, 5);
    canvas.QuadTo(30, 45, 50, 5);
    EXPECT_EQ(canvas.PenPos().x, 50);
  }
  EXPECT_LT(image.pixelColor(30, 25).lightness(), 128) << "the middle of the curve";
  EXPECT_TRUE(IsWhite(image, 30, 5)) << "the chord stays white";
  EXPECT_TRUE(IsWhite(image, 30, 30)) << "nothing beyond the middle";
}

}  // namespace
}  // namespace uz
