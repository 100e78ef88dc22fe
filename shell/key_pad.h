// The key pad: thirty-nine keys in four rows of ten positions (ENTER fills two rows), the
// f legends above and the g legends below the keys, and the three section labels.
#pragma once

#include <array>
#include <vector>

#include "shell/layout.h"

class QWidget;

namespace numora {

class DrawingObjects;
class KeyButton;
class LegendLabel;

// True for the positions that carry an f legend (rows 1..3) or a g legend (rows 1..4).
bool HasFLegend(int code);
bool HasGLegend(int code);

class KeyPad {
 public:
  // Creates the section labels, the legends and the keys as children of parent.
  KeyPad(DrawingObjects& objects, QWidget* parent);

  // The key of a code, or null for a code without a key (46 among them).
  KeyButton* FindKey(int code) const;
  // The legend or label of a control number, or null.
  LegendLabel* FindLabel(int control) const;
  const std::vector<KeyButton*>& Keys() const { return keys_; }
  const std::vector<LegendLabel*>& Labels() const { return labels_; }

  void Place(const PadLayout& layout);

 private:
  std::array<KeyButton*, 50> byCode_{};
  std::vector<KeyButton*> keys_;
  std::vector<LegendLabel*> labels_;
};

}  // namespace numora
