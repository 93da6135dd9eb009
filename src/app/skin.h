#pragma once
// Skins: a skin is a small INI description of the window's colours (section "skin": a name and
// colours as "#rrggbb" or a colour name). An ".ini" skin is that text as it stands, an ".skn"
// skin the same text compressed as qCompress writes it (a 4-byte big-endian length, then a zlib
// stream; scripts/pack-skin makes one).
//
// A skin changes colours only: the window's fonts, sizes and geometry stay as they are, so a
// skin cannot cut a caption. Keys of the section (any other key, such as a "stylesheet", is
// ignored):
//   window (required), base, alternatebase, button, highlight, tab, tabchecked, panel —
//     the backgrounds: the window; lists, edits and grids; their alternate rows; buttons; the
//     selection; the page tabs; the open page's tab; the status panel below the drawing;
//   windowtext, text, buttontext, highlightedtext, tabtext, tabcheckedtext — the texts on them.
// A missing background takes the built-in skin's colour (alternatebase that of base, button and
// panel that of window, tab that of button, tabchecked that of base); a missing text colour is
// black or white, whichever reads better on its background. Disabled controls show their text
// halfway between the text colour and the background.
//
// Skin files are small (the shipped ones are under 1 KiB), and a file is read only within
// bounds: at most kMaxSkinFileBytes of file and kMaxSkinTextBytes of text once unpacked. A
// larger file, a compressed one whose header claims or whose stream yields more, is refused
// before anything beyond the bounds is read or allocated.

#include <QByteArray>
#include <QColor>
#include <QPalette>
#include <QString>
#include <array>
#include <optional>
#include <vector>

class QMenu;
class QToolButton;
class QWidget;

namespace uz::app {

/// The largest skin file read, compressed or not (16 KiB).
inline constexpr qsizetype kMaxSkinFileBytes = 16 * 1024;
/// The largest skin description, once unpacked (16 KiB).
inline constexpr qsizetype kMaxSkinTextBytes = 16 * 1024;
/// The least contrast ratio of a text on its background in a shipped skin (WCAG AA).
inline constexpr double kMinTextContrast = 4.5;

/// The colours a skin sets, in the order of the keys above.
enum class SkinColour {
  Window,
  Base,
  AlternateBase,
  Button,
  Highlight,
  Tab,
  TabChecked,
  Panel,
  WindowText,
  Text,
  ButtonText,
  HighlightedText,
  TabText,
  TabCheckedText,
  Count
};
inline constexpr int kSkinColourCount = static_cast<int>(SkinColour::Count);

struct Skin {
  QString name;
  std::array<QColor, kSkinColourCount> colours;
  /// The window's palette made from `colours` (tabs and the status panel get their own).
  QPalette palette;

  const QColor& Colour(SkinColour c) const { return colours[static_cast<std::size_t>(c)]; }
};

/// One text the window draws on one background of a skin.
struct SkinTextPair {
  const char* text;        ///< the text colour's key, e.g. "windowtext"
  const char* background;  ///< the background colour's key, e.g. "panel"
  QColor textColour, backgroundColour;
};

/// Every text/background pair the window draws with `skin`'s colours: window texts on the
/// window and the status panel, texts on lists and their alternate rows, button texts, selected
/// texts, the selection colour as a text on lists (a missing recent graph), both tab states.
std::vector<SkinTextPair> SkinTextPairs(const Skin& skin);

/// WCAG contrast ratio of two opaque colours, (L1 + 0.05) / (L2 + 0.05) with the relative
/// luminances L1 ≥ L2 (sRGB decoded to linear light): 1 for equal colours, 21 for black on white.
double ContrastRatio(const QColor& a, const QColor& b);

/// Parses a skin description. Empty optional and a Russian `error` when the text is longer than
/// kMaxSkinTextBytes or has no "skin" section, no "window" colour, or a colour that is not
/// "#rrggbb" / a colour name or is not opaque.
std::optional<Skin> ParseSkin(const QByteArray& text, QString* error);

/// Reads a skin from the bytes of a skin file, unpacking them first when `compressed`. Empty
/// optional and a Russian `error` (without the file's name) when the file exceeds
/// kMaxSkinFileBytes, its header claims or its stream yields more than kMaxSkinTextBytes, the
/// stream is broken, or the text does not parse. Needs no QApplication; memory stays within the
/// bounds (plus zlib's 40 KiB of state).
std::optional<Skin> DecodeSkin(const QByteArray& fileBytes, bool compressed, QString* error);

/// Loads the skin file `path`, uncompressing it first when `compressed`. Empty optional and a
/// Russian `error` naming the file when it is no regular file, cannot be read, exceeds the
/// bounds, cannot be uncompressed or parsed. Reads at most kMaxSkinFileBytes + 1 bytes.
std::optional<Skin> LoadSkinFile(const QString& path, bool compressed, QString* error);

/// The compressed form of a skin description (what an ".skn" file holds).
QByteArray CompressSkin(const QByteArray& text);

/// The skin the window wears until another is loaded ("Стандартный").
const Skin& BuiltInSkin();

/// The widgets of a window a skin dresses: the window, whose palette reaches every control in
/// it, and those the window's palette does not dress: its pop-up menus (windows of their own),
/// the status panel (a background of its own) and the page tabs (colours of their own, the
/// open one apart). Whoever makes one of them adds it here.
struct SkinnedWidgets {
  QWidget* window = nullptr;
  std::vector<QMenu*> menus;
  QWidget* panel = nullptr;  ///< none when null
  std::vector<QToolButton*> tabs;
};

/// Re-skins `widgets.window` and every control in it: its palette, the menus, the tabs (the
/// open one in the "tabchecked" colours, following it as another opens) and the panel.
/// Touches colours only, never fonts, sizes or style sheets; applying one skin after another
/// leaves the window as if it had worn only the last.
void ApplySkin(const SkinnedWidgets& widgets, const Skin& skin);

/// Takes the skin off: the built-in look again, exactly as at the first start (ApplySkin with
/// BuiltInSkin()). The caller forgets its recorded skin file name itself.
void RestoreBuiltInSkin(const SkinnedWidgets& widgets);

}  // namespace uz::app
