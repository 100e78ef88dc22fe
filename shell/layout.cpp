#include "shell/layout.h"

#include <algorithm>

#include "engine/key_codes.h"

namespace numora {
namespace {

constexpr int kColumns = 10;
constexpr int kRows = 4;

int PadRight(const PadLayout& l) {
  return l.left + kColumns * l.keyWidth + (kColumns - 1) * l.columnGap;
}

// Lowers the row gap, then the top, then the key height by one pixel each, for as long as
// the rows and the strip under the last one reach into the frame.
void FitVertically(PadLayout& l) {
  auto tooTall = [&l] {
    return l.top + kRows * l.keyHeight + (kRows - 1) * l.rowGap + l.rowGap / 3 >=
           l.height - l.margin;
  };
  if (tooTall() && l.rowGap != 0) --l.rowGap;
  if (tooTall()) --l.top;
  if (tooTall()) --l.keyHeight;
}

// Moves the pad until its right margin equals its left one, shrinking the column gap and
// then the key width when the keys do not fit beside the frame.
void CentreHorizontally(PadLayout& l) {
  for (int pass = 0; pass < 6 && PadRight(l) != l.width - l.left; ++pass) {
    if (PadRight(l) < l.width - l.left) {
      const int d =
          (l.width - 2 * l.left - kColumns * l.keyWidth - (kColumns - 1) * l.columnGap) / 2;
      l.left += d != 0 ? d : 1;
    }
    if (PadRight(l) > l.width - l.left) {
      const int d = std::max((PadRight(l) - (l.width - l.left)) / 2, 1);
      if (l.left - d > l.margin + 1)
        l.left -= d;
      else if (l.columnGap != 0)
        --l.columnGap;
      else
        --l.keyWidth;
    }
    if (l.left <= l.margin) ++l.left;
  }
}

}  // namespace

int BevelWidth(int width, int height) {
  return std::min(std::min(width, height) / 60, 4);
}

PadLayout ComputeLayout(int width, int height) {
  PadLayout l;
  l.width = width;
  l.height = height;
  l.margin = BevelWidth(width, height);
  if (l.margin > 2) l.margin *= 2;
  l.rowGap = height * 13 / 100;
  l.top = height * 23 / 100;
  l.keyHeight = height * 8 / 100;
  FitVertically(l);
  l.columnGap = width / 100;
  l.left = l.margin + l.columnGap;
  l.keyWidth = (width - 2 * (l.margin + l.columnGap) - kColumns * l.columnGap) / kColumns + 1;
  CentreHorizontally(l);
  return l;
}

int ColumnLeft(const PadLayout& l, int column) {
  return l.left + (column - 1) * (l.keyWidth + l.columnGap);
}

int RowTop(const PadLayout& l, int row) {
  return l.top + (row - 1) * (l.keyHeight + l.rowGap);
}

int KeyRow(int code) {
  return code / 10;
}

int KeyColumn(int code) {
  return code % 10 == 0 ? 10 : code % 10;
}

QRect DisplayRect(const PadLayout& l) {
  return QRect(l.width * 8 / 100, l.height * 5 / 100, l.width * 52 / 100, l.height * 12 / 100);
}

QRect KeyRect(const PadLayout& l, int code) {
  const int height = code == kKeyEnter ? 2 * l.keyHeight + l.rowGap : l.keyHeight;
  return QRect(ColumnLeft(l, KeyColumn(code)), RowTop(l, KeyRow(code)), l.keyWidth, height);
}

QRect FLegendRect(const PadLayout& l, int code) {
  const int strip = l.rowGap / 3;
  return QRect(ColumnLeft(l, KeyColumn(code)), RowTop(l, KeyRow(code)) - strip, l.keyWidth, strip);
}

QRect GLegendRect(const PadLayout& l, int code) {
  // The legend of ENTER goes below the part of the key that reaches into row 4.
  const int row = code == kKeyEnter ? 4 : KeyRow(code);
  return QRect(ColumnLeft(l, KeyColumn(code)), RowTop(l, row) + l.keyHeight, l.keyWidth,
               l.rowGap / 3);
}

QRect SectionLabelRect(const PadLayout& l, int control) {
  const int strip = l.rowGap / 3;
  auto label = [&](int column, int row, int keys) {
    return QRect(ColumnLeft(l, column), RowTop(l, row) + l.keyHeight + strip,
                 keys * l.keyWidth + (keys - 1) * l.columnGap, strip);
  };
  switch (control) {
    case kTextBondSection:
      return label(1, 1, 2);  // BOND over PRICE and YTM
    case kTextClearSection:
      return label(2, 2, 5);  // CLEAR over the four clearing functions
    case kTextDepreciationSection:
      return label(3, 1, 3);  // DEPRECIATION over SL, SOYD and DB
    default:
      return QRect();
  }
}

}  // namespace numora
