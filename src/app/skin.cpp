#include "app/skin.h"

#include <zlib.h>

#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QToolButton>
#include <QVariant>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>
#include <utility>

namespace uz::app {

namespace {

// The built-in look; skins/Standard.ini ships the same text, so that the skin dialog can
// bring it back too.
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
    "tab=#e3dfcc\n"
    "tabtext=#000000\n"
    "tabchecked=#ffffff\n"
    "tabcheckedtext=#000000\n"
    "panel=#ece9d8\n";

// Keys in the order of SkinColour.
constexpr const char* kKeys[kSkinColourCount] = {
    "window",     "base",          "alternatebase", "button", "highlight",  "tab",
    "tabchecked", "panel",         "windowtext",    "text",   "buttontext", "highlightedtext",
    "tabtext",    "tabcheckedtext"};

// Each text colour with the background it is drawn on (and chosen against when missing).
constexpr std::pair<SkinColour, SkinColour> kTextOn[] = {
    {SkinColour::WindowText, SkinColour::Window},
    {SkinColour::Text, SkinColour::Base},
    {SkinColour::ButtonText, SkinColour::Button},
    {SkinColour::HighlightedText, SkinColour::Highlight},
    {SkinColour::TabText, SkinColour::Tab},
    {SkinColour::TabCheckedText, SkinColour::TabChecked},
};

// Every pair the window draws: kTextOn plus the window text on the status panel, the list
// text on alternate rows and the selection colour as the text of a missing recent graph.
constexpr std::pair<SkinColour, SkinColour> kDrawnPairs[] = {
    {SkinColour::WindowText, SkinColour::Window},
    {SkinColour::WindowText, SkinColour::Panel},
    {SkinColour::Text, SkinColour::Base},
    {SkinColour::Text, SkinColour::AlternateBase},
    {SkinColour::ButtonText, SkinColour::Button},
    {SkinColour::HighlightedText, SkinColour::Highlight},
    {SkinColour::Highlight, SkinColour::Base},
    {SkinColour::TabText, SkinColour::Tab},
    {SkinColour::TabCheckedText, SkinColour::TabChecked},
};

// Tab palettes kept on each tab, and the mark of a tab that follows its checked state.
constexpr char kTabPalette[] = "uzSkinTabPalette";
constexpr char kCheckedTabPalette[] = "uzSkinCheckedTabPalette";
constexpr char kTabFollows[] = "uzSkinTabFollows";

using Colours = std::array<QColor, kSkinColourCount>;

QColor& At(Colours& c, SkinColour which) {
  return c[static_cast<std::size_t>(which)];
}

QString Kib(qsizetype bytes) {
  return QStringLiteral("%1 КБ").arg(bytes / 1024);
}

double Luminance(const QColor& c) {
  auto linear = [](int channel) {
    const double v = channel / 255.0;
    return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * linear(c.red()) + 0.7152 * linear(c.green()) + 0.0722 * linear(c.blue());
}

QColor Mix(const QColor& a, const QColor& b) {
  return QColor((a.red() + b.red()) / 2, (a.green() + b.green()) / 2, (a.blue() + b.blue()) / 2);
}

QColor ReadableOn(const QColor& background) {
  const QColor black(Qt::black), white(Qt::white);
  return ContrastRatio(black, background) >= ContrastRatio(white, background) ? black : white;
}

// A palette whose text roles read on their backgrounds; the disabled texts are the halfway
// colours, so that a disabled control shows as one in every skin.
QPalette PaletteOf(const Colours& c) {
  auto get = [&c](SkinColour which) { return c[static_cast<std::size_t>(which)]; };
  // Light, mid and dark shades for the style's bevels follow the button and window colours.
  QPalette p(get(SkinColour::Button), get(SkinColour::Window));
  auto set = [&p](QPalette::ColorRole role, const QColor& normal, const QColor& disabled) {
    p.setColor(QPalette::Active, role, normal);
    p.setColor(QPalette::Inactive, role, normal);
    p.setColor(QPalette::Disabled, role, disabled);
  };
  for (auto [role, which] : {std::pair{QPalette::Window, SkinColour::Window},
                             {QPalette::Base, SkinColour::Base},
                             {QPalette::AlternateBase, SkinColour::AlternateBase},
                             {QPalette::Button, SkinColour::Button},
                             {QPalette::Highlight, SkinColour::Highlight}})
    set(role, get(which), get(which));
  for (auto [role, text, on] :
       {std::tuple{QPalette::WindowText, SkinColour::WindowText, SkinColour::Window},
        {QPalette::Text, SkinColour::Text, SkinColour::Base},
        {QPalette::ButtonText, SkinColour::ButtonText, SkinColour::Button},
        {QPalette::HighlightedText, SkinColour::HighlightedText, SkinColour::Highlight}})
    set(role, get(text), Mix(get(text), get(on)));
  const QColor placeholder = Mix(get(SkinColour::Text), get(SkinColour::Base));
  set(QPalette::PlaceholderText, placeholder, placeholder);
  return p;
}

QPalette TabPalette(Colours c, bool checked) {
  At(c, SkinColour::Button) = At(c, checked ? SkinColour::TabChecked : SkinColour::Tab);
  At(c, SkinColour::ButtonText) = At(c, checked ? SkinColour::TabCheckedText : SkinColour::TabText);
  return PaletteOf(c);
}

void PaintTab(QToolButton* tab) {
  tab->setPalette(
      tab->property(tab->isChecked() ? kCheckedTabPalette : kTabPalette).value<QPalette>());
}

// True when `bytes` start like a zlib stream (deflate method, header check sum).
bool LooksLikeZlib(const QByteArray& bytes, qsizetype at) {
  if (bytes.size() < at + 2) return false;
  const auto cmf = static_cast<unsigned char>(bytes[at]);
  const auto flg = static_cast<unsigned char>(bytes[at + 1]);
  return (cmf & 0x0f) == 8 && (cmf * 256 + flg) % 31 == 0;
}

// The text of a compressed skin, inflated in small pieces so that no more than
// kMaxSkinTextBytes is ever held, whatever the header claims.
std::optional<QByteArray> Unpack(const QByteArray& bytes, QString* error) {
  if (bytes.size() <= 4 || !LooksLikeZlib(bytes, 4)) {
    *error = QStringLiteral("файл не является сжатым скином");
    return std::nullopt;
  }
  const auto byte = [&bytes](int i) { return quint32(static_cast<unsigned char>(bytes[i])); };
  const quint32 claimed = byte(0) << 24 | byte(1) << 16 | byte(2) << 8 | byte(3);
  const QString tooLarge =
      QStringLiteral("распакованный скин больше %1").arg(Kib(kMaxSkinTextBytes));
  if (claimed > static_cast<quint32>(kMaxSkinTextBytes)) {
    *error = tooLarge + QStringLiteral(" (заголовок обещает %1 байт)").arg(claimed);
    return std::nullopt;
  }
  z_stream zs{};
  if (inflateInit(&zs) != Z_OK) {
    *error = QStringLiteral("не удалось распаковать файл");
    return std::nullopt;
  }
  zs.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.constData() + 4));
  zs.avail_in = static_cast<uInt>(bytes.size() - 4);
  QByteArray text;
  text.reserve(claimed);
  char piece[4096];
  int result = Z_OK;
  while (result == Z_OK) {
    zs.next_out = reinterpret_cast<Bytef*>(piece);
    zs.avail_out = sizeof piece;
    result = inflate(&zs, Z_NO_FLUSH);
    if (result != Z_OK && result != Z_STREAM_END) break;
    const qsizetype produced = static_cast<qsizetype>(sizeof piece - zs.avail_out);
    if (text.size() + produced > kMaxSkinTextBytes) {
      inflateEnd(&zs);
      *error = tooLarge;
      return std::nullopt;
    }
    text.append(piece, produced);
  }
  inflateEnd(&zs);
  if (result != Z_STREAM_END) {
    *error = QStringLiteral("сжатые данные повреждены");
    return std::nullopt;
  }
  return text;
}

}  // namespace

std::vector<SkinTextPair> SkinTextPairs(const Skin& skin) {
  std::vector<SkinTextPair> pairs;
  for (auto [text, background] : kDrawnPairs)
    pairs.push_back({kKeys[static_cast<int>(text)], kKeys[static_cast<int>(background)],
                     skin.Colour(text), skin.Colour(background)});
  return pairs;
}

double ContrastRatio(const QColor& a, const QColor& b) {
  const double la = Luminance(a), lb = Luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

std::optional<Skin> ParseSkin(const QByteArray& text, QString* error) {
  if (text.size() > kMaxSkinTextBytes) {
    *error = QStringLiteral("скин больше %1").arg(Kib(kMaxSkinTextBytes));
    return std::nullopt;
  }
  std::map<QString, QString> keys;  // the first value of a key counts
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
    keys.try_emplace(line.left(eq).trimmed().toLower(), line.mid(eq + 1).trimmed());
  }
  if (!sawSkin) {
    *error = QStringLiteral("нет раздела [skin]");
    return std::nullopt;
  }
  if (!keys.count("window")) {
    *error = QStringLiteral("не задан цвет window");
    return std::nullopt;
  }
  Skin skin;
  if (const auto name = keys.find("name"); name != keys.end()) skin.name = name->second;
  std::array<bool, kSkinColourCount> given{};
  for (int i = 0; i < kSkinColourCount; ++i) {
    const auto v = keys.find(kKeys[i]);
    if (v == keys.end()) continue;
    const QColor color = QColor::fromString(v->second);
    if (!color.isValid() || color.alpha() != 255) {
      *error = QStringLiteral("неверный цвет %1=%2 (нужен непрозрачный цвет вида #rrggbb)")
                   .arg(kKeys[i], v->second);
      return std::nullopt;
    }
    skin.colours[i] = color;
    given[i] = true;
  }
  // Backgrounds first, in key order, so that each fallback is already known.
  auto fill = [&](SkinColour which, const QColor& fallback) {
    if (!given[static_cast<std::size_t>(which)]) At(skin.colours, which) = fallback;
  };
  fill(SkinColour::Base, QColor(Qt::white));
  fill(SkinColour::AlternateBase, skin.Colour(SkinColour::Base));
  fill(SkinColour::Button, skin.Colour(SkinColour::Window));
  fill(SkinColour::Highlight, QColor(0x31, 0x6a, 0xc5));
  fill(SkinColour::Tab, skin.Colour(SkinColour::Button));
  fill(SkinColour::TabChecked, skin.Colour(SkinColour::Base));
  fill(SkinColour::Panel, skin.Colour(SkinColour::Window));
  for (auto [text, on] : kTextOn) fill(text, ReadableOn(skin.Colour(on)));
  skin.palette = PaletteOf(skin.colours);
  return skin;
}

std::optional<Skin> DecodeSkin(const QByteArray& fileBytes, bool compressed, QString* error) {
  if (fileBytes.size() > kMaxSkinFileBytes) {
    *error = QStringLiteral("файл больше %1 (скин занимает несколько килобайт)")
                 .arg(Kib(kMaxSkinFileBytes));
    return std::nullopt;
  }
  if (!compressed) return ParseSkin(fileBytes, error);
  const auto text = Unpack(fileBytes, error);
  if (!text) return std::nullopt;
  return ParseSkin(*text, error);
}

std::optional<Skin> LoadSkinFile(const QString& path, bool compressed, QString* error) {
  const QString head = QStringLiteral("Не удалось загрузить скин «%1»: ").arg(path);
  const QFileInfo info(path);
  if (!info.exists()) {
    *error = head + QStringLiteral("файл не найден");
    return std::nullopt;
  }
  // A pipe or a device would block or never end; a skin is a regular file (or a link to one).
  if (!info.isFile()) {
    *error = head + QStringLiteral("это не обычный файл");
    return std::nullopt;
  }
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    *error = head + file.errorString();
    return std::nullopt;
  }
  // One byte past the bound tells a file that is too large without reading it whole.
  const QByteArray bytes = file.read(kMaxSkinFileBytes + 1);
  if (file.error() != QFileDevice::NoError) {
    *error = head + file.errorString();
    return std::nullopt;
  }
  QString reason;
  auto skin = DecodeSkin(bytes, compressed, &reason);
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

void ApplySkin(const SkinnedWidgets& widgets, const Skin& skin) {
  // Palettes only: a style sheet set again on a shown window resets every control's font to
  // the application's and stops palettes from reaching the controls.
  widgets.window->setPalette(skin.palette);
  // Pop-up menus are windows of their own: no palette reaches them from their parent.
  for (QMenu* menu : widgets.menus) menu->setPalette(skin.palette);
  if (QWidget* panel = widgets.panel) {
    Colours c = skin.colours;
    At(c, SkinColour::Window) = skin.Colour(SkinColour::Panel);
    panel->setPalette(PaletteOf(c));
    panel->setAutoFillBackground(true);
  }
  for (QToolButton* tab : widgets.tabs) {
    tab->setProperty(kTabPalette, TabPalette(skin.colours, false));
    tab->setProperty(kCheckedTabPalette, TabPalette(skin.colours, true));
    if (!tab->property(kTabFollows).toBool()) {
      tab->setProperty(kTabFollows, true);
      QObject::connect(tab, &QToolButton::toggled, tab, [tab] { PaintTab(tab); });
    }
    PaintTab(tab);
  }
  widgets.window->update();
}

void RestoreBuiltInSkin(const SkinnedWidgets& widgets) {
  ApplySkin(widgets, BuiltInSkin());
}

}  // namespace uz::app
