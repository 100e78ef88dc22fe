#include "platform/application_identity.h"

#include <QGuiApplication>
#include <QIcon>
#include <QString>

namespace numora::platform {
namespace {

constexpr int kIconSizes[] = {16, 22, 24, 32, 48, 64, 128, 256};

}  // namespace

QIcon ApplicationIcon() {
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
  app.setWindowIcon(ApplicationIcon());
}

const char* ApplicationVersion() {
  return NUMORA_VERSION;
}

}  // namespace numora::platform
