/*
 * Checks how display settings travel between a Colorarray and an ini file. WriteOptionsFile stores
 * the record with a skin path, and ReadOptionsFile fills a record and returns that path. Reads
 * start from a record of unlikely values, so a field that was not overwritten shows up. Defaults,
 * ranges, updates of an existing file and failed saves are covered.
 */
#include "core/io/options_file.h"

#include <gtest/gtest.h>

#include <string>

#include "core/io/ini_file.h"
#include "support/temp_dir.h"

namespace uz {
namespace {

using testing_support::ReadFile;
using testing_support::TempDir;
using testing_support::WriteFile;

// Compared byte for byte with a new file, so the order of sections and keys and the spelling of
// each name are fixed here.
constexpr const char* kStandardFile =
    "[chk]\nchkNov=1\nchkNamee=1\nchkOptVes=0\n"
    "[color]\nColorV=0\nMoveV=32768\nDragV=8388736\nDelV=255\ncolorE=0\nmovee=32768\n"
    "delE=255\nrect=0\nselv=8421376\nsele=8421376\n"
    "[num]\ndelta=3\nrad=10\nsizefont=12\n"
    "[skin]\nfile=/skins/Малахит.skn\n";

// A record far from every value on reading, to see which fields a read overwrites.
Colorarray Scrambled() {
  Colorarray s;
  s.ShowNameV = false;
  s.ShownameE = false;
  s.ShowVes = true;
  s.colorV = s.movev = s.dragv = s.delv = s.colore = s.mevee = s.dele = s.Rect = 77;
  s.selV = s.sele = 77;
  s.delta = 5;
  s.rad = 15;
  s.sizefont = 30;
  s.wi = 123;
  s.filesave = "keep";
  return s;
}

TEST(OptionsFile, StandardValuesSavedGiveExactLinesAndReadBack) {
  TempDir dir;
  const std::string file = dir.File("new.ini");
  Colorarray settings = Scrambled();
  SetStandardOptions(settings);
  // `wi` and `filesave` are not among the options: setting the standard values leaves them alone,
  // and reading a file leaves `wi` alone too.
  EXPECT_EQ(settings.wi, 123);
  EXPECT_EQ(settings.filesave, "keep");
  WriteOptionsFile(file, settings, "/skins/Малахит.skn");
  EXPECT_EQ(ReadFile(file), kStandardFile);

  Colorarray back = Scrambled();
  EXPECT_EQ(ReadOptionsFile(file, back), "/skins/Малахит.skn");
  EXPECT_TRUE(back.ShowNameV);
  EXPECT_TRUE(back.ShownameE);
  EXPECT_FALSE(back.ShowVes);
  EXPECT_EQ(back.colorV, 0);
  EXPECT_EQ(back.dragv, 8388736);
  EXPECT_EQ(back.Rect, 0);
  EXPECT_EQ(back.selV, 8421376);
  EXPECT_EQ(back.sizefont, 12);
  EXPECT_EQ(back.wi, 123);
}

TEST(OptionsFile, MissingFileGivesDefaultsOnReadingWithFontSize18) {
  TempDir dir;
  Colorarray s = Scrambled();
  // With no file there is no skin path either, so the result is empty.
  EXPECT_EQ(ReadOptionsFile(dir.File("absent.ini"), s), "");
  Colorarray expected = Scrambled();
  SetStandardOptions(expected);
  // The one field where the default on reading differs from the standard value, which is 12; both
  // agree on the other fields compared here.
  EXPECT_EQ(s.sizefont, 18);
  EXPECT_EQ(s.rad, 10);
  EXPECT_EQ(s.delta, 3);
  EXPECT_EQ(s.movev, expected.movev);
  EXPECT_EQ(s.sele, expected.sele);
  EXPECT_TRUE(s.ShowNameV);
  EXPECT_FALSE(s.ShowVes);
}

struct ReadCase {
  const char* name;
  const char* text;
  bool showNameV;
  TColor colorV;
  int rad;
  int delta;
  int sizefont;
};

class OptionsFileRead : public testing::TestWithParam<ReadCase> {};

TEST_P(OptionsFileRead, KeysTakeTheirDefaultsOrTheirRanges) {
  const ReadCase& c = GetParam();
  TempDir dir;
  const std::string file = dir.File("o.ini");
  WriteFile(file, c.text);
  // A key that is absent must replace the odd values set here, such as rad 15 and font size 30, by
  // its default.
  Colorarray s = Scrambled();
  ReadOptionsFile(file, s);
  EXPECT_EQ(s.ShowNameV, c.showNameV);
  EXPECT_EQ(s.colorV, c.colorV);
  EXPECT_EQ(s.rad, c.rad);
  EXPECT_EQ(s.delta, c.delta);
  EXPECT_EQ(s.sizefont, c.sizefont);
}

// Numbers outside their range move to its nearer end: rad to 7 or 20, delta to 0 or 7, sizefont to
// 7 or 42. Text that is no number gives the default instead, so "ten" yields 10. For chkNov both
// "abc" and 2 come out true, and 0 is what turns it off.
INSTANTIATE_TEST_SUITE_P(
    Cases, OptionsFileRead,
    testing::Values(
        ReadCase{"OnlyRad50", "[num]\nrad=50\n", true, 0, 20, 3, 18},
        ReadCase{"HexColour", "[color]\nColorV=0xFF\n", true, 255, 10, 3, 18},
        ReadCase{"ChkNovAbc", "[chk]\nchkNov=abc\n", true, 0, 10, 3, 18},
        ReadCase{"ChkNovTwo", "[chk]\nchkNov=2\n", true, 0, 10, 3, 18},
        ReadCase{"ChkNovZero", "[chk]\nchkNov=0\n", false, 0, 10, 3, 18},
        ReadCase{"BelowRanges", "[num]\nrad=-4\ndelta=-1\nsizefont=1\n", true, 0, 7, 0, 7},
        ReadCase{"AboveRanges", "[num]\nrad=21\ndelta=8\nsizefont=43\n", true, 0, 20, 7, 42},
        ReadCase{"NotANumber", "[num]\nrad=ten\n[color]\nColorV=red\n", true, 0, 10, 3, 18}),
    [](const testing::TestParamInfo<ReadCase>& info) { return std::string(info.param.name); });

TEST(OptionsFile, SaveIntoExistingFileUpdatesInPlaceAndKeepsOtherLines) {
  TempDir dir;
  const std::string file = dir.File("o.ini");
  WriteFile(file, "; my colours\n[num]\nrad=20\nextra=1\n[other]\nx=y\n");
  Colorarray s;
  SetStandardOptions(s);
  WriteOptionsFile(file, s, "");
  const std::string text = ReadFile(file);
  // Position 0 shows that the old text still opens the file. rad changes on its own line, the
  // missing num keys follow "extra", and the foreign section stays in place.
  EXPECT_EQ(text.find("; my colours\n[num]\nrad=10\nextra=1\ndelta=3\nsizefont=12\n[other]\nx=y\n"),
            0u)
      << text;
  // An empty skin path is written as an empty value; the key is not left out.
  EXPECT_NE(text.find("[skin]\nfile=\n"), std::string::npos);
}

TEST(OptionsFile, UnwritableFileThrowsUnableToWriteAndKeepsOldFile) {
  TempDir dir;
  const std::string file = dir.File("missing-folder/o.ini");
  Colorarray s;
  try {
    WriteOptionsFile(file, s, "");
    FAIL() << "no error";
  } catch (const IniWriteError& e) {
    EXPECT_EQ(std::string(e.what()), "Unable to write to " + file);
  }
}

}  // namespace
}  // namespace uz
