#include "app/skin.h"

#include <QColor>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QWidget>
#include <utility>

namespace uz::app {

namespace {

constexpr char kBuiltIn[] =
    "[skin]\n"
    "name=Стандартный\n"
    "window=#ece9d8\n"
    "windowtext=#000000\n"
    "base=#ffffff\n"
    "alternatebase=#f4f2e8\n"
    "text=#000000\n"
    "button=#e3dfcc\n"
    "buttontext=#000000\n"
    "highlight=#316ac5\n"
    "highlightedtext=#ffffff\n"
    "stylesheet=QToolButton[tab=\"true\"]:checked { background: #ffffff; }\n";

struct Role {
  const char* key;
  QPalette::ColorRole role;
};

constexpr Role kRoles[] = {
    {"window", QPalette::Window},
    {"windowtext", QPalette::WindowText},
    {"base", QPalette::Base},
    {"alternatebase", QPalette::AlternateBase},
    {"text", QPalette::Text},
    {"button", QPalette::Button},
    {"buttontext", QPalette::ButtonText},
    {"highlight", QPalette::Highlight},
    {"highlightedtext", QPalette::HighlightedText},
};

}  // namespace

std::optional<Skin> ParseSkin(const QByteArray& text, QString* error) {
  QList<std::pair<QString, QString>> keys;
  bool inSkin = false, sawSkin = false;
  for (QByteArray raw : text.split('\n')) {
    if (raw.endsWith('\r')) raw.chop(1);
    const QString line = QString::fromUtf8(raw).trimmed();
    if (line.isEmpty() || line.startsWith(';') || line.startsWith('#')) continue;
    if (line.startsWith('[') && line.endsWith(']')) {
      inSkin = line.mid(1, line.size() - 2).trimmed().compare("skin", Qt::CaseInsensitive) == 0;
      sawSkin = sawSkin || inSkin;
      continue;
    }
    const qsizetype eq = line.indexOf('=');
    if (!inSkin || eq <= 0) continue;
    keys.append({line.left(eq).trimmed().toLower(), line.mid(eq + 1).trimmed()});
  }
  auto value = [&](const QString& key) -> std::optional<QString> {
    for (const auto& [k, v] : keys)
      if (k == key) return v;
    return std::nullopt;
  };
  if (!sawSkin) {
    *error = QStringLiteral("нет раздела [skin]");
    return std::nullopt;
  }
  if (!value("window")) {
    *error = QStringLiteral("не задан цвет window");
    return std::nullopt;
  }
  Skin skin;
  skin.name = value("name").value_or(QString());
  for (const Role& r : kRoles) {
    const auto v = value(r.key);
    if (!v) continue;
    const QColor color = QColor::fromString(*v);
    if (!color.isValid()) {
      *error = QStringLiteral("неверный цвет %1=%2").arg(r.key, *v);
      return std::nullopt;
    }
    skin.palette.setColor(QPalette::All, r.role, color);
  }
  skin.styleSheet = value("stylesheet").value_or(QString());
  return skin;
}

std::optional<Skin> LoadSkinFile(const QString& path, bool compressed, QString* error) {
  const QString head = QStringLiteral("Не удалось загрузить скин «%1»: ").arg(path);
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    *error = head + file.errorString();
    return std::nullopt;
  }
  QByteArray bytes = file.readAll();
  if (compressed) {
    // qUncompress needs its 4-byte length header; an empty result means bad data.
    bytes = bytes.size() > 4 ? qUncompress(bytes) : QByteArray();
    if (bytes.isEmpty()) {
      *error = head + QStringLiteral("файл не является сжатым скином");
      return std::nullopt;
    }
  }
  QString reason;
  auto skin = ParseSkin(bytes, &reason);
  if (!skin) *error = head + reason;
  return skin;
}

QByteArray CompressSkin(const QByteArray& text) {
  return qCompress(text, 9);
}

const Skin& BuiltInSkin() {
  static const Skin skin = [] {
    QString unused;
    return *ParseSkin(QByteArray(kBuiltIn), &unused);
  }();
  return skin;
}

void ApplySkin(QWidget* window, const Skin& skin) {
  window->setPalette(skin.palette);
  window->setStyleSheet(skin.styleSheet);
  window->update();
}

}  // namespace uz::app
