// Tooltips of the key pad, written from the same table as the accessible names.
#pragma once

#include <QString>

namespace numora {

// A key: its face and what it does, then its f and g functions, for example
// "PV — valor presente; f: NPV; g: CFo". A legend or section label: its text and what it
// does. Empty for a control the table does not know.
QString ToolTipOf(int control);

}  // namespace numora
