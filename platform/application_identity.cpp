#include "platform/application_identity.h"

#include <QGuiApplication>
#include <QIcon>
#include <QString>
#include <QTimer>

namespace numora::platform {
namespace {

constexpr int kIconSizes[] = {16, 22, 24, 32, 48, 64, 128, 256};

}  // namespace

QIcon ApplicationIcon() {
  // Adding a file decodes its image: once the application has its icon, that one is used.
  const QIcon applied = QGuiApplication::windowIcon();
  if (!applied.isNull()) return applied;
  QIcon icon;
  for (int size : kIconSizes)
    icon.addFile(QStringLiteral(":/icons/%1x%1/" NUMORA_APP_ID ".png").arg(size),
                 QSize(size, size));
  return icon;
}

void ApplyApplicationIdentity(QGuiApplication& app, const char* applicationName) {
  QCoreApplication::setApplicationName(QString::fromUtf8(applicationName));
  QCoreApplication::setApplicationVersion(QString::fromUtf8(NUMORA_VERSION));
  QGuiApplication::setDesktopFileName(QStringLiteral(NUMORA_APP_ID));
  // Decoding the icon's eight images takes a few milliseconds: they are set once the event
  // loop runs, after the first window has been shown, so that the start does not wait for them.
  QTimer::singleShot(0, &app, [&app] { app.setWindowIcon(ApplicationIcon()); });
}

const char* ApplicationVersion() {
  return NUMORA_VERSION;
}

}  // namespace numora::platform
