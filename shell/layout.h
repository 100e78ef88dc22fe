// Where every child of the calculator window goes, as plain arithmetic on the client size:
// the display near the top, four rows of ten key positions squeezed to fit and centred, the
// legend strips and the section labels in the gaps between the rows.
#pragma once

#include <QRect>

namespace numora {

struct PadLayout {
  int width = 0;   // client width
  int height = 0;  // client height
  int margin = 0;  // room kept for the bevelled frame
  int rowGap = 0;  // between two key rows: g legends, section labels, f legends
  int top = 0;     // top of the first key row
  int keyHeight = 0;
  int columnGap = 0;
  int left = 0;  // left of the first key column
  int keyWidth = 0;
};

// The width of the window's bevelled frame: a sixtieth of the shorter side, at most 4.
int BevelWidth(int width, int height);

PadLayout ComputeLayout(int width, int height);

int ColumnLeft(const PadLayout& layout, int column);  // column 1..10
int RowTop(const PadLayout& layout, int row);         // row 1..4

// Row 1..4 and column 1..10 of a key code (column 10 is written 0 in the code).
int KeyRow(int code);
int KeyColumn(int code);

QRect DisplayRect(const PadLayout& layout);
// The ENTER key reaches down over the row below it.
QRect KeyRect(const PadLayout& layout, int code);
// Legends and labels are a third of the row gap high.
QRect FLegendRect(const PadLayout& layout, int code);
QRect GLegendRect(const PadLayout& layout, int code);
// The labels over groups of keys: kTextBondSection, kTextClearSection, kTextDepreciationSection.
QRect SectionLabelRect(const PadLayout& layout, int control);

}  // namespace numora
