/*
 * Offers colours through a popup menu built once in the constructor, with every choice passing
 * through SetColor. SetColor stores the value and redraws the icon before it signals, so a slot
 * that asks Color() already gets the new one.
 */
#include "app/color_button.h"

#include <QColorDialog>
#include <QMenu>
#include <QPainter>
#include <QPixmap>

#include "render/qt_canvas.h"

namespace uz::app {

namespace {

// The sixteen basic colours, as colour values.
constexpr TColor kPalette[] = {0x000000, 0x000080, 0x008000, 0x008080, 0x800000, 0x800080,
                               0x808000, 0x808080, 0xC0C0C0, 0x0000FF, 0x00FF00, 0x00FFFF,
                               0xFF0000, 0xFF00FF, 0xFFFF00, 0xFFFFFF};
// Equal to the first palette entry, so both choices store the same value.
constexpr TColor kAutomatic = 0;

QPixmap Swatch(TColor color, QSize size) {
  QPixmap pixmap(size);
  pixmap.fill(ToQColor(color));
  QPainter p(&pixmap);
  p.setPen(Qt::darkGray);
  // One less each way, because the outline reaches one pixel beyond the given size.
  p.drawRect(0, 0, size.width() - 1, size.height() - 1);
  return pixmap;
}

}  // namespace

ColorButton::ColorButton(QWidget* parent) : QToolButton(parent) {
  setPopupMode(QToolButton::InstantPopup);
  setToolButtonStyle(Qt::ToolButtonIconOnly);
  auto* menu = new QMenu(this);
  menu->addAction(QStringLiteral("Автоматически"), this, [this] { SetColor(kAutomatic); });
  menu->addSeparator();
  for (TColor c : kPalette) {
    QAction* a = menu->addAction(QIcon(Swatch(c, QSize(16, 16))), QString());
    a->setText(ToQColor(c).name());
    connect(a, &QAction::triggered, this, [this, c] { SetColor(c); });
  }
  menu->addSeparator();
  menu->addAction(QStringLiteral("Другие цвета..."), this, [this] {
    const QColor chosen = QColorDialog::getColor(ToQColor(color_), this);
    // A cancelled dialog returns an invalid colour, and the current one stays.
    if (chosen.isValid()) SetColor(FromQColor(chosen));
  });
  setMenu(menu);
  // Called directly, since SetColor(0) would return early on the initial 0.
  UpdateIcon();
}

void ColorButton::SetColor(TColor color) {
  if (color == color_) return;
  color_ = color;
  UpdateIcon();
  emit ColorChanged(color);
}

void ColorButton::UpdateIcon() {
  // Set first, because the swatch takes its size from iconSize().
  setIconSize(QSize(36, 12));
  setIcon(QIcon(Swatch(color_, iconSize())));
  setToolTip(ToQColor(color_).name());
}

}  // namespace uz::app
