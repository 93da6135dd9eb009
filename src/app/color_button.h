#pragma once
// A colour picker button: shows its colour and offers a palette, the automatic colour and
// a dialog for further colours.

#include <QToolButton>

#include "core/model/colorarray.h"

namespace uz::app {

class ColorButton : public QToolButton {
  Q_OBJECT
 public:
  explicit ColorButton(QWidget* parent = nullptr);

  TColor Color() const { return color_; }
  /// Sets the colour; emits ColorChanged when it differs from the current one.
  void SetColor(TColor color);

 signals:
  void ColorChanged(TColor color);

 private:
  void UpdateIcon();
  TColor color_ = 0;
};

}  // namespace uz::app
