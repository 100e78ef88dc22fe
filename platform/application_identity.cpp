#include "platform/application_identity.h"

#include <QGuiApplication>
#include <QIcon>
#include <QPixmap>
#include <QScreen>
#include <QString>
#include <QTimer>

#include <cmath>
#include <map>

namespace numora::platform {
namespace {

// The sizes the icon is drawn in, smallest first.
constexpr int kIconSizes[] = {16, 22, 24, 32, 48, 64, 128, 256};
// The largest size a window's own icon needs at a scale of 1: title bars and task switchers
// use these; launchers take the installed icons. Every size given to a window is decoded and
// copied into its X property, four bytes a pixel, so the large ones would cost a start over
// a megabyte for nothing.
constexpr int kLargestWindowIconSize = 64;

QString IconFile(int size) {
  return QStringLiteral(":/icons/%1x%1/" NUMORA_APP_ID ".png").arg(size);
}

int ScreenScale() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  return screen ? std::max(1, static_cast<int>(std::ceil(screen->devicePixelRatio()))) : 1;
}

}  // namespace

QIcon ApplicationIcon() {
  // Adding a file decodes its image: once the application has its icon, that one is used.
  const QIcon applied = QGuiApplication::windowIcon();
  if (!applied.isNull()) return applied;
  QIcon icon;
  const int largest = kLargestWindowIconSize * ScreenScale();
  for (int size : kIconSizes) {
    if (size <= largest) icon.addFile(IconFile(size), QSize(size, size));
  }
  return icon;
}

QPixmap ApplicationIconPixmap(int devicePixels) {
  int chosen = kIconSizes[std::size(kIconSizes) - 1];
  for (int size : kIconSizes) {
    if (size >= devicePixels) {
      chosen = size;
      break;
    }
  }
  static std::map<int, QPixmap> decoded;
  auto [at, added] = decoded.try_emplace(chosen);
  if (added) at->second.load(IconFile(chosen));
  return at->second;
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
