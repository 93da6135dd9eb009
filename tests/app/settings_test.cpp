// The "Настройки" page: the options file round trip, the options-file edit and the skins.

#include <sys/stat.h>

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

#include "app/color_button.h"
#include "app/skin.h"
#include "window_fixture.h"

namespace uz::app {
namespace {

using testing_support::WindowTest;
using uz::testing_support::ReadFile;
using uz::testing_support::WriteFile;

// The directory is held without a trailing slash, so callers add "/" themselves.
const std::string kSkins = UZLOVIK_SKINS_DIR;

// The radius and the vertex colour are moved away from their standard values first, so that the
// Standard button has something to undo: 17 goes back to 10, and ColorV is written as 0 rather
// than 255.
TEST_F(WindowTest, StandardThenSaveGivesExactLinesAndReloadRestores) {
  TForm1& f = Start();
  f.Page<SettingsPage>().EdtRad->setValue(17);
  f.Page<SettingsPage>().btnColorV->SetColor(255);
  QTest::mouseClick(f.Page<SettingsPage>().btnDefaultOptions, Qt::LeftButton);
  EXPECT_EQ(f.Settings().rad, 10);
  const std::string file = File("saved.ini");
  // The dialog answer has to be queued before the click, because the click runs the whole save and
  // the checks follow at once.
  host.saveAnswers = {QString::fromStdString(file)};
  QTest::mouseClick(f.Page<SettingsPage>().btnSaveOptions, Qt::LeftButton);
  EXPECT_EQ(host.saves.at(0).filter, "INI File (*.ini)");
  // The whole file is compared, so key order and the mixed letter case of the keys count too.
  // Colours are written in decimal: 32768 is 0x008000 and 8388736 is 0x800080.
  EXPECT_EQ(ReadFile(file),
            "[chk]\nchkNov=1\nchkNamee=1\nchkOptVes=0\n"
            "[color]\nColorV=0\nMoveV=32768\nDragV=8388736\nDelV=255\ncolorE=0\nmovee=32768\n"
            "delE=255\nrect=0\nselv=8421376\nsele=8421376\n"
            "[num]\ndelta=3\nrad=10\nsizefont=12\n"
            "[skin]\nfile=\n");
  EXPECT_EQ(f.Settings().filesave, file);
  EXPECT_EQ(f.Page<SettingsPage>().edtFileOpt->text().toStdString(), file);

  // These edits reach the settings at once but are not saved, so the reload below has to drop them
  // in favour of the file's delta=3 and chkOptVes=0.
  f.Page<SettingsPage>().EdtDelta->setValue(6);
  f.Page<SettingsPage>().chkOptVes->setChecked(true);
  EXPECT_EQ(f.Settings().delta, 6);
  EXPECT_TRUE(f.Settings().ShowVes);
  QTest::mouseClick(f.Page<SettingsPage>().btnReloadoptions, Qt::LeftButton);
  EXPECT_EQ(f.Page<SettingsPage>().EdtDelta->value(), 3);
  EXPECT_EQ(f.Settings().delta, 3);
  EXPECT_FALSE(f.Settings().ShowVes);
  EXPECT_EQ(f.Settings().sizefont, 12);
}

TEST_F(WindowTest, OpenLoadsFileAndCancelShowsDefaultButKeepsTheName) {
  TForm1& f = Start();
  const std::string file = File("big.ini");
  WriteFile(file, "[num]\nrad=50\n[color]\nColorV=0xFF\n");
  // Answers are used in order: the first click gets the file, the second an empty name, which
  // stands for a cancelled dialog.
  host.openAnswers = {QString::fromStdString(file), QString()};
  QTest::mouseClick(f.Page<SettingsPage>().btnOpenOpt, Qt::LeftButton);
  // The file asks for 50, and both the settings and the spin box end up with 20. The colour
  // written as 0xFF is read as hexadecimal and gives 255.
  EXPECT_EQ(f.Settings().rad, 20);
  EXPECT_EQ(f.Page<SettingsPage>().EdtRad->value(), 20);
  EXPECT_EQ(f.Settings().colorV, 255);
  // The file has no sizefont key, and the value then is 18, not the 12 that the Standard button
  // sets.
  EXPECT_EQ(f.Settings().sizefont, 18);
  EXPECT_EQ(f.Settings().filesave, file);
  QTest::mouseClick(f.Page<SettingsPage>().btnOpenOpt, Qt::LeftButton);
  EXPECT_EQ(f.Page<SettingsPage>().edtFileOpt->text(), "Default");
  EXPECT_EQ(f.Settings().filesave, file);
  // Without this change the radius would already be 20, and the last check would pass even if the
  // reload read nothing.
  f.Page<SettingsPage>().EdtRad->setValue(8);
  QTest::mouseClick(f.Page<SettingsPage>().btnReloadoptions, Qt::LeftButton);
  EXPECT_EQ(f.Settings().rad, 20) << "the previous file is read again";
}

// A pipe picked as the options file is refused with a word: reading it would wait for a writer.
TEST_F(WindowTest, OpenRefusesAFifoAndKeepsTheSettingsAndTheFileInUse) {
  TForm1& f = Start();
  const std::string file = File("mine.ini");
  WriteFile(file, "[num]\nrad=15\n");
  const std::string pipe = File("pipe.ini");
  // An assertion, because without the pipe the second click would meet a missing file and test
  // another refusal.
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
  host.openAnswers = {QString::fromStdString(file), QString::fromStdString(pipe)};
  QTest::mouseClick(f.Page<SettingsPage>().btnOpenOpt, Qt::LeftButton);
  // 15 differs from the starting radius of 10, so the later check can tell kept settings from
  // reset ones.
  ASSERT_EQ(f.Settings().rad, 15);
  QTest::mouseClick(f.Page<SettingsPage>().btnOpenOpt, Qt::LeftButton);
  ASSERT_EQ(host.messages.size(), 1u);
  EXPECT_EQ(host.messages[0].icon, QMessageBox::Critical);
  EXPECT_EQ(host.messages[0].text.toStdString(),
            "Не удалось загрузить настройки «" + pipe + "»: это не обычный файл");
  EXPECT_EQ(f.Settings().rad, 15);
  EXPECT_EQ(f.Settings().filesave, file);
  EXPECT_EQ(f.Page<SettingsPage>().edtFileOpt->text().toStdString(), file);
}

TEST_F(WindowTest, NewVertexColourReachesEveryVertexAtOnce) {
  TForm1& f = Start();
  MakeVertex(50, 50);
  MakeVertex(150, 50);
  // Vertices are numbered from 1. The second one wears the hover colour here, which shows that the
  // new colour replaces that as well and does not only reach vertices in the old plain colour.
  f.Graph()->V[2]->status = f.Settings().movev;  // shown hovered
  f.Page<SettingsPage>().btnColorV->SetColor(0x0000FF);
  EXPECT_EQ(f.Settings().colorV, 0x0000FF);
  EXPECT_EQ(f.Graph()->V[1]->status, 0x0000FF);
  EXPECT_EQ(f.Graph()->V[2]->status, 0x0000FF);
  // With the starting radius of 10, the point (50, 40) lies on the top edge of the vertex centred
  // at (50, 50).
  EXPECT_GT(f.Area().Image().pixelColor(50, 40).red(), 100) << "redrawn";
}

// Enter changes only which file is in use: the radius stays 10 although the file says 19. A name
// that does not exist is replaced by the one in use. Both the main Enter key and the keypad one
// are tried.
TEST_F(WindowTest, EnterInOptionsEditTakesOnlyAnExistingFile) {
  TForm1& f = Start();
  const std::string file = File("other.ini");
  WriteFile(file, "[num]\nrad=19\n");
  f.Page<SettingsPage>().edtFileOpt->setText(QString::fromStdString(file));
  QTest::keyClick(f.Page<SettingsPage>().edtFileOpt, Qt::Key_Return);
  EXPECT_EQ(f.Settings().filesave, file);
  EXPECT_EQ(f.Settings().rad, 10) << "no settings are read";
  f.Page<SettingsPage>().edtFileOpt->setText(QStringLiteral("/no/such.ini"));
  QTest::keyClick(f.Page<SettingsPage>().edtFileOpt, Qt::Key_Enter);
  EXPECT_EQ(f.Page<SettingsPage>().edtFileOpt->text().toStdString(), file);
  f.Page<SettingsPage>().edtFileOpt->setText(QStringLiteral("/no/such.ini"));
  // An ordinary key is plain typing, so the wrong name left in the field must not become the file
  // in use.
  QTest::keyClick(f.Page<SettingsPage>().edtFileOpt, Qt::Key_A);
  EXPECT_EQ(f.Settings().filesave, file);
}

struct SkinCase {
  const char* name;
  std::string file;      // picked in the dialog; "" = cancelled
  const char* skinName;  // the skin worn afterwards
  const char* shown;     // edtskin
  bool error;
  bool recorded;  // the holder records the file
};

// WindowTest already is a test fixture, so only the parameter interface is added; TestWithParam
// would bring in a second Test base.
class SkinSwitch : public WindowTest, public ::testing::WithParamInterface<SkinCase> {};

TEST_P(SkinSwitch, LoadsByExtensionAndKeepsTheSkinOnFailure) {
  const SkinCase& c = GetParam();
  WriteFile(File("broken.skn"), "not compressed");
  // A byte copy of a good skin, so the capital letters of the extension are the one reason for it
  // not to load.
  WriteFile(File("CAPS.SKN"), ReadFile(kSkins + "/Graphite.skn"));
  // An empty or absolute name is used as it stands, "skins:" means the shipped directory, and
  // other names lie among the test's own files. For "skins:Graphite.skn", substr(6) cuts the
  // prefix and leaves Graphite.skn. The empty check comes first, before the first character is
  // looked at.
  const std::string file =
      c.file.empty() || c.file[0] == '/'
          ? c.file
          : (c.file.rfind("skins:", 0) == 0 ? kSkins + "/" + c.file.substr(6) : File(c.file));
  TForm1& f = Start();
  host.openAnswers = {QString::fromStdString(file)};
  QTest::mouseClick(f.Page<SettingsPage>().btnselectskin, Qt::LeftButton);
  EXPECT_EQ(host.opens.at(0).title, "Open skin");
  EXPECT_EQ(host.opens.at(0).filter, "Compressed skin (*.skn);;UnCompressed skin (*.ini)");
  EXPECT_EQ(f.Page<SettingsPage>().CurrentSkin().name, QString::fromUtf8(c.skinName));
  EXPECT_EQ(f.Page<SettingsPage>().edtskin->text(), QString::fromUtf8(c.shown));
  EXPECT_EQ(host.messages.size(), c.error ? 1u : 0u);
  // The field shows the picked name even after a failure, while the recorded name stays empty
  // unless the skin was loaded.
  EXPECT_EQ(f.Page<SettingsPage>().SkinFileName().toStdString(), c.recorded ? file : "");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SkinSwitch,
    ::testing::Values(
        SkinCase{"Uncompressed", "skins:Malachite.ini", "Малахит", "Malachite.ini", false, true},
        SkinCase{"Compressed", "skins:Graphite.skn", "Графит", "Graphite.skn", false, true},
        SkinCase{"CapitalExtensionNotLoaded", "CAPS.SKN", "Стандартный", "CAPS.SKN", false, false},
        SkinCase{"BrokenFileKeepsSkin", "broken.skn", "Стандартный", "broken.skn", true, false},
        SkinCase{"CancelledAtFirstUse", "", "Стандартный", "", false, false}),
    [](const ::testing::TestParamInfo<SkinCase>& info) { return std::string(info.param.name); });

TEST_F(WindowTest, OptionsFileCarriesTheSkinBothWays) {
  TForm1& f = Start();
  const std::string skin = kSkins + "/Sky.skn";
  host.openAnswers = {QString::fromStdString(skin)};
  f.Page<SettingsPage>().btnselectskinClick();
  const std::string file = File("with-skin.ini");
  host.saveAnswers = {QString::fromStdString(file)};
  f.Page<SettingsPage>().btnSaveOptionsClick();
  EXPECT_NE(ReadFile(file).find("[skin]\nfile=" + skin + "\n"), std::string::npos);

  WriteFile(File("o2.ini"), "[skin]\nfile=" + kSkins + "/Malachite.ini\n");
  // The name is set directly, so the reload reads this file without going through the dialog.
  f.Settings().filesave = File("o2.ini");
  f.Page<SettingsPage>().btnReloadoptionsClick();
  EXPECT_EQ(f.Page<SettingsPage>().CurrentSkin().name, "Малахит");
  EXPECT_EQ(f.Page<SettingsPage>().edtskin->text(), "Malachite.ini");

  // The capital extension is skipped here as in the dialog, so the missing path raises no message.
  // Unlike the dialog, the reload still records the name.
  WriteFile(File("o3.ini"), "[skin]\nfile=/x/Dark.SKN\n");
  f.Settings().filesave = File("o3.ini");
  f.Page<SettingsPage>().btnReloadoptionsClick();
  EXPECT_EQ(f.Page<SettingsPage>().CurrentSkin().name, "Малахит") << "nothing loaded";
  EXPECT_EQ(f.Page<SettingsPage>().SkinFileName(), "/x/Dark.SKN")
      << "the name is recorded all the same";
  EXPECT_EQ(f.Page<SettingsPage>().edtskin->text(), "Dark.SKN");
  EXPECT_TRUE(host.messages.empty());
}

TEST(Skins, ShippedSkinsParseAndCompressedFormRoundTrips) {
  for (const char* name : {"Malachite.ini", "Graphite.ini", "Sky.ini"}) {
    SCOPED_TRACE(name);
    QString error;
    EXPECT_TRUE(LoadSkinFile(QString::fromStdString(kSkins + "/" + name), false, &error))
        << error.toStdString();
  }
  const QByteArray text = ReadFile(kSkins + "/Graphite.ini").c_str();
  // CompressSkin must give the form qUncompress reads: a four-byte length followed by a zlib
  // stream.
  EXPECT_EQ(qUncompress(CompressSkin(text)), text);
  EXPECT_EQ(QByteArray::fromStdString(ReadFile(kSkins + "/Graphite.skn")).size() > 4, true);
  QString error;
  // The "g" is not a hexadecimal digit, so the colour is refused. Below, a good colour does not
  // help because it stands outside the [skin] section.
  EXPECT_FALSE(ParseSkin("[skin]\nwindow=#12345g\n", &error));
  EXPECT_FALSE(error.isEmpty());
  EXPECT_FALSE(ParseSkin("[other]\nwindow=#123456\n", &error));
}

}  // namespace
}  // namespace uz::app
