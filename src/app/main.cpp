// Program entry: the application and its one window.

#include <QApplication>
#include <QStyleFactory>

#include "app/app_paths.h"
#include "app/main_window.h"
#include "app/qt_translations.h"
#include "app/ui_host.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("uzlovik"));
  QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
  // Without the translations installed Qt's own texts stay in English; the program runs on.
  const std::unique_ptr<QTranslator> qtRussian = uz::app::LoadQtRussian();
  if (qtRussian) QApplication::installTranslator(qtRussian.get());
  uz::app::QtUiHost host;
  uz::app::TForm1 form(host, uz::app::ProgramFolders());
  form.move(0, 0);
  form.show();
  return app.exec();
}
