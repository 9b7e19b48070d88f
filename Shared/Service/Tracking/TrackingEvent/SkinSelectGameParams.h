// "skin_select": a skin was chosen in the skin list ("warning" for a locked one, "owned" for an
// owned one). Counted, but the count is not sent.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "Shared/Service/Tracking/BaseTrackingEvent.h"

namespace Shared::Service::Tracking::TrackingEvent {

// Describes one skin choice by the current skin, the skin changed to and a status, and produces
// these as named parameters. The three texts are fixed at construction, as there are no setters
// for them. ToConvertableEvent fills the flat form from them, while CountKey and SetEventCount
// serve the counting separately. The number received stays in the object and is not written among
// the parameters.
class SkinSelectGameParams final : public BaseTrackingEvent, public IConvertableEvent, public ICountEvent {
 public:
  static constexpr std::string_view kFullName = "Shared.Service.Tracking.TrackingEvent.SkinSelectGameParams";
  static constexpr std::string_view kEventName = "skin_select";

  SkinSelectGameParams(std::optional<std::string> currentSkin, std::optional<std::string> changeSkin,
                       std::optional<std::string> status)
      : _currentSkin(std::move(currentSkin)), _changeSkin(std::move(changeSkin)), _status(std::move(status)) {}

  const std::optional<std::string>& CurrentSkin() const { return _currentSkin; }
  const std::optional<std::string>& ChangeSkin() const { return _changeSkin; }
  const std::optional<std::string>& Status() const { return _status; }
  std::int64_t EventCount() const { return _eventCount; }

  std::string_view EventName() const override { return kEventName; }
  const std::string& CountKey() const override { return _countKey; }
  void SetEventCount(std::int64_t count) override { _eventCount = count; }
  TrackingParams& ToConvertableEvent() override {
    return _flatForm.Get(ExParams(), [this](TrackingParams& p) {
      // Each of the three texts may be missing, and then converts to a null TrackingValue rather
      // than to an empty text.
      p.Set("current_skin", _currentSkin);
      p.Set("change_skin", _changeSkin);
      p.Set("status", _status);
    });
  }

 private:
  std::optional<std::string> _currentSkin;
  std::optional<std::string> _changeSkin;
  std::optional<std::string> _status;
  // Unlike the key of SizeUpGameParams, this one has no setter, so each instance counts under the
  // same name.
  std::string _countKey = "skin_select_count";
  std::int64_t _eventCount = 0;
  FlatFormCache _flatForm;
};

}  // namespace Shared::Service::Tracking::TrackingEvent
