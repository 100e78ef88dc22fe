// Copy X and Paste: the Qt side only moves text to and from the clipboard; the reading of
// the pasted text is the core's ParseClipboardNumber.
#pragma once

#include <QLocale>
#include <optional>
#include <string>

#include "base/number_text.h"
#include "engine/engine.h"

namespace numora {

// The separators and currency symbol of a locale as paste cleans them away. Separators
// that are not one plain character keep the engine's defaults; the symbol is kept whole.
class PasteSeparators {
 public:
  explicit PasteSeparators(const QLocale& locale);
  NumberSeparators Get() const { return {thousands_, decimal_, currency_}; }

 private:
  char thousands_ = ',';
  char decimal_ = '.';
  std::string currency_;
};

// Puts X on the clipboard as plain UTF-8 text.
void CopyX(const Engine& engine);
// The number the clipboard's text holds, when paste would accept it.
std::optional<Real> ClipboardNumber(const NumberSeparators& separators);
// Lifts the stack and stores the clipboard's number in X; false (nothing changed) when the
// clipboard holds no such number.
bool PasteIntoX(Engine& engine, const NumberSeparators& separators);

}  // namespace numora
