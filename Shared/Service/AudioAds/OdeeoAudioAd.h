// The Odeeo audio-ad source: a stub whose one play operation, made on the first Play, never
// completes; it only remembers the placement's name.
#pragma once

#include <memory>
#include <string>

#include "Shared/Core/Async/SharedAsyncOperation.h"
#include "Shared/Core/IoC/IoCBehaviour.h"
#include "Shared/Entity/Config/Config.h"
#include "Shared/Service/AudioAds/ISharedAudioAd.h"
#include "Shared/Utilities/ISharedLogTag.h"
#include "Shared/Utilities/ISharedUtility.h"

namespace Shared::Service::AudioAds {

// Answers the audio-ad interface without driving a player. A caller that checks IsReadyToPlay
// first gets false, as the flag starts false and no member changes it.
class OdeeoAudioAd : public Core::IoC::IoCBehaviour,
                     public ISharedAudioAd,
                     public Utilities::ISharedUtility,
                     public Utilities::ISharedLogTag {
  ENGINE_COMPONENT("Shared.Service.AudioAds.OdeeoAudioAd")

 public:
  // Editor-set; not read.
  std::string odeeoPlacementId;

  void Inject(Core::IoC::Resolver& resolver) override;
  std::string LogTag() const override;

  AudioAds::AudioAdSource AudioAdSource() const override { return AudioAds::AudioAdSource::Odeoo; }
  bool IsReadyToPlay() const override { return _isReadyToPlay; }
  std::shared_ptr<Core::Async::IAsyncOperation<>> Play(AudioAdPlacement& placement) override;
  void MoveTo(AudioAdPlacement& placement) override;
  void Stop() override {}
  void Pause() override {}
  void Resume() override {}

  const std::string& PlacementName() const { return _placementName; }

 private:
  // Borrowed from the container, not owned; null until Inject has run.
  Entity::Config::IConfig* _config = nullptr;
  // Written by the first Play and by each MoveTo; empty before either.
  std::string _placementName;
  bool _isReadyToPlay = false;
  // Also serves as the mark that Play has run: null before the first call, then kept for the
  // object's life, so callers share one operation.
  std::shared_ptr<Core::Async::IAsyncOperation<>> _playOperation;
};

}  // namespace Shared::Service::AudioAds
