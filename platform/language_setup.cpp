#include "platform/language_setup.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>
#include <cstdio>

#include "platform/profile.h"

namespace numora::platform {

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
  auto* translator = new QTranslator(app);
  if (translator->load(QStringLiteral("qtbase_pt_BR"),
                       QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    app->installTranslator(translator);
  else
    delete translator;
}

}  // namespace numora::platform
