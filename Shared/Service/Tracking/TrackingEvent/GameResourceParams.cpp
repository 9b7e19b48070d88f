/*
 * Builds the resource event and its flat form. Earned and Spent fix the action and hand everything
 * else to the constructor, which moves the values into the members. ToConvertableEvent later turns
 * those members into named parameters, on top of the event's extra parameters.
 */
#include "Shared/Service/Tracking/TrackingEvent/GameResourceParams.h"

#include <utility>

namespace Shared::Service::Tracking::TrackingEvent {

GameResourceParams::GameResourceParams(GameResourceAction type, Tracking::CurrencyName currencyName,
                                       std::int64_t currencyAmount, EventSource source,
                                       std::optional<Tracking::ExchangeItem> exchangeItem)
    : _type(std::move(type)),
      _currencyName(std::move(currencyName)),
      _currencyAmount(currencyAmount),
      _source(std::move(source)),
      _exchangeItem(std::move(exchangeItem)) {}

GameResourceParams GameResourceParams::Earned(const Tracking::CurrencyName& currencyName, std::int64_t currencyAmount,
                                              const EventSource& source,
                                              std::optional<Tracking::ExchangeItem> exchangeItem) {
  return {GameResourceAction::Earned(), currencyName, currencyAmount, source, std::move(exchangeItem)};
}

GameResourceParams GameResourceParams::Spent(const Tracking::CurrencyName& currencyName, std::int64_t currencyAmount,
                                             const EventSource& source,
                                             std::optional<Tracking::ExchangeItem> exchangeItem) {
  // The amount keeps the sign it came with: spending 50 is stored as 50, not -50, and only the
  // action tells the direction.
  return {GameResourceAction::Spent(), currencyName, currencyAmount, source, std::move(exchangeItem)};
}

TrackingParams& GameResourceParams::ToConvertableEvent() {
  TrackingParams& form = _flatForm.Get(ExParams(), [this](TrackingParams& p) {
    p.Set("type", _type.Value());
    p.Set("currency_name", _currencyName.Value());
    p.Set("currency_amount", _currencyAmount);
    p.Set("source", _source.Value());
  });
  // Set outside the callback and only when an item exists, so an event without one gets no empty
  // "exchange_item" from here. The form must stay a reference, since a local copy could not be
  // returned.
  if (_exchangeItem) form.Set("exchange_item", _exchangeItem->Value());
  return form;
}

}  // namespace Shared::Service::Tracking::TrackingEvent
