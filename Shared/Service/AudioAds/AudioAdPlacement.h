// A spot on the screen where an audio ad's banner may be shown; it is in the registry's stack
// while enabled.
#pragma once

#include <string>

#include "Platform/Engine/Vector.h"
#include "Shared/Core/IoC/IoCBehaviour.h"
#include "Shared/Service/AudioAds/IAudioAdsService.h"

namespace Shared::Service::AudioAds {

class AudioAdPlacement : public Core::IoC::IoCBehaviour {
  ENGINE_COMPONENT("Shared.Service.AudioAds.AudioAdPlacement")

 public:
  // Editor-set.
  std::string placementName;

  void Inject(Core::IoC::Resolver& resolver) override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

  const std::string& Name() const { return placementName; }
  // The placement seen by the main camera: x, y in pixels, z the depth; the world position as it
  // is without a main camera.
  Engine::Vector3 ScreenPosition() const;

 private:
  // Nothing reads it; no audio-ad service exists in this system, so it stays empty.
  IAudioAdsService* _audioAdsService = nullptr;
};

}  // namespace Shared::Service::AudioAds
