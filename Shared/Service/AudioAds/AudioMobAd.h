// The AudioMob audio-ad source: a stub that is always ready, moves its banner to the placement on
// every Play, and keeps the one play operation of its first Play, which never completes.
#pragma once

#include <memory>
#include <string>

#include "Platform/Engine/Behaviour.h"
#include "Platform/Engine/Camera.h"
#include "Platform/Engine/SceneObject.h"
#include "Platform/Engine/UI/RectTransform.h"
#include "Shared/Core/Async/IAsyncOperation.h"
#include "Shared/Service/AudioAds/ISharedAudioAd.h"
#include "Shared/Utilities/ISharedLogTag.h"
#include "Shared/Utilities/ISharedUtility.h"

namespace Shared::Service::AudioAds {

class AudioMobAd : public Engine::Behaviour,
                   public ISharedAudioAd,
                   public Utilities::ISharedUtility,
                   public Utilities::ISharedLogTag {
  ENGINE_COMPONENT("Shared.Service.AudioAds.AudioMobAd")

 public:
  // Editor-set.
  Engine::Ref<Engine::SceneObject> audioMobPlugin;
  Engine::RectTransform* banner = nullptr;
  Engine::Ref<Engine::Camera> camera;

  std::string LogTag() const override;

  AudioAds::AudioAdSource AudioAdSource() const override { return AudioAds::AudioAdSource::AudioMob; }
  bool IsReadyToPlay() const override { return true; }
  std::shared_ptr<Core::Async::IAsyncOperation<>> Play(AudioAdPlacement& placement) override;
  void MoveTo(AudioAdPlacement& placement) override;
  void Stop() override {}
  void Pause() override {}
  void Resume() override {}

  bool IsPlaying() const { return static_cast<bool>(_playOperation); }
  const std::string& PlacementName() const { return _placementName; }

 private:
  std::shared_ptr<Core::Async::IAsyncOperation<>> _playOperation;
  std::string _placementName = "unknown";
};

}  // namespace Shared::Service::AudioAds
