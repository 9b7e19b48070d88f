/*
 * Plays sounds and music and silences them through one chain: a mute request or a setting change
 * works out the rule again and writes it to the temporary-enable repository, whose change event
 * then stops, pauses or resumes the sources. The mute methods touch no source themselves, so
 * Inject and then Initialize must have run before a mute can silence what is already playing. The
 * play methods test the rule itself, not the stored flag. Requested music is remembered even while
 * sound is off, so that resuming can start it later.
 */
#include "Shared/Service/Audio/AudioService.h"

#include <algorithm>
#include <stdexcept>

#include "Platform/Engine/Log.h"
#include "Shared/Service/Audio/MuteRequest.h"
#include "Shared/Utilities/SharedLogTag.h"
#include "Shared/Utilities/SharedUtilities.h"

namespace Shared::Service::Audio {

void AudioService::Inject(Core::IoC::Resolver& resolver) {
  _clipRepository = resolver.Resolve<Core::Repository::Audio::CacheAudioClipRepository>();
  _enableRepository = resolver.Resolve<Repository::Audio::AudioEnableRepository>();
  _temporaryEnableRepository = resolver.Resolve<Repository::Audio::TemporaryAudioEnableRepository>();
}

std::shared_ptr<Core::Async::IAsyncOperation<>> AudioService::Initialize() {
  if (_initializeOperation) return _initializeOperation;
  // A change of the setting is a change of the rule, as a mute change is: it reaches the sources
  // only through the flag, so turning the setting on under an ad keeps the music paused.
  if (_enableRepository)
    _settingSubscription = _enableRepository->onValueChanged().Scoped([this](bool) { UpdateTemporaryEnable(); });
  // Subscribed before the flag is first written below, so that a change made by that write already
  // reaches the handler.
  if (_temporaryEnableRepository)
    _temporaryEnableSubscription = _temporaryEnableRepository->onValueChanged().Scoped(
        [this](bool isEnable) { OnTemporaryEnableValueChanged(isEnable); });
  UpdateTemporaryEnable();
  // Makes the music source ahead of the first track; the result is ignored because MusicSource
  // stores it.
  MusicSource();
  _isInitialized = true;
  _initializeOperation = std::make_shared<Core::Async::SharedAsyncOperation<>>();
  _initializeOperation->Success();
  return _initializeOperation;
}

// Without a setting repository sound counts as off. With the setting on and both "InterstitialAd"
// and "AudioAd" held, removing one leaves sound off and removing the second turns it on.
bool AudioService::IsEnabled() const { return _enableRepository && _enableRepository->Get() && _muteRequests.empty(); }

void AudioService::UpdateTemporaryEnable() {
  if (_temporaryEnableRepository) _temporaryEnableRepository->Set(IsEnabled());
}

void AudioService::OnTemporaryEnableValueChanged(bool isEnable) {
  if (isEnable) {
    ResumeMusic();
  } else {
    // Short sounds do not come back after a mute, while music is only paused so that ResumeMusic
    // can continue it.
    StopSounds();
    PauseMusic();
  }
}

std::shared_ptr<Engine::AudioClip> AudioService::FindClip(const std::string& name, std::string_view method) {
  std::shared_ptr<Engine::AudioClip> clip = _clipRepository ? _clipRepository->Get(name) : nullptr;
  // A missing repository ends here too and is reported like a missing clip.
  if (!clip) throw std::runtime_error("AudioService->" + std::string(method) + ": c == null for " + name);
  return clip;
}

namespace {

// A new source on the shared holder; null, with an error, when there is no holder.
Engine::AudioSource* AddSource(std::string_view what) {
  Engine::SceneObject* holder = Utilities::SharedUtilities::GetSharedHolder();
  if (!holder) {
    Engine::Log::Error("AudioService: there is no shared holder to carry " + std::string(what));
    return nullptr;
  }
  return holder->AddComponent<Engine::AudioSource>();
}

Engine::AudioSource* Start(Engine::AudioSource* source, std::shared_ptr<Engine::AudioClip> clip, float pitch,
                           float volume) {
  // A reused source still carries the volume, pitch and clip of its last sound, so all three are
  // set before it plays.
  source->SetVolume(volume);
  source->SetPitch(pitch);
  source->SetClip(std::move(clip));
  source->Play();
  return source;
}

}  // namespace

Engine::AudioSource* AudioService::TakeSoundSource() {
  // References to destroyed sources go first, because the search below dereferences each one that
  // is left.
  std::erase_if(_cacheSources, [](const Engine::Ref<Engine::AudioSource>& ref) { return !ref.Get(); });
  // A looping source counts as taken even while it is not playing.
  auto free = std::find_if(_cacheSources.begin(), _cacheSources.end(), [](const Engine::Ref<Engine::AudioSource>& ref) {
    return !ref.Get()->isPlaying() && !ref.Get()->loop();
  });
  if (free != _cacheSources.end()) {
    // Copied before the erase invalidates the iterator. Moving the source to the back keeps the
    // one handed out longest ago in front: with A, B and C idle, three calls give A, B and C in
    // turn.
    Engine::Ref<Engine::AudioSource> reused = *free;
    _cacheSources.erase(free);
    _cacheSources.push_back(reused);
    return reused.Get();
  }
  // The pool has no upper limit: with three sources playing, a fourth sound makes a fourth source.
  Engine::AudioSource* source = AddSource("sound sources");
  if (source) _cacheSources.emplace_back(source);
  return source;
}

Engine::AudioSource* AudioService::MusicSource() {
  // The reference reads null both before the first use and after the source was destroyed; a new
  // one is made in either case.
  if (!_musicSource.Get()) _musicSource = AddSource("the music source");
  return _musicSource.Get();
}

Engine::AudioSource* AudioService::PlaySound(const std::string& name, float /*time*/, float pitch, float volume) {
  if (!IsEnabled()) return nullptr;
  std::shared_ptr<Engine::AudioClip> clip = FindClip(name, "PlaySound");
  Engine::AudioSource* source = TakeSoundSource();
  return source ? Start(source, std::move(clip), pitch, volume) : nullptr;
}

Engine::AudioSource* AudioService::PlayMusic(const std::string& name, float pitch, float volume) {
  // Stored before the check, so a track asked for during an ad returns null now and is started by
  // ResumeMusic once the mute ends.
  _lastMusicRequest = name;
  if (!IsEnabled()) return nullptr;
  std::shared_ptr<Engine::AudioClip> clip = FindClip(name, "PlayMusic");
  Engine::AudioSource* music = MusicSource();
  if (!music) return nullptr;
  music->SetLoop(true);
  return Start(music, std::move(clip), pitch, volume);
}

Engine::AudioSource* AudioService::PlayButton() { return PlaySound(std::string(ButtonClip), 0.0f, 1.0f, 1.0f); }

void AudioService::StopSounds() {
  for (const auto& ref : _cacheSources)
    if (auto* source = ref.Get()) source->Stop();
}

void AudioService::PauseMusic() {
  auto* music = _musicSource.Get();
  if (music && music->isPlaying()) music->Pause();
}

void AudioService::ResumeMusic() {
  auto* music = _musicSource.Get();
  if (!music || music->isPlaying()) return;
  // No music asked for yet: nothing to look up, and the source has no clip either.
  std::shared_ptr<Engine::AudioClip> wanted =
      _lastMusicRequest.empty() || !_clipRepository ? nullptr : _clipRepository->Get(_lastMusicRequest);
  // Equal clips mean the paused track is still the wanted one, and it goes on from where it
  // stopped. Otherwise another was asked for meanwhile: with "menu" paused and "level" requested
  // under an ad, "level" starts here with pitch and volume 1.
  if (wanted == music->clip())
    music->UnPause();
  else
    PlayMusic(_lastMusicRequest, 1.0f, 1.0f);
}

void AudioService::RequestMute(IMuteRequest& request) {
  // Requests form a set, not a count: two requests of the same name are lifted by a single
  // removal.
  if (_muteRequests.contains(request.Name())) return;
  _muteRequests.emplace(request.Name(), std::make_shared<MuteRequest>(request.Name()));
  UpdateTemporaryEnable();
}

void AudioService::RemoveMuteRequest(IMuteRequest& request) {
  auto it = _muteRequests.find(request.Name());
  if (it == _muteRequests.end()) return;
  _muteRequests.erase(it);
  UpdateTemporaryEnable();
}

void AudioService::RequestMute(const std::string& name) {
  if (_muteRequests.contains(name)) return;
  MuteRequest request(name);
  RequestMute(request);
}

void AudioService::RemoveMuteRequest(const std::string& name) {
  auto it = _muteRequests.find(name);
  if (it == _muteRequests.end()) return;
  // Held while it is removed, since the reference passed on is the stored request itself.
  std::shared_ptr<IMuteRequest> stored = it->second;
  RemoveMuteRequest(*stored);
}

std::string AudioService::LogTag() const { return std::string(Utilities::SharedLogTag::Audio); }

std::vector<Engine::AudioSource*> AudioService::cacheSources() const {
  std::vector<Engine::AudioSource*> out;
  for (const auto& ref : _cacheSources)
    if (auto* source = ref.Get()) out.push_back(source);
  return out;
}

}  // namespace Shared::Service::Audio
