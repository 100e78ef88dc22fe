#include "shell/converter_start.h"

#include <QApplication>
#include <QFileInfo>
#include <QMessageBox>
#include <QProcess>
#include <QWidget>
#include <vector>

#include "base/language.h"
#include "platform/config_paths.h"

namespace numora {
namespace {

// Converters still closing when their starter went. A QProcess destroyed while its program
// runs kills it and waits for it; the converter closes by itself instead (it sees the
// calculator's socket close, saves its settings and ends), so its process object is kept here
// until this program ends.
std::vector<QProcess*>& ClosingOnTheirOwn() {
  static auto* closing = new std::vector<QProcess*>;
  return *closing;
}

bool IsProgram(const QString& path) {
  const QFileInfo info(path);
  return info.isFile() && info.isExecutable();
}

}  // namespace

QString FindConverterIn(const QString& calculatorFolder) {
  const QString folder = calculatorFolder.endsWith('/') ? calculatorFolder : calculatorFolder + '/';
  for (const QString& candidate :
       {folder + kConverterProgramName, folder + "../converter/" + kConverterProgramName}) {
    if (IsProgram(candidate)) return QFileInfo(candidate).canonicalFilePath();
  }
  return {};
}

QString FindConverter() {
  return FindConverterIn(platform::ExecutableDirectory());
}

ConverterStarter::ConverterStarter(QWidget& owner) : QObject(&owner), owner_(owner) {}

ConverterStarter::~ConverterStarter() {
  // The converter belongs to this calculator and ends with it, but on its own: killed, it
  // would lose its settings, and waiting for it would hold the calculator's end.
  if (process_ != nullptr) {
    process_->disconnect(this);
    process_->setParent(nullptr);
    ClosingOnTheirOwn().push_back(process_);
  }
}

void ConverterStarter::Start() {
  const QString program = FindConverter();
  Start(program.isEmpty() ? platform::ExecutableDirectory() + kConverterProgramName : program);
}

void ConverterStarter::Start(const QString& program) {
  if (process_ != nullptr) return;  // one converter at a time
  process_ = new QProcess(this);
  process_->setProcessChannelMode(QProcess::ForwardedChannels);
  connect(process_, &QProcess::finished, this, &ConverterStarter::Ended);
  connect(process_, &QProcess::errorOccurred, this, [this, program](QProcess::ProcessError error) {
    // Other errors, such as a crash, are left to finished; a failed start never emits it, so Ended
    // is called here.
    if (error != QProcess::FailedToStart) return;
    Ended();
    ReportFailure(program);
  });
  // Disabled before start(), because a failed start may be reported from within that call, and
  // Ended must have the last word.
  owner_.setEnabled(false);
  process_->start(program, {QString::number(static_cast<quint64>(owner_.winId()))});
}

qint64 ConverterStarter::ProcessId() const {
  return process_ != nullptr ? process_->processId() : 0;
}

void ConverterStarter::Ended() {
  if (process_ == nullptr) return;
  // This runs from the process's own signal, so the process cannot be deleted on the spot.
  process_->deleteLater();
  process_ = nullptr;
  owner_.setEnabled(true);
  owner_.activateWindow();
  emit ended();
}

void ConverterStarter::ReportFailure(const QString& program) {
  QApplication::beep();
  const QFileInfo info(program);
  const QString text =
      QString::fromUtf8(Tr("Unable to run %1%2")).arg(info.path() + '/', info.fileName());
  QMessageBox box(QMessageBox::Warning, QString(), text, QMessageBox::Ok, &owner_);
  box.setObjectName("ConverterFailure");
  box.exec();
}

}  // namespace numora
