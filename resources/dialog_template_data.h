// The data of the dialog templates: each control's kind, id, place and size in dialog units,
// and text. The tables live in resources/; platform/dialog_template.h builds dialogs from
// them. No Qt.
#pragma once

#include <span>

namespace numora::resources {

enum class ControlKind {
  kGroupBox,
  kSimpleComboBox,  // edit field over an always-open list
  kLeftText,        // static text, left-aligned, wrapped
  kCenteredText,    // static text, centred, one line
  kRightText,       // static text, right-aligned, one line
  kEdit,            // one-line edit field with a border
  kPushButton,
  kDefaultPushButton,
  kCheckBox,  // automatic check box
  kGrayRule,  // a gray filled rectangle (used as a rule)
};

// Style bits of a control.
enum ControlStyle : unsigned {
  kStyleNone = 0,
  kStyleSorted = 1 << 0,        // combo box: entries kept sorted
  kStyleRightAligned = 1 << 1,  // edit field: text to the right
  kStyleTabStop = 1 << 2,
  kStyleScrollBarAlways = 1 << 3,  // combo box: the list's scroll bar shows even when not needed
};

struct ControlTemplate {
  int id;
  ControlKind kind;
  int x, y, width, height;  // dialog units
  const char* text;         // initial text (UTF-8), may be empty
  const char* objectName;
  unsigned style = kStyleNone;
};

struct DialogTemplate {
  const char* templateName;  // the name the program asks for
  const char* objectName;    // the dialog procedure's name
  const char* caption;
  int x, y, width, height;  // dialog units
  const char* fontFamily;
  int pointSize;
  bool systemMenu;  // false: no close box in the caption
  std::span<const ControlTemplate> controls;
};

}  // namespace numora::resources
