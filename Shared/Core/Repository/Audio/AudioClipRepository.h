// Audio clips by name, under an optional resource folder. The cached form keeps every answer for
// the app's life, a missing clip included, so each name is loaded once.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "Platform/Engine/Audio/AudioClip.h"

namespace Shared::Core::Repository::Audio {

class IAudioClipRepository {
 public:
  virtual ~IAudioClipRepository() = default;
  // Null when there is no such clip.
  virtual std::shared_ptr<Engine::AudioClip> Get(const std::string& name) = 0;
};

class AudioClipRepository : public IAudioClipRepository {
 public:
  static constexpr std::string_view kFullName = "Shared.Core.Repository.Audio.AudioClipRepository";

  // Trailing slashes of the folder are dropped; an empty folder looks clips up by bare name.
  explicit AudioClipRepository(std::string prefixPath);

  std::shared_ptr<Engine::AudioClip> Get(const std::string& name) override;

 private:
  std::string _prefixPath;
};

class CacheAudioClipRepository : public AudioClipRepository {
 public:
  static constexpr std::string_view kFullName = "Shared.Core.Repository.Audio.CacheAudioClipRepository";

  explicit CacheAudioClipRepository(std::string prefixPath = "") : AudioClipRepository(std::move(prefixPath)) {}

  std::shared_ptr<Engine::AudioClip> Get(const std::string& name) override;

 private:
  std::map<std::string, std::shared_ptr<Engine::AudioClip>, std::less<>> _cache;
};

}  // namespace Shared::Core::Repository::Audio
