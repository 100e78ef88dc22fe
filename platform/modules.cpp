/*
 * Resolves a module's file name against an ordered folder list and loads the first regular file
 * found with dlopen. The list is the one given to SetModuleFolders or, while that is empty, the
 * program's two defaults. A file that is found but fails to load ends the search, so the reason
 * describes that file and later folders are not tried.
 */
#include "platform/modules.h"

#include <dlfcn.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "base/language.h"
#include "platform/config_paths.h"

#ifndef NUMORA_MODULES_FROM_BIN
#error "NUMORA_MODULES_FROM_BIN names the installed module folder relative to the programs"
#endif

namespace numora::platform {
namespace {

QStringList& ChosenFolders() {
  static QStringList folders;
  return folders;
}

QString InstalledModuleFolder() {
  return QDir::cleanPath(ExecutableDirectory() + QString::fromUtf8(NUMORA_MODULES_FROM_BIN)) + '/';
}

}  // namespace

QStringList ModuleFolders() {
  if (!ChosenFolders().isEmpty()) return ChosenFolders();
  return {ExecutableDirectory(), InstalledModuleFolder()};
}

void SetModuleFolders(const QStringList& folders) {
  ChosenFolders() = folders;
}

void* OpenModule(const QString& fileName, QString& reason) {
  const QStringList folders = ModuleFolders();
  for (const QString& folder : folders) {
    const QString path = QDir(folder).filePath(fileName);
    // Only a regular file is loaded: a folder or a device of that name is no module.
    if (!QFileInfo(path).isFile()) continue;
    // RTLD_NOW resolves the module's function symbols here, so a missing one fails with a reason
    // instead of ending the program at a later call.
    void* handle = dlopen(QFile::encodeName(path).constData(), RTLD_NOW | RTLD_LOCAL);
    if (handle) return handle;
    // Read before any other dl call, which could replace or clear the message.
    const char* error = dlerror();
    reason =
        QString::fromUtf8(Tr("O arquivo %1 não pôde ser carregado:\n%2"))
            .arg(QDir::toNativeSeparators(path), error ? QString::fromLocal8Bit(error) : QString());
    return nullptr;
  }
  QStringList shown;
  for (const QString& folder : folders) shown << QDir::toNativeSeparators(QDir::cleanPath(folder));
  reason = QString::fromUtf8(Tr("O arquivo %1 não foi encontrado em:\n%2"))
               .arg(fileName, shown.join(QLatin1Char('\n')));
  return nullptr;
}

}  // namespace numora::platform
