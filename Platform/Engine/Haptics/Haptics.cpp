/*
 * Keeps the switch and the list of plays in a runtime module, so that each call acts on the
 * current runtime's own state; the switch is read at the moment of a play, and turning it off
 * leaves earlier records in place.
 */
#include "Platform/Engine/Haptics/Haptics.h"

#include "Platform/Engine/Runtime.h"
#include "Platform/Engine/Time.h"

namespace Engine {

namespace {
struct HapticsState final : RuntimeModule {
  explicit HapticsState(Runtime&) {}
  bool enabled = true;
  std::vector<HapticPlay> plays;
};

HapticsState& State() { return Runtime::Current().Module<HapticsState>(); }
}  // namespace

bool Haptics::enabled() { return State().enabled; }
void Haptics::SetEnabled(bool enabled) { State().enabled = enabled; }

void Haptics::Play(HapticPreset preset) {
  HapticsState& state = State();
  if (state.enabled) state.plays.push_back({preset, Time::realtimeSinceStartupAsDouble()});
}

const std::vector<HapticPlay>& Haptics::plays() { return State().plays; }
void Haptics::ClearPlays() { State().plays.clear(); }

}  // namespace Engine
