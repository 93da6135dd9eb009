// The "Настройки" page: the controls of the display settings, the options file and the
// skin.

#include <QCheckBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

#include "app/color_button.h"
#include "app/main_window.h"
#include "app/page_control.h"
#include "app/ui_host.h"
#include "core/options_file.h"

namespace uz::app {

namespace {

// Builds the settings page from hand-placed controls and keeps them in step with arrcol, the
// record the graph reads its display settings from. A user's change travels from control to signal
// to arrcolSet, which copies the controls into arrcol, and then to Redraw. Loading runs the other
// way: a temporary Colorarray is filled, pushed into the controls, and arrcol is taken from them
// again. The options path in arrcol.filesave and the skin name in skinFile_ have no editing
// control of their own, so the handlers below set them directly.
constexpr char kIniFilter[] = "INI File (*.ini)";

}  // namespace

void TForm1::BuildSettingsPage() {
  QWidget* p = spSkinTabSheet1 = new QWidget;
  p->setObjectName("spSkinTabSheet1");
  auto label = [p](const char* name, const char* text, int x, int y) {
    auto* l = new QLabel(QString::fromUtf8(text), p);
    l->setObjectName(name);
    l->setGeometry(x, y, 120, 22);
    return l;
  };
  // Takes the member pointer by reference, so the call both creates the button and stores it in
  // the form.
  auto colour = [p](ColorButton*& button, const char* name, int x, int y) {
    button = new ColorButton(p);
    button->setObjectName(name);
    button->setGeometry(x, y, 56, 22);
  };
  auto spin = [p](QSpinBox*& box, const char* name, int lo, int hi, int x, int y) {
    box = new QSpinBox(p);
    box->setObjectName(name);
    // A new QSpinBox holds 0, and setRange moves that to the nearest bound when 0 lies outside
    // lo..hi, which can emit valueChanged.
    box->setRange(lo, hi);
    box->setGeometry(x, y, 56, 22);
  };
  // Vertex settings in the first column, edge settings in the second.
  constexpr int x1 = 6, c1 = 126, x2 = 196, c2 = 316;
  // Labels are 120 wide, so each control starts where its label ends: 6 + 120 = 126 and 196 + 120
  // = 316. Rows are 28 apart.
  label("lblColorV", "Цвет вершин", x1, 8);
  colour(btnColorV, "btnColorV", c1, 8);
  label("lblMoveV", "При наведении", x1, 36);
  colour(btnMoveV, "btnMoveV", c1, 36);
  label("lblDragV", "При перетаскивании", x1, 64);
  colour(btnDragV, "btnDragV", c1, 64);
  label("lblDelV", "При удалении", x1, 92);
  colour(btncolorDelv, "btncolorDelv", c1, 92);
  label("lblSelV", "Подсветка вершин", x1, 120);
  colour(btncolorselV, "btncolorselV", c1, 120);
  label("lblRad", "Радиус вершины", x1, 148);
  spin(EdtRad, "EdtRad", kRadMin, kRadMax, c1, 148);
  label("lblSizeFont", "Размер шрифта", x1, 176);
  spin(spnSizeFont, "spnSizeFont", kSizeFontMin, kSizeFontMax, c1, 176);

  label("lblColorE", "Цвет ребер", x2, 8);
  colour(btncolorE, "btncolorE", c2, 8);
  label("lblMoveE", "При наведении", x2, 36);
  colour(btnmoveE, "btnmoveE", c2, 36);
  // Row 64 stays empty in this column because edges have no dragging colour; that keeps the
  // deletion and highlight rows level with those of the vertices.
  label("lblDelE", "При удалении", x2, 92);
  colour(btncolordelE, "btncolordelE", c2, 92);
  label("lblSelE", "Подсветка ребер", x2, 120);
  colour(btncolorselE, "btncolorselE", c2, 120);
  lblDelta = label("lblDelta", "Окрестность ребра", x2, 148);
  const QString hint = QStringLiteral(
      "<b>Окрестность ребра</b><br>Окрестность ребра, в которой будет "
      "подсвечивться ребро");
  lblDelta->setToolTip(hint);
  spin(EdtDelta, "EdtDelta", kDeltaMin, kDeltaMax, c2, 148);
  EdtDelta->setToolTip(hint);
  label("lblRect", "Цвет рамки", x2, 176);
  colour(btncolorRect, "btncolorRect", c2, 176);

  auto check = [p](QCheckBox*& box, const char* name, const char* text, int y) {
    box = new QCheckBox(QString::fromUtf8(text), p);
    box->setObjectName(name);
    box->setGeometry(x1, y, 370, 20);
  };
  check(chkNov, "chkNov", "Выводить номера вершины", 212);
  check(chkNameE, "chkNameE", "Выводить имена ребер", 234);
  check(chkOptVes, "chkOptVes", "Выводить вес ребер", 256);

  label("lblFileOpt", "Файл настроек", x1, 288);
  edtFileOpt = new QLineEdit(p);
  edtFileOpt->setObjectName("edtFileOpt");
  edtFileOpt->setReadOnly(true);
  edtFileOpt->setGeometry(x1, 310, 290, 22);
  btnOpenOpt = new QPushButton(QStringLiteral("Открыть"), p);
  btnOpenOpt->setObjectName("btnOpenOpt");
  // One pixel higher and two taller than the edit beside it (309 to 333 against 310 to 332), so
  // both share a centre line.
  btnOpenOpt->setGeometry(302, 309, 78, 24);

  label("lblSkin", "Скин", x1, 338);
  edtskin = new QLineEdit(p);
  edtskin->setObjectName("edtskin");
  edtskin->setReadOnly(true);
  edtskin->setGeometry(x1, 360, 290, 22);
  btnselectskin = new QPushButton(QStringLiteral("Сменить"), p);
  btnselectskin->setObjectName("btnselectskin");
  btnselectskin->setGeometry(302, 359, 78, 24);

  auto bottom = [p](QPushButton*& b, const char* name, const char* text, int x) {
    b = new QPushButton(QString::fromUtf8(text), p);
    b->setObjectName(name);
    b->setGeometry(x, 396, 118, 26);
  };
  bottom(btnReloadoptions, "btnReloadoptions", "Вернуть", x1);
  bottom(btnDefaultOptions, "btnDefaultOptions", "Стандартные", 132);
  bottom(btnSaveOptions, "btnSaveOptions", "Сохранить", 258);
  spSkinPageControl1->AddPage(p, QStringLiteral("Настройки"));
  // Has to come last: connect needs every control to exist, and the range changes above must not
  // run arrcolSet while later controls are still unset pointers.
  ConnectSettings();
}

void TForm1::ConnectSettings() {
  for (ColorButton* b : {btnColorV, btnMoveV, btnDragV, btncolorDelv, btncolorE, btnmoveE,
                         btncolordelE, btncolorRect, btncolorselV, btncolorselE})
    connect(b, &ColorButton::ColorChanged, this, [this] { btncolorRectChangeColor(); });
  for (QSpinBox* s : {EdtDelta, EdtRad, spnSizeFont})
    connect(s, &QSpinBox::valueChanged, this, [this] { btncolorRectChangeColor(); });
  // The three check boxes write just their own flag, so toggling one leaves the status colours of
  // vertices and edges alone, unlike the colour and number controls, which go through arrcolSet.
  connect(chkNov, &QCheckBox::toggled, this, [this](bool on) {
    arrcol.ShowNameV = on;
    Redraw();
  });
  connect(chkNameE, &QCheckBox::toggled, this, [this](bool on) {
    arrcol.ShownameE = on;
    Redraw();
  });
  connect(chkOptVes, &QCheckBox::toggled, this, [this](bool on) {
    arrcol.ShowVes = on;
    Redraw();
  });
  connect(btnDefaultOptions, &QPushButton::clicked, this, [this] { btnDefaultOptionsClick(); });
  connect(btnReloadoptions, &QPushButton::clicked, this, [this] { btnReloadoptionsClick(); });
  connect(btnOpenOpt, &QPushButton::clicked, this, [this] { btnOpenOptClick(); });
  connect(btnSaveOptions, &QPushButton::clicked, this, [this] { btnSaveOptionsClick(); });
  connect(btnselectskin, &QPushButton::clicked, this, [this] { btnselectskinClick(); });
  // Key presses in the edit reach the form through its event filter, as QLineEdit has no signal
  // for them.
  edtFileOpt->installEventFilter(this);
}

// Copies every control into arrcol but leaves filesave untouched. With a graph present it also
// resets each vertex and edge to its base colour, dropping any hover or highlight colour held in
// status.
void TForm1::arrcolSet() {
  arrcol.ShowNameV = chkNov->isChecked();
  arrcol.ShownameE = chkNameE->isChecked();
  arrcol.ShowVes = chkOptVes->isChecked();
  arrcol.colorV = btnColorV->Color();
  arrcol.movev = btnMoveV->Color();
  arrcol.dragv = btnDragV->Color();
  arrcol.delv = btncolorDelv->Color();
  arrcol.colore = btncolorE->Color();
  arrcol.mevee = btnmoveE->Color();
  arrcol.dele = btncolordelE->Color();
  arrcol.Rect = btncolorRect->Color();
  arrcol.delta = EdtDelta->value();
  arrcol.rad = EdtRad->value();
  arrcol.selV = btncolorselV->Color();
  arrcol.sele = btncolorselE->Color();
  arrcol.sizefont = spnSizeFont->value();
  if (!MainGraph) return;
  // The graph gets a pointer, not a copy, so later writes to arrcol show through it and arrcol
  // must outlive that use.
  MainGraph->col = &arrcol;
  // Items are numbered from 1: with VCount() of 3 the loop visits 1, 2 and 3, and with 0 it visits
  // none.
  for (int i = 1; i <= MainGraph->VCount(); ++i)
    MainGraph->V[static_cast<std::size_t>(i)]->status = arrcol.colorV;
  for (int j = 1; j <= MainGraph->ECount(); ++j)
    MainGraph->E[static_cast<std::size_t>(j)]->status = arrcol.colore;
}

void TForm1::btncolorRectChangeColor() {
  arrcolSet();
  Redraw();
}

namespace {

// Puts every stored setting of `s` into its control; each control applies its value.
template <typename Form>
void PutIntoControls(Form& f, const Colorarray& s) {
  // `s` must not be arrcol itself. Changing EdtDelta, for example, runs arrcolSet at once, which
  // copies the old EdtRad value into arrcol.rad; the next line would then read that old radius
  // instead of the stored one.
  f.chkNov->setChecked(s.ShowNameV);
  f.chkNameE->setChecked(s.ShownameE);
  f.chkOptVes->setChecked(s.ShowVes);
  f.btnColorV->SetColor(s.colorV);
  f.btnMoveV->SetColor(s.movev);
  f.btnDragV->SetColor(s.dragv);
  f.btncolorDelv->SetColor(s.delv);
  f.btncolorE->SetColor(s.colore);
  f.btnmoveE->SetColor(s.mevee);
  f.btncolordelE->SetColor(s.dele);
  f.btncolorRect->SetColor(s.Rect);
  // setValue clamps to the box's range, so an out-of-range stored number ends up in arrcol as the
  // nearest bound.
  f.EdtDelta->setValue(s.delta);
  f.EdtRad->setValue(s.rad);
  f.spnSizeFont->setValue(s.sizefont);
  f.btncolorselV->SetColor(s.selV);
  f.btncolorselE->SetColor(s.sele);
}

}  // namespace

void TForm1::btnDefaultOptionsClick() {
  Colorarray s;
  SetStandardOptions(s);
  PutIntoControls(*this, s);
  // The standard options do not include a skin: the current one stays and its file name is shown
  // again.
  edtskin->setText(QFileInfo(skinFile_).fileName());
  // Needed when the controls already showed the standard values, since then no signal has updated
  // arrcol.
  arrcolSet();
}

void TForm1::btnReloadoptionsClick() {
  edtFileOpt->setText(QString::fromStdString(arrcol.filesave));
  Colorarray s;
  // The settings land in `s`, while the skin's name comes back as the return value.
  const QString skin = QString::fromStdString(ReadOptionsFile(arrcol.filesave, s));
  PutIntoControls(*this, s);
  // A control that already held its value applied nothing; the record follows the
  // controls in every case.
  arrcolSet();
  QString error;
  bool loaded = false;
  // If the skin cannot be loaded, skinFile_, the window's palettes and the shown name stay as they
  // were, while the settings read above remain in force.
  if (LoadSkinByName(skin, &error, &loaded)) {
    skinFile_ = skin;
    ApplySkin(this, skin_);
    edtskin->setText(QFileInfo(skin).fileName());
    update();
  }
}

void TForm1::btnOpenOptClick() {
  const QString name =
      host_.OpenFileName(this, QStringLiteral("Open"), QString::fromLatin1(kIniFilter), QString());
  if (name.isEmpty()) {
    edtFileOpt->setText(QStringLiteral("Default"));
    return;
  }
  // Set before the reload, which takes its path from arrcol.filesave.
  arrcol.filesave = name.toStdString();
  btnReloadoptionsClick();
  arrcolSet();
  edtFileOpt->setText(name);
}

void TForm1::btnSaveOptionsClick() {
  const QString name = host_.SaveFileName(this, QStringLiteral("Save file"),
                                          QString::fromLatin1(kIniFilter), QStringLiteral("ini"));
  if (name.isEmpty()) return;
  arrcol.filesave = name.toStdString();
  edtFileOpt->setText(name);
  try {
    WriteOptionsFile(arrcol.filesave, arrcol, skinFile_.toStdString());
  } catch (const std::exception& e) {
    // Caught here because Qt does not support exceptions leaving a slot.
    host_.Message(this, QMessageBox::Critical, windowTitle(), QString::fromUtf8(e.what()));
  }
}

// Acts on key code 13 alone. A path to an existing file becomes arrcol.filesave without being
// read; for anything else, a directory included, the edit returns to the recorded path.
void TForm1::edtFileOptKeyPress(int key) {
  if (key != 13) return;
  const QString text = edtFileOpt->text();
  if (QFileInfo(text).isFile()) {
    arrcol.filesave = text.toStdString();
    arrcolSet();
  } else {
    edtFileOpt->setText(QString::fromStdString(arrcol.filesave));
  }
}

}  // namespace uz::app
