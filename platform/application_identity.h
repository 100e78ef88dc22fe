// The name, version, desktop entry and icon both programs show on the desktop.
#pragma once

class QGuiApplication;
class QIcon;

namespace numora::platform {

// Sets the application's name (the window class of its windows), its version, the desktop
// entry it belongs to and, as soon as the event loop runs, the window icon of every window
// and dialog.
void ApplyApplicationIdentity(QGuiApplication& app, const char* applicationName);

// The program's icon in all its sizes.
QIcon ApplicationIcon();

// The version of the build, as the package and the About dialog give it.
const char* ApplicationVersion();

}  // namespace numora::platform
