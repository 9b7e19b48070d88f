// Steps run when an audio ad starts or ends playing (see SharedCoreEvents::AudioAds).
#pragma once

namespace Shared::Service::AudioAds::Handlers {

class IAudioAdPlaybackStartedHandler {
 public:
  virtual ~IAudioAdPlaybackStartedHandler() = default;
  virtual void Handle() = 0;
};

class IAudioAdPlaybackCompletedHandler {
 public:
  virtual ~IAudioAdPlaybackCompletedHandler() = default;
  virtual void Handle() = 0;
};

}  // namespace Shared::Service::AudioAds::Handlers
