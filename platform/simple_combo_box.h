// A simple combo box: an edit field over an always-open list. Focus stays in the edit
// field; the arrow keys and clicks choose list entries, typing clears the choice. Each
// entry carries a data value (the converter keeps a record pointer there).
#pragma once

#include <QString>
#include <QWidget>

class QLineEdit;
class QListWidget;

namespace numora::platform {

class SimpleComboBox : public QWidget {
  Q_OBJECT

 public:
  // A box whose scroll bar is not always shown gets one only when its entries overflow.
  SimpleComboBox(bool sorted, bool scrollBarAlways, QWidget* parent = nullptr);
  ~SimpleComboBox() override;

  QLineEdit* edit() const { return edit_; }
  QListWidget* list() const { return list_; }

  // Adds an entry (in sorted place for a sorted box, ignoring case) and returns its index.
  int AddItem(const QString& text, quintptr data);
  // Removes every entry and empties the edit field.
  void Clear();
  int Count() const;
  QString ItemText(int index) const;
  quintptr ItemData(int index) const;

  // The chosen entry, or -1.
  int CurrentIndex() const;
  // Chooses an entry (-1 for none) and shows its text in the edit field; no signal.
  void SetCurrentIndex(int index);

  // The first entry equal to the text, ignoring case, or -1.
  int FindExact(const QString& text) const;
  // The first entry that begins with the text, ignoring case, or -1.
  int FindPrefix(const QString& text) const;

  QString EditText() const;
  void SetEditText(const QString& text);

 signals:
  // The user chose another entry (click or arrow key).
  void SelectionChanged();
  // The user changed the edit field's text.
  void EditUpdated();
  // The focus came into the box from elsewhere, or left it.
  void FocusEntered();
  void FocusLeft();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void OnTextEdited();
  void OnItemClicked();
  void MoveSelection(int step);

  bool sorted_;
  QLineEdit* edit_;
  QListWidget* list_;
};

}  // namespace numora::platform
