// "size_up": the player's vortel reached a new size level. Counted, but the count is not sent.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "Shared/Service/Tracking/BaseTrackingEvent.h"

namespace Shared::Service::Tracking::TrackingEvent {

// Holds the data of one size-up and turns it into named parameters on demand. The constructor
// takes the four values, and the setters can change them until the event is converted.
// ToConvertableEvent hands ExParams() and a filling lambda to the flat form, and returns the
// resulting parameters by reference. Counting runs beside this: CountKey names the counter and
// SetEventCount takes its number, which only EventCount gives back.
class SizeUpGameParams final : public BaseTrackingEvent, public IConvertableEvent, public ICountEvent {
 public:
  static constexpr std::string_view kFullName = "Shared.Service.Tracking.TrackingEvent.SizeUpGameParams";
  static constexpr std::string_view kEventName = "size_up";

  SizeUpGameParams(int sizeLevel, std::optional<std::string> status, std::int64_t growthRate,
                   std::optional<std::string> location)
      : _sizeLevel(sizeLevel), _status(std::move(status)), _growthRate(growthRate), _location(std::move(location)) {}

  int SizeLevel() const { return _sizeLevel; }
  void SetSizeLevel(int v) { _sizeLevel = v; }
  const std::optional<std::string>& Status() const { return _status; }
  void SetStatus(std::optional<std::string> v) { _status = std::move(v); }
  std::int64_t GrowthRate() const { return _growthRate; }
  void SetGrowthRate(std::int64_t v) { _growthRate = v; }
  const std::optional<std::string>& Location() const { return _location; }
  void SetLocation(std::optional<std::string> v) { _location = std::move(v); }
  std::int64_t EventCount() const { return _eventCount; }
  void SetCountKey(std::string v) { _countKey = std::move(v); }

  std::string_view EventName() const override { return kEventName; }
  const std::string& CountKey() const override { return _countKey; }
  void SetEventCount(std::int64_t count) override { _eventCount = count; }
  TrackingParams& ToConvertableEvent() override {
    return _flatForm.Get(ExParams(), [this](TrackingParams& p) {
      // The int becomes a 32-bit TrackingValue and the growth rate below a 64-bit one. Changing a
      // field's type here changes the width the senders see.
      p.Set("size_level", _sizeLevel);
      // A status without a value converts to a null TrackingValue, not to an empty text; the
      // location does the same.
      p.Set("status", _status);
      p.Set("growth_rate", _growthRate);
      p.Set("location", _location);
    });
  }

 private:
  int _sizeLevel;
  std::optional<std::string> _status;
  std::int64_t _growthRate;
  std::optional<std::string> _location;
  // Default counter name, which SetCountKey replaces for this instance alone.
  std::string _countKey = "size_up_count";
  std::int64_t _eventCount = 0;
  FlatFormCache _flatForm;
};

}  // namespace Shared::Service::Tracking::TrackingEvent
