/*
 * Carries the display settings between a Colorarray and an INI text, in both directions. The file
 * and byte readers each build a TIniFile and pass it to ReadOptions, which fills the settings,
 * bounds the numeric ones and returns the skin name. Saving loads the existing file, stores the
 * program's keys in memory and only then replaces the file, so foreign lines survive. Key names
 * are literals repeated in the reader and the writer, and both must spell them alike.
 */
#include "core/io/options_file.h"

#include <algorithm>

#include "core/io/ini_file.h"
#include "core/io/input_file.h"

namespace uz {

namespace {

constexpr const char* kChk = "chk";
constexpr const char* kColor = "color";
constexpr const char* kNum = "num";
constexpr const char* kSkin = "skin";

}  // namespace

// Copies field by field because assigning the whole struct would also overwrite fields that are
// not stored options. A new stored setting needs a line here, in ReadOptions and in StoreOptions.
void SetStandardOptions(Colorarray& settings) {
  const Colorarray& s = StandardColors();
  settings.ShowNameV = s.ShowNameV;
  settings.ShownameE = s.ShownameE;
  settings.ShowVes = s.ShowVes;
  settings.colorV = s.colorV;
  settings.movev = s.movev;
  settings.dragv = s.dragv;
  settings.delv = s.delv;
  settings.colore = s.colore;
  settings.mevee = s.mevee;
  settings.dele = s.dele;
  settings.Rect = s.Rect;
  settings.delta = s.delta;
  settings.rad = s.rad;
  settings.sizefont = s.sizefont;
  settings.selV = s.selV;
  settings.sele = s.sele;
}

// A rad of 50 becomes 20 and a sizefont of 3 becomes 7.
void ClampOptionRanges(Colorarray& settings) {
  settings.delta = std::clamp(settings.delta, kDeltaMin, kDeltaMax);
  settings.rad = std::clamp(settings.rad, kRadMin, kRadMax);
  settings.sizefont = std::clamp(settings.sizefont, kSizeFontMin, kSizeFontMax);
}

std::string ReadOptionsFile(const std::string& filename, Colorarray& settings) {
  return ReadOptions(TIniFile::ForSettings(filename), settings);
}

std::string ReadOptionsBytes(std::string_view bytes, Colorarray& settings) {
  return ReadOptions(TIniFile::FromBytes(std::string(), bytes), settings);
}

std::string ReadOptions(const TIniFile& ini, Colorarray& settings) {
  // The defaults on reading are the standard values except for the font size.
  const Colorarray& d = StandardColors();
  // Flags are read as integers: 0 is false, any other number true, and text such as "yes" gives
  // the default passed here.
  settings.ShowNameV = ini.ReadBool(kChk, "chkNov", true);
  settings.ShownameE = ini.ReadBool(kChk, "chkNamee", true);
  settings.ShowVes = ini.ReadBool(kChk, "chkOptVes", false);
  settings.colorV = ini.ReadInteger(kColor, "ColorV", d.colorV);
  settings.movev = ini.ReadInteger(kColor, "MoveV", d.movev);
  settings.dragv = ini.ReadInteger(kColor, "DragV", d.dragv);
  settings.delv = ini.ReadInteger(kColor, "DelV", d.delv);
  settings.colore = ini.ReadInteger(kColor, "colorE", d.colore);
  settings.mevee = ini.ReadInteger(kColor, "movee", d.mevee);
  settings.dele = ini.ReadInteger(kColor, "delE", d.dele);
  settings.Rect = ini.ReadInteger(kColor, "rect", d.Rect);
  settings.delta = ini.ReadInteger(kNum, "delta", d.delta);
  settings.rad = ini.ReadInteger(kNum, "rad", d.rad);
  settings.sizefont = ini.ReadInteger(kNum, "sizefont", kSizeFontOnReading);
  settings.selV = ini.ReadInteger(kColor, "selv", d.selV);
  settings.sele = ini.ReadInteger(kColor, "sele", d.sele);
  // Has to follow the numeric reads, since ReadInteger returns a parsable but out-of-range number
  // unchanged.
  ClampOptionRanges(settings);
  return ini.ReadString(kSkin, "file", "");
}

void WriteOptionsFile(const std::string& filename, const Colorarray& settings,
                      const std::string& skinFile) {
  // Throws before any key is stored when the old file cannot be kept whole.
  TIniFile ini = TIniFile::ForUpdate(filename, kMaxSettingsInputBytes);
  StoreOptions(settings, skinFile, ini);
  ini.UpdateFile();
}

// Values go out unclamped: a delta of 9 is written as 9 and reads back as 7. Existing keys change
// in place, so the call order only places new ones.
void StoreOptions(const Colorarray& settings, const std::string& skinFile, TIniFile& ini) {
  ini.WriteBool(kChk, "chkNov", settings.ShowNameV);
  ini.WriteBool(kChk, "chkNamee", settings.ShownameE);
  ini.WriteBool(kChk, "chkOptVes", settings.ShowVes);
  ini.WriteInteger(kColor, "ColorV", settings.colorV);
  ini.WriteInteger(kColor, "MoveV", settings.movev);
  ini.WriteInteger(kColor, "DragV", settings.dragv);
  ini.WriteInteger(kColor, "DelV", settings.delv);
  ini.WriteInteger(kColor, "colorE", settings.colore);
  ini.WriteInteger(kColor, "movee", settings.mevee);
  ini.WriteInteger(kColor, "delE", settings.dele);
  ini.WriteInteger(kColor, "rect", settings.Rect);
  ini.WriteInteger(kNum, "delta", settings.delta);
  ini.WriteInteger(kNum, "rad", settings.rad);
  ini.WriteInteger(kNum, "sizefont", settings.sizefont);
  // Written after the numbers, these two land at the end of the existing "color" section.
  ini.WriteInteger(kColor, "selv", settings.selV);
  ini.WriteInteger(kColor, "sele", settings.sele);
  ini.WriteString(kSkin, "file", skinFile);
}

}  // namespace uz
