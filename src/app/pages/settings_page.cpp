/*
 * Keeps three things in step: the page's controls, the host's settings record and the skin in use.
 * A change made in a control is copied to the record and the window redrawn; values from an
 * options file or the standard set travel the other way, first into the controls and from there
 * into the record. Filling the controls fires the same handlers as a user's change, which shapes
 * the order of steps in the loading methods. The skin is held apart from the record, and its file
 * name is handed over separately when options are saved.
 */
#include "app/pages/settings_page.h"

#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <tuple>

#include "app/color_button.h"
#include "app/page_host.h"
#include "app/ui_host.h"
#include "app/widgets.h"
#include "core/io/options_file.h"

namespace uz::app {

namespace {

constexpr char kIniFilter[] = "INI File (*.ini)";

}  // namespace

SettingsPage::SettingsPage(PageHost& host)
    : TabPage(host, TTabId::kSettings, "spSkinTabSheet1"), skin_(BuiltInSkin()) {
  // Vertex settings in the first column, edge settings in the second: a caption, then its
  // control.
  constexpr int kCaptionX[] = {6, 196};
  // Indexed by a row's column: a colour row with column 1 and y 36 gets its caption at x 196 and
  // its button at x 316, both at y 36.
  constexpr int kControlX[] = {126, 316};
  auto caption = [this](const char* name, const char* text, int x, int y) {
    return Place(new QLabel(Q(text), this), name, x, y, 120, 22);
  };
  // The table holds the address of each member pointer, and the loop below stores the new button
  // through it. A member left out of the table would stay unset, yet Connect uses it.
  struct ColourRow {
    int column, y;
    const char* captionName;
    const char* text;
    ColorButton** button;
    const char* name;
  };
  const ColourRow colours[] = {
      {0, 8, "lblColorV", "Цвет вершин", &btnColorV, "btnColorV"},
      {0, 36, "lblMoveV", "При наведении", &btnMoveV, "btnMoveV"},
      {0, 64, "lblDragV", "При перетаскивании", &btnDragV, "btnDragV"},
      {0, 92, "lblDelV", "При удалении", &btncolorDelv, "btncolorDelv"},
      {0, 120, "lblSelV", "Подсветка вершин", &btncolorselV, "btncolorselV"},
      {1, 8, "lblColorE", "Цвет ребер", &btncolorE, "btncolorE"},
      {1, 36, "lblMoveE", "При наведении", &btnmoveE, "btnmoveE"},
      {1, 92, "lblDelE", "При удалении", &btncolordelE, "btncolordelE"},
      {1, 120, "lblSelE", "Подсветка ребер", &btncolorselE, "btncolorselE"},
      {1, 176, "lblRect", "Цвет рамки", &btncolorRect, "btncolorRect"},
  };
  for (const ColourRow& r : colours) {
    caption(r.captionName, r.text, kCaptionX[r.column], r.y);
    *r.button = Place(new ColorButton(this), r.name, kControlX[r.column], r.y, 56, 22);
  }
  struct NumberRow {
    int column, y;
    const char* captionName;
    const char* text;
    QSpinBox** box;
    const char* name;
    int lo, hi;
    // Null for rows whose caption is not needed later; only the lblDelta row keeps its label, for
    // the tooltip.
    QLabel** captionLabel = nullptr;
  };
  const NumberRow numbers[] = {
      {0, 148, "lblRad", "Радиус вершины", &EdtRad, "EdtRad", kRadMin, kRadMax},
      {0, 176, "lblSizeFont", "Размер шрифта", &spnSizeFont, "spnSizeFont", kSizeFontMin,
       kSizeFontMax},
      {1, 148, "lblDelta", "Окрестность ребра", &EdtDelta, "EdtDelta", kDeltaMin, kDeltaMax,
       &lblDelta},
  };
  for (const NumberRow& r : numbers) {
    QLabel* label = caption(r.captionName, r.text, kCaptionX[r.column], r.y);
    if (r.captionLabel) *r.captionLabel = label;
    *r.box = Place(new QSpinBox(this), r.name, kControlX[r.column], r.y, 56, 22);
    (*r.box)->setRange(r.lo, r.hi);
  }
  const QString hint = QStringLiteral(
      "<b>Окрестность ребра</b><br>Окрестность ребра, в которой будет "
      "подсвечивться ребро");
  lblDelta->setToolTip(hint);
  EdtDelta->setToolTip(hint);

  // The last value is the row's y.
  const std::tuple<QCheckBox**, const char*, const char*, int> checks[] = {
      {&chkNov, "chkNov", "Выводить номера вершины", 212},
      {&chkNameE, "chkNameE", "Выводить имена ребер", 234},
      {&chkOptVes, "chkOptVes", "Выводить вес ребер", 256}};
  for (const auto& [box, name, text, y] : checks)
    *box = Place(new QCheckBox(Q(text), this), name, kCaptionX[0], y, 370, 20);

  // A file name shown read-only, with the button that changes it.
  auto fileRow = [&](const char* captionName, const char* text, QLineEdit*& edit,
                     const char* editName, QPushButton*& button, const char* buttonName,
                     const char* buttonText, int y) {
    // The caption stands at y with the field 22 below. The button is 2 taller than the field and
    // starts 1 higher, so both share a centre line: for y 288 the field spans 310 to 332 and the
    // button 309 to 333.
    caption(captionName, text, kCaptionX[0], y);
    edit = Place(new QLineEdit(this), editName, kCaptionX[0], y + 22, 290, 22);
    edit->setReadOnly(true);
    button = MakeButton(this, buttonName, Q(buttonText), 302, y + 21, 78, 24);
  };
  fileRow("lblFileOpt", "Файл настроек", edtFileOpt, "edtFileOpt", btnOpenOpt, "btnOpenOpt",
          "Открыть", 288);
  fileRow("lblSkin", "Скин", edtskin, "edtskin", btnselectskin, "btnselectskin", "Сменить", 338);
  // The skin row also holds the way back to the built-in look.
  edtskin->resize(180, edtskin->height());
  // The field now ends at 186, this button spans 192 to 270 and the next one 276 to 380, the same
  // right edge as the button in the row above.
  btnselectskin->move(192, btnselectskin->y());
  btnStandardSkin = MakeButton(this, "btnStandardSkin", QStringLiteral("Стандартный вид"), 276,
                               btnselectskin->y(), 104, btnselectskin->height());

  const std::tuple<QPushButton**, const char*, const char*, int> bottom[] = {
      {&btnReloadoptions, "btnReloadoptions", "Вернуть", kCaptionX[0]},
      {&btnDefaultOptions, "btnDefaultOptions", "Стандартные", 132},
      {&btnSaveOptions, "btnSaveOptions", "Сохранить", 258}};
  for (const auto& [button, name, text, x] : bottom)
    *button = MakeButton(this, name, Q(text), x, 396, 118, 26);
  // Comes last because the handlers read all the controls. Had they been connected earlier, a
  // setRange that shifts a spin box's value would have run arrcolSet while some member pointers
  // were still unset.
  Connect();
}

void SettingsPage::Connect() {
  // Colours and numbers share one handler that copies all the controls; the check boxes below
  // write just their own field.
  for (ColorButton* b : {btnColorV, btnMoveV, btnDragV, btncolorDelv, btncolorE, btnmoveE,
                         btncolordelE, btncolorRect, btncolorselV, btncolorselE}) {
    connect(b, &ColorButton::ColorChanged, this, [this] { btncolorRectChangeColor(); });
    // A colour menu is a pop-up of its own, which the window's skins dress too.
    host_.Skinned().menus.push_back(b->menu());
  }
  for (QSpinBox* s : {EdtDelta, EdtRad, spnSizeFont})
    connect(s, &QSpinBox::valueChanged, this, [this] { btncolorRectChangeColor(); });
  // Writes the flag and redraws without arrcolSet, so the colours currently held by vertices and
  // edges are not reset.
  connect(chkNov, &QCheckBox::toggled, this, [this](bool on) {
    host_.Settings().ShowNameV = on;
    host_.Redraw();
  });
  connect(chkNameE, &QCheckBox::toggled, this, [this](bool on) {
    host_.Settings().ShownameE = on;
    host_.Redraw();
  });
  connect(chkOptVes, &QCheckBox::toggled, this, [this](bool on) {
    host_.Settings().ShowVes = on;
    host_.Redraw();
  });
  connect(btnDefaultOptions, &QPushButton::clicked, this, [this] { btnDefaultOptionsClick(); });
  connect(btnReloadoptions, &QPushButton::clicked, this, [this] { btnReloadoptionsClick(); });
  connect(btnOpenOpt, &QPushButton::clicked, this, [this] { btnOpenOptClick(); });
  connect(btnSaveOptions, &QPushButton::clicked, this, [this] { btnSaveOptionsClick(); });
  connect(btnselectskin, &QPushButton::clicked, this, [this] { btnselectskinClick(); });
  connect(btnStandardSkin, &QPushButton::clicked, this, [this] { btnStandardSkinClick(); });
  // The page watches the field's key presses through eventFilter, as Enter has a meaning there.
  edtFileOpt->installEventFilter(this);
}

// Copies the controls into the host's record, overwriting each field that has a control; filesave
// has none and is kept. It does not redraw, which is left to the caller.
void SettingsPage::arrcolSet() {
  Colorarray& settings = host_.Settings();
  settings.ShowNameV = chkNov->isChecked();
  settings.ShownameE = chkNameE->isChecked();
  settings.ShowVes = chkOptVes->isChecked();
  settings.colorV = btnColorV->Color();
  settings.movev = btnMoveV->Color();
  settings.dragv = btnDragV->Color();
  settings.delv = btncolorDelv->Color();
  settings.colore = btncolorE->Color();
  settings.mevee = btnmoveE->Color();
  settings.dele = btncolordelE->Color();
  settings.Rect = btncolorRect->Color();
  settings.delta = EdtDelta->value();
  settings.rad = EdtRad->value();
  settings.selV = btncolorselV->Color();
  settings.sele = btncolorselE->Color();
  settings.sizefont = spnSizeFont->value();
  // Without a graph the record is still updated; only the repainting of elements is skipped.
  if (!host_.Graph()) return;
  TGraph& g = *host_.Graph();
  // The graph points at the host's record itself, not at a copy, so later changes to the record
  // show through this pointer.
  g.col = &settings;
  // Each vertex, and below each edge, goes back to its base colour, so a highlight held in status
  // is lost. Elements count from 1.
  for (int i = 1; i <= g.VCount(); ++i) g.V[static_cast<std::size_t>(i)]->status = settings.colorV;
  for (int j = 1; j <= g.ECount(); ++j) g.E[static_cast<std::size_t>(j)]->status = settings.colore;
}

// Serves the ten colour buttons and the three spin boxes alike, not only the frame colour.
void SettingsPage::btncolorRectChangeColor() {
  arrcolSet();
  host_.Redraw();
}

void SettingsPage::btnDefaultOptionsClick() {
  Colorarray s;
  SetStandardOptions(s);
  // The values pass through the controls, and arrcolSet then brings them into the record. The skin
  // stays in use; only its name is shown again.
  PutIntoControls(s);
  edtskin->setText(QFileInfo(skinFile_).fileName());
  arrcolSet();
}

void SettingsPage::btnReloadoptionsClick() {
  edtFileOpt->setText(QString::fromStdString(host_.Settings().filesave));
  Colorarray s;
  // Read into a local record, not the host's, because the handlers fired by PutIntoControls write
  // to the host's record while the values are still being handed out.
  const QString skin = QString::fromStdString(ReadOptionsFile(host_.Settings().filesave, s));
  PutIntoControls(s);
  // A control that already held its value applied nothing; the record follows the
  // controls in every case.
  arrcolSet();
  QString error;
  bool loaded = false;
  // If the name has neither skin ending, or the load fails, the current skin, its file name and
  // the shown name stay as they are.
  if (LoadSkinByName(skin, &error, &loaded)) {
    skinFile_ = skin;
    ApplyCurrentSkin();
    edtskin->setText(QFileInfo(skin).fileName());
  }
}

void SettingsPage::btnOpenOptClick() {
  const QString name = host_.Ui().OpenFileName(host_.Window(), QStringLiteral("Open"),
                                               QString::fromLatin1(kIniFilter), QString());
  if (name.isEmpty()) {
    edtFileOpt->setText(QStringLiteral("Default"));
    return;
  }
  // A pipe or a device is no options file: the settings and the file in use stay.
  if (const QFileInfo picked(name); picked.exists() && !picked.isFile()) {
    host_.Ui().Message(
        host_.Window(), QMessageBox::Critical, QStringLiteral("Ошибка"),
        QStringLiteral("Не удалось загрузить настройки «%1»: это не обычный файл").arg(name));
    return;
  }
  // Must precede the reload, which takes the file to read from this field.
  host_.Settings().filesave = name.toStdString();
  btnReloadoptionsClick();
  arrcolSet();
  edtFileOpt->setText(name);
}

void SettingsPage::btnSaveOptionsClick() {
  const QString name =
      host_.Ui().SaveFileName(host_.Window(), QStringLiteral("Save file"),
                              QString::fromLatin1(kIniFilter), QStringLiteral("ini"));
  if (name.isEmpty()) return;
  host_.Settings().filesave = name.toStdString();
  edtFileOpt->setText(name);
  // A failed write arrives as an exception and is shown here, since it must not escape into Qt's
  // event loop.
  try {
    WriteOptionsFile(host_.Settings().filesave, host_.Settings(), skinFile_.toStdString());
  } catch (const std::exception& e) {
    host_.ShowError(QString::fromUtf8(e.what()));
  }
}

void SettingsPage::edtFileOptKeyPress(int key) {
  // 13 is the code eventFilter passes for either Enter key.
  if (key != 13) return;
  const QString text = edtFileOpt->text();
  // Accepting a name only makes it the file in use and copies the controls again; the file is not
  // read here.
  if (QFileInfo(text).isFile()) {
    host_.Settings().filesave = text.toStdString();
    arrcolSet();
  } else {
    // Text that names no regular file gives way to the name in use.
    edtFileOpt->setText(QString::fromStdString(host_.Settings().filesave));
  }
}

// Setters that change a value can run arrcolSet halfway through, so s must not be the host's own
// record. For instance, a new EdtDelta value copies the old EdtRad value into the record before
// EdtRad gets its own; through an alias, s.rad would be lost by then. Spin boxes also clamp: a
// radius above kRadMax becomes kRadMax, and that is what reaches the record.
void SettingsPage::PutIntoControls(const Colorarray& s) {
  chkNov->setChecked(s.ShowNameV);
  chkNameE->setChecked(s.ShownameE);
  chkOptVes->setChecked(s.ShowVes);
  btnColorV->SetColor(s.colorV);
  btnMoveV->SetColor(s.movev);
  btnDragV->SetColor(s.dragv);
  btncolorDelv->SetColor(s.delv);
  btncolorE->SetColor(s.colore);
  btnmoveE->SetColor(s.mevee);
  btncolordelE->SetColor(s.dele);
  btncolorRect->SetColor(s.Rect);
  EdtDelta->setValue(s.delta);
  EdtRad->setValue(s.rad);
  spnSizeFont->setValue(s.sizefont);
  btncolorselV->SetColor(s.selV);
  btncolorselE->SetColor(s.sele);
}

// Has three outcomes: true with loaded set for a skin that was read, true with loaded unset for a
// name that is not a skin file, and false when reading failed. Callers test loaded before they
// record the name.
bool SettingsPage::LoadSkinByName(const QString& name, QString* error, bool* loaded) {
  *loaded = false;
  bool compressed;
  // The ending decides the format and is matched by case, so "a.SKN" counts as no skin file.
  if (name.endsWith(QStringLiteral(".skn"), Qt::CaseSensitive))
    compressed = true;
  else if (name.endsWith(QStringLiteral(".ini"), Qt::CaseSensitive))
    compressed = false;
  else
    return true;
  auto skin = LoadSkinFile(name, compressed, error);
  if (!skin) return false;
  // Replaced only after a successful load, so a failure keeps the previous skin ready for use.
  skin_ = *skin;
  *loaded = true;
  return true;
}

void SettingsPage::btnselectskinClick() {
  const QString picked = host_.Ui().OpenFileName(
      host_.Window(), QStringLiteral("Open skin"),
      QStringLiteral("Compressed skin (*.skn);;UnCompressed skin (*.ini)"),
      skinDialogFile_.isEmpty() ? QDir(DataDir(host_.Folders())).filePath(QStringLiteral("skins"))
                                : skinDialogFile_);
  // Cancel leaves the skin in use, and its name, as they were.
  if (picked.isEmpty()) return;
  // Recorded whether or not the file loads, so the next dialog starts from this choice.
  skinDialogFile_ = picked;
  const QString name = skinDialogFile_;
  QString error;
  bool loaded = false;
  const bool ok = LoadSkinByName(name, &error, &loaded);
  // Only a skin that did load becomes the one written into saved options.
  if (loaded) skinFile_ = name;
  ApplyCurrentSkin();
  edtskin->setText(QFileInfo(name).fileName());
  if (!ok)
    host_.Ui().Message(host_.Window(), QMessageBox::Critical, QStringLiteral("Ошибка"), error);
}

void SettingsPage::btnStandardSkinClick() {
  skin_ = BuiltInSkin();
  // Options saved from now on carry no skin name, and with the dialog's file cleared too, the next
  // pick starts in the skins folder again.
  skinFile_.clear();
  skinDialogFile_.clear();
  RestoreBuiltInSkin(host_.Skinned());
  host_.Window()->update();
  edtskin->clear();
}

void SettingsPage::ApplyCurrentSkin() {
  // Applies whatever skin_ holds, so skin_ has to be set first.
  ApplySkin(host_.Skinned(), skin_);
  host_.Window()->update();
}

bool SettingsPage::eventFilter(QObject* watched, QEvent* event) {
  if (watched == edtFileOpt && edtFileOpt->isEnabled() && event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    // Both the main and the keypad Enter are taken and go no further; other keys pass on to the
    // base class.
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
      edtFileOptKeyPress(13);
      return true;
    }
  }
  return TabPage::eventFilter(watched, event);
}

}  // namespace uz::app
