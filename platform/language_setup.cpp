#include "platform/language_setup.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QTranslator>
#include <cstdio>
#include <cstring>
#include <mutex>

#include "platform/profile.h"

namespace numora::platform {
namespace {

// Qt's own texts in Portuguese, read from Qt's catalogue the first time Qt asks for one of
// them (a file or print dialog, a message box's buttons, a text field's menu): a run that
// opens none of those never reads it.
class ToolkitTranslator final : public QTranslator {
 public:
  ToolkitTranslator(QString directory, QObject* parent)
      : QTranslator(parent), directory_(std::move(directory)) {}

  QString translate(const char* context, const char* sourceText, const char* disambiguation,
                    int n) const override {
    // Qt asks for the writing direction as soon as a catalogue is installed; Portuguese is
    // written left to right, which needs no catalogue.
    if (std::strcmp(context, "QGuiApplication") == 0 &&
        std::strcmp(sourceText, "QT_LAYOUT_DIRECTION") == 0)
      return QStringLiteral("LTR");
    std::call_once(loaded_, [this] {
      if (!catalogue_.load(kCatalogue, directory_))
        std::fprintf(stderr, TrCommandLine("Qt's catalogue %s was not read from %s\n"),
                     kCatalogue.data(), qPrintable(directory_));
    });
    return catalogue_.translate(context, sourceText, disambiguation, n);
  }
  bool isEmpty() const override { return false; }

  static constexpr QLatin1StringView kCatalogue{"qtbase_pt_BR"};

 private:
  QString directory_;
  mutable std::once_flag loaded_;
  mutable QTranslator catalogue_;
};

}  // namespace

LanguageChoice ReadLanguageChoice(const QString& settingsFile) {
  const ProfileFile profile(settingsFile);
  return numora::ReadLanguageChoice(
      profile.ReadString(kLanguageSection, kLanguageKey, QString()).trimmed().toStdString());
}

void StartLanguage(LanguageChoice choice, QCoreApplication* app) {
  const Language language = ResolveLanguage(choice);
  const std::string problem = UseLanguage(language, CatalogueDirectory());
  UseCommandLineLanguage(ResolveCommandLineLanguage(choice));
  if (!problem.empty()) std::fprintf(stderr, "%s\n", problem.c_str());
  if (app == nullptr || language != Language::kPortuguese) return;
  // Qt's own texts are English; Portuguese comes from its qtbase catalogue, when installed.
  const QString directory = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
  if (QFileInfo(directory + '/' + ToolkitTranslator::kCatalogue + ".qm").isFile())
    app->installTranslator(new ToolkitTranslator(directory, app));
}

}  // namespace numora::platform
