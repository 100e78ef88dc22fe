/*
 * Works by plain geometry on the final sizes, so both functions belong after the dialog has been
 * fitted to its texts.
 */
#include "windows/editor_layout.h"

#include <QDialog>
#include <algorithm>

#include "platform/dialog_template.h"

namespace numora {

void AlignHeadingOver(QWidget& heading, const QWidget& column) {
  // Never narrower than its text was fitted to.
  const int width = std::max(heading.width(), column.width());
  // A heading 100 wide over a column 60 wide at x 20 starts at 20 + (60 - 100) / 2 = 0.
  const int left = std::max(0, column.x() + (column.width() - width) / 2);
  heading.setGeometry(left, heading.y(), width, heading.height());
}

void KeepButtonsCentred(const QDialog& dialog, std::initializer_list<QWidget*> buttons) {
  const QRect planned = dialog.property(platform::kTemplateGeometryProperty).toRect();
  const int shift = (dialog.width() - planned.width()) / 2;
  for (QWidget* button : buttons) button->move(button->x() + shift, button->y());
}

}  // namespace numora
