// The framework's own sound layer: short sounds from a pool of reusable sources and one looping
// music source, all on the shared holder object. Sound plays while the player's setting is on and
// no mute request is held; the in-memory flag follows that rule, and only its changes stop the
// sounds and pause the music (off) or resume it (on).
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Platform/Engine/Audio/AudioSource.h"
#include "Platform/Engine/Event.h"
#include "Platform/Engine/Object.h"
#include "Shared/Core/Async/SharedAsyncOperation.h"
#include "Shared/Core/Handler/Routine/Initializable/IInitializable.h"
#include "Shared/Core/IoC/Container.h"
#include "Shared/Core/Repository/Audio/AudioClipRepository.h"
#include "Shared/Repository/Audio/AudioEnableRepository.h"
#include "Shared/Repository/Audio/TemporaryAudioEnableRepository.h"
#include "Shared/Service/Audio/IAudioService.h"
#include "Shared/Utilities/ISharedLogTag.h"
#include "Shared/Utilities/ISharedUtility.h"

namespace Shared::Service::Audio {

class AudioService final : public IAudioService,
                           public virtual Core::Handler::Routine::Initializable::IInitializable,
                           public virtual Utilities::ISharedUtility,
                           public Utilities::ISharedLogTag {
 public:
  static constexpr std::string_view kFullName = "Shared.Service.Audio.AudioService";
  static constexpr std::string_view ButtonClip = "button";

  AudioService() = default;
  AudioService(const AudioService&) = delete;
  AudioService& operator=(const AudioService&) = delete;

  void Inject(Core::IoC::Resolver& resolver);

  bool IsInitialized() const override { return _isInitialized; }
  // The first call listens to the setting and the flag, sets the flag and makes the music source;
  // every call returns the same completed operation.
  std::shared_ptr<Core::Async::IAsyncOperation<>> Initialize() override;

  // Throws std::runtime_error when sound is on and the clip is missing.
  Engine::AudioSource* PlaySound(const std::string& name, float time, float pitch, float volume) override;
  Engine::AudioSource* PlayMusic(const std::string& name, float pitch, float volume) override;
  Engine::AudioSource* PlayButton() override;
  void StopSounds() override;
  void PauseMusic() override;
  void ResumeMusic() override;
  // Requests are kept by name (a copy of it): the caller's object need not outlive the request.
  void RequestMute(IMuteRequest& request) override;
  void RemoveMuteRequest(IMuteRequest& request) override;
  void RequestMute(const std::string& name) override;
  void RemoveMuteRequest(const std::string& name) override;

  std::string LogTag() const override;

  // The sound sources in reuse order, and the music source (null until made).
  std::vector<Engine::AudioSource*> cacheSources() const;
  Engine::AudioSource* musicSource() const { return _musicSource.Get(); }

 private:
  // The stored setting is on and no mute request is held.
  bool IsEnabled() const;
  void UpdateTemporaryEnable();
  void OnTemporaryEnableValueChanged(bool isEnable);
  Engine::AudioSource* TakeSoundSource();
  Engine::AudioSource* MusicSource();
  std::shared_ptr<Engine::AudioClip> FindClip(const std::string& name, std::string_view method);

  Core::Repository::Audio::CacheAudioClipRepository* _clipRepository = nullptr;
  Repository::Audio::AudioEnableRepository* _enableRepository = nullptr;
  Repository::Audio::TemporaryAudioEnableRepository* _temporaryEnableRepository = nullptr;
  Engine::Ref<Engine::AudioSource> _musicSource;
  std::vector<Engine::Ref<Engine::AudioSource>> _cacheSources;
  std::map<std::string, std::shared_ptr<IMuteRequest>, std::less<>> _muteRequests;
  std::string _lastMusicRequest;
  bool _isInitialized = false;
  std::shared_ptr<Core::Async::SharedAsyncOperation<>> _initializeOperation;
  Engine::Event<bool>::Subscription _settingSubscription;
  Engine::Event<bool>::Subscription _temporaryEnableSubscription;
};

}  // namespace Shared::Service::Audio
