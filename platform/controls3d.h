// The 3-D controls library: loaded at run time by name when the system has it, used by
// the dialogs through thin wrappers that do nothing while it is absent. Linux desktops have
// no such library, so the programs normally run with the flag cleared and the dialogs take
// their own colours and backgrounds; the loader still keeps its use count, so a program that
// loads it twice must unload it twice.
#pragma once

#include <QString>
#include <QtGlobal>

class QWidget;

namespace numora::platform {

// The library's name as the loader asks the system for it.
inline constexpr char kControls3dLibrary[] = "CTL3d";
// "Subclass every kind of control" for SubclassDialog3d.
inline constexpr unsigned short kSubclassAllControls = 0xFFFF;

using ProgramInstance = quintptr;

// Loads the library (or counts one more user when it is loaded) and registers the program
// with it. True when the library is usable. A missing library, a missing entry point or a
// refused registration leave the use count at 0.
bool Load3dControls(ProgramInstance instance, const QString& library = kControls3dLibrary);

// The library's unregister result when this call released it, 0 when nothing was loaded,
// otherwise the use count before this call took one user away.
int Unload3dControls(ProgramInstance instance);

int Controls3dUseCount();

// The wrappers: each returns 0 while the library is not loaded, else the entry point's
// result. The dialogs call the first two.
int SubclassDialog3d(QWidget* dialog, unsigned short controls);
quintptr ColorAnswer3d(unsigned message, quintptr wordParameter, qintptr longParameter);
int Version3d();
int Enabled3d();
int ColorChange3d();
int SubclassControl3d(QWidget* control);
qintptr DialogFramePaint3d(QWidget* window, unsigned message, quintptr wordParameter,
                           qintptr longParameter);
int AutoSubclass3d(ProgramInstance instance);
int Register3d(ProgramInstance instance);

}  // namespace numora::platform
