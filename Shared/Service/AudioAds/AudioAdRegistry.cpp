/*
 * Keeps one process-wide record of placements and sources behind static functions, with the two
 * events stored apart from it. Placements are held by references that read null once the object is
 * gone, sources by bare pointers, so a source has to be removed before it is destroyed. Events are
 * raised after the list has changed, so a handler already sees the new stack.
 */
#include "Shared/Service/AudioAds/AudioAdRegistry.h"

#include <algorithm>

#include "Shared/Service/AudioAds/AudioAdPlacement.h"

namespace Shared::Service::AudioAds {

AudioAdRegistry::State& AudioAdRegistry::Data() {
  static State state;
  return state;
}

Engine::Event<AudioAdPlacement&>& AudioAdRegistry::OnNewPlacementAddedEvent() {
  static Engine::Event<AudioAdPlacement&> e;
  return e;
}

Engine::Event<AudioAdPlacement&>& AudioAdRegistry::OnPlacementRemovedEvent() {
  static Engine::Event<AudioAdPlacement&> e;
  return e;
}

void AudioAdRegistry::Register(AudioAdPlacement& placement) {
  auto& stack = Data().placements;
  // Dropping the old entry first keeps a placement in the stack once: from A, B, C, registering C
  // gives C, A, B.
  std::erase_if(stack, [&](const Engine::Ref<AudioAdPlacement>& r) { return r == &placement || !r.Get(); });
  stack.emplace(stack.begin(), &placement);
  OnNewPlacementAddedEvent().Invoke(placement);
}

void AudioAdRegistry::Remove(AudioAdPlacement& placement) {
  std::erase_if(Data().placements, [&](const Engine::Ref<AudioAdPlacement>& r) { return r == &placement || !r.Get(); });
  OnPlacementRemovedEvent().Invoke(placement);
}

void AudioAdRegistry::Register(ISharedAudioAd& ad) {
  auto& ads = Data().ads;
  if (std::find(ads.begin(), ads.end(), &ad) == ads.end()) ads.push_back(&ad);
}

void AudioAdRegistry::Remove(ISharedAudioAd& ad) { std::erase(Data().ads, &ad); }

std::vector<AudioAdPlacement*> AudioAdRegistry::PlacementStack() {
  std::vector<AudioAdPlacement*> out;
  for (const auto& r : Data().placements)
    if (AudioAdPlacement* p = r.Get()) out.push_back(p);
  return out;
}

const std::vector<ISharedAudioAd*>& AudioAdRegistry::AudioAds() { return Data().ads; }

void AudioAdRegistry::Clear() { Data() = {}; }

}  // namespace Shared::Service::AudioAds
