/*
 * Builds a library of clips from a JSON index on the first load and answers later loads from
 * memory. The library is a module of the current runtime, so callers in one runtime share the clip
 * objects and another runtime reads its own.
 */
#include "Platform/Engine/Audio/AudioClip.h"

#include <cmath>
#include <map>

#include "Platform/Engine/Json.h"
#include "Platform/Engine/Log.h"
#include "Platform/Engine/Resources.h"
#include "Platform/Engine/Runtime.h"

namespace Engine {

namespace {

struct ClipLibrary final : RuntimeModule {
  explicit ClipLibrary(Runtime&) {}
  bool indexed = false;
  std::map<std::string, std::shared_ptr<AudioClip>, std::less<>> clips;
};

// "Audio/Sfx/Click" gives "Click"; a path without a slash is returned whole.
std::string_view LastPart(std::string_view path) {
  auto slash = path.find_last_of('/');
  return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

void ReadIndex(ClipLibrary& library) {
  // Set before anything can fail, so a missing or malformed index is not read again on each load;
  // the library then stays empty.
  library.indexed = true;
  const std::string where = "AudioClips: '" + std::string(AudioClips::kIndexPath) + "'";
  std::optional<std::string> text = Resources::LoadText(AudioClips::kIndexPath);
  if (!text) return;
  std::optional<JsonValue> index = Json::Parse(*text);
  if (!index || !index->is_object()) {
    Log::Error(where + " is not an object of clip paths and lengths");
    return;
  }
  for (const auto& [path, value] : index->items()) {
    float length = 0.0f;
    try {
      Json::Read(value, length);
    } catch (const JsonError& e) {
      Log::Error(where + ", clip '" + path + "': " + e.what());
      continue;
    }
    // The negated comparison also catches NaN, which fails every ordering test; infinity needs its
    // own check.
    if (!(length >= 0.0f) || std::isinf(length)) {
      Log::Error(where + ", clip '" + path + "': the length must be zero or more seconds");
      continue;
    }
    library.clips[path] = std::make_shared<AudioClip>(std::string(LastPart(path)), length);
  }
}

}  // namespace

// The constructor applies the same rule as the index, but turns a bad length into 0 where the
// index drops the entry.
AudioClip::AudioClip(std::string name, float length)
    : _name(std::move(name)), _length(length >= 0.0f && !std::isinf(length) ? length : 0.0f) {}

std::shared_ptr<AudioClip> AudioClips::Load(std::string_view path) {
  ClipLibrary& library = Runtime::Current().Module<ClipLibrary>();
  if (!library.indexed) ReadIndex(library);
  auto it = library.clips.find(path);
  if (it != library.clips.end()) return it->second;
  Log::Warning("AudioClips: no clip at '" + std::string(path) + "'");
  return nullptr;
}

}  // namespace Engine
