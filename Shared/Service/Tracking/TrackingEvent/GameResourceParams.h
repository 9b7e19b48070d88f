// "game_resource": coins, boosters or skins earned or spent. The exchange item, when there is
// one, is written every time the flat form is asked for.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "Shared/Service/Tracking/BaseTrackingEvent.h"

namespace Shared::Service::Tracking::TrackingEvent {

// The values have no setters, so an event describes one change of one currency from construction
// on. The action says whether the amount came in or went out.
class GameResourceParams final : public BaseTrackingEvent, public IConvertableEvent {
 public:
  static constexpr std::string_view kFullName = "Shared.Service.Tracking.TrackingEvent.GameResourceParams";
  static constexpr std::string_view kEventName = "game_resource";

  GameResourceParams(GameResourceAction type, Tracking::CurrencyName currencyName, std::int64_t currencyAmount,
                     EventSource source, std::optional<Tracking::ExchangeItem> exchangeItem = std::nullopt);
  // Prefer this and Spent to the constructor, as they leave no way to pass an action that
  // contradicts the call.
  static GameResourceParams Earned(const Tracking::CurrencyName& currencyName, std::int64_t currencyAmount,
                                   const EventSource& source,
                                   std::optional<Tracking::ExchangeItem> exchangeItem = std::nullopt);
  static GameResourceParams Spent(const Tracking::CurrencyName& currencyName, std::int64_t currencyAmount,
                                  const EventSource& source,
                                  std::optional<Tracking::ExchangeItem> exchangeItem = std::nullopt);

  const GameResourceAction& Type() const { return _type; }
  // Inside the class this accessor hides the type of the same name, which is why the type is
  // written with Tracking:: in front. The same holds for ExchangeItem.
  const Tracking::CurrencyName& CurrencyName() const { return _currencyName; }
  std::int64_t CurrencyAmount() const { return _currencyAmount; }
  const EventSource& Source() const { return _source; }
  // Empty when nothing was exchanged; test it before reading the value.
  const std::optional<Tracking::ExchangeItem>& ExchangeItem() const { return _exchangeItem; }

  std::string_view EventName() const override { return kEventName; }
  TrackingParams& ToConvertableEvent() override;

 private:
  GameResourceAction _type;
  Tracking::CurrencyName _currencyName;
  // Stored as given, with no range check: zero and negative amounts are accepted.
  std::int64_t _currencyAmount;
  EventSource _source;
  std::optional<Tracking::ExchangeItem> _exchangeItem;
  FlatFormCache _flatForm;
};

}  // namespace Shared::Service::Tracking::TrackingEvent
