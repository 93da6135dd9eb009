#pragma once
// Qt's own texts (the standard buttons, the file dialogs, the input dialogs) in Russian, like
// every other text of the window.

#include <QTranslator>
#include <memory>

namespace uz::app {

/// A translator holding Qt's Russian texts (qtbase_ru.qm from Qt's translations folder, the
/// Debian package qt6-translations-l10n), or null when they are not installed; the caller
/// installs it in the application and keeps it alive while the application runs.
std::unique_ptr<QTranslator> LoadQtRussian();

}  // namespace uz::app
