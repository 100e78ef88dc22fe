#include "shell/tool_tips.h"

#include "base/language.h"
#include "engine/key_codes.h"
#include "resources/key_pad_tables.h"
#include "shell/key_pad.h"

namespace numora {
namespace {

// "PV — valor presente": the written face, a dash, and the spoken name as words in a sentence.
QString Described(int control) {
  const QString shown = QString::fromUtf8(resources::ShownNameOf(control));
  QString spoken = QString::fromUtf8(Tr(resources::SpokenNameOf(control)));
  if (shown.isEmpty() || spoken.isEmpty()) return QString();
  spoken[0] = spoken[0].toLower();
  return shown + QString::fromUtf8(" — ") + spoken;
}

}  // namespace

QString ToolTipOf(int control) {
  QString tip = Described(control);
  if (tip.isEmpty() || !IsKeyCode(control)) return tip;
  if (HasFLegend(control))
    tip += "; f: " + QString::fromUtf8(resources::ShownNameOf(FLegendText(control)));
  if (HasGLegend(control))
    tip += "; g: " + QString::fromUtf8(resources::ShownNameOf(GLegendText(control)));
  return tip;
}

}  // namespace numora
