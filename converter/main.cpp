// The converter program: the headless mode when asked for; otherwise the dialog, but only
// when the calculator started it with its main window's id.
#include <QApplication>
#include <QWindow>
#include <clocale>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <sstream>

#include "base/standard_output.h"
#include "converter/converter_settings.h"
#include "converter/core/headless.h"
#include "converter/mezura_dialog.h"
#include "converter/owner_link.h"
#include "converter/owner_window.h"
#include "converter/start_check.h"
#include "platform/application_identity.h"
#include "platform/config_paths.h"
#include "platform/help_window.h"
#include "platform/language_setup.h"
#include "platform/profile.h"

namespace {

constexpr int kEndedExitCode = 1;  // the dialog ran and was closed

int RunDialog(quint64 owner) {
  // One converter per calculator, and none that outlives it.
  mezura::OwnerLink link;
  if (!link.Attach(owner)) return 0;
  {
    mezura::MezuraDialog dialog(
        {numora::platform::FindDataFile("mezura.dat"), mezura::ConverterSettingsPath(),
         numora::platform::HelpPagePath(numora::platform::HelpDirectory(), "mezura.html")});
    const std::unique_ptr<QWindow> ownerWindow = mezura::MakeTransientFor(dialog, owner);
    QObject::connect(&link, &mezura::OwnerLink::ownerGone, &dialog, &QDialog::reject);
    dialog.exec();
  }
  link.HandOverClipboard();
  return kEndedExitCode;
}

}  // namespace

// The calculator's choice when it started the converter (and kept in MEZURA.INI for the next
// time), else the one MEZURA.INI keeps.
static numora::LanguageChoice LanguageChoice(bool keep) {
  const QString settings = mezura::ConverterSettingsPath();
  const char* handed = std::getenv(numora::platform::kLanguageVariable);
  if (handed == nullptr || *handed == '\0') return numora::platform::ReadLanguageChoice(settings);
  const numora::LanguageChoice choice = numora::ReadLanguageChoice(handed);
  if (keep) {
    numora::platform::ProfileFile profile(settings);
    profile.WriteString(numora::platform::kLanguageSection, numora::platform::kLanguageKey,
                        QString::fromStdString(numora::LanguageChoiceText(choice)));
    int error = 0;
    if (!profile.Save(error))
      numora::StandardStreams().Err()
          << "mezura: "
          << numora::Filled(numora::TrCommandLine("cannot keep the language in %1: %2"),
                            {settings.toStdString(), std::strerror(error)})
          << "\n";
  }
  return choice;
}

int main(int argc, char** argv) {
  if (mezura::WantsHeadless(argc, argv)) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    numora::platform::StartLanguage(LanguageChoice(false), nullptr);
    const std::string data = numora::platform::FindDataFile("mezura.dat").toStdString();
    // Written once the run has ended, so that a failed write is known with its reason.
    std::ostringstream out;
    const int status = mezura::RunHeadless(args, data, out, numora::StandardStreams().Err());
    return numora::WriteStandardOutput("mezura", out.str(), status);
  }
  // Started by hand, or by a calculator that has gone since: nothing to do, and said so.
  const quint64 owner = mezura::WindowHandleArgument(argc > 1 ? argv[1] : nullptr);
  if (!mezura::CalculatorOwnsWindow(owner)) {
    numora::platform::StartLanguage(LanguageChoice(false), nullptr);
    numora::StandardStreams().Err() << mezura::NotStartedMessage(owner);
    return mezura::kNotStartedExitCode;
  }

  QApplication app(argc, argv);
  numora::platform::ApplyApplicationIdentity(app, "Mezura");
  numora::platform::StartLanguage(LanguageChoice(true), &app);
  // The converter reads and writes numbers in the C conventions; Qt set the user's locale.
  std::setlocale(LC_NUMERIC, "C");
  return RunDialog(owner);
}
