// The print module is found and loaded on the first print, and what keeps it from loading is
// said, never crashed into.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "platform/modules.h"
#include "tests/support/print_module.h"
#include "windows/print_loader.h"

namespace numora {
namespace {

// What the loader says for each folder that does not give a module.
TEST(PrintModule, AFolderWithoutAGoodModuleGivesTheReason) {
  QTemporaryDir missing, notAModule, aFolder;
  {
    QFile file(QDir(notAModule.path()).filePath("numora_print.so"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write("not a shared object\n"), 20);
  }
  ASSERT_TRUE(QDir(aFolder.path()).mkdir("numora_print.so"));
  struct Case {
    QString folder;
    QString reason;
  };
  const QString missingPath = missing.path();
  for (const Case& c :
       {Case{missingPath, "O arquivo numora_print.so não foi encontrado em:\n" + missingPath},
        Case{aFolder.path(), "O arquivo numora_print.so não foi encontrado em:\n" + aFolder.path()},
        Case{notAModule.path(),
             "O arquivo " + notAModule.path() + "/numora_print.so não pôde ser carregado:\n"},
        Case{QStringLiteral(NUMORA_OTHER_PRINT_MODULE_DIR),
             "O arquivo numora_print.so é de outra versão do programa."}}) {
    platform::SetModuleFolders({c.folder});
    QString reason;
    EXPECT_EQ(LoadPrintModule(reason), nullptr) << c.folder.toStdString();
    EXPECT_TRUE(reason.startsWith(c.reason)) << reason.toStdString();
  }
  // Every folder is named when none has it.
  platform::SetModuleFolders({missingPath, aFolder.path()});
  QString reason;
  EXPECT_EQ(LoadPrintModule(reason), nullptr);
  EXPECT_TRUE(reason.endsWith(missingPath + '\n' + aFolder.path())) << reason.toStdString();
  // The first folder that has it wins, and a failure is not remembered.
  platform::SetModuleFolders({missingPath, QStringLiteral(NUMORA_PRINT_MODULE_DIR)});
  EXPECT_NE(LoadPrintModule(reason), nullptr) << reason.toStdString();
  test::UseTheBuiltPrintModule();
}

}  // namespace
}  // namespace numora
