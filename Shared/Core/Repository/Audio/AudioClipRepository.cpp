/*
 * Turns clip names into resource paths and loads them, with a derived form that asks its map first
 * and falls back on the base lookup.
 */
#include "Shared/Core/Repository/Audio/AudioClipRepository.h"

#include <utility>

namespace Shared::Core::Repository::Audio {

AudioClipRepository::AudioClipRepository(std::string prefixPath) : _prefixPath(std::move(prefixPath)) {
  while (_prefixPath.ends_with('/')) _prefixPath.pop_back();
}

std::shared_ptr<Engine::AudioClip> AudioClipRepository::Get(const std::string& name) {
  // The folder "Audio/" is kept as "Audio", so the name "click" loads "Audio/click".
  return Engine::AudioClips::Load(_prefixPath.empty() ? name : _prefixPath + "/" + name);
}

std::shared_ptr<Engine::AudioClip> CacheAudioClipRepository::Get(const std::string& name) {
  auto cached = _cache.find(name);
  if (cached != _cache.end()) return cached->second;
  std::shared_ptr<Engine::AudioClip> clip = AudioClipRepository::Get(name);
  _cache.emplace(name, clip);
  return clip;
}

}  // namespace Shared::Core::Repository::Audio
