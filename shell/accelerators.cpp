/*
 * Compares a key press with the keyboard map in table order. Character entries are matched by the
 * text the key typed, the others by key code, Shift, Ctrl and, where the entry asks, the keypad
 * flag.
 */
#include "shell/accelerators.h"

#include <QKeyEvent>

#include "resources/key_pad_tables.h"

namespace numora {
namespace {

using resources::Accelerator;
using resources::Match;

constexpr Qt::KeyboardModifiers kShiftCtrl = Qt::ShiftModifier | Qt::ControlModifier;

bool Matches(const Accelerator& entry, const QKeyEvent& event, char decimalSeparator) {
  const Qt::KeyboardModifiers mods = event.modifiers();
  const bool onPad = mods.testFlag(Qt::KeypadModifier);
  if (entry.match == Match::DecimalCharacter && entry.key != decimalSeparator) return false;
  if (entry.match == Match::Character || entry.match == Match::DecimalCharacter) {
    // Shift and the keypad flag are not tested here, because the typed text already reflects them.
    if (mods & (Qt::ControlModifier | Qt::AltModifier)) return false;
    const QString text = event.text();
    return text.size() == 1 && text[0] == QChar(entry.key);
  }
  if (event.key() != entry.key) return false;
  // Shift and Ctrl must equal the entry's exactly: an entry for Ctrl alone does not match
  // Ctrl+Shift.
  if (mods.testFlag(Qt::AltModifier) || (mods & kShiftCtrl) != entry.modifiers) return false;
  switch (entry.match) {
    case Match::Key:
      return !onPad;
    case Match::PadKey:
      return onPad;
    default:
      return true;
  }
}

}  // namespace

int MatchAccelerator(const QKeyEvent& event, char decimalSeparator) {
  for (const Accelerator& entry : resources::kAccelerators)
    if (Matches(entry, event, decimalSeparator)) return entry.command;
  return 0;
}

}  // namespace numora
