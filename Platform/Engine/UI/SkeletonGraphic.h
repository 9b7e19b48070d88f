// A skeletal animation shown as a UI graphic: named animations, each with a length its template
// sets, played on numbered tracks. Nothing is drawn; what plays and when it completes is the state
// game code and tests read. Shown and hidden through its object; time runs only while it is
// active and enabled, on scaled time, so a paused game (time scale 0) holds it.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Platform/Engine/Event.h"
#include "Platform/Engine/UI/Graphic.h"

namespace Engine {

// One animation set on a track. A non-looping entry completes once, when its animation's length
// has played; a looping one at the end of every loop; an entry replaced on its track never again.
class SkeletonTrackEntry {
 public:
  SkeletonTrackEntry(int trackIndex, std::string animationName, bool loop, float animationDuration)
      : _trackIndex(trackIndex), _name(std::move(animationName)), _loop(loop), _duration(animationDuration) {}

  int TrackIndex() const { return _trackIndex; }
  const std::string& AnimationName() const { return _name; }
  bool Loop() const { return _loop; }
  float AnimationDuration() const { return _duration; }
  // Seconds played since it was set.
  double TrackTime() const { return _trackTime; }
  bool IsReplaced() const { return _replaced; }
  std::int64_t CompleteCount() const { return _completions; }
  Event<SkeletonTrackEntry&>& Complete() { return _complete; }

 private:
  friend class SkeletonGraphic;
  int _trackIndex;
  std::string _name;
  bool _loop;
  float _duration;
  double _trackTime = 0.0;
  bool _replaced = false;
  std::int64_t _completions = 0;
  Event<SkeletonTrackEntry&> _complete;
};

class SkeletonGraphic : public Graphic {
  ENGINE_COMPONENT("Engine.SkeletonGraphic")

 public:
  struct Play {
    int track;
    std::string animation;
    bool loop;
    bool operator==(const Play&) const = default;
  };

  // Set by the template: the animations this skeleton has, with their lengths in seconds.
  void SetAnimationDuration(const std::string& name, float seconds);
  bool HasAnimation(const std::string& name) const { return _durations.contains(name); }

  // Plays the animation on the track from its start, replacing what played there. An animation
  // the skeleton does not have is logged, plays nothing and completes on the next frame.
  std::shared_ptr<SkeletonTrackEntry> SetAnimation(int trackIndex, const std::string& animationName, bool loop);
  // The entry playing on the track, or null.
  std::shared_ptr<SkeletonTrackEntry> GetCurrent(int trackIndex) const;
  // Every SetAnimation, in order.
  const std::vector<Play>& plays() const { return _plays; }

 protected:
  void Update() override;

 private:
  std::map<std::string, float, std::less<>> _durations;
  std::map<int, std::shared_ptr<SkeletonTrackEntry>> _tracks;
  std::vector<Play> _plays;
};

}  // namespace Engine
