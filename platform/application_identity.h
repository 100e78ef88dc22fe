// The name, version, desktop entry and icon both programs show on the desktop.
#pragma once

class QGuiApplication;
class QIcon;
class QPixmap;

namespace numora::platform {

// Sets the application's name (the window class of its windows), its version, the desktop
// entry it belongs to and, as soon as the event loop runs, the window icon of every window
// and dialog.
void ApplyApplicationIdentity(QGuiApplication& app, const char* applicationName);

// The program's icon as its windows carry it: the sizes a title bar or a task switcher shows,
// up to 64 pixels at the screen's scale.
QIcon ApplicationIcon();
// The icon drawn large (the splash and About windows): the image of the smallest size that
// covers devicePixels, decoded once.
QPixmap ApplicationIconPixmap(int devicePixels);

// The version of the build, as the package and the About dialog give it.
const char* ApplicationVersion();

}  // namespace numora::platform
