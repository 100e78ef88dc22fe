#include "platform/file_dialog.h"

#include <QEvent>
#include <QFileDialog>
#include <QHeaderView>
#include <QStyle>
#include <QTreeView>

namespace numora::platform {
namespace {

void FitNow(QFileDialog& dialog) {
  auto* list = dialog.findChild<QTreeView*>();
  if (list == nullptr) return;  // a dialog of the desktop's, which sizes its own columns
  QHeaderView* header = list->header();
  const QFontMetrics metrics(header->font());
  // The title, the margins either side and the room of the sort arrow.
  const int margins = 2 * header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header) +
                      header->style()->pixelMetric(QStyle::PM_HeaderMarkSize, nullptr, header);
  int columns = 0;
  for (int section = 0; section < header->count(); ++section) {
    if (header->isSectionHidden(section)) continue;
    const QString title = header->model()->headerData(section, Qt::Horizontal).toString();
    const int needed = metrics.horizontalAdvance(title) + margins;
    if (header->sectionSize(section) < needed) header->resizeSection(section, needed);
    columns += header->sectionSize(section);
  }
  // The list shares the dialog's width with the side bar of places.
  const int besideList = dialog.sizeHint().width() - list->sizeHint().width();
  const int scrollBar = list->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, list);
  const int width = columns + scrollBar + besideList + list->frameWidth() * 2;
  if (dialog.width() < width) dialog.resize(width, dialog.height());
}

// Qt sizes the dialog and restores the columns the person left when it shows the dialog: the
// titles are fitted after that.
class FitOnShow final : public QObject {
 public:
  explicit FitOnShow(QFileDialog& dialog) : QObject(&dialog), dialog_(dialog) {}

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == &dialog_ && event->type() == QEvent::Show) FitNow(dialog_);
    return false;
  }

 private:
  QFileDialog& dialog_;
};

}  // namespace

void FitColumnTitles(QFileDialog& dialog) {
  dialog.installEventFilter(new FitOnShow(dialog));
}

}  // namespace numora::platform
