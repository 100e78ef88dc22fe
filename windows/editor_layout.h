// Touches after a dialog is fitted to its texts: the fit moves grown fields and what follows
// them on their row, so the headings above a column, and buttons meant to sit in the middle,
// are put back in their places.
#pragma once

#include <initializer_list>

class QDialog;
class QWidget;

namespace numora {

// The heading is centred over the column below it, wherever the column went.
void AlignHeadingOver(QWidget& heading, const QWidget& column);
// The buttons move right by half of what the dialog grew.
void KeepButtonsCentred(const QDialog& dialog, std::initializer_list<QWidget*> buttons);

}  // namespace numora
