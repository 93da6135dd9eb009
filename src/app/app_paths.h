#pragma once
// Where the window keeps Default.ini and finds its help file.

#include <QString>

namespace uz::app {

/// The folders the window depends on; tests pass their own.
struct AppFolders {
  QString exeDir;     ///< the executable's folder (Help.chm, Default.ini)
  QString configDir;  ///< the user's configuration folder, used when exeDir is read-only
};

/// The two Default.ini names of a run.
struct DefaultIniPaths {
  QString read;   ///< the file read at start-up; empty when none exists
  QString write;  ///< the file written at close
};

/// Default.ini lies beside the executable. When that folder (or the file in it) cannot be
/// written — an installed program — the user's configuration folder holds it instead; the
/// copy beside the executable is still read while the user has none of his own.
DefaultIniPaths ChooseDefaultIni(const AppFolders& folders);

/// The folders of the running program: the executable's folder and
/// QStandardPaths::AppConfigLocation.
AppFolders ProgramFolders();

}  // namespace uz::app
