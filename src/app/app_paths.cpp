#include "app/app_paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace uz::app {

namespace {

constexpr char kDefaultIni[] = "Default.ini";

bool Writable(const QString& dir, const QString& file) {
  const QFileInfo folder(dir);
  if (!folder.isDir() || !folder.isWritable()) return false;
  const QFileInfo target(file);
  return !target.exists() || target.isWritable();
}

}  // namespace

DefaultIniPaths ChooseDefaultIni(const AppFolders& folders) {
  const QString beside = QDir(folders.exeDir).filePath(kDefaultIni);
  const QString own = QDir(folders.configDir).filePath(kDefaultIni);
  DefaultIniPaths paths;
  paths.write = Writable(folders.exeDir, beside) ? beside : own;
  if (QFileInfo::exists(paths.write))
    paths.read = paths.write;
  else if (QFileInfo::exists(beside))
    paths.read = beside;
  return paths;
}

AppFolders ProgramFolders() {
  return {QCoreApplication::applicationDirPath(),
          QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation)};
}

}  // namespace uz::app
