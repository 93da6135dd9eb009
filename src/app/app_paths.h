#pragma once
// Where the window keeps Default.ini and finds its skins and help.
//
// Two layouts exist. In a build folder (or a copied folder) the skins and the help lie beside
// the executable, and Default.ini is kept there as well while that folder can be written. An
// installed program has its data in the shared data folder next to its binary folder
// (bin/../share/uzlovik) and keeps Default.ini only in the user's configuration folder, so
// that it never writes where it is installed.

#include <QString>

namespace uz::app {

/// The folders the window depends on; tests pass their own.
struct AppFolders {
  QString exeDir;     ///< the executable's folder
  QString configDir;  ///< the user's configuration folder, used when exeDir is read-only
};

/// The two Default.ini names of a run.
struct DefaultIniPaths {
  QString read;   ///< the file read at start-up; empty when none exists
  QString write;  ///< the file written at close
};

/// The installed data folder as seen from the executable's folder: `exeDir/../share/uzlovik`
/// for the usual prefixes, set by the build from the install directories.
QString InstalledDataDir(const QString& exeDir);

/// True when the program runs from an installation: its executable's folder holds neither
/// "skins" nor "help" and the installed data folder holds "help" or "skins".
bool IsInstalled(const AppFolders& folders);

/// The folder that holds "skins" and "help": the installed data folder for an installed
/// program, otherwise the executable's folder.
QString DataDir(const AppFolders& folders);

/// The first page of the help, "help/index.html" in the data folder; empty when it is missing
/// (a broken installation).
QString HelpIndex(const AppFolders& folders);

/// An installed program reads and writes Default.ini in the user's configuration folder only.
/// Otherwise Default.ini lies beside the executable; when that folder (or the file in it)
/// cannot be written the configuration folder holds it instead, and the copy beside the
/// executable is still read while the user has none of his own.
DefaultIniPaths ChooseDefaultIni(const AppFolders& folders);

/// The folders of the running program: the executable's folder and
/// QStandardPaths::AppConfigLocation.
AppFolders ProgramFolders();

}  // namespace uz::app
