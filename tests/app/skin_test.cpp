// Skins: readable shipped skins, colours only (fonts and sizes untouched), the way back to the
// built-in look, bounded reading of hostile skin files; Qt's own texts in Russian.

#include "app/skin.h"

#include <sys/stat.h>

#include <QDialogButtonBox>
#include <QDir>
#include <QFrame>
#include <QLabel>
#include <QMenu>
#include <QToolButton>
#include <filesystem>
#include <functional>
#include <random>

#include "app/page_control.h"
#include "app/pages/settings_page.h"
#include "app/pages/templates_page.h"
#include "app/qt_translations.h"
#include "app/status_panel.h"
#include "window_fixture.h"

namespace uz::app {
namespace {

using testing_support::HasPixelNear;
using testing_support::WindowTest;
using uz::testing_support::ReadFile;
using uz::testing_support::WriteFile;

const QString kSkins = QStringLiteral(UZLOVIK_SKINS_DIR);

// The name has the form "#rrggbb" in lower case, so expected values must be written that way; a
// failed check then prints readable colours.
QString Hex(const QColor& c) {
  return c.name();
}

std::string Text(const QString& s) {
  return s.toStdString();
}

// Every skin file shipped in skins/, by its full name.
QStringList ShippedSkinFiles() {
  QStringList files;
  for (const QString& name :
       QDir(kSkins).entryList({QStringLiteral("*.ini"), QStringLiteral("*.skn")}, QDir::Files))
    files << kSkins + QLatin1Char('/') + name;
  return files;
}

// The reader is chosen by the lower-case ".skn" ending; a file with another ending is read as
// plain text.
std::optional<Skin> Load(const QString& file, QString* error) {
  return LoadSkinFile(file, file.endsWith(QStringLiteral(".skn")), error);
}

TEST(Skins, ShippedSkinsKeepEveryTextReadable) {
  const QStringList files = ShippedSkinFiles();
  // An empty or wrong directory would let the loop below pass without checking a single skin.
  ASSERT_GE(files.size(), 6) << Text(kSkins);
  for (const QString& file : files) {
    SCOPED_TRACE(Text(file));
    QString error;
    const auto skin = Load(file, &error);
    ASSERT_TRUE(skin) << Text(error);
    const auto pairs = SkinTextPairs(*skin);
    // The count is pinned so that a text dropped from the list of pairs cannot escape the contrast
    // check unnoticed.
    EXPECT_EQ(pairs.size(), 9u);
    for (const SkinTextPair& p : pairs) {
      const double ratio = ContrastRatio(p.textColour, p.backgroundColour);
      EXPECT_GE(ratio, kMinTextContrast)
          << p.text << " " << Text(Hex(p.textColour)) << " on " << p.background << " "
          << Text(Hex(p.backgroundColour)) << ": " << ratio << " : 1";
    }
  }
}

TEST(Skins, CompressedSkinsHoldTheirDescriptionsAndStandardIsTheBuiltInLook) {
  for (const QString& file : ShippedSkinFiles()) {
    if (!file.endsWith(QStringLiteral(".skn"))) continue;
    SCOPED_TRACE(Text(file));
    QString twin = file;
    // Only the last four characters are replaced, so Sky.skn gives Sky.ini whatever else the path
    // contains.
    twin.replace(twin.size() - 4, 4, QStringLiteral(".ini"));
    ASSERT_TRUE(QFileInfo::exists(twin)) << "an .skn ships beside the .ini it was packed from";
    // The unpacked bytes must equal the .ini exactly, so even an edited comment in the description
    // calls for packing again.
    EXPECT_EQ(qUncompress(QByteArray::fromStdString(ReadFile(Text(file)))),
              QByteArray::fromStdString(ReadFile(Text(twin))))
        << "packed from an older description: run scripts/pack-skin";
  }
  QString error;
  // Standard.ini repeats in a file what BuiltInSkin() holds in code, so a change to one must be
  // made in the other too. The colours and the palette built from them are compared separately.
  const auto standard = Load(kSkins + QStringLiteral("/Standard.ini"), &error);
  ASSERT_TRUE(standard) << Text(error);
  EXPECT_EQ(standard->name, BuiltInSkin().name);
  EXPECT_EQ(standard->colours, BuiltInSkin().colours);
  EXPECT_EQ(standard->palette, BuiltInSkin().palette);
}

struct ContrastCase {
  const char* a;
  const char* b;
  double ratio;
};

class Contrast : public ::testing::TestWithParam<ContrastCase> {};

TEST_P(Contrast, GivesTheWcagRatioInBothOrders) {
  const ContrastCase& c = GetParam();
  // The ratio is (lighter + 0.05) / (darker + 0.05) over relative luminance, so black on white
  // gives 1.05 / 0.05 = 21, and swapping the colours changes nothing. The tolerance fits figures
  // rounded to two decimals.
  EXPECT_NEAR(ContrastRatio(QColor(c.a), QColor(c.b)), c.ratio, 0.005) << c.a << " on " << c.b;
  EXPECT_NEAR(ContrastRatio(QColor(c.b), QColor(c.a)), c.ratio, 0.005);
}

// Published WCAG figures: #767676 is the lightest grey that passes 4.5 : 1 on white.
INSTANTIATE_TEST_SUITE_P(Cases, Contrast,
                         ::testing::Values(ContrastCase{"#000000", "#ffffff", 21.0},
                                           ContrastCase{"#123456", "#123456", 1.0},
                                           ContrastCase{"#767676", "#ffffff", 4.54},
                                           ContrastCase{"#777777", "#ffffff", 4.48},
                                           ContrastCase{"#ff0000", "#ffffff", 4.0},
                                           ContrastCase{"#0000ff", "#000000", 2.44}));

TEST(Skins, MissingColoursFollowTheirBackgroundsAndOtherKeysChangeNothing) {
  QString error;
  // Only the window and button colours are given. The stylesheet and font keys are passed over
  // without an error, so a skin cannot change sizes through them.
  const auto dark = ParseSkin(
      "[skin]\nwindow=#202020\nbutton=#f0f0f0\n"
      "stylesheet=* { font-size: 40px; padding: 20px; }\nfont=Arial,40\n",
      &error);
  ASSERT_TRUE(dark) << Text(error);
  EXPECT_EQ(Hex(dark->Colour(SkinColour::WindowText)), "#ffffff") << "white on a dark window";
  EXPECT_EQ(Hex(dark->Colour(SkinColour::ButtonText)), "#000000") << "black on a light button";
  // The field background does not follow the dark window: it falls back to white, and its text to
  // black.
  EXPECT_EQ(Hex(dark->Colour(SkinColour::Base)), "#ffffff");
  EXPECT_EQ(Hex(dark->Colour(SkinColour::Text)), "#000000");
  EXPECT_EQ(Hex(dark->Colour(SkinColour::Panel)), "#202020") << "the panel takes the window's";
  EXPECT_EQ(Hex(dark->Colour(SkinColour::Tab)), "#f0f0f0") << "the tabs take the buttons'";
  for (const SkinTextPair& p : SkinTextPairs(*dark))
    EXPECT_GE(ContrastRatio(p.textColour, p.backgroundColour), kMinTextContrast) << p.text;
  // Disabled texts are dimmed, so that a disabled control shows as one.
  EXPECT_NE(dark->palette.color(QPalette::Disabled, QPalette::WindowText),
            dark->palette.color(QPalette::Active, QPalette::WindowText));

  // In turn: a wrong digit, a colour with an alpha part, a named transparent colour, a missing
  // [skin] section, and a section without the window colour, which is required.
  for (const char* bad : {"[skin]\nwindow=#12345g\n", "[skin]\nwindow=#80ffffff\n",
                          "[skin]\nwindow=#ffffff\ntext=transparent\n", "[other]\nwindow=#123\n",
                          "[skin]\ntext=#000000\n"}) {
    // Cleared each time, so that the message of the previous case cannot pass for this one's.
    error.clear();
    EXPECT_FALSE(ParseSkin(bad, &error)) << bad;
    EXPECT_FALSE(error.isEmpty()) << bad;
  }
}

// --- Bounds ---

// A valid skin description padded with a comment to exactly `size` bytes.
QByteArray SkinText(qsizetype size) {
  QByteArray text = "[skin]\nname=Проба\nwindow=#ffffff\n;";
  // Sizes are in bytes, and the Cyrillic name takes two per letter, so the fixed part is 39 bytes
  // long. For a size of 300 this adds 260 letters, and the line end makes 300. The size must
  // therefore be at least 40.
  text.append(size - text.size() - 1, 'x');
  text.append('\n');
  return text;
}

// `payload` compressed with a header that claims `claimed` bytes.
QByteArray WithClaim(const QByteArray& payload, quint32 claimed) {
  QByteArray bytes = qCompress(payload, 9);
  // qCompress puts the unpacked length in the first four bytes, highest byte first. Only those are
  // overwritten: a claim of 300 becomes 00 00 01 2C, and the stream behind it stays intact.
  for (int i = 0; i < 4; ++i) bytes[i] = static_cast<char>(claimed >> (24 - 8 * i));
  return bytes;
}

// The bytes come from a function, so the large inputs are built when their case runs and not when
// the cases are registered.
struct BoundCase {
  const char* name;
  std::function<QByteArray()> bytes;
  bool compressed;
  const char* error;  // a part of the refusal; nullptr = accepted
};

// GoogleTest finds this by argument lookup and names the case in its output; otherwise it would
// dump the raw bytes of the structure.
void PrintTo(const BoundCase& c, std::ostream* os) {
  *os << c.name;
}

class SkinBounds : public ::testing::TestWithParam<BoundCase> {};

TEST_P(SkinBounds, RefusesBeyondTheBoundsAndAcceptsUpToThem) {
  const BoundCase& c = GetParam();
  const QByteArray bytes = c.bytes();
  QString error;
  const auto skin = DecodeSkin(bytes, c.compressed, &error);
  if (!c.error) {
    ASSERT_TRUE(skin) << Text(error);
    // The name is checked to show that the description was really parsed, and that its UTF-8 text
    // came through the unpacking.
    EXPECT_EQ(skin->name, "Проба");
  } else {
    EXPECT_FALSE(skin);
    EXPECT_TRUE(error.contains(QString::fromUtf8(c.error))) << Text(error);
  }
}

// Each bound is tried at its exact value and one byte above. The padding is one repeated letter,
// which packs very small, so the compressed cases pass the limit on the file and reach the one on
// the unpacked text. 8 << 20 is 8 MiB, and 0xffffffff is the 4294967295 named in the refusal. The
// truncated case keeps the length header and only the start of the stream.
INSTANTIATE_TEST_SUITE_P(
    Cases, SkinBounds,
    ::testing::Values(
        BoundCase{"IniAtTheBound", [] { return SkinText(kMaxSkinFileBytes); }, false, nullptr},
        BoundCase{"IniOneByteOver", [] { return SkinText(kMaxSkinFileBytes + 1); }, false,
                  "файл больше 16 КБ"},
        BoundCase{"UnpackedAtTheBound", [] { return CompressSkin(SkinText(kMaxSkinTextBytes)); },
                  true, nullptr},
        BoundCase{"UnpackedOneByteOver",
                  [] { return CompressSkin(SkinText(kMaxSkinTextBytes + 1)); }, true,
                  "распакованный скин больше 16 КБ"},
        // The header claims a small text; the stream yields 8 MiB from 8 KB of file.
        BoundCase{"StreamLongerThanItsHeader", [] { return WithClaim(SkinText(8 << 20), 300); },
                  true, "распакованный скин больше 16 КБ"},
        BoundCase{"HeaderClaimsFourGigabytes", [] { return WithClaim(SkinText(300), 0xffffffffu); },
                  true, "заголовок обещает 4294967295 байт"},
        BoundCase{"TruncatedStream", [] { return CompressSkin(SkinText(300)).left(40); }, true,
                  "сжатые данные повреждены"},
        BoundCase{"NotCompressed", [] { return SkinText(300); }, true,
                  "файл не является сжатым скином"},
        BoundCase{"EmptyCompressed", [] { return QByteArray(); }, true,
                  "файл не является сжатым скином"}),
    [](const ::testing::TestParamInfo<BoundCase>& info) { return std::string(info.param.name); });

// --- The window ---

// The fonts of every widget and the geometry of every control the window names (Qt's own
// parts of a control are laid out lazily, when their page is first shown).
struct Look {
  std::map<std::string, std::string> fonts;
  std::map<std::string, QRect> geometry;
};

// Walks up to the root and puts each parent's name in front, so a label "l" in a window "w" gives
// "w/l/". Controls with the same name under different parents keep different paths.
std::string PathOf(const QObject* o) {
  std::string path;
  for (; o; o = o->parent()) path = o->objectName().toStdString() + "/" + path;
  return path;
}

// Unnamed widgets are numbered in the order they are found; otherwise siblings without a name
// would share one key and overwrite each other. Two looks can thus be compared only while no
// widget is added, removed or reordered between them.
Look LookOf(QWidget* window) {
  Look look;
  int unnamed = 0;
  for (QWidget* w : window->findChildren<QWidget*>()) {
    const QString name = w->objectName();
    const std::string key =
        PathOf(w) + (name.isEmpty() ? "#" + std::to_string(unnamed++) : std::string());
    look.fonts[key] = w->font().toString().toStdString();
    // Fonts are kept for every widget, but geometry only for those with a name that does not begin
    // with "qt_", the prefix of Qt's internal parts.
    if (!name.isEmpty() && !name.startsWith(QStringLiteral("qt_")))
      look.geometry[key] = w->geometry();
  }
  return look;
}

void ExpectSameLook(const Look& after, const Look& before) {
  EXPECT_EQ(after.fonts, before.fonts);
  // The sizes are compared first, and then each rectangle by its path, so that a failure names the
  // control that moved.
  ASSERT_EQ(after.geometry.size(), before.geometry.size());
  for (const auto& [path, rect] : before.geometry) EXPECT_EQ(after.geometry.at(path), rect) << path;
}

class SkinWindowTest : public WindowTest {
 protected:
  // Replaces the queued answers with this one file and goes through the real button. It works on
  // the fixture's form, so Start() has to come first.
  void Pick(const QString& file) {
    host.openAnswers = {file};
    QTest::mouseClick(form->Page<SettingsPage>().btnselectskin, Qt::LeftButton);
  }
};

TEST_F(SkinWindowTest, EachShippedSkinChangesColoursOnlyAndEveryLabelTakesIt) {
  TForm1& f = Start();
  // Every skin is compared with this first look and not with the one before it, so small shifts
  // cannot add up unseen from skin to skin.
  const Look before = LookOf(&f);
  for (const QString& file : ShippedSkinFiles()) {
    SCOPED_TRACE(Text(file));
    Pick(file);
    ASSERT_TRUE(host.messages.empty()) << Text(host.messages.front().text);
    const Skin& skin = f.Page<SettingsPage>().CurrentSkin();
    // Stops here if the skin was not taken; the checks below would otherwise test the previous
    // skin against itself.
    ASSERT_EQ(f.Page<SettingsPage>().SkinFileName(), file);
    ExpectSameLook(LookOf(&f), before);
    const QColor windowText = skin.Colour(SkinColour::WindowText);
    // The palette of each label is read directly, so a label that keeps colours of its own is
    // found even on a page that is not open.
    for (QLabel* label : f.findChildren<QLabel*>())
      EXPECT_EQ(Hex(label->palette().color(QPalette::Active, QPalette::WindowText)),
                Hex(windowText))
          << PathOf(label);
    EXPECT_EQ(Hex(f.Status().palette().color(QPalette::Window)),
              Hex(skin.Colour(SkinColour::Panel)));
    // Pop-up menus are windows of their own, which take no colours from the main window.
    for (QMenu* menu : f.findChildren<QMenu*>()) {
      EXPECT_EQ(Hex(menu->palette().color(QPalette::Active, QPalette::Window)),
                Hex(skin.palette.color(QPalette::Active, QPalette::Window)))
          << PathOf(menu);
      EXPECT_EQ(Hex(menu->palette().color(QPalette::Active, QPalette::WindowText)), Hex(windowText))
          << PathOf(menu);
    }
    // The text itself is drawn in the skin's colour, on the skin's background.
    const QImage status = f.Status().lblsvyazcount2->grab().toImage();
    // Smoothed letters may hold no pixel of the exact colour, hence the tolerance of 24. The
    // background is a flat fill and must match exactly.
    EXPECT_TRUE(HasPixelNear(status, windowText, 24)) << Text(Hex(windowText));
    EXPECT_TRUE(HasPixelNear(status, skin.Colour(SkinColour::Panel), 0));
    PageControl& pages = f.Tabs();
    for (int i = 0; i < pages.Count(); ++i) {
      QToolButton* tab = pages.Tab(i);
      // The open tab takes the checked text colour and the others the plain one, so both are
      // checked for each skin.
      const bool open = i == pages.CurrentIndex();
      EXPECT_EQ(Hex(tab->palette().color(QPalette::Active, QPalette::ButtonText)),
                Hex(skin.Colour(open ? SkinColour::TabCheckedText : SkinColour::TabText)))
          << Text(tab->text());
    }
  }
}

TEST_F(SkinWindowTest, OpeningAnotherPageMovesTheCheckedColours) {
  TForm1& f = Start();
  Pick(kSkins + QStringLiteral("/Graphite.skn"));
  PageControl& pages = f.Tabs();
  const int other = pages.IndexOf(&f.Page<TemplatesPage>());
  const int was = pages.CurrentIndex();
  // If the templates page were already open, the click would change nothing and the colours below
  // would prove nothing.
  ASSERT_NE(other, was);
  QTest::mouseClick(pages.Tab(other), Qt::LeftButton);
  ASSERT_EQ(pages.CurrentIndex(), other);
  // These two values are Graphite's own button colours for a checked and an unchecked tab, so a
  // change of that skin must be repeated here.
  EXPECT_EQ(Hex(pages.Tab(other)->palette().color(QPalette::Button)), "#e0a030");
  EXPECT_EQ(Hex(pages.Tab(was)->palette().color(QPalette::Button)), "#4a5056");
}

TEST_F(SkinWindowTest, RestoringTheBuiltInLookGivesTheFirstPictureAgain) {
  TForm1& f = Start();
  // Pending layout and paint events are finished before the first picture, since it is later
  // compared pixel by pixel.
  QApplication::processEvents();
  const QImage first = f.grab().toImage();
  const Look firstLook = LookOf(&f);
  // Two skins are worn one after the other, so the restore has to clear whatever either of them
  // left behind.
  Pick(kSkins + QStringLiteral("/Graphite.skn"));
  Pick(kSkins + QStringLiteral("/Malachite.ini"));
  // Shows that the skins do alter the picture; without this, the equality after the restore would
  // mean little.
  ASSERT_NE(f.grab().toImage(), first);
  RestoreBuiltInSkin(f.Skinned());
  QApplication::processEvents();
  EXPECT_EQ(f.grab().toImage(), first);
  ExpectSameLook(LookOf(&f), firstLook);
  EXPECT_EQ(f.palette(), BuiltInSkin().palette);

  // The same return, this time by picking a file, after yet another skin has been worn.
  Pick(kSkins + QStringLiteral("/Sky.skn"));
  Pick(kSkins + QStringLiteral("/Standard.ini"));
  QApplication::processEvents();
  EXPECT_EQ(f.grab().toImage(), first) << "the shipped Standard.ini is the built-in look";
}

// Hostile files, made in the test; each is refused with a message and the look is kept.
struct HostileCase {
  const char* name;
  const char* file;
  std::function<void(const std::string& path)> make;
  const char* error;
};

void PrintTo(const HostileCase& c, std::ostream* os) {
  *os << c.name;
}

class HostileSkin : public SkinWindowTest, public ::testing::WithParamInterface<HostileCase> {};

TEST_P(HostileSkin, IsRefusedInRussianAndTheLookStays) {
  const HostileCase& c = GetParam();
  const std::string path = File(c.file);
  c.make(path);
  TForm1& f = Start();
  const QString malachite = kSkins + QStringLiteral("/Malachite.ini");
  // A good skin is put on first. If a refusal dropped back to the built-in look instead of keeping
  // the current one, the name, palette and picture would all differ.
  Pick(malachite);
  ASSERT_EQ(f.Page<SettingsPage>().CurrentSkin().name, "Малахит");
  const QPalette palette = f.palette();
  const QImage look = f.grab().toImage();

  Pick(QString::fromStdString(path));
  ASSERT_EQ(host.messages.size(), 1u);
  const QString& text = host.messages[0].text;
  // The message has to begin with the full path of the picked file, followed by the reason, which
  // is checked separately.
  EXPECT_TRUE(text.startsWith(
      QStringLiteral("Не удалось загрузить скин «%1»: ").arg(QString::fromStdString(path))))
      << Text(text);
  EXPECT_TRUE(text.contains(QString::fromUtf8(c.error))) << Text(text);
  EXPECT_EQ(f.Page<SettingsPage>().CurrentSkin().name, "Малахит");
  EXPECT_EQ(f.Page<SettingsPage>().SkinFileName(), malachite);
  EXPECT_EQ(f.palette(), palette);
  EXPECT_EQ(f.Page<SettingsPage>().edtskin->text(), QString::fromUtf8(c.file))
      << "the dialog's name is shown";
  // The field now shows the refused file's name, which would be a difference in the picture. It is
  // set back so that only a change of the look itself can fail the comparison.
  f.Page<SettingsPage>().edtskin->setText(QStringLiteral("Malachite.ini"));
  EXPECT_EQ(f.grab().toImage(), look);
}

// The conversion goes by length, so zero bytes survive. Packed data can begin with them, because
// the length header comes first.
void Write(const std::string& path, const QByteArray& bytes) {
  WriteFile(path, bytes.toStdString());
}

// Most cases are caught by size or by the claimed length, the last three by what the path is. 64
// << 20 is 64 MiB of one letter, which even when packed is larger than a skin file may be, so it
// is refused by its size on disk.
INSTANTIATE_TEST_SUITE_P(
    Cases, HostileSkin,
    ::testing::Values(
        // 64 MiB packed into about 65 KB.
        HostileCase{"LargeCompressed", "large.skn",
                    [](const std::string& p) { Write(p, qCompress(QByteArray(64 << 20, 'a'), 9)); },
                    "файл больше 16 КБ"},
        // An 8 KB file whose stream unpacks to 8 MiB under a modest header.
        HostileCase{
            "Bomb", "bomb.skn",
            [](const std::string& p) { Write(p, WithClaim(QByteArray(8 << 20, 'a'), 400)); },
            "распакованный скин больше 16 КБ"},
        // A real skin's stream under a header that asks for 4 GB.
        HostileCase{"HeaderClaimsFourGigabytes", "claim.skn",
                    [](const std::string& p) {
                      // The macro is used here because kSkins is a QString in these tests, while
                      // ReadFile works with standard strings.
                      Write(p, WithClaim(QByteArray::fromStdString(
                                             ReadFile(UZLOVIK_SKINS_DIR "/Graphite.ini")),
                                         0xffffffffu));
                    },
                    "заголовок обещает 4294967295 байт"},
        HostileCase{"LargeUncompressed", "large.ini",
                    [](const std::string& p) {
                      // A fixed seed gives the same bytes on every run, so a failure can be
                      // repeated.
                      std::mt19937 random(15);  // seed
                      QByteArray bytes = "[skin]\nwindow=#ffffff\n";
                      // The loop stops at the first size above the limit, so the file is exactly
                      // one byte too long.
                      while (bytes.size() <= kMaxSkinFileBytes)
                        bytes.append(static_cast<char>('a' + random() % 26));
                      Write(p, bytes);
                    },
                    "файл больше 16 КБ"},
        // A pipe would block the window until someone writes to it.
        HostileCase{"Fifo", "pipe.skn",
                    [](const std::string& p) { ASSERT_EQ(mkfifo(p.c_str(), 0600), 0); },
                    "это не обычный файл"},
        HostileCase{"Folder", "folder.ini",
                    [](const std::string& p) { std::filesystem::create_directory(p); },
                    "это не обычный файл"},
        HostileCase{"Missing", "gone.skn", [](const std::string&) {}, "файл не найден"}),
    [](const ::testing::TestParamInfo<HostileCase>& info) { return std::string(info.param.name); });

// --- Qt's own texts ---

TEST(QtTranslations, StandardButtonsAndDialogsSpeakRussian) {
  const std::unique_ptr<QTranslator> russian = LoadQtRussian();
  ASSERT_TRUE(russian) << "Qt's Russian texts are missing: scripts/setup-deps installs "
                          "qt6-translations-l10n";
  // Installing does not hand over ownership: the translator still belongs to the pointer above. It
  // must come before the button box, which takes its texts when it is built.
  QCoreApplication::installTranslator(russian.get());
  QDialogButtonBox buttons(QDialogButtonBox::Cancel | QDialogButtonBox::Open);
  EXPECT_EQ(buttons.button(QDialogButtonBox::Cancel)->text(), "Отмена");
  EXPECT_EQ(buttons.button(QDialogButtonBox::Open)->text(), "Открыть");
  // The context and the source text, with its "&", must match Qt's own exactly; an unknown text
  // would come back in English.
  EXPECT_EQ(QCoreApplication::translate("QFileDialog", "File &name:"), "&Имя файла:");
  // Translators act on the whole application, so this one is taken out again to leave the other
  // tests with the English texts. The new box below shows that it is gone.
  QCoreApplication::removeTranslator(russian.get());
  QDialogButtonBox english(QDialogButtonBox::Cancel);
  EXPECT_EQ(english.button(QDialogButtonBox::Cancel)->text(), "Cancel");
}

}  // namespace
}  // namespace uz::app
