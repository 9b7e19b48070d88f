/*
 * Simulates playback as positions that move with unscaled time. Starting a sound records it and
 * registers its source with the runtime's AudioPlayback module, which advances registered sources
 * in each input step and drops those with nothing left in progress. The flag _registered mirrors
 * membership in that list, so both must change together.
 */
#include "Platform/Engine/Audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "Platform/Engine/Log.h"
#include "Platform/Engine/Runtime.h"
#include "Platform/Engine/Time.h"

namespace Engine {

// The runtime's audio: the listener's settings, the sources with something in progress, and the
// record of plays. Sources advance in the input step, the first hook of the frame that runs
// before Update reads them.
class AudioPlayback final : public RuntimeModule {
 public:
  explicit AudioPlayback(Runtime&) {}
  static AudioPlayback& Get() { return Runtime::Current().Module<AudioPlayback>(); }

  // Sources that are gone are dropped without being touched. A finished one has its flag cleared
  // as it leaves, otherwise its next Play would not put it back in the list.
  void ProcessInput() override {
    const float seconds = Time::unscaledDeltaTime();
    std::erase_if(sounding, [&](const Ref<AudioSource>& ref) {
      AudioSource* source = ref.Get();
      if (!source) return true;
      if (source->Advance(seconds, listenerPaused)) return false;
      source->_registered = false;
      return true;
    });
  }

  bool listenerPaused = false;
  float listenerVolume = 1.0f;
  std::vector<AudioPlay> plays;
  std::vector<Ref<AudioSource>> sounding;
};

namespace {
// Infinity passes on purpose of the clamps that follow: a volume of infinity becomes 1, while NaN
// would survive a clamp.
bool IsNumber(float v) { return !std::isnan(v); }
}  // namespace

// SetClip lets current playback run on when both sources share the clip and ends it otherwise.
// Position, pause and one-shots are not copied.
AudioSource& AudioSource::operator=(const AudioSource& other) {
  Behaviour::operator=(other);
  SetClip(other._clip);
  _volume = other._volume;
  _pitch = other._pitch;
  _loop = other._loop;
  _mute = other._mute;
  _playOnAwake = other._playOnAwake;
  _ignoreListenerPause = other._ignoreListenerPause;
  return *this;
}

void AudioSource::SetClip(std::shared_ptr<AudioClip> clip) {
  if (clip == _clip) return;
  _clip = std::move(clip);
  _playing = false;
  _time = 0.0;
}

void AudioSource::SetVolume(float volume) {
  if (IsNumber(volume)) _volume = std::clamp(volume, 0.0f, 1.0f);
}

void AudioSource::SetPitch(float pitch) {
  if (IsNumber(pitch)) _pitch = std::clamp(pitch, -3.0f, 3.0f);
}

// With a clip of 2.5 seconds, 4 becomes 2.5; without a clip the position is 0.
void AudioSource::SetTime(float seconds) {
  if (!IsNumber(seconds)) return;
  _time = std::clamp(static_cast<double>(seconds), 0.0, _clip ? static_cast<double>(_clip->length()) : 0.0);
}

bool AudioSource::isPlaying() const { return !_paused && (_playing || !_oneShots.empty()); }

// The pause is lifted before the clip is checked, so a source without a clip still resumes its
// one-shots. Playing again while the clip runs restarts it and records another start.
void AudioSource::Play() {
  if (!CanPlay("Play")) return;
  _paused = false;
  if (!_clip) return;
  _playing = true;
  _time = 0.0;
  _startFrame = Time::frameCount();
  Register();
  Record(_clip, _volume, _loop, false);
}

void AudioSource::Stop() {
  _playing = false;
  _paused = false;
  _time = 0.0;
  _oneShots.clear();
}

// Unlike Play, this leaves a pause in force: a one-shot added to a paused source waits at 0 until
// UnPause.
void AudioSource::PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale) {
  if (!clip) {
    Log::Warning("AudioSource.PlayOneShot was called without a clip on '" + name() + "'");
    return;
  }
  if (!CanPlay("PlayOneShot")) return;
  // The scale has no upper limit, so volume 0.5 with scale 3 is recorded as 1.5. NaN counts as 1.
  float scale = IsNumber(volumeScale) ? std::max(volumeScale, 0.0f) : 1.0f;
  // Recorded first, because the next line moves the clip away.
  Record(clip, _volume * scale, false, true);
  _oneShots.push_back({std::move(clip), 0.0, Time::frameCount()});
  Register();
}

void AudioSource::OnEnable() {
  if (_playOnAwake && _clip) Play();
}

// Ends the sounds instead of holding them, so re-enabling starts from the beginning or stays
// silent, as _playOnAwake decides.
void AudioSource::OnDisable() { Stop(); }

bool AudioSource::CanPlay(std::string_view call) const {
  if (isActiveAndEnabled()) return true;
  Log::Warning("AudioSource." + std::string(call) + ": cannot play a disabled audio source on '" + name() + "'");
  return false;
}

void AudioSource::Record(const std::shared_ptr<AudioClip>& clip, float volume, bool loop, bool oneShot) const {
  AudioPlayback::Get().plays.push_back(
      {clip, name(), volume, _pitch, loop, oneShot, _mute, Time::realtimeSinceStartupAsDouble()});
}

// Stop leaves the source listed until the next input step; the flag keeps a Play in between from
// adding it twice.
void AudioSource::Register() {
  if (_registered) return;
  _registered = true;
  AudioPlayback::Get().sounding.emplace_back(this);
}

// A held source reports itself in progress, which keeps it registered and its positions unchanged.
bool AudioSource::Advance(float seconds, bool listenerPaused) {
  if (_paused || (listenerPaused && !_ignoreListenerPause)) return true;
  const int frame = Time::frameCount();
  // Pitch -2 over 0.1 seconds moves forward by 0.2; pitch 0 never reaches the end.
  const double step = static_cast<double>(seconds) * std::fabs(_pitch);
  // _playing implies a clip: Play sets it only with one, and SetClip clears it on a change.
  if (_playing && _startFrame != frame) {
    const double length = _clip->length();
    _time += step;
    if (_time >= length) {
      if (!_loop) _playing = false;
      // Looping keeps the overshoot: 1.9 plus 0.3 in a clip of 2 seconds continues at 0.2. A zero
      // length is kept out of fmod, which would return NaN.
      _time = _loop && length > 0.0 ? std::fmod(_time, length) : 0.0;
    }
  }
  std::erase_if(_oneShots, [&](Voice& voice) {
    if (voice.startFrame == frame) return false;
    voice.position += step;
    return voice.position >= voice.clip->length();
  });
  return _playing || !_oneShots.empty();
}

bool AudioListener::pause() { return AudioPlayback::Get().listenerPaused; }
void AudioListener::SetPause(bool paused) { AudioPlayback::Get().listenerPaused = paused; }
float AudioListener::volume() { return AudioPlayback::Get().listenerVolume; }
// Kept apart from the sources' volumes; recorded plays do not include it.
void AudioListener::SetVolume(float volume) {
  if (IsNumber(volume)) AudioPlayback::Get().listenerVolume = std::clamp(volume, 0.0f, 1.0f);
}

const std::vector<AudioPlay>& AudioRecorder::plays() { return AudioPlayback::Get().plays; }
void AudioRecorder::Clear() { AudioPlayback::Get().plays.clear(); }

}  // namespace Engine
