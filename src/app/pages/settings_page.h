#pragma once
// "Настройки": the controls of the display settings, the options file and the skin.

#include <QString>

#include "app/pages/tab_page.h"
#include "app/skin.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;

namespace uz::app {

class ColorButton;

class SettingsPage : public TabPage {
  Q_OBJECT
 public:
  explicit SettingsPage(PageHost& host);

  /// Copies every settings control into the host's settings and gives the working graph's vertices
  /// and edges their normal colours.
  void arrcolSet();
  void btncolorRectChangeColor();
  void btnDefaultOptionsClick();
  void btnReloadoptionsClick();
  void btnOpenOptClick();
  void btnSaveOptionsClick();
  void edtFileOptKeyPress(int key);
  void btnselectskinClick();
  /// "Стандартный вид": the built-in look again, no skin file recorded.
  void btnStandardSkinClick();
  /// The skin file name recorded in the skin holder (empty for the built-in skin).
  const QString& SkinFileName() const { return skinFile_; }
  const Skin& CurrentSkin() const { return skin_; }
  /// Dresses the window in the current skin.
  void ApplyCurrentSkin();

  QCheckBox* chkNov;
  QCheckBox* chkNameE;
  QCheckBox* chkOptVes;
  ColorButton* btnColorV;
  ColorButton* btnMoveV;
  ColorButton* btnDragV;
  ColorButton* btncolorDelv;
  ColorButton* btncolorE;
  ColorButton* btnmoveE;
  ColorButton* btncolordelE;
  ColorButton* btncolorRect;
  ColorButton* btncolorselV;
  ColorButton* btncolorselE;
  QSpinBox* EdtDelta;
  QLabel* lblDelta;
  QSpinBox* EdtRad;
  QSpinBox* spnSizeFont;
  QLineEdit* edtFileOpt;
  QPushButton* btnOpenOpt;
  QLineEdit* edtskin;
  QPushButton* btnselectskin;
  QPushButton* btnStandardSkin;
  QPushButton* btnReloadoptions;
  QPushButton* btnDefaultOptions;
  QPushButton* btnSaveOptions;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Connect();
  /// Puts every stored setting of `s` into its control; each control applies its value.
  void PutIntoControls(const Colorarray& s);
  /// Loads the skin `name` (by its extension); false and `error` set when a skin file of
  /// that kind could not be loaded, true also when nothing was to be loaded.
  bool LoadSkinByName(const QString& name, QString* error, bool* loaded);

  Skin skin_;
  QString skinFile_;        // recorded in the skin holder
  QString skinDialogFile_;  // the skin dialog's current file name
};

}  // namespace uz::app
