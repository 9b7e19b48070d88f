/*
 * Formats a currency record as readable text, with the kind written by name.
 */
#include "Scripts/View/Legacy/Currency_Data.h"

#include <fmt/format.h>

namespace Game {

std::string Currency_Data::ToString() const {
  return fmt::format("[Currency: {0}, Amount: {1}]", Engine::Enum<CurrencyType>::Name(currencyType), quantity);
}

}  // namespace Game
