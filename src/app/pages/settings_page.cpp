#include "app/pages/settings_page.h"

#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

#include "app/color_button.h"
#include "app/main_window.h"
#include "app/ui_host.h"
#include "core/options_file.h"

namespace uz::app {

namespace {

constexpr char kIniFilter[] = "INI File (*.ini)";

}  // namespace

SettingsPage::SettingsPage(TForm1& form)
    : TabPage(form, TTabId::kSettings, "spSkinTabSheet1"), skin_(BuiltInSkin()) {
  QWidget* p = this;
  auto label = [p](const char* name, const char* text, int x, int y) {
    auto* l = new QLabel(QString::fromUtf8(text), p);
    l->setObjectName(name);
    l->setGeometry(x, y, 120, 22);
    return l;
  };
  auto colour = [p](ColorButton*& button, const char* name, int x, int y) {
    button = new ColorButton(p);
    button->setObjectName(name);
    button->setGeometry(x, y, 56, 22);
  };
  auto spin = [p](QSpinBox*& box, const char* name, int lo, int hi, int x, int y) {
    box = new QSpinBox(p);
    box->setObjectName(name);
    box->setRange(lo, hi);
    box->setGeometry(x, y, 56, 22);
  };
  // Vertex settings in the first column, edge settings in the second.
  constexpr int x1 = 6, c1 = 126, x2 = 196, c2 = 316;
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
  Connect();
}

void SettingsPage::Connect() {
  for (ColorButton* b : {btnColorV, btnMoveV, btnDragV, btncolorDelv, btncolorE, btnmoveE,
                         btncolordelE, btncolorRect, btncolorselV, btncolorselE})
    connect(b, &ColorButton::ColorChanged, this, [this] { btncolorRectChangeColor(); });
  for (QSpinBox* s : {EdtDelta, EdtRad, spnSizeFont})
    connect(s, &QSpinBox::valueChanged, this, [this] { btncolorRectChangeColor(); });
  connect(chkNov, &QCheckBox::toggled, this, [this](bool on) {
    form_.arrcol.ShowNameV = on;
    form_.Redraw();
  });
  connect(chkNameE, &QCheckBox::toggled, this, [this](bool on) {
    form_.arrcol.ShownameE = on;
    form_.Redraw();
  });
  connect(chkOptVes, &QCheckBox::toggled, this, [this](bool on) {
    form_.arrcol.ShowVes = on;
    form_.Redraw();
  });
  connect(btnDefaultOptions, &QPushButton::clicked, this, [this] { btnDefaultOptionsClick(); });
  connect(btnReloadoptions, &QPushButton::clicked, this, [this] { btnReloadoptionsClick(); });
  connect(btnOpenOpt, &QPushButton::clicked, this, [this] { btnOpenOptClick(); });
  connect(btnSaveOptions, &QPushButton::clicked, this, [this] { btnSaveOptionsClick(); });
  connect(btnselectskin, &QPushButton::clicked, this, [this] { btnselectskinClick(); });
  edtFileOpt->installEventFilter(this);
}

void SettingsPage::arrcolSet() {
  form_.arrcol.ShowNameV = chkNov->isChecked();
  form_.arrcol.ShownameE = chkNameE->isChecked();
  form_.arrcol.ShowVes = chkOptVes->isChecked();
  form_.arrcol.colorV = btnColorV->Color();
  form_.arrcol.movev = btnMoveV->Color();
  form_.arrcol.dragv = btnDragV->Color();
  form_.arrcol.delv = btncolorDelv->Color();
  form_.arrcol.colore = btncolorE->Color();
  form_.arrcol.mevee = btnmoveE->Color();
  form_.arrcol.dele = btncolordelE->Color();
  form_.arrcol.Rect = btncolorRect->Color();
  form_.arrcol.delta = EdtDelta->value();
  form_.arrcol.rad = EdtRad->value();
  form_.arrcol.selV = btncolorselV->Color();
  form_.arrcol.sele = btncolorselE->Color();
  form_.arrcol.sizefont = spnSizeFont->value();
  if (!form_.MainGraph) return;
  form_.MainGraph->col = &form_.arrcol;
  for (int i = 1; i <= form_.MainGraph->VCount(); ++i)
    form_.MainGraph->V[static_cast<std::size_t>(i)]->status = form_.arrcol.colorV;
  for (int j = 1; j <= form_.MainGraph->ECount(); ++j)
    form_.MainGraph->E[static_cast<std::size_t>(j)]->status = form_.arrcol.colore;
}

void SettingsPage::btncolorRectChangeColor() {
  arrcolSet();
  form_.Redraw();
}

void SettingsPage::btnDefaultOptionsClick() {
  Colorarray s;
  SetStandardOptions(s);
  PutIntoControls(s);
  edtskin->setText(QFileInfo(skinFile_).fileName());
  arrcolSet();
}

void SettingsPage::btnReloadoptionsClick() {
  edtFileOpt->setText(QString::fromStdString(form_.arrcol.filesave));
  Colorarray s;
  const QString skin = QString::fromStdString(ReadOptionsFile(form_.arrcol.filesave, s));
  PutIntoControls(s);
  // A control that already held its value applied nothing; the record follows the
  // controls in every case.
  arrcolSet();
  QString error;
  bool loaded = false;
  if (LoadSkinByName(skin, &error, &loaded)) {
    skinFile_ = skin;
    ApplyCurrentSkin();
    edtskin->setText(QFileInfo(skin).fileName());
  }
}

void SettingsPage::btnOpenOptClick() {
  const QString name = form_.Host().OpenFileName(&form_, QStringLiteral("Open"),
                                                 QString::fromLatin1(kIniFilter), QString());
  if (name.isEmpty()) {
    edtFileOpt->setText(QStringLiteral("Default"));
    return;
  }
  form_.arrcol.filesave = name.toStdString();
  btnReloadoptionsClick();
  arrcolSet();
  edtFileOpt->setText(name);
}

void SettingsPage::btnSaveOptionsClick() {
  const QString name = form_.Host().SaveFileName(
      &form_, QStringLiteral("Save file"), QString::fromLatin1(kIniFilter), QStringLiteral("ini"));
  if (name.isEmpty()) return;
  form_.arrcol.filesave = name.toStdString();
  edtFileOpt->setText(name);
  try {
    WriteOptionsFile(form_.arrcol.filesave, form_.arrcol, skinFile_.toStdString());
  } catch (const std::exception& e) {
    form_.ShowError(QString::fromUtf8(e.what()));
  }
}

void SettingsPage::edtFileOptKeyPress(int key) {
  if (key != 13) return;
  const QString text = edtFileOpt->text();
  if (QFileInfo(text).isFile()) {
    form_.arrcol.filesave = text.toStdString();
    arrcolSet();
  } else {
    edtFileOpt->setText(QString::fromStdString(form_.arrcol.filesave));
  }
}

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

bool SettingsPage::LoadSkinByName(const QString& name, QString* error, bool* loaded) {
  *loaded = false;
  bool compressed;
  if (name.endsWith(QStringLiteral(".skn"), Qt::CaseSensitive))
    compressed = true;
  else if (name.endsWith(QStringLiteral(".ini"), Qt::CaseSensitive))
    compressed = false;
  else
    return true;
  auto skin = LoadSkinFile(name, compressed, error);
  if (!skin) return false;
  skin_ = *skin;
  *loaded = true;
  return true;
}

void SettingsPage::btnselectskinClick() {
  const QString picked = form_.Host().OpenFileName(
      &form_, QStringLiteral("Open skin"),
      QStringLiteral("Compressed skin (*.skn);;UnCompressed skin (*.ini)"),
      skinDialogFile_.isEmpty() ? QDir(form_.Folders().exeDir).filePath(QStringLiteral("skins"))
                                : skinDialogFile_);
  if (!picked.isEmpty()) skinDialogFile_ = picked;
  const QString name = skinDialogFile_;
  QString error;
  bool loaded = false;
  const bool ok = LoadSkinByName(name, &error, &loaded);
  if (loaded) skinFile_ = name;
  ApplyCurrentSkin();
  edtskin->setText(QFileInfo(name).fileName());
  if (!ok) form_.Host().Message(&form_, QMessageBox::Critical, QStringLiteral("Ошибка"), error);
}

void SettingsPage::ApplyCurrentSkin() {
  ApplySkin(&form_, skin_);
  form_.update();
}

bool SettingsPage::eventFilter(QObject* watched, QEvent* event) {
  if (watched == edtFileOpt && event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
      edtFileOptKeyPress(13);
      return true;
    }
  }
  return TabPage::eventFilter(watched, event);
}

}  // namespace uz::app
