// The framework's sound layer as its callers see it: short sounds, one music track, the button
// click, and named mute requests (sound plays only while none is held).
#pragma once

#include <string>

#include "Platform/Engine/Audio/AudioSource.h"

namespace Shared::Service::Audio {

class IMuteRequest {
 public:
  virtual ~IMuteRequest() = default;
  virtual const std::string& Name() const = 0;
};

class IAudioService {
 public:
  virtual ~IAudioService() = default;
  // Each returns the source that plays, or null when sound is off.
  virtual Engine::AudioSource* PlaySound(const std::string& name, float time, float pitch, float volume) = 0;
  virtual Engine::AudioSource* PlayMusic(const std::string& name, float pitch, float volume) = 0;
  virtual Engine::AudioSource* PlayButton() = 0;
  virtual void StopSounds() = 0;
  virtual void PauseMusic() = 0;
  virtual void ResumeMusic() = 0;
  virtual void RequestMute(IMuteRequest& request) = 0;
  virtual void RemoveMuteRequest(IMuteRequest& request) = 0;
  virtual void RequestMute(const std::string& name) = 0;
  virtual void RemoveMuteRequest(const std::string& name) = 0;
};

}  // namespace Shared::Service::Audio
