#pragma once
// Text rendering needs a QGuiApplication; the render tests share one for the whole run.

#include <QGuiApplication>

namespace uz::test {

inline void EnsureGuiApp() {
  if (QCoreApplication::instance()) return;
  // Run without a display, also when the binary is started by hand rather than by ctest.
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  static int argc = 1;
  static char name[] = "render_tests";
  static char* argv[] = {name, nullptr};
  // Never destroyed: run at exit, its destructor would outlive Qt's own statics.
  static QGuiApplication* app = new QGuiApplication(argc, argv);
  (void)app;
}

}  // namespace uz::test
