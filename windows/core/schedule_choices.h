// The schedule window's choices as the user types them: the list of extra payments and the
// amounts of the costs, read with the user's separators.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/number_text.h"
#include "windows/core/schedule.h"

namespace numora {

// "PERIOD: AMOUNT; PERIOD: AMOUNT ..." (the amounts in the user's notation, so the items are
// kept apart by ";"). An empty text is no extra payment. On a mistake returns false and says
// which item in error.
bool ReadExtraList(std::string_view text, const NumberSeparators& separators,
                   std::vector<ExtraPayment>& extras, std::string& error);
// The list as ReadExtraList reads it, amounts with 2 decimals in the user's notation.
std::string ExtraListText(const std::vector<ExtraPayment>& extras, char group, char decimal);

// An amount of 0 or more typed into a field (empty is 0); false when it cannot be read.
bool ReadCostAmount(std::string_view text, const NumberSeparators& separators, Real& value);

}  // namespace numora
