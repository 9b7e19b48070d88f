// "ab_testing": the remote configuration put the player in an A/B test variant.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "Shared/Service/Tracking/BaseTrackingEvent.h"

namespace Shared::Service::Tracking::TrackingEvent {

// Carries no counter: unlike the ad click and close events it does not implement ICountEvent, so
// there is no count to supply before it is sent.
class AbTestParams final : public BaseTrackingEvent, public IConvertableEvent {
 public:
  static constexpr std::string_view kFullName = "Shared.Service.Tracking.TrackingEvent.AbTestParams";
  static constexpr std::string_view kEventName = "ab_testing";

  // Both arguments have the same type, so swapping them compiles and sends the variant as the
  // configuration name.
  AbTestParams(std::optional<std::string> configName, std::optional<std::string> abVariant)
      : _configName(std::move(configName)), _abVariant(std::move(abVariant)) {}

  const std::optional<std::string>& ConfigName() const { return _configName; }
  void SetConfigName(std::optional<std::string> v) { _configName = std::move(v); }
  const std::optional<std::string>& AbVariant() const { return _abVariant; }
  void SetAbVariant(std::optional<std::string> v) { _abVariant = std::move(v); }

  std::string_view EventName() const override { return kEventName; }
  // The writer reads the fields when it runs, not when the event is built, so a setter has to be
  // called before that to affect what is sent. Both optionals are passed as they are, without the
  // TextOrNull step used for mediation names.
  TrackingParams& ToConvertableEvent() override {
    return _flatForm.Get(ExParams(), [this](TrackingParams& p) {
      p.Set("config_name", _configName);
      p.Set("ab_variant", _abVariant);
    });
  }

 private:
  std::optional<std::string> _configName;
  std::optional<std::string> _abVariant;
  FlatFormCache _flatForm;
};

}  // namespace Shared::Service::Tracking::TrackingEvent
