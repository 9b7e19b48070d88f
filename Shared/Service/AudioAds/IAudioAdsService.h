// The audio-ad facade: plays an audio ad when one is ready, and stops, pauses or resumes it (the
// audio mediator pauses it under full-screen ads).
#pragma once

namespace Shared::Service::AudioAds {

class IAudioAdsService {
 public:
  virtual ~IAudioAdsService() = default;
  virtual void TryPlay() = 0;
  virtual void Stop() = 0;
  virtual void Pause() = 0;
  virtual void Resume() = 0;
};

}  // namespace Shared::Service::AudioAds
