#include "Platform/Engine/UI/SkeletonGraphic.h"

#include <cmath>

#include "Platform/Engine/Log.h"
#include "Platform/Engine/Time.h"

namespace Engine {

namespace {

// Summed float frame lengths: a 1 s animation over frames of 0.1 s ends on the tenth.
constexpr double kTimeTolerance = 1e-5;
constexpr int kMaxCompletionsPerFrame = 1000;

}  // namespace

void SkeletonGraphic::SetAnimationDuration(const std::string& name, float seconds) {
  _durations[name] = std::isfinite(seconds) && seconds > 0.0f ? seconds : 0.0f;
}

std::shared_ptr<SkeletonTrackEntry> SkeletonGraphic::SetAnimation(int trackIndex, const std::string& animationName,
                                                                  bool loop) {
  _plays.push_back({trackIndex, animationName, loop});
  auto known = _durations.find(animationName);
  if (known == _durations.end())
    Log::Warning("SkeletonGraphic '" + sceneObject().name() + "': no animation '" + animationName + "'");
  // An unknown animation lasts nothing and does not loop: it completes once, on the next frame.
  auto entry = std::make_shared<SkeletonTrackEntry>(trackIndex, animationName, loop && known != _durations.end(),
                                                    known == _durations.end() ? 0.0f : known->second);
  std::shared_ptr<SkeletonTrackEntry>& slot = _tracks[trackIndex];
  if (slot) slot->_replaced = true;
  slot = entry;
  return entry;
}

std::shared_ptr<SkeletonTrackEntry> SkeletonGraphic::GetCurrent(int trackIndex) const {
  auto it = _tracks.find(trackIndex);
  return it == _tracks.end() ? nullptr : it->second;
}

void SkeletonGraphic::Update() {
  const double dt = Time::deltaTime();
  // A snapshot: a completion handler may set or replace entries.
  std::vector<std::shared_ptr<SkeletonTrackEntry>> entries;
  for (const auto& [track, entry] : _tracks) entries.push_back(entry);
  for (const auto& entry : entries) {
    if (entry->_replaced) continue;
    const bool done = !entry->_loop && entry->_completions > 0;
    entry->_trackTime += dt;
    if (done) continue;
    const double length = entry->_duration;
    if (length <= 0.0) {
      // Nothing to play: one completion on the first frame after it was set (every frame when looping).
      ++entry->_completions;
      entry->_complete.Invoke(*entry);
      continue;
    }
    // Every loop end passed this frame (a bounded number of them, however short the loop); a
    // non-looping entry has only the first.
    for (int ends = 0; ends < kMaxCompletionsPerFrame && !entry->_replaced &&
                       entry->_trackTime + kTimeTolerance >= length * (entry->_completions + 1.0);
         ++ends) {
      ++entry->_completions;
      entry->_complete.Invoke(*entry);
      if (!entry->_loop) break;
    }
  }
}

}  // namespace Engine
