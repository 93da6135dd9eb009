#include "render/qt_canvas.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QPainterPath>
#include <QPen>
#include <algorithm>
#include <utility>

namespace uz {

namespace {

// Debian's fonts-dejavu-core puts the face here; loading it by file keeps pictures the same
// whatever the machine's font configuration prefers.
constexpr const char* kFontFile = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
constexpr const char* kFontFallbackFamily = "DejaVu Sans";

QString LoadFontFamily() {
  const int id = QFontDatabase::addApplicationFont(QString::fromUtf8(kFontFile));
  if (id >= 0) {
    const QStringList families = QFontDatabase::applicationFontFamilies(id);
    if (!families.isEmpty()) return families.front();
  }
  return QString::fromUtf8(kFontFallbackFamily);
}

// A box given by two corners, corners in any order, as its normalised pixel bounds.
struct Box {
  int left, top, right, bottom;  // covers left … right − 1, top … bottom − 1
};

Box Normalise(int x1, int y1, int x2, int y2) {
  if (x2 < x1) std::swap(x1, x2);
  if (y2 < y1) std::swap(y1, y2);
  return {x1, y1, x2, y2};
}

}  // namespace

QColor ToQColor(TColor color) {
  const auto c = static_cast<std::uint32_t>(color);
  return QColor(static_cast<int>(c & 0xFF), static_cast<int>((c >> 8) & 0xFF),
                static_cast<int>((c >> 16) & 0xFF));
}

TColor FromQColor(const QColor& color) {
  return static_cast<TColor>(static_cast<std::uint32_t>(color.red()) |
                             (static_cast<std::uint32_t>(color.green()) << 8) |
                             (static_cast<std::uint32_t>(color.blue()) << 16));
}

QString QtCanvas::FontFamily() {
  static const QString family = LoadFontFamily();
  return family;
}

QtCanvas::QtCanvas(QImage& image) : painter_(&image) {}

QtCanvas::~QtCanvas() {
  painter_.end();
}

QPen QtCanvas::CurrentPen() const {
  QPen pen(ToQColor(PenColor()));
  pen.setWidth(std::max(1, PenWidth()));
  pen.setCapStyle(Qt::RoundCap);
  pen.setJoinStyle(Qt::RoundJoin);
  return pen;
}

const QFont& QtCanvas::CurrentFont() {
  const int height = std::max(1, FontHeight());
  if (height == font_for_height_) return font_;
  // Qt sizes a font by its em; the cell (ascent + descent) is taller. Take the largest
  // pixel size whose cell still fits the requested height.
  QFont font(FontFamily());
  int size = height;
  for (; size > 1; --size) {
    font.setPixelSize(size);
    if (QFontMetrics(font).height() <= height) break;
  }
  font.setPixelSize(size);
  font_ = font;
  font_for_height_ = height;
  return font_;
}

void QtCanvas::Rectangle(int x1, int y1, int x2, int y2) {
  const Box b = Normalise(x1, y1, x2, y2);
  if (b.right == b.left || b.bottom == b.top) return;
  painter_.setRenderHint(QPainter::Antialiasing, false);
  const QRect cells(b.left, b.top, b.right - b.left, b.bottom - b.top);
  if (BrushStyle() == TBrushStyle::bsSolid) painter_.fillRect(cells, ToQColor(BrushColor()));
  painter_.setBrush(Qt::NoBrush);
  painter_.setPen(CurrentPen());
  // A 1-pixel pen outlines QRect(x, y, w, h) on the pixels x … x + w, so the outline lies
  // on the box's first and last pixel rows and columns.
  painter_.drawRect(QRect(b.left, b.top, b.right - b.left - 1, b.bottom - b.top - 1));
}

void QtCanvas::Ellipse(int x1, int y1, int x2, int y2) {
  const Box b = Normalise(x1, y1, x2, y2);
  if (b.right == b.left || b.bottom == b.top) return;
  painter_.setRenderHint(QPainter::Antialiasing, true);
  const QPen pen = CurrentPen();
  painter_.setPen(pen);
  if (BrushStyle() == TBrushStyle::bsSolid)
    painter_.setBrush(ToQColor(BrushColor()));
  else
    painter_.setBrush(Qt::NoBrush);
  // The stroke is centred on the path: inset it by half the pen so it stays in the box.
  const double half = pen.widthF() / 2;
  const double w = std::max(0.0, b.right - b.left - pen.widthF());
  const double h = std::max(0.0, b.bottom - b.top - pen.widthF());
  painter_.drawEllipse(QRectF(b.left + half, b.top + half, w, h));
}

void QtCanvas::Line(TPoint from, TPoint to) {
  painter_.setRenderHint(QPainter::Antialiasing, true);
  painter_.setPen(CurrentPen());
  // Pixel (x, y) spans [x, x + 1); its centre is where a crisp line runs.
  painter_.drawLine(QPointF(from.x + 0.5, from.y + 0.5), QPointF(to.x + 0.5, to.y + 0.5));
}

void QtCanvas::Curve(TPoint from, TPoint control, TPoint to) {
  painter_.setRenderHint(QPainter::Antialiasing, true);
  painter_.setPen(CurrentPen());
  painter_.setBrush(Qt::NoBrush);
  // Through pixel centres, as a line runs.
  QPainterPath path(QPointF(from.x + 0.5, from.y + 0.5));
  path.quadTo(QPointF(control.x + 0.5, control.y + 0.5), QPointF(to.x + 0.5, to.y + 0.5));
  painter_.drawPath(path);
}

void QtCanvas::TextOut(int x, int y, const std::string& text) {
  const QString s = QString::fromStdString(text);
  const QFont& font = CurrentFont();
  const QFontMetrics metrics(font);
  if (BrushStyle() == TBrushStyle::bsSolid) {
    painter_.setRenderHint(QPainter::Antialiasing, false);
    painter_.fillRect(QRect(x, y, metrics.horizontalAdvance(s), metrics.height()),
                      ToQColor(BrushColor()));
  }
  painter_.setRenderHint(QPainter::TextAntialiasing, true);
  painter_.setFont(font);
  painter_.setPen(ToQColor(FontColor()));
  painter_.drawText(QPointF(x, y + metrics.ascent()), s);
}

int QtCanvas::TextWidth(const std::string& text) {
  return QFontMetrics(CurrentFont()).horizontalAdvance(QString::fromStdString(text));
}

int QtCanvas::TextHeight(const std::string& /*text*/) {
  return QFontMetrics(CurrentFont()).height();
}

}  // namespace uz
