// "install_referrer": the Play install referrer; a record whose fields its reader sets.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "Shared/Service/Tracking/BaseTrackingEvent.h"

namespace Shared::Service::Tracking::TrackingEvent {

// All fields are public and start out unset or zero, so a new record is valid but empty. Fill it
// before asking for the flat form, whose callback copies the values present when it runs.
class InstallReferrerParams final : public BaseTrackingEvent, public IConvertableEvent {
 public:
  static constexpr std::string_view kFullName = "Shared.Service.Tracking.TrackingEvent.InstallReferrerParams";
  static constexpr std::string_view kEventName = "install_referrer";

  bool GooglePlayInstantParam = false;
  // Optional, so a referrer that was never set stays distinct from an empty text.
  std::optional<std::string> InstallReferrer;
  // In seconds, not milliseconds. As 0 is also the default, it cannot be told from a time that was
  // never set.
  std::int64_t InstallBeginTimestampSeconds = 0;
  std::int64_t InstallBeginTimestampServerSeconds = 0;
  std::optional<std::string> InstallVersion;
  std::int64_t ReferrerClickTimestampSeconds = 0;
  std::int64_t ReferrerClickTimestampServerSeconds = 0;

  std::string_view EventName() const override { return kEventName; }
  TrackingParams& ToConvertableEvent() override {
    return _flatForm.Get(ExParams(), [this](TrackingParams& p) {
      // The parameter names start with a small letter, unlike the fields, so renaming a field must
      // not change them.
      p.Set("googlePlayInstantParam", GooglePlayInstantParam);
      p.Set("installReferrer", TrackingValue::TextOrNull(InstallReferrer));
      p.Set("installBeginTimestampSeconds", InstallBeginTimestampSeconds);
      p.Set("installBeginTimestampServerSeconds", InstallBeginTimestampServerSeconds);
      p.Set("installVersion", TrackingValue::TextOrNull(InstallVersion));
      p.Set("referrerClickTimestampSeconds", ReferrerClickTimestampSeconds);
      p.Set("referrerClickTimestampServerSeconds", ReferrerClickTimestampServerSeconds);
    });
  }

 private:
  FlatFormCache _flatForm;
};

}  // namespace Shared::Service::Tracking::TrackingEvent
