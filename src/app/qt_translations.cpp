#include "app/qt_translations.h"

#include <QLibraryInfo>
#include <QLocale>

namespace uz::app {

std::unique_ptr<QTranslator> LoadQtRussian() {
  auto translator = std::make_unique<QTranslator>();
  // Russian whatever the desktop's locale: the window speaks Russian everywhere.
  if (!translator->load(QLocale(QLocale::Russian, QLocale::Russia), QStringLiteral("qtbase"),
                        QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    return nullptr;
  return translator;
}

}  // namespace uz::app
