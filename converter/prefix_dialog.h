// The SI prefix dialog PREFIX: the table of prefixes, symbols, powers and multiples.
#pragma once

#include <QDialog>

namespace mezura {

class PrefixDialog : public QDialog {
  Q_OBJECT

 public:
  explicit PrefixDialog(QWidget* parent = nullptr);

 public slots:
  // Escape ends the dialog with its own command id, 2.
  void reject() override;
};

}  // namespace mezura
