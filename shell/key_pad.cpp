/*
 * Creates the labels and keys of the pad and gives them their places. The constructor walks the
 * four rows of ten positions and makes a widget wherever the code has a legend or a key; the Qt
 * parent owns these widgets, and the vectors and byCode_ only point to them. Place can then be
 * called for each new layout. The keys take their bevel from the layout in DrawingObjects, so that
 * one has to match the layout given to Place.
 */
#include "shell/key_pad.h"

#include "engine/key_codes.h"
#include "shell/key_button.h"
#include "shell/legend_label.h"

namespace numora {
namespace {

constexpr int kSectionLabels[] = {kTextBondSection, kTextDepreciationSection, kTextClearSection};

// Column 10 is written 0: row 1, column 10 gives 10, while row 3, column 6 gives 36.
int CodeAt(int row, int column) {
  return 10 * row + (column == 10 ? 0 : column);
}

}  // namespace

// This leaves columns 1 to 5 in rows 1 and 2, and columns 1 to 6 in row 3.
bool HasFLegend(int code) {
  const int row = KeyRow(code), column = KeyColumn(code);
  if (row < 1 || row > 3 || column > 6) return false;
  return !(column == 6 && row < 3);
}

// This leaves columns 1 to 8 in row 1, 1 to 9 in rows 2 and 3, and 7 to 9 in row 4.
bool HasGLegend(int code) {
  const int row = KeyRow(code), column = KeyColumn(code);
  if (row < 1 || row > 4 || column > 9) return false;
  if (row == 1 && column == 9) return false;
  return !(row == 4 && column <= 6);
}

KeyPad::KeyPad(DrawingObjects& objects, QWidget* parent) {
  for (int control : kSectionLabels) labels_.push_back(new LegendLabel(control, objects, parent));
  for (int row = 1; row <= 4; ++row)
    for (int column = 1; column <= 10; ++column)
      if (HasFLegend(CodeAt(row, column)))
        labels_.push_back(new LegendLabel(FLegendText(CodeAt(row, column)), objects, parent));
  for (int row = 1; row <= 4; ++row)
    for (int column = 1; column <= 10; ++column)
      if (HasGLegend(CodeAt(row, column)))
        labels_.push_back(new LegendLabel(GLegendText(CodeAt(row, column)), objects, parent));
  for (int row = 1; row <= 4; ++row) {
    for (int column = 1; column <= 10; ++column) {
      const int code = CodeAt(row, column);
      if (!IsKeyCode(code)) continue;
      auto* key = new KeyButton(code, objects, parent);
      byCode_[static_cast<size_t>(code)] = key;
      keys_.push_back(key);
    }
  }
}

KeyButton* KeyPad::FindKey(int code) const {
  if (code < 0 || code >= static_cast<int>(byCode_.size())) return nullptr;
  return byCode_[static_cast<size_t>(code)];
}

LegendLabel* KeyPad::FindLabel(int control) const {
  for (LegendLabel* label : labels_)
    if (label->Control() == control) return label;
  return nullptr;
}

void KeyPad::Place(const PadLayout& layout) {
  for (KeyButton* key : keys_) key->setGeometry(KeyRect(layout, key->Code()));
  for (LegendLabel* label : labels_) {
    const int control = label->Control();
    // The highest range is tested first, since section numbers also exceed 4300. Below it, 4313 is
    // placed as the g legend of key 13 and 4213 as its f legend.
    if (control >= 5000)
      label->setGeometry(SectionLabelRect(layout, control));
    else if (control > 4300)
      label->setGeometry(GLegendRect(layout, control - 4300));
    else
      label->setGeometry(FLegendRect(layout, control - 4200));
  }
}

}  // namespace numora
