// Starting the converter from the Opções menu. The converter is given the calculator's
// window id; while it runs the calculator takes no keys, as the owner of a modal dialog,
// and it takes them again when the converter ends, also when it crashes.
#pragma once

#include <QObject>
#include <QString>

class QProcess;
class QWidget;

namespace numora {

inline constexpr const char* kConverterProgramName = "mezura";

// The converter's program: beside the calculator (the installed layout, and any folder both
// were copied to), else in the build tree's converter folder. Empty when neither exists.
QString FindConverterIn(const QString& calculatorFolder);
QString FindConverter();

class ConverterStarter final : public QObject {
  Q_OBJECT

 public:
  explicit ConverterStarter(QWidget& owner);
  ~ConverterStarter() override;

  bool Running() const { return process_ != nullptr; }
  qint64 ProcessId() const;
  // Starts the converter with the owner's window id; a failed start says "Unable to run".
  void Start();
  void Start(const QString& program);

 signals:
  void ended();

 private:
  void Ended();
  void ReportFailure(const QString& program);

  QWidget& owner_;
  QProcess* process_ = nullptr;
};

}  // namespace numora
