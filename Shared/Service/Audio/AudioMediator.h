// Turns the ad notifications of the bus into mute requests of the audio service, so that
// full-screen and audio ads play without the app's sound; the audio-ad facade, when there is one,
// is paused under full-screen ads. Only this audio service is muted.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "Shared/Core/Async/SharedAsyncOperation.h"
#include "Shared/Core/Handler/Routine/Initializable/IInitializable.h"
#include "Shared/Core/IoC/Container.h"
#include "Shared/Service/Audio/IAudioService.h"
#include "Shared/Service/AudioAds/IAudioAdsService.h"
#include "Shared/Service/NotificationCenter/SharedNotificationCenter.h"
#include "Shared/Utilities/ISharedUtility.h"

namespace Shared::Service::Audio {

class AudioMediator final : public virtual Core::Handler::Routine::Initializable::IInitializable,
                            public virtual Utilities::ISharedUtility {
 public:
  static constexpr std::string_view kFullName = "Shared.Service.Audio.AudioMediator";
  // Mute request names.
  static constexpr std::string_view Interstitial = "InterstitialAd";
  static constexpr std::string_view RewardedVideo = "RewardedVideo";
  static constexpr std::string_view AudioAd = "AudioAd";

  AudioMediator() = default;
  AudioMediator(const AudioMediator&) = delete;
  AudioMediator& operator=(const AudioMediator&) = delete;
  // The bus outlives the mediator, so its registrations go with it.
  ~AudioMediator() override;

  void Inject(Core::IoC::Resolver& resolver);

  bool IsInitialized() const override { return _isInitialized; }
  // The first call registers for the six ad notifications; every call returns the same operation.
  std::shared_ptr<Core::Async::IAsyncOperation<>> Initialize() override;

 private:
  void Mediate(const std::string& cmd);

  IAudioService* _audioService = nullptr;
  AudioAds::IAudioAdsService* _audioAdsService = nullptr;
  NotificationCenter::SharedNotificationCenter::Callback _callback;
  bool _isInitialized = false;
  std::shared_ptr<Core::Async::SharedAsyncOperation<>> _initializeOperation;
};

}  // namespace Shared::Service::Audio
