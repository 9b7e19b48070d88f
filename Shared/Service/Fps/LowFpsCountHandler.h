// Fires its action once, after `triggerCount` frames (not necessarily in a row) at or under
// `underFps`, and never again.
#pragma once

#include <functional>
#include <string_view>
#include <utility>

#include "Shared/Service/Fps/ISharedFpsService.h"

namespace Shared::Service::Fps {

class LowFpsCountHandler final : public ISharedFpsHandler {
 public:
  static constexpr std::string_view kFullName = "Shared.Service.Fps.LowFpsCountHandler";
  static constexpr std::string_view Tag = "LowFpsCountHandler";

  LowFpsCountHandler(int underFps, int triggerCount, std::function<void()> action)
      : _underFps(underFps), _triggerCount(triggerCount), _action(std::move(action)) {}

  int UnderFps() const { return _underFps; }
  int TriggerCount() const { return _triggerCount; }

  void Handle(int framePerSecond) override;

 private:
  int _underFps;
  int _triggerCount;
  int _lowCount = 0;
  bool _isTrigger = false;
  std::function<void()> _action;
};

}  // namespace Shared::Service::Fps
