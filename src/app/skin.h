#pragma once
// Skins: a skin is a small INI description of the window's colours (section "skin": a name,
// palette colours as "#rrggbb", an optional one-line Qt style sheet). An ".ini" skin is that
// text as it stands, an ".skn" skin the same text compressed with qCompress (zlib).

#include <QByteArray>
#include <QPalette>
#include <QString>
#include <optional>

class QWidget;

namespace uz::app {

struct Skin {
  QString name;
  QPalette palette;
  QString styleSheet;
};

/// Parses a skin description. Empty optional and `error` set when the text has no "skin"
/// section, no "window" colour, or a colour that is not "#rrggbb" / a colour name.
std::optional<Skin> ParseSkin(const QByteArray& text, QString* error);

/// Loads the skin file `path`, uncompressing it first when `compressed`. Empty optional and a
/// Russian `error` naming the file when it cannot be read, uncompressed or parsed.
std::optional<Skin> LoadSkinFile(const QString& path, bool compressed, QString* error);

/// The compressed form of a skin description (what an ".skn" file holds).
QByteArray CompressSkin(const QByteArray& text);

/// The skin the window wears until another is loaded.
const Skin& BuiltInSkin();

/// Re-skins `window` and every control in it.
void ApplySkin(QWidget* window, const Skin& skin);

}  // namespace uz::app
