// Sound sources, the listener's global pause and volume, and the recorder of what played. Nothing
// is heard: playback is state advanced by the clock. Audio plays on real time, as on a device:
// the time scale neither slows nor stops it (only the listener pause and a source's own pause do).
// Sources advance once per frame, before Update (in the modules' input step), by the real time
// since the previous frame; what starts during a frame begins to advance in the next one.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Platform/Engine/Audio/AudioClip.h"
#include "Platform/Engine/Behaviour.h"

namespace Engine {

class AudioSource : public Behaviour {
  ENGINE_COMPONENT("Engine.AudioSource")

 public:
  AudioSource() = default;
  // Copies the settings (CopyComponent); what the source is playing stays its own.
  AudioSource& operator=(const AudioSource& other);

  const std::shared_ptr<AudioClip>& clip() const { return _clip; }
  // Another clip ends the current playback of the source's own clip (one-shots go on).
  void SetClip(std::shared_ptr<AudioClip> clip);
  // 0..1.
  float volume() const { return _volume; }
  void SetVolume(float volume);
  // -3..3; playback runs at its magnitude.
  float pitch() const { return _pitch; }
  void SetPitch(float pitch);
  bool loop() const { return _loop; }
  void SetLoop(bool loop) { _loop = loop; }
  // A muted source plays on without being heard.
  bool mute() const { return _mute; }
  void SetMute(bool mute) { _mute = mute; }
  // Plays the clip whenever the source becomes active and enabled.
  bool playOnAwake() const { return _playOnAwake; }
  void SetPlayOnAwake(bool play) { _playOnAwake = play; }
  bool ignoreListenerPause() const { return _ignoreListenerPause; }
  void SetIgnoreListenerPause(bool ignore) { _ignoreListenerPause = ignore; }

  // The position in the clip, in seconds (0..length).
  float time() const { return static_cast<float>(_time); }
  void SetTime(float seconds);
  // Something is in progress (the clip or a one-shot) and the source is not paused. The listener
  // pause holds sounds where they are without ending them, so they still count as playing.
  bool isPlaying() const;

  // Plays the clip from the start. A disabled source does not play (a warning says so).
  void Play();
  void Pause() { _paused = true; }
  void UnPause() { _paused = false; }
  // Ends the clip and every one-shot.
  void Stop();
  // Plays `clip` once over whatever else plays, at volume * volumeScale; the source is busy until
  // it ends, after its length divided by the pitch.
  void PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale = 1.0f);

 private:
  friend class AudioPlayback;
  struct Voice {
    std::shared_ptr<AudioClip> clip;
    double position = 0.0;
    int startFrame = 0;
  };

  void OnEnable() override;
  void OnDisable() override;
  bool CanPlay(std::string_view call) const;
  void Record(const std::shared_ptr<AudioClip>& clip, float volume, bool loop, bool oneShot) const;
  void Register();
  // Moves playback on by `seconds` of real time; returns whether anything is still in progress.
  bool Advance(float seconds, bool listenerPaused);

  std::shared_ptr<AudioClip> _clip;
  float _volume = 1.0f;
  float _pitch = 1.0f;
  bool _loop = false;
  bool _mute = false;
  bool _playOnAwake = true;
  bool _ignoreListenerPause = false;
  bool _playing = false;  // the source's own clip
  bool _paused = false;
  bool _registered = false;
  double _time = 0.0;
  int _startFrame = 0;
  std::vector<Voice> _oneShots;
};

// The ear of the scene. Its pause and volume are global, as the platform's are.
class AudioListener : public Behaviour {
  ENGINE_COMPONENT("Engine.AudioListener")

 public:
  // Holds every source that does not ignore the listener pause.
  static bool pause();
  static void SetPause(bool paused);
  // 0..1, applied to everything heard (recorded volumes are the sources' own).
  static float volume();
  static void SetVolume(float volume);
};

// One start of a sound, as the recorder lists it.
struct AudioPlay {
  std::shared_ptr<AudioClip> clip;
  std::string source;  // the source's object name
  float volume = 1.0f;  // the source's volume, times the volume scale of a one-shot
  float pitch = 1.0f;
  bool loop = false;
  bool oneShot = false;
  bool mute = false;
  double time = 0.0;  // real time since start-up
};

// Every sound started in this runtime, in order.
class AudioRecorder {
 public:
  static const std::vector<AudioPlay>& plays();
  static void Clear();
};

}  // namespace Engine
