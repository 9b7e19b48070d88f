// The game's music and sound effects, on a persistent object "AudioManager": one music source and
// a fixed set of effect sources, with clips loaded by resource path ("Audio/Sfx/Button") at each
// call. Obeys the profile's music and effects settings and follows their changes at once.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Platform/Engine/Audio/AudioSource.h"
#include "Platform/Engine/Event.h"
#include "UtilityFramework/Singleton/PersistenceBehaviour.h"

class AudioManager : public PersistenceBehaviour<AudioManager> {
  ENGINE_COMPONENT("AudioManager")

 public:
  using Clip = std::shared_ptr<Engine::AudioClip>;

  // Effect sources made when the object is created.
  int amountSoundSource = 10;

  Engine::AudioSource* bgmSoundSource() const { return _bgmSoundSource.Get(); }
  const std::vector<Engine::Ref<Engine::AudioSource>>& sfxSoundSources() const { return _sfxSoundSources; }

  // On the first idle effect source (neither playing nor looping): the source, or none when
  // effects are off or every source is busy (the sound is dropped). A loop plays as the source's
  // clip and follows the listener pause; a one-shot ignores it.
  Engine::AudioSource* PlaySfx(const Clip& clip, float pitch = 1.0f, float volume = 1.0f, bool loop = false);
  Engine::AudioSource* PlaySfx(std::string_view name, float pitch = 1.0f, float volume = 1.0f, bool loop = false);
  // A loop of the clip, unless a loop whose clip name occurs in `name` is already playing
  // (warned) or the clip does not load.
  Engine::AudioSource* PlayLoopSfx(std::string_view name);
  // One of the entries, chosen uniformly, at pitch and volume 1; none when effects are off or
  // the list is empty.
  Engine::AudioSource* PlayRandomSfx(const std::vector<Clip>& clips);
  Engine::AudioSource* PlayRandomSfx(const std::vector<std::string>& names);
  // Stops the first effect source holding the clip (a loop, paused ones included) and frees it:
  // its clip and loop flag are cleared.
  void StopSfx(std::string_view name);
  // Stops and frees every effect source, whatever the effects setting.
  void StopAllSfx();

  // When music is on and the music source holds another clip: sets it and plays.
  void PlayBgm(const Clip& clip);
  void PlayBgm(std::string_view name);
  // When the music source holds another clip: mutes it when music is off, sets clip, volume,
  // pitch and loop, and plays.
  void PlayBgm(const Clip& clip, float pitch, float volume, bool loop);
  void PlayBgm(std::string_view name, float pitch, float volume, bool loop);
  void StopBgm();

  // Each channel whose setting is on; a channel whose setting is off stays paused throughout.
  void PauseAudio();
  void ResumeAudio();

 protected:
  void Awake() override;
  void OnDestroy() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationFocus(bool focused) override;

 private:
  static bool MusicOn();
  static bool EffectsOn();
  void OnBgmChanged();
  void OnSfxChanged();
  Engine::AudioSource* AddSource(bool loop);

  Engine::Ref<Engine::AudioSource> _bgmSoundSource;
  std::vector<Engine::Ref<Engine::AudioSource>> _sfxSoundSources;
  Engine::Event<bool>::Subscription _bgmHandler;
  Engine::Event<bool>::Subscription _sfxHandler;
};
