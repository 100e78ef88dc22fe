// Dialogs built from template tables: each control's kind, id, place and size in dialog
// units, and text. Dialog units follow the dialog's font: x · average character width / 4,
// y · character height / 8, so a dialog keeps its proportions with any font.
#pragma once

#include <QFont>
#include <QRect>
#include <QWidget>
#include <span>

#include "resources/dialog_template_data.h"

class QDialog;

namespace numora::platform {

// The template types, kept with the tables in resources/.
using resources::ControlKind;
using resources::ControlStyle;
using resources::ControlTemplate;
using resources::DialogTemplate;
using resources::kStyleNone;
using resources::kStyleRightAligned;
using resources::kStyleScrollBarAlways;
using resources::kStyleSorted;
using resources::kStyleTabStop;

// The property under which every built control keeps its id.
inline constexpr char kControlIdProperty[] = "controlId";
// The place the template gives a control (and the dialog's planned size), in pixels.
inline constexpr char kTemplateGeometryProperty[] = "templateGeometry";
// Set on a control whose text changes (an edit field too): the widest text it will show, so
// the fit leaves room.
inline constexpr char kWidestTextProperty[] = "widestText";

// The dialog units of a font: the average width of the 52 Latin letters and the height.
struct DialogUnits {
  int averageCharWidth;
  int charHeight;
  int X(int units) const { return (units * averageCharWidth + 2) / 4; }
  int Y(int units) const { return (units * charHeight + 4) / 8; }
  QRect ToPixels(int x, int y, int width, int height) const {
    return QRect(X(x), Y(y), X(width), Y(height));
  }
};
DialogUnits DialogUnitsOf(const QFont& font);

// The font a template asks for (the system's substitute when that face is missing).
QFont TemplateFont(const DialogTemplate& dialogTemplate);

// Gives the dialog the template's font, caption, object name and size and creates its
// controls in table order (which is also the tab order), fitted to their texts.
void BuildDialog(QDialog& dialog, const DialogTemplate& dialogTemplate);

// Where a template's size is too small for a control's text in this platform's fonts, grows
// the control (a wrapped text downwards), moves the controls after it along, and grows the
// frames round them and the dialog, so that no text is ever cut. It starts from the
// template's places each time: call it again after texts change.
void FitToText(QDialog& dialog);

// The control with this id, or null.
QWidget* ControlById(const QWidget& dialog, int id);
// The control of this kind with this id: a static text may share its id with a button.
template <typename T>
T* Control(const QWidget& dialog, int id) {
  for (T* child : dialog.findChildren<T*>(Qt::FindDirectChildrenOnly)) {
    if (child->property(kControlIdProperty).toInt() == id) return child;
  }
  return nullptr;
}

}  // namespace numora::platform
