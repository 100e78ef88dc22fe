#include "platform/simple_combo_box.h"

#include <QCollator>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>

namespace numora::platform {
namespace {

// Sorted entries follow the language's order, ignoring case, as the users read the names.
const QCollator& EntryCollator() {
  static const QCollator collator = [] {
    QCollator c(QLocale(QLocale::Portuguese, QLocale::Brazil));
    c.setCaseSensitivity(Qt::CaseInsensitive);
    return c;
  }();
  return collator;
}

constexpr int kDataRole = Qt::UserRole;

}  // namespace

SimpleComboBox::SimpleComboBox(bool sorted, bool scrollBarAlways, QWidget* parent)
    : QWidget(parent), sorted_(sorted), edit_(new QLineEdit(this)), list_(new QListWidget(this)) {
  list_->setFocusPolicy(Qt::NoFocus);
  list_->setVerticalScrollBarPolicy(scrollBarAlways ? Qt::ScrollBarAlwaysOn
                                                    : Qt::ScrollBarAsNeeded);
  // Entries wider than the list are shown whole and scrolled to, never cut short.
  list_->setTextElideMode(Qt::ElideNone);
  list_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  list_->setSelectionMode(QAbstractItemView::SingleSelection);
  setFocusProxy(edit_);
  edit_->installEventFilter(this);
  list_->viewport()->installEventFilter(this);
  connect(edit_, &QLineEdit::textEdited, this, &SimpleComboBox::OnTextEdited);
  connect(list_, &QListWidget::itemClicked, this, &SimpleComboBox::OnItemClicked);
}

SimpleComboBox::~SimpleComboBox() {
  // The edit field loses the focus while the base class destroys it: no filter may run then.
  edit_->removeEventFilter(this);
  list_->viewport()->removeEventFilter(this);
}

int SimpleComboBox::AddItem(const QString& text, quintptr data) {
  int row = list_->count();
  if (sorted_) {
    // After the entries that sort before or equal to it, so equal names keep their order.
    int low = 0;
    int high = list_->count();
    while (low < high) {
      const int middle = (low + high) / 2;
      if (EntryCollator().compare(list_->item(middle)->text(), text) <= 0) {
        low = middle + 1;
      } else {
        high = middle;
      }
    }
    row = low;
  }
  auto* item = new QListWidgetItem(text);
  item->setData(kDataRole, QVariant::fromValue(data));
  list_->insertItem(row, item);
  return row;
}

void SimpleComboBox::Clear() {
  list_->clear();
  edit_->clear();
}

int SimpleComboBox::Count() const {
  return list_->count();
}

QString SimpleComboBox::ItemText(int index) const {
  const QListWidgetItem* item = list_->item(index);
  return item ? item->text() : QString();
}

quintptr SimpleComboBox::ItemData(int index) const {
  const QListWidgetItem* item = list_->item(index);
  return item ? item->data(kDataRole).value<quintptr>() : 0;
}

int SimpleComboBox::CurrentIndex() const {
  const QList<QListWidgetItem*> selected = list_->selectedItems();
  return selected.isEmpty() ? -1 : list_->row(selected.front());
}

void SimpleComboBox::SetCurrentIndex(int index) {
  QListWidgetItem* item = list_->item(index);
  list_->clearSelection();
  if (item == nullptr) {
    list_->setCurrentItem(nullptr);
    return;
  }
  list_->setCurrentItem(item);
  item->setSelected(true);
  list_->scrollToItem(item);
  edit_->setText(item->text());
  edit_->setCursorPosition(0);  // a name wider than the field shows from its beginning
}

int SimpleComboBox::FindExact(const QString& text) const {
  for (int i = 0; i < list_->count(); ++i) {
    if (list_->item(i)->text().compare(text, Qt::CaseInsensitive) == 0) return i;
  }
  return -1;
}

int SimpleComboBox::FindPrefix(const QString& text) const {
  for (int i = 0; i < list_->count(); ++i) {
    if (list_->item(i)->text().startsWith(text, Qt::CaseInsensitive)) return i;
  }
  return -1;
}

QString SimpleComboBox::EditText() const {
  return edit_->text();
}

void SimpleComboBox::SetEditText(const QString& text) {
  edit_->setText(text);
}

void SimpleComboBox::OnTextEdited() {
  // Typing leaves no entry chosen; the list shows the first one the text begins.
  list_->clearSelection();
  list_->setCurrentItem(nullptr);
  const int match = FindPrefix(edit_->text());
  if (match >= 0 && !edit_->text().isEmpty()) {
    list_->scrollToItem(list_->item(match), QAbstractItemView::PositionAtTop);
  }
  emit EditUpdated();
}

void SimpleComboBox::OnItemClicked() {
  const int row = list_->currentRow();
  if (row < 0) return;
  SetCurrentIndex(row);
  emit SelectionChanged();
}

void SimpleComboBox::MoveSelection(int step) {
  if (list_->count() == 0) return;
  const int current = CurrentIndex();
  const int next = current < 0 ? 0 : std::clamp(current + step, 0, list_->count() - 1);
  if (next == current) return;
  SetCurrentIndex(next);
  emit SelectionChanged();
}

bool SimpleComboBox::eventFilter(QObject* watched, QEvent* event) {
  if (watched == edit_) {
    if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut) {
      // A context menu borrows the focus without leaving the box.
      if (static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason) {
        if (event->type() == QEvent::FocusIn)
          emit FocusEntered();
        else
          emit FocusLeft();
      }
    } else if (event->type() == QEvent::KeyPress) {
      const int key = static_cast<QKeyEvent*>(event)->key();
      const int page =
          std::max(1, list_->viewport()->height() / std::max(1, list_->sizeHintForRow(0)));
      if (key == Qt::Key_Up || key == Qt::Key_Down || key == Qt::Key_PageUp ||
          key == Qt::Key_PageDown) {
        const int step = key == Qt::Key_Up       ? -1
                         : key == Qt::Key_Down   ? 1
                         : key == Qt::Key_PageUp ? -page
                                                 : page;
        MoveSelection(step);
        return true;
      }
    }
  } else if (watched == list_->viewport() && event->type() == QEvent::MouseButtonPress) {
    // A click in the list puts the focus into the box before the entry is chosen.
    if (!edit_->hasFocus()) edit_->setFocus(Qt::MouseFocusReason);
  }
  return QWidget::eventFilter(watched, event);
}

void SimpleComboBox::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  const int editHeight = edit_->sizeHint().height();
  edit_->setGeometry(0, 0, width(), editHeight);
  list_->setGeometry(0, editHeight, width(), std::max(0, height() - editHeight));
}

}  // namespace numora::platform
