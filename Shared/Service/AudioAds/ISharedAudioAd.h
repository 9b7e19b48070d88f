// One audio-ad source as an audio-ad service would drive it: ready or not, played at a placement
// (its banner moved there), stopped, paused and resumed; and the marker of audio-ad rules.
#pragma once

#include <memory>

#include "Shared/Core/Async/IAsyncOperation.h"
#include "Shared/Service/AudioAds/AudioAdSource.h"

namespace Shared::Service::AudioAds {

class AudioAdPlacement;

class ISharedAudioAd {
 public:
  virtual ~ISharedAudioAd() = default;
  virtual AudioAds::AudioAdSource AudioAdSource() const = 0;
  virtual bool IsReadyToPlay() const = 0;
  virtual std::shared_ptr<Core::Async::IAsyncOperation<>> Play(AudioAdPlacement& placement) = 0;
  virtual void MoveTo(AudioAdPlacement& placement) = 0;
  virtual void Stop() = 0;
  virtual void Pause() = 0;
  virtual void Resume() = 0;
};

class IAudioAdValidator {
 public:
  virtual ~IAudioAdValidator() = default;
};

}  // namespace Shared::Service::AudioAds
