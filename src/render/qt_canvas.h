#pragma once
// The drawing canvas over a QImage, painted with QPainter.

#include <QFont>
#include <QImage>
#include <QPainter>

#include "core/draw/draw.h"

namespace uz {

/// A TCanvas that paints into `image` (which must outlive the canvas) for as long as the
/// canvas lives: make one per redraw and let it go before the image is shown or copied (a
/// QPainter is active on the image meanwhile). A rectangle or ellipse box (x1, y1)–(x2, y2)
/// covers the pixels x1 to x2 − 1 and y1 to y2 − 1. Lines, curves and discs are anti-aliased,
/// rectangles and text cells are not. The font is DejaVu Sans with the requested cell
/// height. Needs a QGuiApplication (text rendering uses the platform's font database).
class QtCanvas : public TCanvas {
 public:
  explicit QtCanvas(QImage& image);
  QtCanvas(const QtCanvas&) = delete;
  QtCanvas& operator=(const QtCanvas&) = delete;
  ~QtCanvas() override;

  void Rectangle(int x1, int y1, int x2, int y2) override;
  void Ellipse(int x1, int y1, int x2, int y2) override;
  void TextOut(int x, int y, const std::string& text) override;
  int TextWidth(const std::string& text) override;
  int TextHeight(const std::string& text) override;

  /// The typeface family every canvas uses.
  static QString FontFamily();

 protected:
  void Line(TPoint from, TPoint to) override;
  void Curve(TPoint from, TPoint control, TPoint to) override;

 private:
  // The font whose cell height is the canvas's font height.
  const QFont& CurrentFont();
  QPen CurrentPen() const;

  QPainter painter_;
  QFont font_;
  int font_for_height_ = -1;
};

/// A QColor from a colour value ($00BBGGRR).
QColor ToQColor(TColor color);
/// The colour value of a QColor.
TColor FromQColor(const QColor& color);

}  // namespace uz
