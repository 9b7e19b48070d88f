// A sound asset as the game refers to it: a name and a length in seconds (headless, there are no
// samples). Clips are shared assets; the same path loads the same clip within a runtime.
#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace Engine {

class AudioClip {
 public:
  // A negative or non-finite length reads as 0.
  AudioClip(std::string name, float length);

  const std::string& name() const { return _name; }
  float length() const { return _length; }

 private:
  std::string _name;
  float _length;
};

// Clips by resource path. The text resource "Audio/Clips" (Resources/Audio/Clips.json) lists every
// clip as its path and its length in seconds:
//   {"Audio/Sfx/Click": 0.25, "Audio/Music/Home": 92.5}
// A clip's name is the last part of its path. The list is read once per runtime; entries that are
// not a length of zero or more are left out with an error in the log.
class AudioClips {
 public:
  static constexpr std::string_view kIndexPath = "Audio/Clips";

  // The clip at `path`; null, with a warning, when the list does not hold it.
  static std::shared_ptr<AudioClip> Load(std::string_view path);
};

}  // namespace Engine
