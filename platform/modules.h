// The program's own modules: parts that are loaded when first used (printing), so that the
// libraries they need are not loaded at every start. A module is found beside the program (the
// build tree) or in the installed module folder, lib/numora beside the bin/ folder of the
// programs, so an installed tree that is moved elsewhere still finds them.
#pragma once

#include <QString>
#include <QStringList>

namespace numora::platform {

// The folders looked in, in order.
QStringList ModuleFolders();

// Makes the folders looked in these (the tests name the build's folder, or one without the
// module); an empty list gives back the program's own.
void SetModuleFolders(const QStringList& folders);

// Opens the module file from the first folder that holds it and returns its handle (for
// dlsym); the module stays loaded for the process, and opening it again is cheap. Null when
// no folder holds it or it cannot be loaded: reason then says why, for the person.
void* OpenModule(const QString& fileName, QString& reason);

}  // namespace numora::platform
