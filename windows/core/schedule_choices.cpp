/*
 * Turns the typed list of extra payments and the typed cost amounts into numbers, and writes a
 * list back as text. ReadExtraList cuts the text at each ";", has ReadPeriod take the part before
 * the colon and the number parser the rest, and stops at the first item it cannot read. The
 * readers hand over their result only on success, so a refused text leaves the caller's values as
 * they were.
 */
#include "windows/core/schedule_choices.h"

#include <cmath>

#include "base/format.h"
#include "base/language.h"

namespace numora {
namespace {

std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  return text;
}

bool ReadPeriod(std::string_view text, int32_t& period) {
  text = Trimmed(text);
  // Five digits at most keep the sum below within int32_t: the largest period read is 99999. A
  // period of 0 passes here.
  if (text.empty() || text.size() > 5) return false;
  period = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return false;
    period = period * 10 + (c - '0');
  }
  return true;
}

}  // namespace

bool ReadExtraList(std::string_view text, const NumberSeparators& separators,
                   std::vector<ExtraPayment>& extras, std::string& error) {
  std::vector<ExtraPayment> read;
  while (!Trimmed(text).empty()) {
    const size_t end = std::min(text.find(';'), text.size());
    const std::string_view item = Trimmed(text.substr(0, end));
    // Without a further ";" end is already the size, so end + 1 is clamped to keep remove_prefix
    // within the text.
    text.remove_prefix(std::min(end + 1, text.size()));
    if (item.empty()) continue;
    const size_t colon = item.find(':');
    ExtraPayment e;
    std::optional<Real> amount;
    if (colon != std::string_view::npos && ReadPeriod(item.substr(0, colon), e.period))
      amount = ParseNumberText(Trimmed(item.substr(colon + 1)), separators);
    // "12:" is refused here whatever the parser makes of an empty amount.
    if (!amount || !Trimmed(item.substr(colon + 1)).size()) {
      error = Filled(Tr("Não foi possível ler \"%1\": escreva período: valor, separados por \";\" "
                        "(por exemplo 12: 5000; 24: 3000)."),
                     {item});
      return false;
    }
    e.amount = *amount;
    read.push_back(e);
  }
  extras = std::move(read);
  return true;
}

std::string ExtraListText(const std::vector<ExtraPayment>& extras, char group, char decimal) {
  std::string text;
  for (const ExtraPayment& e : extras) {
    char buffer[kFormatTextSize];
    char exponent[kFormatPartSize];
    std::string amount =
        FormatNumber(buffer, e.amount, 12, 2, group, decimal, nullptr, nullptr, exponent);
    while (!amount.empty() && amount.front() == ' ') amount.erase(0, 1);
    if (!text.empty()) text += "; ";
    text += std::to_string(e.period) + ": " + amount;
  }
  return text;
}

bool ReadCostAmount(std::string_view text, const NumberSeparators& separators, Real& value) {
  const std::optional<Real> read = ParseNumberText(Trimmed(text), separators);
  // NaN passes the comparison with 0, so isfinite has to catch it.
  if (!read || *read < 0 || !std::isfinite(*read)) return false;
  value = *read;
  return true;
}

}  // namespace numora
