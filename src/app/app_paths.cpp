/*
 * Tells the two folder layouts apart by looking for data folders on disk, and derives the data
 * folder, the help page and the Default.ini paths from that one test. Data beside the executable
 * wins over installed data. Nothing is cached, so each call looks at the disk again.
 */
#include "app/app_paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#ifndef UZLOVIK_DATA_FROM_BIN
#define UZLOVIK_DATA_FROM_BIN "../share/uzlovik"
#endif

namespace uz::app {

namespace {

constexpr char kDefaultIni[] = "Default.ini";

bool Writable(const QString& dir, const QString& file) {
  const QFileInfo folder(dir);
  if (!folder.isDir() || !folder.isWritable()) return false;
  // A missing file passes, since the writable folder allows creating it.
  const QFileInfo target(file);
  return !target.exists() || target.isWritable();
}

bool HoldsData(const QString& dir) {
  const QDir d(dir);
  return QFileInfo(d.filePath(QStringLiteral("help"))).isDir() ||
         QFileInfo(d.filePath(QStringLiteral("skins"))).isDir();
}

}  // namespace

// The `..` is folded as text: with the default value /usr/bin gives /usr/share/uzlovik. An
// absolute value would replace exeDir.
QString InstalledDataDir(const QString& exeDir) {
  return QDir::cleanPath(QDir(exeDir).filePath(QStringLiteral(UZLOVIK_DATA_FROM_BIN)));
}

bool IsInstalled(const AppFolders& folders) {
  return !HoldsData(folders.exeDir) && HoldsData(InstalledDataDir(folders.exeDir));
}

QString DataDir(const AppFolders& folders) {
  return IsInstalled(folders) ? InstalledDataDir(folders.exeDir) : folders.exeDir;
}

QString HelpIndex(const AppFolders& folders) {
  const QString index = QDir(DataDir(folders)).filePath(QStringLiteral("help/index.html"));
  return QFileInfo(index).isFile() ? index : QString();
}

DefaultIniPaths ChooseDefaultIni(const AppFolders& folders) {
  const QString own = QDir(folders.configDir).filePath(kDefaultIni);
  DefaultIniPaths paths;
  if (IsInstalled(folders)) {
    paths.write = own;
    if (QFileInfo::exists(own)) paths.read = own;
    return paths;
  }
  const QString beside = QDir(folders.exeDir).filePath(kDefaultIni);
  paths.write = Writable(folders.exeDir, beside) ? beside : own;
  // From a read-only folder the user's own file is missing at first, so the copy beside the
  // executable is read until one has been written.
  if (QFileInfo::exists(paths.write))
    paths.read = paths.write;
  else if (QFileInfo::exists(beside))
    paths.read = beside;
  return paths;
}

// Needs the application object and its name set first, as the two locations depend on them.
AppFolders ProgramFolders() {
  return {QCoreApplication::applicationDirPath(),
          QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation)};
}

}  // namespace uz::app
