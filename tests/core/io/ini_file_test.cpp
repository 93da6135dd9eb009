/*
 * Checks reading, editing and saving of ini text through TIniFile, along with the integer parser
 * behind its numbers and the UTF-8 check. Most tests write exact bytes into a temporary folder,
 * open them, ask for values, then save and compare the file byte for byte; a few stay in memory
 * and look at Text. Edits show up in the object at once, while UpdateFile is the call that saves
 * or throws. Three value tables drive the parameterised tests.
 */
#include "core/io/ini_file.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <optional>

#include "core/io/text_encoding.h"
#include "support/temp_dir.h"

namespace uz {
namespace {

using testing_support::ReadFile;
using testing_support::TempDir;
using testing_support::WriteFile;

struct IntegerCase {
  const char* text;
  // Empty when the text must be refused as a whole; a valid start such as the 12 of "12a" does not
  // count.
  std::optional<std::int32_t> value;
};

class ParseIniIntegerTable : public testing::TestWithParam<IntegerCase> {};

TEST_P(ParseIniIntegerTable, ReadsDecimalAndHexOrNothing) {
  EXPECT_EQ(ParseIniInteger(GetParam().text), GetParam().value) << GetParam().text;
}

// Hex digits fill a 32-bit pattern, so "$FFFFFFFF" is -1, and a ninth digit is refused. Decimal
// text is held to the signed range instead: 2147483647 passes and 2147483648 gives nothing. Blanks
// around the number are dropped, but a blank inside it, or a prefix or sign with no digits after
// it, makes the text invalid.
INSTANTIATE_TEST_SUITE_P(
    Cases, ParseIniIntegerTable,
    testing::Values(IntegerCase{"0", 0}, IntegerCase{"42", 42}, IntegerCase{"-7", -7},
                    IntegerCase{"+5", 5}, IntegerCase{" 12 ", 12}, IntegerCase{"0x3", 3},
                    IntegerCase{"$ff", 255}, IntegerCase{"$FFFFFFFF", -1}, IntegerCase{"0X10", 16},
                    IntegerCase{"2147483647", 2147483647}, IntegerCase{"-2147483648", INT32_MIN},
                    IntegerCase{"2147483648", std::nullopt}, IntegerCase{"", std::nullopt},
                    IntegerCase{"abc", std::nullopt}, IntegerCase{"1 2", std::nullopt},
                    IntegerCase{"0x", std::nullopt}, IntegerCase{"$123456789", std::nullopt},
                    IntegerCase{"12a", std::nullopt}, IntegerCase{"-", std::nullopt}));

// A file that cannot be opened is no error for the constructor; the object starts empty and each
// read hands back the caller's default.
TEST(TIniFile, MissingFileHasNoSections) {
  TIniFile ini("/nonexistent/folder/file.ini");
  EXPECT_FALSE(ini.SectionExists("graph"));
  EXPECT_EQ(ini.ReadInteger("graph", "Vount", -1), -1);
  EXPECT_EQ(ini.ReadString("graph", "Comment", "d"), "d");
}

TEST(TIniFile, NamesIgnoreCaseAndValuesKeepBlanks) {
  TempDir dir;
  const std::string path = dir.File("a.ini");
  // Blanks matter differently by place: the one after "COMMENT=" belongs to the string, those
  // around "vount" are not part of the name, and those around 4 do not disturb the number.
  WriteFile(path, "[Graph]\nCOMMENT= e1 e3\nvount = 4 \nWeb=5\nbad=x\n");
  TIniFile ini(path);
  EXPECT_EQ(ini.ReadString("graph", "Comment", ""), " e1 e3");
  EXPECT_EQ(ini.ReadInteger("GRAPH", "Vount", -1), 4);
  EXPECT_TRUE(ini.ReadBool("graph", "web", false));
  // Text that is no number yields the default for integers and booleans alike, hence -1 here and
  // true below.
  EXPECT_EQ(ini.ReadInteger("graph", "bad", -1), -1);
  EXPECT_TRUE(ini.ReadBool("graph", "bad", true));
  // Names come back in file order and in the file's own spelling, whatever spelling the reads
  // above used.
  EXPECT_EQ(ini.ReadSection("graph"), (std::vector<std::string>{"COMMENT", "vount", "Web", "bad"}));
}

TEST(TIniFile, UpdateReplacesInPlaceAndKeepsEverythingElse) {
  TempDir dir;
  const std::string path = dir.File("a.ini");
  WriteFile(path, "; note\n[one]\na=1\nb=2\n\n[two]\nc=3\n");
  TIniFile ini(path);
  // "ONE" and "B" find the existing line, which keeps its own spelling and becomes "b=20". The new
  // key goes after the last key of its section, before the blank line, and the unknown section is
  // appended at the end.
  ini.WriteString("ONE", "B", "20");
  ini.WriteString("one", "new", "x");
  ini.WriteString("three", "d", "4");
  ini.UpdateFile();
  EXPECT_EQ(ReadFile(path), "; note\n[one]\na=1\nb=20\nnew=x\n\n[two]\nc=3\n[three]\nd=4\n");
}

TEST(TIniFile, CrlfAndBomAreReadAndKept) {
  TempDir dir;
  const std::string path = dir.File("a.ini");
  // The byte order mark must not become part of the first line, or section "s" would not be found.
  // The line added below takes the file's CRLF ending.
  WriteFile(path, "\xEF\xBB\xBF[s]\r\nk=v\r\n");
  TIniFile ini(path);
  EXPECT_EQ(ini.ReadString("s", "k", ""), "v");
  ini.WriteString("s", "m", "w");
  ini.UpdateFile();
  EXPECT_EQ(ReadFile(path), "\xEF\xBB\xBF[s]\r\nk=v\r\nm=w\r\n");
}

TEST(TIniFile, Windows1251TextReadsAsRussian) {
  TempDir dir;
  const std::string path = dir.File("a.ini");
  // "Клика 3" in Windows-1251.
  WriteFile(path, "[graph]\r\nComment=\xCA\xEB\xE8\xEA\xE0 3\r\n");
  // The Comment bytes are not valid UTF-8, as 0xCA would need a continuation byte after it and
  // 0xEB is none. The value is still returned as UTF-8.
  TIniFile ini(path);
  EXPECT_EQ(ini.ReadString("graph", "Comment", ""), "Клика 3");
}

TEST(TIniFile, FailedWriteLeavesOldFileAndNamesIt) {
  TempDir dir;
  const std::string missing = dir.File("no/such/folder/a.ini");
  TIniFile ini(missing);
  ini.WriteString("s", "k", "v");
  try {
    ini.UpdateFile();
    FAIL() << "no error";
  } catch (const IniWriteError& e) {
    // The plain message names the path alone; WithReason appends the system's text for the error
    // number.
    EXPECT_EQ(std::string(e.what()), "Unable to write to " + missing);
    EXPECT_EQ(e.WithReason(), "Unable to write to " + missing + ": " + std::strerror(ENOENT));
  }
  // Permission bits do not hold back root, so the save below would succeed and the expected throw
  // would not come. The missing-folder half has already run by then.
  if (::geteuid() == 0) GTEST_SKIP() << "root writes into read-only folders";
  const std::string path = dir.File("ro.ini");
  WriteFile(path, "[s]\nk=old\n");
  // The folder loses its write permission while the mode of ro.ini is left alone, so the throw
  // shows that saving needs to write in the folder itself.
  std::filesystem::permissions(
      dir.path(), std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
  TIniFile ro(path);
  ro.WriteString("s", "k", "new");
  EXPECT_THROW(ro.UpdateFile(), IniWriteError);
  EXPECT_EQ(ReadFile(path), "[s]\nk=old\n");
}

TEST(TIniFile, SaveLeavesNoTemporaryFiles) {
  TempDir dir;
  TIniFile ini(dir.File("a.ini"));
  ini.WriteInteger("s", "k", 1);
  ini.UpdateFile();
  // Counts what the save left in the folder; a helper file left beside a.ini would make it 2.
  int files = 0;
  for (const auto& entry : std::filesystem::directory_iterator(dir.path())) {
    (void)entry;
    ++files;
  }
  EXPECT_EQ(files, 1);
}

TEST(TIniFile, EraseSectionRemovesItsKeys) {
  TIniFile ini("/nonexistent");
  ini.WriteString("a", "k", "1");
  ini.WriteString("b", "k", "2");
  // The header goes together with its keys, and "A" matches "a". Nothing is saved here, so the
  // path need not be writable.
  ini.EraseSection("A");
  EXPECT_FALSE(ini.SectionExists("a"));
  EXPECT_EQ(ini.ReadString("b", "k", ""), "2");
  EXPECT_EQ(ini.Text(), "[b]\nk=2\n");
}

struct ExactCase {
  const char* name;
  std::string file;   // the file before the first save
  std::string value;  // written into "s"/"k"
};

class IniValueExact : public testing::TestWithParam<ExactCase> {};

// Carriage returns and blanks inside and at the end of a value survive save after save, in
// files with either line end.
TEST_P(IniValueExact, ReadsBackAfterEverySave) {
  TempDir dir;
  const std::string path = dir.File("a.ini");
  WriteFile(path, GetParam().file);
  {
    // The inner scope ends this object before the loop opens the file again, so the value checked
    // there comes from disk.
    TIniFile ini(path);
    ini.WriteString("s", "k", GetParam().value);
    ini.UpdateFile();
  }
  for (int save = 1; save <= 3; ++save) {
    TIniFile ini(path);
    // The default "-" is none of the tested values, so a lost key cannot pass for a value read.
    EXPECT_EQ(ini.ReadString("s", "k", "-"), GetParam().value) << "after save " << save;
    // A number that changes with each round makes the file differ, while the line of "k" has to be
    // carried over as it stands.
    ini.WriteInteger("s", "other", save);
    ini.UpdateFile();
  }
}

// In a file with LF ends, "a\r" written plainly gives the bytes "k=a\r\n", which look like a CRLF
// line holding "a". The reader must still return "a\r". The last case replaces a line that had no
// line end at all.
INSTANTIATE_TEST_SUITE_P(
    Cases, IniValueExact,
    testing::Values(ExactCase{"CrLf", "[s]\n", "a\r"}, ExactCase{"TwoCr", "[s]\n", "a\r\r"},
                    ExactCase{"OnlyCr", "", "\r"}, ExactCase{"Blanks", "[s]\n", " a b \t"},
                    ExactCase{"CrInside", "[s]\r\nx=1\r\n", "x\r y"},
                    ExactCase{"CrlfFileTrailingCr", "[s]\r\nx=1\r\n", "b\r\r\r"},
                    ExactCase{"ReplacedOnLastLine", "[s]\nk=old", "c\r"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TIniFile, LastLineEndingInCarriageReturnsKeepsThem) {
  TempDir dir;
  const std::string path = dir.File("a.ini");
  // With no line feed after it, the value runs to the end of the file. Adding Vount then puts a
  // line behind it, and ending the old line must not cost it a carriage return.
  WriteFile(path, "[graph]\nComment=a\r\r\r");
  for (int save = 0; save < 3; ++save) {
    TIniFile ini(path);
    EXPECT_EQ(ini.ReadString("graph", "Comment", ""), "a\r\r\r") << "after save " << save;
    ini.WriteInteger("graph", "Vount", save);
    ini.UpdateFile();
  }
}

TEST(TIniFile, UntouchedLinesStayByteForByte) {
  const std::string text = "; mixed\r\n[a]\nx = 1 \r\n\r\n[b]\r\n;k=v\n[a]\ny=2\n";
  TIniFile ini = TIniFile::FromBytes("", text);
  EXPECT_EQ(ini.Text(), text);
  // The two sections named "a" are counted separately.
  EXPECT_EQ(ini.SectionCount(), 3u);
  EXPECT_EQ(ini.ReadInteger("A", "X", 0), 1);
  EXPECT_FALSE(ini.ValueExists("a", "y"));  // the first section of a name is the one read
  // Removes the first "a" with its blank line; the second one then becomes the section that
  // answers to the name, so y is found.
  ini.EraseSection("a");
  EXPECT_EQ(ini.ReadInteger("a", "y", 0), 2);
  EXPECT_EQ(ini.Text(), "; mixed\r\n[b]\r\n;k=v\n[a]\ny=2\n");
}

TEST(TIniFile, UnreadableOldFileIsNotReplaced) {
  TempDir dir;
  const std::string path = dir.File("big.ini");
  WriteFile(path, std::string(2000, 'x'));
  TIniFile ini(path, 1000);  // larger than its bound: read as empty, so not written over
  ini.WriteString("s", "k", "v");
  try {
    ini.UpdateFile();
    FAIL() << "no error";
  } catch (const IniWriteError& e) {
    EXPECT_EQ(e.reason(), "File too large");
  }
  EXPECT_EQ(ReadFile(path), std::string(2000, 'x'));
  // The constructor leaves the failure to UpdateFile, whereas ForUpdate throws on opening.
  EXPECT_THROW(TIniFile::ForUpdate(path, 1000), IniWriteError);
}

struct Utf8Case {
  const char* name;
  std::string bytes;
  bool valid;
};

class IsValidUtf8Table : public testing::TestWithParam<Utf8Case> {};

TEST_P(IsValidUtf8Table, Classifies) {
  EXPECT_EQ(IsValidUtf8(GetParam().bytes), GetParam().valid);
}

// "C0 AF" would spell the one-byte "/" in two bytes, and "ED A0 80" would give U+D800, half of a
// surrogate pair; UTF-8 forbids both. In the Cp1251 case C3 opens a two-byte sequence, but F0
// cannot continue it.
INSTANTIATE_TEST_SUITE_P(Cases, IsValidUtf8Table,
                         testing::Values(Utf8Case{"Ascii", "abc", true},
                                         Utf8Case{"Russian", "Граф", true},
                                         Utf8Case{"Cp1251", "\xC3\xF0\xE0\xF4", false},
                                         Utf8Case{"Truncated", "\xD0", false},
                                         Utf8Case{"Overlong", "\xC0\xAF", false},
                                         Utf8Case{"Surrogate", "\xED\xA0\x80", false},
                                         Utf8Case{"FourByte", "\xF0\x9F\x98\x80", true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace uz
