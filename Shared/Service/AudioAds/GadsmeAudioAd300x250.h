// The Gadsme audio-ad source with its 300 x 250 banner: ready when the Gadsme service has an ad,
// played at once. Without a Gadsme service (none exists in this system) it is never ready and its
// stop and pause do nothing.
#pragma once

#include <memory>
#include <string>

#include "Platform/Engine/SceneObject.h"
#include "Shared/Core/IoC/IoCBehaviour.h"
#include "Shared/Service/AudioAds/ISharedAudioAd.h"
#include "Shared/Service/Gadsme/IGadsmeService.h"
#include "Shared/Utilities/ISharedUtility.h"

namespace Shared::Service::AudioAds {

class GadsmeAudioAd300x250 : public Core::IoC::IoCBehaviour, public ISharedAudioAd, public Utilities::ISharedUtility {
  ENGINE_COMPONENT("Shared.Service.AudioAds.GadsmeAudioAd300x250")

 public:
  // Editor-set.
  Engine::Ref<Engine::SceneObject> banner;

  void Inject(Core::IoC::Resolver& resolver) override;

  AudioAds::AudioAdSource AudioAdSource() const override { return AudioAds::AudioAdSource::Gadsme; }
  bool IsReadyToPlay() const override { return _gadsmeService && _gadsmeService->IsAudioAdAvailable(); }
  // Already successful.
  std::shared_ptr<Core::Async::IAsyncOperation<>> Play(AudioAdPlacement& placement) override;
  void MoveTo(AudioAdPlacement& placement) override;
  void Stop() override;
  void Pause() override { Stop(); }
  void Resume() override {}

  const std::string& PlacementName() const { return _placementName; }

 private:
  Gadsme::IGadsmeService* _gadsmeService = nullptr;
  std::string _placementName;
};

}  // namespace Shared::Service::AudioAds
