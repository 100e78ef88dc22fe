// The file dialogs give the titles of their list's columns their whole width, in Portuguese
// too ("Data de modificação" is longer than the dates Qt sizes its column for).
#include <gtest/gtest.h>

#include <QApplication>
#include <QFileDialog>
#include <QHeaderView>
#include <QTranslator>
#include <QTreeView>

#include "platform/file_dialog.h"
#include "platform/language_setup.h"

namespace numora {
namespace {

TEST(FileDialog, EveryColumnTitleFitsAndTheColumnsFitTheDialog) {
  platform::StartLanguage(LanguageChoice::kPortuguese, qApp);
  {
    QFileDialog dialog(nullptr, "Abrir", QDir::homePath());
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setViewMode(QFileDialog::Detail);
    platform::FitColumnTitles(dialog);
    dialog.show();
    QApplication::processEvents();
    auto* list = dialog.findChild<QTreeView*>();
    ASSERT_NE(list, nullptr);
    QHeaderView* header = list->header();
    const QFontMetrics metrics(header->font());
    bool portuguese = false;
    for (int section = 0; section < header->count(); ++section) {
      if (header->isSectionHidden(section)) continue;
      const QString title = header->model()->headerData(section, Qt::Horizontal).toString();
      portuguese |= title == QString::fromUtf8("Data de modificação");
      EXPECT_GE(header->sectionSize(section), metrics.horizontalAdvance(title))
          << title.toStdString();
    }
    EXPECT_TRUE(portuguese) << "Qt's Portuguese titles were not shown";
    EXPECT_LE(header->length(), list->viewport()->width());
  }
  qDeleteAll(qApp->findChildren<QTranslator*>());
  UseLanguage(Language::kPortuguese, "/nonexistent");
}

}  // namespace
}  // namespace numora
