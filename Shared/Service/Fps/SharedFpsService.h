// Measures the frame rate as an exponential moving average (factor 0.1) of the scaled frame time,
// and gives each handler the rate cut to an integer every frame; nothing while the game is paused
// by a time scale of 0 or less. The average starts at 0, so the first frames report a very high
// rate; an average of 0 reads as the largest int.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "Shared/Core/LifeCycle/IFrameUpdate.h"
#include "Shared/Service/Fps/ISharedFpsService.h"

namespace Shared::Service::Fps {

class SharedFpsService final : public ISharedFpsService, public Core::LifeCycle::IFrameUpdate {
 public:
  static constexpr std::string_view kFullName = "Shared.Service.Fps.SharedFpsService";
  static constexpr float AverageFactor = 0.1f;

  // A null handler is ignored.
  ISharedFpsService& Add(std::initializer_list<std::shared_ptr<ISharedFpsHandler>> handlers) override;
  void Update() override;

  float deltaTime() const { return _deltaTime; }
  float fps() const { return _fps; }
  int fixedFps() const { return _fixedFps; }

 private:
  float _deltaTime = 0.0f;
  float _fps = 0.0f;
  int _fixedFps = 0;
  std::vector<std::shared_ptr<ISharedFpsHandler>> _handlers;
};

}  // namespace Shared::Service::Fps
