// "tutorial": a tutorial step (-1 started, 0 skipped, -2 completed, else the step done).
// GameTutorialParams is the same event with a settable step; nothing raises it yet.
#pragma once

#include <string_view>

#include "Shared/Service/Tracking/BaseTrackingEvent.h"

namespace Shared::Service::Tracking::TrackingEvent {

// Two event classes report a tutorial step under the same event name, each with a single "step"
// parameter. The step is taken as given, without a range check, and is written when
// ToConvertableEvent fills the flat form. For example, TutorialParams(-2) gives "step" the 32-bit
// integer -2. The classes share no state and differ in their full names and in whether the step
// can change after construction.
class TutorialParams final : public BaseTrackingEvent, public IConvertableEvent {
 public:
  static constexpr std::string_view kFullName = "Shared.Service.Tracking.TrackingEvent.TutorialParams";
  static constexpr std::string_view kEventName = "tutorial";

  explicit TutorialParams(int step) : _step(step) {}
  int Step() const { return _step; }

  std::string_view EventName() const override { return kEventName; }
  TrackingParams& ToConvertableEvent() override {
    return _flatForm.Get(ExParams(), [this](TrackingParams& p) { p.Set("step", _step); });
  }

 private:
  int _step;
  FlatFormCache _flatForm;
};

// A separate final class, not a subclass of TutorialParams, so a cast to one never matches the
// other.
class GameTutorialParams final : public BaseTrackingEvent, public IConvertableEvent {
 public:
  static constexpr std::string_view kFullName = "Shared.Service.Tracking.TrackingEvent.GameTutorialParams";
  static constexpr std::string_view kEventName = "tutorial";

  explicit GameTutorialParams(int step) : _step(step) {}
  int Step() const { return _step; }
  void SetStep(int step) { _step = step; }

  std::string_view EventName() const override { return kEventName; }
  TrackingParams& ToConvertableEvent() override {
    return _flatForm.Get(ExParams(), [this](TrackingParams& p) { p.Set("step", _step); });
  }

 private:
  int _step;
  FlatFormCache _flatForm;
};

}  // namespace Shared::Service::Tracking::TrackingEvent
