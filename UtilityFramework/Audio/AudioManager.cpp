/*
 * Plays sounds through sources that Awake creates once and later calls reuse: a request finds its
 * clip, consults the profile's setting and then claims a source. The settings in CommonSaveData
 * are the shared state, read afresh on each call and not cached here. A changed setting arrives
 * through two subscriptions that pause or resume the matching sources, while the application's
 * pause and focus callbacks go through PauseAudio and ResumeAudio. Sources are held by Ref and
 * tested before use, so one that has gone is skipped.
 */
#include "UtilityFramework/Audio/AudioManager.h"

#include "Platform/Engine/Log.h"
#include "Platform/Engine/Random.h"
#include "Scripts/View/SaveGame/CommonSaveData.h"

bool AudioManager::MusicOn() { return CommonSaveData::I()->soundBgm(); }
bool AudioManager::EffectsOn() { return CommonSaveData::I()->soundSfx(); }

namespace {

// Stopped with its clip and loop flag cleared: a stopped source that still loops is never idle.
void Free(Engine::AudioSource& source) {
  source.Stop();
  source.SetClip(nullptr);
  source.SetLoop(false);
}

}  // namespace

Engine::AudioSource* AudioManager::AddSource(bool loop) {
  auto* source = sceneObject().AddComponent<Engine::AudioSource>();
  source->SetPlayOnAwake(false);
  source->SetLoop(loop);
  return source;
}

void AudioManager::Awake() {
  // Both callbacks capture this, so OnDestroy resets the subscriptions to keep them from outliving
  // the object.
  _bgmHandler = CommonSaveData::OnBgmChanged().Scoped([this](bool) { OnBgmChanged(); });
  _sfxHandler = CommonSaveData::OnSfxChanged().Scoped([this](bool) { OnSfxChanged(); });
  _bgmSoundSource = AddSource(true);
  // amountSoundSource is read only here; changing it after Awake adds no sources.
  for (int i = 0; i < amountSoundSource; ++i) _sfxSoundSources.emplace_back(AddSource(false));
}

void AudioManager::OnDestroy() {
  _bgmHandler.Reset();
  _sfxHandler.Reset();
}

// The event's value is not used: the profile is read, as it is what every other call reads.
void AudioManager::OnBgmChanged() {
  Engine::AudioSource* music = bgmSoundSource();
  if (!music) return;
  if (MusicOn()) {
    // Undoes the mute that the four-argument PlayBgm sets when it starts a clip while music is
    // off.
    music->SetMute(false);
    music->UnPause();
  } else {
    music->Pause();
  }
}

void AudioManager::OnSfxChanged() {
  const bool on = EffectsOn();
  for (const auto& ref : _sfxSoundSources)
    if (Engine::AudioSource* source = ref.Get()) {
      if (on)
        source->UnPause();
      else
        source->Pause();
    }
}

Engine::AudioSource* AudioManager::PlaySfx(const Clip& clip, float pitch, float volume, bool loop) {
  if (!EffectsOn()) return nullptr;
  Engine::AudioSource* idle = nullptr;
  for (const auto& ref : _sfxSoundSources) {
    Engine::AudioSource* source = ref.Get();
    // A paused loop is not playing either; without the loop test its source would be handed to
    // another sound.
    if (source && !source->isPlaying() && !source->loop()) {
      idle = source;
      break;
    }
  }
  if (!idle) return nullptr;
  // Volume and pitch are set on every use because the source still carries those of its previous
  // sound.
  idle->SetVolume(volume);
  idle->SetPitch(pitch);
  idle->SetLoop(loop);
  idle->SetIgnoreListenerPause(!loop);
  if (loop) {
    idle->SetClip(clip);
    idle->Play();
  } else {
    idle->PlayOneShot(clip);
  }
  return idle;
}

Engine::AudioSource* AudioManager::PlaySfx(std::string_view name, float pitch, float volume, bool loop) {
  return PlaySfx(Engine::AudioClips::Load(name), pitch, volume, loop);
}

Engine::AudioSource* AudioManager::PlayLoopSfx(std::string_view name) {
  for (const auto& ref : _sfxSoundSources) {
    const Engine::AudioSource* source = ref.Get();
    // The search looks for the clip's name inside the requested path, so a playing loop named
    // "Button" matches "Audio/Sfx/Button".
    if (source && source->loop() && source->isPlaying() && source->clip() &&
        name.find(source->clip()->name()) != std::string_view::npos) {
      Engine::Log::Warning("Audio name " + std::string(name) + " is playing => Do not play again");
      return nullptr;
    }
  }
  Clip clip = Engine::AudioClips::Load(name);
  if (!clip) return nullptr;
  return PlaySfx(clip, 1.0f, 1.0f, true);
}

Engine::AudioSource* AudioManager::PlayRandomSfx(const std::vector<Clip>& clips) {
  // The empty check comes before the draw, as there would be no valid index; with three clips the
  // index is 0, 1 or 2.
  if (!EffectsOn() || clips.empty()) return nullptr;
  return PlaySfx(clips[static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(clips.size())))]);
}

Engine::AudioSource* AudioManager::PlayRandomSfx(const std::vector<std::string>& names) {
  if (!EffectsOn() || names.empty()) return nullptr;
  return PlaySfx(names[static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(names.size())))]);
}

// By the clip rather than by playing: a loop paused while effects are off must stop too, or it
// would come back when they are turned on and hold its source for good.
void AudioManager::StopSfx(std::string_view name) {
  Clip clip = Engine::AudioClips::Load(name);
  // Idle sources hold a null clip, so a failed load would otherwise match the first of them below.
  if (!clip) return;
  for (const auto& ref : _sfxSoundSources) {
    Engine::AudioSource* source = ref.Get();
    if (source && source->clip() == clip) {
      Free(*source);
      return;
    }
  }
}

// Whatever the setting: loops paused while effects are off would otherwise come back.
void AudioManager::StopAllSfx() {
  for (const auto& ref : _sfxSoundSources)
    if (Engine::AudioSource* source = ref.Get()) Free(*source);
}

void AudioManager::PlayBgm(const Clip& clip) {
  Engine::AudioSource* music = bgmSoundSource();
  if (!music || !MusicOn() || music->clip() == clip) return;
  music->SetClip(clip);
  music->Play();
}

void AudioManager::PlayBgm(std::string_view name) { PlayBgm(Engine::AudioClips::Load(name)); }

void AudioManager::PlayBgm(const Clip& clip, float pitch, float volume, bool loop) {
  Engine::AudioSource* music = bgmSoundSource();
  if (!music || music->clip() == clip) return;
  // Unlike the one-argument version, which drops the request, this one starts the clip silently so
  // that OnBgmChanged can make it heard later.
  if (!MusicOn()) music->SetMute(true);
  music->SetClip(clip);
  music->SetVolume(volume);
  music->SetPitch(pitch);
  music->SetLoop(loop);
  music->Play();
}

void AudioManager::PlayBgm(std::string_view name, float pitch, float volume, bool loop) {
  PlayBgm(Engine::AudioClips::Load(name), pitch, volume, loop);
}

void AudioManager::StopBgm() {
  if (Engine::AudioSource* music = bgmSoundSource()) music->Stop();
}

void AudioManager::PauseAudio() {
  if (Engine::AudioSource* music = bgmSoundSource(); music && MusicOn()) music->Pause();
  if (!EffectsOn()) return;
  for (const auto& ref : _sfxSoundSources)
    if (Engine::AudioSource* source = ref.Get()) source->Pause();
}

void AudioManager::ResumeAudio() {
  // The setting is tested again so that returning to the app does not wake music the player has
  // turned off.
  if (Engine::AudioSource* music = bgmSoundSource(); music && MusicOn()) music->UnPause();
  if (!EffectsOn()) return;
  for (const auto& ref : _sfxSoundSources)
    if (Engine::AudioSource* source = ref.Get()) source->UnPause();
}

void AudioManager::OnApplicationPause(bool paused) { paused ? PauseAudio() : ResumeAudio(); }

void AudioManager::OnApplicationFocus(bool focused) { focused ? ResumeAudio() : PauseAudio(); }
